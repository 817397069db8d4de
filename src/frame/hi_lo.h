// Numbers held as an unevaluated sum of two, and the exact operations that make them. They serve
// one value and lanes alike.
#pragma once

#include "frame/format.h"

namespace korvex {

template <class V>
struct HiLo {
  V hi;
  V lo;
};

// a + b exactly.
template <class V>
constexpr HiLo<V> two_sum(V a, std::type_identity_t<V> b) {
  const V sum = a + b;
  const V b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// a + b exactly, where |a| ≥ |b| or a is zero.
template <class V>
constexpr HiLo<V> fast_two_sum(V a, std::type_identity_t<V> b) {
  const V sum = a + b;
  return {sum, (a - sum) + b};
}

// x exactly, with hi shorter by about log2(factor) bits.
template <class V>
constexpr HiLo<V> split_by_factor(V x, Element<V> factor) {
  const V scaled = x * factor;
  const V hi = scaled - (scaled - x);
  return {hi, x - hi};
}

// x exactly, with hi rounded so that its `LowBits` lowest bits are zero.
template <int LowBits, class V>
constexpr HiLo<V> split(V x) {
  constexpr Element<V> factor = (uint64_t{1} << LowBits) + 1;
  return split_by_factor(x, factor);
}

// Without this many low bits, two numbers have an exact product.
template <class V>
constexpr int low_half_bits = by_precision<V>(27, 12);

// x with a high part that short.
template <class V>
constexpr HiLo<V> in_halves(V x) {
  return split<low_half_bits<V>>(x);
}

template <class V>
constexpr HiLo<V> in_halves(HiLo<V> x) {
  const auto [hi, rest] = in_halves(x.hi);
  return {hi, rest + x.lo};
}

// x exactly, with hi cut toward zero so that its `LowBits` lowest bits are zero.
template <int LowBits, class V>
constexpr HiLo<V> split_by_mask(V x) {
  const V hi = clear_low_bits<LowBits>(x);
  return {hi, x - hi};
}

// x exactly, with hi rounded to the last place of a much larger number.
template <class V>
constexpr HiLo<V> split_by_shifter(V x, std::type_identity_t<V> shifter) {
  const V hi = (x + shifter) - shifter;
  return {hi, x - hi};
}

// a·b as the product of the high parts, which is exact for factors `in_halves`, and the rest.
template <class V>
constexpr HiLo<V> split_product(HiLo<V> a, HiLo<V> b) {
  return {a.hi * b.hi, (a.lo * b.lo + a.hi * b.lo) + a.lo * b.hi};
}

// Back to one number.
template <class V>
constexpr V rounded(HiLo<V> x) {
  return x.hi + x.lo;
}

}  // namespace korvex
