// sin: the sine. The main paths cover |x| ≤ 2^24 (10000).
#include <numbers>

#include "frame/export.h"
#include "trig/large_argument_sine.h"
#include "trig/odd_polynomial.h"
#include "trig/pi_reduction.h"
#include "trig/sine_series.h"
#include "trig/special_cases.h"

namespace korvex {
namespace {

// sin |x| = (−1)^n · sin r, where |x| = nπ + r and |r| ≤ π/2.
template <class T, const auto& Pi, const auto& Series>
struct SinFamily : Unary<T> {
  static constexpr T main_path_limit = by_precision<T>(0x1p24, 10000.0f);
  static constexpr auto special_case = by_precision<T>(sin_special_case, sinf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    const V a = abs(x);
    const auto [n, bits] = round_shifter(a * std::numbers::inv_pi_v<T>);
    const V r = xor_sign(minus_multiple(a, n, Pi), parity_sign(bits));
    return {xor_sign(odd_polynomial<Series>(r), sign_of(x)), !(a <= main_path_limit)};
  }
};

// Worst error 3.7 ulp (2.6 ulp).
template <class T>
struct Sin : SinFamily<T, pi_in_four_parts<T>, sine_series<T>> {
  template <class V>
  static Flagged<V> fix_up(V x) {
    return large_argument_sine(x);
  }
};

// Absolute error 6.9e−9. Large arguments go to the routine.
struct FastSin : SinFamily<double, pi_in_three_parts<double>, fast_sine_series<double>> {};

// Absolute error 1.6e−4.
struct FastSinf : SinFamily<float, pi_in_three_parts<float>, fast_sine_series<float>> {
  template <class V>
  static Flagged<V> fix_up(V x) {
    return large_argument_sine(x);
  }
};

KORVEX_EXPORT(sin, , Sin<double>);
KORVEX_EXPORT(sin, _half, FastSin);
KORVEX_EXPORT(sin, _native, FastSin);
KORVEX_EXPORT(sin, _rm, FastSin);
KORVEX_EXPORT(sinf, , Sin<float>);
KORVEX_EXPORT(sinf, _half, FastSinf);
KORVEX_EXPORT(sinf, _native, FastSinf);
KORVEX_EXPORT(sinf, _rm, FastSinf);

}  // namespace
}  // namespace korvex
