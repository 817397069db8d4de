// Polynomials, on one value or on lanes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace korvex {

// c[0] + c[1]·x + c[2]·x² + …, evaluated as (… + c[2])·x + c[1])·x + c[0]. With a `Stride`, only
// every so-manyth coefficient from c[First] on takes part: horner<0, 2>(x², c) is the even half.
template <size_t First = 0, size_t Stride = 1, class V, class C, size_t N>
constexpr V horner(V x, const std::array<C, N>& c) {
  if constexpr (First + Stride >= N) {
    return c[First];
  } else {
    return horner<First + Stride, Stride>(x, c) * x + c[First];
  }
}

// The same polynomial as a tree, for a shorter chain of operations: (c[3]·x + c[2])·x² +
// (c[1]·x + c[0]), and so on with x⁴ between groups of four.
template <class V, class C, size_t N>
constexpr V estrin(V x, const std::array<C, N>& c) {
  if constexpr (N <= 2) {
    return horner(x, c);
  } else {
    std::array<V, (N + 1) / 2> pairs;
#pragma unroll
    for (size_t k = 0; k < N; k += 2) pairs[k / 2] = k + 1 < N ? c[k + 1] * x + c[k] : V(c[k]);
    return estrin(x * x, pairs);
  }
}

// The first `Count` coefficients.
template <size_t Count, class C, size_t N>
consteval std::array<C, Count> leading(const std::array<C, N>& c) {
  std::array<C, Count> part;
  std::copy_n(c.begin(), Count, part.begin());
  return part;
}

}  // namespace korvex
