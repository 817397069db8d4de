// A polynomial held as a product of quadratics. No terms cancel as they would in a sum of powers,
// and the factors can be evaluated side by side.
#pragma once

#include <array>
#include <cstddef>

namespace korvex {

// x² + b·x + a
template <class T>
struct Quadratic {
  T b;
  T a;
};

template <class T, size_t Factors>
struct FactoredPolynomial {
  T leading;
  std::array<Quadratic<T>, Factors> factors;

  // `product` times each factor in turn. It leaves `leading` to the caller, to go first or last.
  T times_factors(T product, T x) const {
    const T x_squared = x * x;
#pragma unroll
    for (const auto& [b, a] : factors) product *= (b * x + x_squared) + a;
    return product;
  }
};

}  // namespace korvex
