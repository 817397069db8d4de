// The default powers in `double`: x^y = 2^z, with log2 x and z = y·log2 x each in two parts.
#pragma once

#include "exp/pow2_lanes.h"
#include "pow/exponent_product.h"
#include "pow/pow_lanes.h"
#include "pow/pow_tables.h"

namespace korvex {

// log2(2^k·m) = k + log_hi + log_lo + log2(1 + u/c), where u = m·recip − c is found exactly.
template <class V>
HiLo<V> log2_in_two_parts(V x) {
  // (log2(1 + u/c) − u) / u
  static constexpr std::array series = {0x1.9c3a6966457eep-24, -0x1.62e4346694107p-2,
                                        0x1.47fd462b3b816p-3,  -0x1.550472a8bb463p-4,
                                        0x1.7a334ddfc9f86p-5,  -0x1.b4ea0e9419f52p-6};
  // The exponent counts from the first number of the middle row, below 1.
  constexpr uint32_t start_of_k_zero = to_bits(0.75 - 0x1p-12) >> 32;
  constexpr int fraction_bits = high_word_fraction_bits<V>;

  const Words<V> word = high_word(x);
  const V k = convert<double>(as_signed(word - start_of_k_zero) >> fraction_bits);
  const auto [recip, log_hi, log_lo] =
      lookup(pow_log2_reciprocal_table, nearest_log_row<fraction_bits, 10>(word));

  const V m = significand_in(x, 1);
  const auto [m_hi, m_lo] = split_by_mask<low_half_bits<V>>(m);
  const V product = m * recip;
  const V u_hi = product - short_log2_e<double>;
  const V u_lo = (m_hi * recip - product) + m_lo * recip;
  const V u = u_hi + u_lo;

  const HiLo<V> coarse = fast_two_sum(k + log_hi, u_hi);
  const HiLo<V> linear = fast_two_sum(coarse.hi, u_lo);
  return fast_two_sum(linear.hi, horner(u, series) * u + ((linear.lo + coarse.lo) + log_lo));
}

// y·log2 x, for a y that is given both whole and in halves.
template <class V>
HiLo<V> times_log2(V y, HiLo<V> y_halves, V x) {
  const auto [hi, lo] = log2_in_two_parts(x);
  return split_product(y, y_halves, split_by_mask<low_half_bits<V>>(hi), lo);
}

// 2^z = scale · row · 2^t, with row = 2^(j/128) and |t| a little over 1/256 at most.
template <class V>
struct Pow2Factors {
  V scale;
  HiLo<V> row;
  V t;
};

template <class V>
Pow2Factors<V> pow2_factors(HiLo<V> z) {
  const auto [rounded, biased_n] = round_shifter<7, 128 * Format<V>::bias>(z.hi);
  return {biased_pow2<128>(biased_n), pow2_row(pow_pow2_table, biased_n), z.lo + (z.hi - rounded)};
}

// (2^t − 1) / t
inline constexpr std::array pow_exp2_series = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58ep-3,
                                               0x1.c6b08d704a0bfp-5, 0x1.3b2ab6fba4e77p-7,
                                               0x1.5d87fe78a6731p-10};

// The row's low part is left out, which costs half an ulp.
template <class V>
KernelPower<V> pow_accurate_kernel(V x, V y) {
  const HiLo<V> z = times_log2(y, split_by_mask<low_half_bits<V>>(y), x);
  const auto [scale, row, t] = pow2_factors(z);
  const V s = scale * row.hi;
  return {s + horner(t, pow_exp2_series) * (s * t), z.hi};
}

}  // namespace korvex
