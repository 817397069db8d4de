// Odd polynomials, given by their coefficients of r, r³, r⁵ and so on.
#pragma once

#include "frame/polynomial.h"

namespace korvex {

template <const auto& Series, class V>
V linear_term(V r) {
  if constexpr (Series[0] == 1) {
    return r;
  } else {
    return r * Series[0];
  }
}

// z is r². The linear term is added last, so that the others' rounding errors count for little.
template <const auto& Series, class V>
V odd_polynomial(V r, V z) {
  return (horner<1>(z, Series) * z) * r + linear_term<Series>(r);
}

template <const auto& Series, class V>
V odd_polynomial(V r) {
  return odd_polynomial<Series>(r, r * r);
}

}  // namespace korvex
