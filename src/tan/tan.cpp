// tan: the tangent. The main paths cover |x| ≤ 128000 (8256).
#include <numbers>

#include "frame/export.h"
#include "tan/large_argument_tan.h"
#include "tan/special_cases.h"
#include "tan/tan_ratio.h"
#include "trig/odd_polynomial.h"
#include "trig/pi_reduction.h"

namespace korvex {
namespace {

// Halving changes only the exponent of each part, so the parts of π become parts of π/2 with the
// same significant bits, and products with n stay as exact as before.
template <class T, size_t N>
consteval std::array<T, N> halved(std::array<T, N> parts) {
  for (T& part : parts) part /= 2;
  return parts;
}

template <class V>
struct TanReduction {
  V r;
  V odd;  // the sign of (−1)^n
};

// With |x| = n·π/2 + r and |r| ≤ π/4, tan |x| is tan r for an even n and −1/tan r for an odd one.
template <class T>
struct TanFamily : Unary<T> {
  static constexpr T two_over_pi = 2 * std::numbers::inv_pi_v<T>;
  static constexpr T main_path_limit = by_precision<T>(128000.0, 8256.0f);
  static constexpr auto special_case = by_precision<T>(tan_special_case, tanf_special_case);

  template <class V>
  static TanReduction<V> reduce(V x, const auto& half_pi) {
    // The low bits of the shifted value give the parity of n. For x = 2, 2·2/π = 1.27 rounds to n
    // = 1, r is 2 − 1.5708 = 0.4292, and tan 2 = −1/tan 0.4292 = −2.185.
    const auto [n, bits] = round_shifter(abs(x) * two_over_pi);
    return {minus_multiple(abs(x), n, half_pi), parity_sign(bits)};
  }

  // tan x, given tan r or its reciprocal.
  template <class V>
  static Flagged<V> with_sign(V quotient, V odd, V x) {
    // The comparison is negated so that a NaN, for which every ordered comparison is false, is
    // flagged along with the large arguments.
    return {xor_sign(quotient, xor_sign(odd, sign_of(x))), !(abs(x) <= main_path_limit)};
  }

  // tan x, given the polynomials of `tan_ratio`.
  template <class V>
  static Flagged<V> by_ratio(V x, const auto& half_pi, const auto& p, const auto& q) {
    const auto [r, odd] = reduce(x, half_pi);
    // Numerator and denominator change places before the quotient is formed, so lanes with odd n
    // need no second division.
    return with_sign(tan_ratio(r, p, q).inverted_where(odd).quotient(), odd, x);
  }
};

// Worst error 3.3 ulp.
struct Tan : TanFamily<double> {
  // The first two parts have 35 significant bits. Up to the limit n is at most 81487, below 2^17,
  // so n times either part fits in 52 bits and is exact.
  static constexpr std::array half_pi = {0x1.921fb5444p+0, 0x1.68c234c4cp-39,
                                         0x1.98a2e03707345p-77};
  static constexpr std::array numerator = {1.0, -0x1.06b97be36d389p-3, 0x1.6fc6fdce5d301p-9,
                                           -0x1.f637dce2a38p-18};
  // Both series start with 1, and their second coefficients differ by 0.46162 − 0.12828 = 0.3333,
  // the r³ term of the tangent.
  static constexpr std::array denominator = {1.0, -0x1.d8b213470beeep-2, 0x1.7e7b68ac28a56p-6,
                                             -0x1.b525b03bc92a6p-13};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, odd] = reduce(x, half_pi);
    const V z = r * r;
    const TanRatio<V> ratio = {odd_polynomial<numerator>(r, z), horner(z, denominator)};
    return with_sign(ratio.inverted_where(odd).quotient(), odd, x);
  }

  template <class V>
  static Flagged<V> fix_up(V x) {
    return {large_argument_tan(x), is_infinite_or_nan(x)};
  }
};

// Relative error 8e−11.
struct FastTan : TanFamily<double> {
  static constexpr std::array half_pi = halved(pi_in_three_parts<double>);
  static constexpr std::array numerator = {0x1.27e949512aa02p+0, -0x1.079ff5bf6a4dfp-3,
                                           0x1.45c936ed9193ap-10};
  // The leading coefficients need not be 1, since a common factor cancels in the quotient. They
  // differ by about 2.2e−11 relative, which is within the stated error.
  static constexpr std::array denominator = {0x1.27e949510e8dep+0, -0x1.072e2e400ec37p-1,
                                             0x1.2e825cc67d22p-6};

  template <class V>
  static Flagged<V> main_path(V x) {
    return by_ratio(x, half_pi, numerator, denominator);
  }

  template <class V>
  static Flagged<V> fix_up(V x) {
    // Beyond the main path's limit the fast variant thus gives the same results as `Tan`.
    return Tan::fix_up(x);
  }
};

// Worst error 3.95 ulp.
struct Tanf : TanFamily<float> {
  static constexpr std::array half_pi = halved(pi_in_four_parts<float>);
  static constexpr std::array numerator = {0x1.fffff8p-1f, -0x1.886768p-4f};
  static constexpr std::array denominator = {0x1.fffff8p-1f, -0x1.b76f56p-2f, 0x1.3e66d6p-7f};

  template <class V>
  static Flagged<V> main_path(V x) {
    return by_ratio(x, half_pi, numerator, denominator);
  }

  template <class V>
  static Flagged<V> fix_up(V x) {
    // `large_argument_tanf` requires a ≥ 0, so the sign is taken off first and put back after; the
    // tangent is odd.
    return {xor_sign(large_argument_tanf(abs(x)), sign_of(x)), is_infinite_or_nan(x)};
  }
};

// The reciprocal estimate and one Newton step replace the division. Relative error 8e−5, which the
// shorter reduction causes beside the multiples of π/2.
struct FastTanf : TanFamily<float> {
  static constexpr std::array half_pi = halved(pi_in_three_parts<float>);

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, odd] = reduce(x, half_pi);
    const auto [p, q] = tan_ratio(r, Tanf::numerator, Tanf::denominator).inverted_where(odd);
    const V estimate = reciprocal_estimate(q);
    // The Newton step squares the relative error of the estimate. With q = 0.8 and an estimate of
    // 1.24, 0.8 % off, it gives 1.24·(2 − 0.992) = 1.24992 against the true 1.25.
    return with_sign((estimate * (2 - estimate * q)) * p, odd, x);
  }

  template <class V>
  static Flagged<V> fix_up(V x) {
    return {xor_sign(fast_large_argument_tanf(abs(x)), sign_of(x)), is_infinite_or_nan(x)};
  }
};

KORVEX_EXPORT(tan, , Tan);
// The three reduced variants share one implementation, so a change to `FastTan` reaches all of
// them.
KORVEX_EXPORT(tan, _half, FastTan);
KORVEX_EXPORT(tan, _native, FastTan);
KORVEX_EXPORT(tan, _rm, FastTan);
KORVEX_EXPORT(tanf, , Tanf);
KORVEX_EXPORT(tanf, _half, FastTanf);
KORVEX_EXPORT(tanf, _native, FastTanf);
KORVEX_EXPORT(tanf, _rm, FastTanf);

}  // namespace
}  // namespace korvex
