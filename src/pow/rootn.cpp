// rootn: x^(1/n) for an integer n. The main paths cover positive normal bases, and negative ones
// where n is odd. n = 0 needs no test of its own: it makes z infinite or a NaN.
#include "frame/export.h"
#include "pow/pow_accurate_kernel.h"
#include "pow/pow_fast_kernel.h"
#include "pow/powf_compensated_kernel.h"
#include "pow/powf_tableless_kernel.h"
#include "pow/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct RootnFamily : Family<T(T, int32_t)> {
  static constexpr double pad_lane = 1;
  static constexpr auto special_case = by_precision<T>(rootn_special_case, rootnf_special_case);

  template <class V>
  static HiLo<V> reciprocal_in_halves(Ints<V> n) {
    const V degree = convert<T>(n);
    return split_reciprocal(degree, 1 / degree);
  }

  // An odd root takes over the sign of x. An even one leaves it there, to make the base unfit.
  template <class V>
  static Flagged<V> finish(V root, V x, Ints<V> n, MaskOf<V> out_of_range) {
    const V sign = sign_if_odd(x, n);
    return {or_sign(root, sign), out_of_range | is_unfit_base(xor_sign(x, sign))};
  }
};

// Unlike `pow`, it uses both parts of the exponential's row, so that exact roots come out exact.
// Worst error 0.51 ulp.
struct Rootn : RootnFamily<double> {
  static constexpr double log2_limit = 1022 - 0x1p-11;

  // row · 2^t, from the smallest terms up.
  template <class V>
  static V times_pow2(HiLo<V> row, V t) {
    constexpr auto& b = pow_exp2_series;
    const V t2 = t * t;
    const V small = ((b[4] * t + b[3]) * (t2 * t2)) * row.hi + row.lo;
    const V middle = ((b[2] * t + b[1]) * t2) * row.hi;
    return ((small + middle) + (b[0] * t) * row.hi) + row.hi;
  }

  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const HiLo<V> y = reciprocal_in_halves<V>(n);
    const HiLo<V> z = times_log2(y.hi, y, abs(x));
    const auto [scale, row, t] = pow2_factors(z);
    return finish(times_pow2(row, t) * scale, x, n, magnitude_reaches(z.hi, log2_limit));
  }
};

// Relative error 7.2e−9. The root of 1 is not exactly 1.
struct FastRootn : RootnFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const auto [root, z] = pow_fast_kernel(abs(x), 1 / convert<double>(n));
    return finish(root, x, n, magnitude_reaches(z, pow_fast_limit));
  }
};

// Worst error 5.72 ulp.
struct Rootnf : RootnFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const HiLo<V> z = split_product(short_compensated_logf(abs(x)), reciprocal_in_halves<V>(n));
    return finish(compensated_expf(z), x, n, magnitude_exceeds(z.hi, powf_normal_limit));
  }
};

// Relative error 1.2e−4. The root of 1 is not exactly 1.
struct FastRootnf : RootnFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    const auto [root, z] =
        powf_tableless_kernel<IntegerExponentSeries>(abs(x), 1 / convert<float>(n));
    return finish(root, x, n, magnitude_exceeds(z, powf_normal_limit));
  }
};

KORVEX_EXPORT(rootn, , Rootn);
KORVEX_EXPORT(rootn, _native, FastRootn);
KORVEX_EXPORT(rootnf, , Rootnf);
KORVEX_EXPORT(rootnf, _native, FastRootnf);

}  // namespace
}  // namespace korvex
