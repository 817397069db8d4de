// Powers of two on lanes. n counts steps of 1/Rows, in the low bits of a `round_shifter`'s sum.
#pragma once

#include "exp/exp_table_reduction.h"
#include "exp/pow2_table.h"
#include "frame/lookup.h"
#include "frame/polynomial.h"

namespace korvex {

// Row n mod Rows.
template <class T, size_t Rows, class B>
HiLo<Like<T, B>> pow2_row(const Pow2Table<T, Rows>& table, B n) {
  return lookup(table, low_word(n) & (Rows - 1));
}

// 2^((n mod Rows)/Rows), rounded. The high parts of the longest table serve every shorter one.
template <size_t Rows, class B>
auto pow2_high_part(B n) {
  using T = Element<decltype(from_bits(n))>;
  return lookup(pow2_table<T, 128>, (low_word(n) & (Rows - 1)) * (128 / Rows)).hi;
}

// ⌊n/Rows⌋, in the place of the exponent field.
template <size_t Rows, class V>
Bits<V> exponent_step(Bits<V> n) {
  return (n & ~Bits<V>(Rows - 1)) << (Format<V>::fraction_bits - std::countr_zero(Rows));
}

// v · 2^⌊n/Rows⌋, by adding to the exponent field. The result must be normal.
template <size_t Rows, class V>
V scale_by_pow2(V v, Bits<V> n) {
  return from_bits(to_bits(v) + exponent_step<Rows, V>(n));
}

// v / 2^⌊n/Rows⌋, likewise.
template <size_t Rows, class V>
V divide_by_pow2(V v, Bits<V> n) {
  return from_bits(to_bits(v) - exponent_step<Rows, V>(n));
}

// 2^(⌊n/Rows⌋ − bias), for an n that the shifter's offset has biased.
template <size_t Rows, class B>
auto biased_pow2(B n) {
  constexpr int shift = Format<decltype(from_bits(n))>::fraction_bits - std::countr_zero(Rows);
  return binade(from_bits(n << shift));
}

// 2^(n/Rows) · (1 + p), for a small p.
template <size_t Rows, class V>
V pow2_times_one_plus(Bits<V> n, V p) {
  const auto [hi, lo] = pow2_row(pow2_table<Element<V>, Rows>, n);
  return scale_by_pow2<Rows>((hi * p + lo) + hi, n);
}

// 2^t without a table, given a polynomial for 2^f on |f| ≤ 1/2.
template <class V>
V pow2_by_polynomial(V t, const auto& series) {
  const auto [f, n] = exp2_table_reduction<1>(t);
  return scale_by_pow2<1>(horner(f, series), n);
}

// One such polynomial, exact at 0 and good to 1.9e−4.
inline constexpr std::array pow2f_cubic = {1.0f, 0x1.62e844p-1f, 0x1.efacd4p-3f, 0x1.c6b056p-5f};

}  // namespace korvex
