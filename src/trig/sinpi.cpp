// sinpi: sin πx. The main paths cover every finite argument.
#include <numbers>

#include "frame/export.h"
#include "trig/odd_polynomial.h"
#include "trig/pi_period_reduction.h"
#include "trig/pi_reduction.h"
#include "trig/sine_series.h"
#include "trig/special_cases.h"

namespace korvex {
namespace {

// sin π|x| = (−1)^n · sin πr, where |x| = n + r exactly and |r| ≤ ½.
template <class T, const auto& Series>
struct SinpiFamily : Unary<T> {
  static constexpr T unreduced_limit = by_precision<T>(0x1p51, 0x1p22f);
  static constexpr auto special_case = by_precision<T>(sinpi_special_case, sinpif_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [a, not_finite] = pi_period_reduction(x, unreduced_limit);
    const auto [n, bits] = round_shifter(a);
    const V angle = xor_sign((a - n) * std::numbers::pi_v<T>, parity_sign(bits));
    return {xor_sign(odd_polynomial<Series>(angle), sign_of(x)), not_finite};
  }
};

// Worst error 3.3 ulp.
struct Sinpi : SinpiFamily<double, sine_series<double>> {};

// Worst error 2.2 ulp.
struct Sinpif : SinpiFamily<float, sinpif_series> {};

// Relative error 6.9e−9 (2.2e−4).
template <class T>
struct FastSinpi : SinpiFamily<T, fast_sinpi_series<T>> {};

KORVEX_EXPORT(sinpi, , Sinpi);
KORVEX_EXPORT(sinpi, _native, FastSinpi<double>);
KORVEX_EXPORT(sinpif, , Sinpif);
KORVEX_EXPORT(sinpif, _native, FastSinpi<float>);

}  // namespace
}  // namespace korvex
