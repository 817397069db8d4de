// The product of an exponent and a logarithm. Its absolute error becomes the power's relative one,
// so it is formed from halves, to more than the working precision. For one value and lanes alike.
#pragma once

#include "frame/hi_lo.h"

namespace korvex {

// y·log, where y is given both whole and in halves, and so is the high part of log.
template <class V>
HiLo<V> split_product(V y, HiLo<V> y_halves, HiLo<V> log_halves, V log_lo) {
  const auto [hi, lo] = split_product(y_halves, log_halves);
  return {hi, lo + y * log_lo};
}

// 1/n in halves, given the rounded quotient: hi/(1 − d) ≈ hi·(1 + d + d²), where d = 1 − n·hi.
template <class V>
HiLo<V> split_reciprocal(V n, V quotient) {
  constexpr Element<V> one = 1;
  const V hi = in_halves(quotient).hi;
  const V d = one - n * hi;
  return {hi, ((one + d) * d) * hi};
}

}  // namespace korvex
