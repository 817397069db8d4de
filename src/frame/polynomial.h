// Polynomials, on one value or on lanes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace korvex {

// c[0] + c[1]·x + c[2]·x² + …, evaluated as ((… + c[2])·x + c[1])·x + c[0]. Only c[First],
// c[First + Stride] and so on take part: horner<0, 2>(x², c) is the even half.
template <size_t First = 0, size_t Stride = 1, class V, class C, size_t N>
constexpr V horner(V x, const std::array<C, N>& c) {
  if constexpr (First + Stride >= N) {
    return c[First];
  } else {
    return horner<First + Stride, Stride>(x, c) * x + c[First];
  }
}

// The same polynomial as two chains in x², side by side: odd·x + even. It starts at c[First].
template <size_t First = 0, class V, class C, size_t N>
constexpr V even_odd(V x, const std::array<C, N>& c) {
  const V square = x * x;
  return horner<First + 1, 2>(square, c) * x + horner<First, 2>(square, c);
}

// c[1]·x + c[0], c[3]·x + c[2] and so on: the coefficients of the same polynomial in x².
template <class V, class C, size_t N>
constexpr std::array<V, (N + 1) / 2> linear_pairs(V x, const std::array<C, N>& c) {
  std::array<V, (N + 1) / 2> pairs;
#pragma unroll
  for (size_t k = 0; k < N; k += 2) pairs[k / 2] = k + 1 < N ? c[k + 1] * x + c[k] : V(c[k]);
  return pairs;
}

// Horner's rule in x² over those pairs, which halves the chain of operations.
template <class V, class C, size_t N>
constexpr V horner_in_pairs(V x, const std::array<C, N>& c) {
  return horner(x * x, linear_pairs(x, c));
}

// Pairs of pairs and so on, as a tree. Up to four coefficients it is the same.
template <class V, class C, size_t N>
constexpr V estrin(V x, const std::array<C, N>& c) {
  if constexpr (N <= 2) {
    return horner(x, c);
  } else {
    return estrin(x * x, linear_pairs(x, c));
  }
}

// A tree for the high terms, then Horner's rule for the `Low` lowest, whose rounding matters most.
template <size_t Low, class V, class C, size_t N>
constexpr V estrin_then_horner(V x, const std::array<C, N>& c) {
  if constexpr (Low == 0) {
    return estrin(x, c);
  } else {
    std::array<C, N - 1> higher;
    std::copy_n(c.begin() + 1, N - 1, higher.begin());
    return estrin_then_horner<Low - 1>(x, higher) * x + c[0];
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
