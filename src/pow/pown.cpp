// pown: x^n for an integer n. The main paths cover normal bases of either sign: they raise |x| to
// the power, and put the sign on last.
#include "frame/export.h"
#include "pow/pow_accurate_kernel.h"
#include "pow/pow_fast_kernel.h"
#include "pow/powf_compensated_kernel.h"
#include "pow/powf_tableless_kernel.h"
#include "pow/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct PownFamily : Family<T(T, int32_t)> {
  static constexpr double pad_lane = 1;
  static constexpr auto special_case = by_precision<T>(pown_special_case, pownf_special_case);

  template <class V>
  static Flagged<V> finish(V power, V x, Ints<V> n, MaskOf<V> out_of_range) {
    return {or_sign(power, sign_if_odd(x, n)), out_of_range | is_unfit_base(abs(x))};
  }
};

// Worst error 1.31 ulp.
struct Pown : PownFamily<double> {
  static constexpr double log2_limit = 990 - 0x1p-11;

  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const auto [power, z] = pow_accurate_kernel(abs(x), convert<double>(n));
    return finish(power, x, n, magnitude_reaches(z, log2_limit));
  }
};

// Relative error 7.2e−9, growing with n to 2.4e−7. x^0 is not exactly 1.
struct FastPown : PownFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const auto [power, z] = pow_fast_kernel(abs(x), convert<double>(n));
    return finish(power, x, n, magnitude_reaches(z, pow_fast_limit));
  }
};

// Worst error 12.2 ulp, just outside the bases that count as close to 1.
struct Pownf : PownFamily<float> {
  // The test sees only z.hi, so it leaves room for z.lo below 126·ln 2.
  static constexpr float log_limit = 87.25f;
  // e^r. The constant term is fitted too, so x^0 and 1^n get their 1 apart from it.
  static constexpr std::array series = {0x1.000002p+0f, 0x1.000002p+0f, 0x1.fffd0ap-2f,
                                        0x1.55538cp-3f, 0x1.57636cp-5f, 0x1.12a1dep-7f};

  // n can have more bits than a `float`: those that the conversion rounds away join the low half.
  template <class V>
  static HiLo<V> exponent_in_halves(Ints<V> n) {
    constexpr int32_t low_byte = 0xff;
    const auto [y, rounded_away] =
        fast_two_sum(convert<float>(n & ~low_byte), convert<float>(n & low_byte));
    const auto [hi, lo] = in_halves(y);
    return {hi, lo + rounded_away};
  }

  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const HiLo<V> z = split_product(short_compensated_logf(abs(x)), exponent_in_halves<V>(n));
    const auto [r, k] = compensated_expf_reduction(z);
    const V power = scale_by_pow2<1>(select(z.hi == 0, 1, horner(r, series)), k);
    return finish(power, x, n, magnitude_exceeds(z.hi, log_limit));
  }
};

// Relative error 3.2e−4. x^0 is not exactly 1.
struct FastPownf : PownFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const auto [power, z] = powf_tableless_kernel<IntegerExponentSeries>(abs(x), convert<float>(n));
    return finish(power, x, n, magnitude_exceeds(z, powf_normal_limit));
  }
};

KORVEX_EXPORT(pown, , Pown);
KORVEX_EXPORT(pown, _native, FastPown);
KORVEX_EXPORT(pownf, , Pownf);
KORVEX_EXPORT(pownf, _native, FastPownf);

}  // namespace
}  // namespace korvex
