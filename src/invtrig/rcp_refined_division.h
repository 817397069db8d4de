// n/d without a division instruction. With an estimate r of 1/d and e = d·r − 1, it is
// n·r·(1 − e + e² − …). The divisor must be positive, and pass the `exponent_range_flag`.
#pragma once

#include "frame/hi_lo.h"
#include "frame/operations.h"

namespace korvex {

// An estimate of 1/d that has only a high word. The processor sees just the significand of d, so d
// need not lie in the range of a `float`.
template <class V>
V reciprocal_seed(V d) {
  constexpr int fraction_bits = high_word_fraction_bits<double>;
  constexpr int shift = Format<float>::fraction_bits - fraction_bits;
  constexpr uint32_t exponent_mask = Format<double>::exponent_mask >> 32;
  // Less the exponent field of d, this negates its exponent and changes the estimate's bias.
  constexpr uint32_t rebias = (2 * Format<double>::bias - Format<float>::bias) << fraction_bits;

  const Words<V> word = high_word(d);
  const auto estimate = reciprocal_estimate(significand_in(from_bits(word << shift), 1));
  const Words<V> seed = (to_bits(estimate) >> shift) + (rebias - (word & exponent_mask));
  return from_bits(from_words(seed, Words<V>(0)));
}

// Five terms. d is split at its high word, so that both parts of d·r are exact.
template <class V>
V rcp_refined_division(V n, V d) {
  const V r = reciprocal_seed(d);
  const auto [hi, lo] = split_by_mask<32>(d);
  const V e = (hi * r - 1) + lo * r;
  return n * (r + (((e - 1) * e + 1) * e - 1) * e * r);
}

// Three terms.
template <int N>
Lanes<double, N> short_refined_division(Lanes<double, N> n, Lanes<double, N> d) {
  const auto r = reciprocal_seed(d);
  const auto e = d * r - 1;
  return n * (r + (e - 1) * e * r);
}

// Two terms, which is one step of Newton's method.
template <class V>
V newton_reciprocal(V d) {
  const V r = reciprocal_estimate(d);
  return (2 - d * r) * r;
}

template <int N>
Lanes<float, N> short_refined_division(Lanes<float, N> n, Lanes<float, N> d) {
  return n * newton_reciprocal(d);
}

}  // namespace korvex
