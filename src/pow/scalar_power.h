// |x|^y = 2^(y·log2 |x|) for one lane, over the whole range of arguments and results. The routines
// come here once they have settled zeros, infinities, NaNs, |x| = 1 and the sign.
#pragma once

#include "exp/exp_table_reduction.h"
#include "pow/pow_three_stage_log2.h"

namespace korvex {

template <class T>
struct ScalarPower {
  T magnitude;
  Status status = Status::ok;
};

// A result just below the normal numbers is formed in two parts. They are added either before they
// are scaled down, or after each has been rounded to a subnormal.
enum class SubnormalSum : uint8_t { before_scaling, after_scaling };

namespace detail {

// (p.hi + p.lo) · 2^k, for a result that is not normal. `lost_bits` says by how many binades.
template <SubnormalSum Sum, class T>
ScalarPower<T> scale_below_normal(HiLo<T> p, int k, int lost_bits) {
  constexpr int guard_bits = 10;  // when more are lost, p.lo no longer matters
  constexpr int headroom = by_precision<T>(200, 64);
  constexpr T down = power_of_two<T>(-headroom);

  const T zero = underflow<T>();  // the scaling may be exact, and then raises no flag of its own
  if (lost_bits > Format<T>::fraction_bits + guard_bits) return {zero, Status::underflow};

  const T scale = power_of_two<T>(k + headroom);
  if (lost_bits > guard_bits) return {(p.hi * scale) * down + zero, Status::underflow};

  const HiLo<T> halves = in_halves(p.hi);
  const T leading = halves.hi * scale;
  const T rest = (p.lo + halves.lo) * scale;
  if (Sum == SubnormalSum::before_scaling) return {(leading + rest) * down + zero};
  return {(leading * down + rest * down) + zero};
}

// 2^z = 2^k · 2^(j/128) · 2^t, for |z| < 2^12.
template <SubnormalSum Sum, class T>
ScalarPower<T> scalar_pow2(HiLo<T> z) {
  // (2^t − 1) / t
  constexpr auto series =
      by_precision<T>(std::array{0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58fp-3, 0x1.c6b08d704a0cp-5,
                                 0x1.3b2ab6fba4e77p-7, 0x1.5d87fe78a6731p-10},
                      std::array{0x1.62e43p-1f, 0x1.ebfbep-3f, 0x1.c6b08ep-5f});
  constexpr auto& table = *by_precision<T>(&pow_pow2_table, &powf_pow2_table);

  const auto [r, n] = exp2_table_reduction<128>(z.hi);
  const T t = z.lo + r;
  const auto [hi, lo] = table[n % 128];
  const HiLo<T> p = fast_two_sum(hi, (horner(t, series) * t) * hi + lo);

  const int k = static_cast<int32_t>(n - to_bits(shifter<T, 7>)) >> 7;
  const int exponent = biased_exponent(p.hi) + k;
  if (exponent >= Format<T>::infinite_exponent) return {overflow<T>(), Status::overflow};
  if (exponent < 1) return scale_below_normal<Sum>(p, k, 1 - exponent);
  return {with_biased_exponent(p.hi, exponent)};
}

}  // namespace detail

// `times_y` multiplies a logarithm by the exponent, which y need only approximate. It is not called
// for a y so large that splitting it would overflow.
template <SubnormalSum Sum, class T>
ScalarPower<T> scalar_power(T x, T y, auto times_y) {
  // A product of 2^11 is beyond every range, and one below 2^−60 leaves no trace beside 1.
  constexpr int huge_scale = 11;
  constexpr int negligible_scale = -62;

  const HiLo<T> log = pow_three_stage_log2(x);
  const int scale = biased_exponent(log.hi) + biased_exponent(y) - 2 * Format<T>::bias;
  if (scale >= huge_scale) {
    if (is_negative(log.hi) == is_negative(y)) return {overflow<T>(), Status::overflow};
    return {underflow<T>(), Status::underflow};
  }
  if (scale <= negligible_scale) {
    raise_inexact();
    return {1};
  }
  return detail::scalar_pow2<Sum>(times_y(log));
}

}  // namespace korvex
