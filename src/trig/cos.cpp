// cos: the cosine. The main paths cover |x| ≤ 2^23 + π/2 (10000).
#include <numbers>

#include "frame/export.h"
#include "trig/large_argument_sine.h"
#include "trig/odd_polynomial.h"
#include "trig/pi_reduction.h"
#include "trig/sine_series.h"
#include "trig/special_cases.h"

namespace korvex {
namespace {

// cos x = cos v = (−1)^n · sin r, where v = ±|x| = (n − ½)·π + r and |r| ≤ π/2.
template <class T, const auto& Pi, const auto& Series>
struct CosFamily : Unary<T> {
  static constexpr T half_pi = std::numbers::pi_v<T> / 2;
  static constexpr T sign_of_v = by_precision<T>(-0.0, 0.0f);  // it decides how n rounds at a tie
  static constexpr T main_path_limit = by_precision<T>(0x1.000003243f6a9p+23, 10000.0f);
  static constexpr auto special_case = by_precision<T>(cos_special_case, cosf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    const V v = or_sign(abs(x), V(sign_of_v));
    const V shifted = v + half_pi;
    const auto [n, bits] = round_shifter(shifted * std::numbers::inv_pi_v<T>);
    const V r = xor_sign(minus_multiple(v, n - 0.5, Pi), parity_sign(bits));
    const V z = r * r;
    const V y = horner<1>(z, Series) * (z * r) + linear_term<Series>(r);
    // At a tiny x the polynomial falls just short of 1.
    return {select(shifted == half_pi, V(1), y), !(abs(x) <= main_path_limit)};
  }
};

// sin r
template <class T>
constexpr auto series =
    by_precision<T>(std::array{1.0, -0x1.55555555554a7p-3, 0x1.111111110a4a8p-7,
                               -0x1.a01a019a5b87bp-13, 0x1.71de38030feap-19, -0x1.ae63546002231p-26,
                               0x1.60e6857a2f22p-33, -0x1.9f0d60811aac8p-41},
                    sine_series<float>);

constexpr std::array fast_float_series = {0x1.fff0f8p-1f, -0x1.53ce7ep-3f, 0x1.f08a48p-8f};

// Worst error 3.6 ulp (2.6 ulp).
template <class T>
struct Cos : CosFamily<T, pi_in_four_parts<T>, series<T>> {
  template <class V>
  static Flagged<V> fix_up(V x) {
    return large_argument_cosine(x);
  }
};

// Absolute error 6.9e−9. Large arguments go to the routine.
struct FastCos : CosFamily<double, pi_in_three_parts<double>, fast_sine_series<double>> {};

// Absolute error 1.6e−4.
struct FastCosf : CosFamily<float, pi_in_three_parts<float>, fast_float_series> {
  template <class V>
  static Flagged<V> fix_up(V x) {
    return large_argument_cosine(x);
  }
};

KORVEX_EXPORT(cos, , Cos<double>);
KORVEX_EXPORT(cos, _half, FastCos);
KORVEX_EXPORT(cos, _native, FastCos);
KORVEX_EXPORT(cos, _rm, FastCos);
KORVEX_EXPORT(cosf, , Cos<float>);
KORVEX_EXPORT(cosf, _half, FastCosf);
KORVEX_EXPORT(cosf, _native, FastCosf);
KORVEX_EXPORT(cosf, _rm, FastCosf);

}  // namespace
}  // namespace korvex
