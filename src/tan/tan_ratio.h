// The tangent as a quotient, which makes the cotangent no dearer.
#pragma once

#include "frame/operations.h"
#include "frame/polynomial.h"

namespace korvex {

template <class V>
struct TanRatio {
  V numerator;
  V denominator;

  // Upside down where `sign` is −0.
  TanRatio inverted_where(V sign) const {
    return {select_by_sign(sign, denominator, numerator),
            select_by_sign(sign, numerator, denominator)};
  }

  V quotient() const { return numerator / denominator; }
};

// r·P(r²) over Q(r²).
template <class V>
TanRatio<V> tan_ratio(V r, const auto& p, const auto& q) {
  const V z = r * r;
  return {horner(z, p) * r, horner(z, q)};
}

}  // namespace korvex
