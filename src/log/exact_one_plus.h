// 1 + x in two parts, for x > −1.
#pragma once

#include "frame/hi_lo.h"
#include "frame/operations.h"

namespace korvex {

template <class V>
HiLo<V> exact_one_plus(V x) {
  return fast_two_sum(max(V(1), x), min(V(1), x));
}

// The same with a high part of 43 (16) bits, whose product with a rounded reciprocal is exact. For
// a tiny x the low part couldn't hold the rest; but then the reciprocal is a power of two.
template <class V>
HiLo<V> truncated_exact_one_plus(V x) {
  constexpr auto tiny = by_precision<V>(0x1p-31, 0x1p-12f);
  const V larger = max(V(1), x);
  const V smaller = min(V(1), x);
  const V sum = larger + smaller;
  const V hi = select(abs(x) < tiny, sum, clear_low_bits<by_precision<V>(10, 8)>(sum));
  return {hi, (larger - hi) + smaller};
}

}  // namespace korvex
