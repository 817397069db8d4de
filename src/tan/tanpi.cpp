// tanpi: tan πx. The main paths cover every finite argument.
#include <numbers>

#include "frame/export.h"
#include "tan/special_cases.h"
#include "tan/tan_ratio.h"
#include "trig/pi_period_reduction.h"
#include "trig/pi_reduction.h"

namespace korvex {
namespace {

// With |x| = n/2 + r exactly and |r| ≤ ¼, tan π|x| is tan πr for an even n and −1/tan πr for an odd
// one. `Fit` has the polynomials of tan πr = r·numerator(r²) / denominator(r²).
template <class T, class Fit>
struct Tanpi : Unary<T> {
  static constexpr T unreduced_limit = by_precision<T>(0x1p49, 0x1p20f);
  static constexpr auto special_case = by_precision<T>(tanpi_special_case, tanpif_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [a, not_finite] = pi_period_reduction(x, unreduced_limit);
    const auto [halves, n] = round_shifter<1>(a);
    const V r = a - halves;
    const V odd = parity_sign(n);
    const V y = tan_ratio(r, Fit::numerator, Fit::denominator).inverted_where(odd).quotient();
    // An exact zero or pole is negative where ⌊|x|⌋ is odd.
    const V sign = select(r == 0, parity_sign(n >> 1), odd);
    return {xor_sign(y, xor_sign(sign, sign_of(x))), not_finite};
  }
};

// Worst error 3.7 ulp.
struct DoubleFit {
  static constexpr std::array numerator = {std::numbers::pi, -0x1.08bb113b2d25ap+2,
                                           0x1.0c8580fa6b9b9p+0, -0x1.bb103d68ee571p-5};
  static constexpr std::array denominator = {1.0, -0x1.26d16675186p+2, 0x1.401cce5f3a97bp+1,
                                             -0x1.336a7eaff7f8ep-2, 0x1.3727e6e36b82fp-8};
};

// Relative error 1.6e−10.
struct FastDoubleFit {
  static constexpr std::array numerator = {0x1.921fb54546c23p+1, -0x1.ba6a41a1305ecp+1,
                                           0x1.53574825d38ep-2};
  static constexpr std::array denominator = {1.0, -0x1.18f6cf4345389p+2, 0x1.8f71db651327fp+0};
};

// Worst error 3.5 ulp.
struct FloatFit {
  static constexpr std::array numerator = {0x1.921faep+1f, -0x1.7c37ep+1f};
  static constexpr std::array denominator = {0x1.fffff8p-1f, -0x1.0f10c8p+2f, 0x1.e49ce2p-1f};
};

// Relative error 4e−5.
struct FastFloatFit {
  static constexpr std::array numerator = {0x1.921facp+1f, -0x1.135334p+1f};
  static constexpr std::array denominator = {1.0f, -0x1.fc543cp+1f};
};

KORVEX_EXPORT(tanpi, , Tanpi<double, DoubleFit>);
KORVEX_EXPORT(tanpi, _native, Tanpi<double, FastDoubleFit>);
KORVEX_EXPORT(tanpif, , Tanpi<float, FloatFit>);
KORVEX_EXPORT(tanpif, _native, Tanpi<float, FastFloatFit>);

}  // namespace
}  // namespace korvex
