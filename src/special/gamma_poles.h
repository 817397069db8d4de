// Where a negative argument lies among the poles of Γ, the integers from 0 down. Nothing here
// depends on the rounding mode.
#pragma once

#include "frame/routine.h"

namespace korvex {

// The nearest integer, ties to even. In `float` it is `rintf_scalar`.
template <std::floating_point T>
T rint_scalar(T x) {
  constexpr T half = 0.5;
  const int exponent = biased_exponent(x) - Format<T>::bias;
  if (exponent >= Format<T>::fraction_bits) return x;
  if (exponent < 0) return abs(x) > half ? copy_sign(T{1}, x) : sign_of(x);

  const Bits<T> one = Format<T>::implicit_bit >> exponent;
  const bool odd = (to_bits(x) & one) != 0;
  return from_bits((to_bits(x) + one / 2 - (odd ? 0 : 1)) & ~(one - 1));
}

// In `float` it is `ceilf_scalar`.
template <std::floating_point T>
T ceil_scalar(T x) {
  const T nearest = rint_scalar(x);
  return nearest < x ? copy_sign(nearest + T{1}, x) : nearest;
}

template <std::floating_point T>
bool is_gamma_pole(T x) {
  return is_zero(x) || (is_negative(x) && rint_scalar(x) == x);
}

// For a finite x that is no pole. Γ is negative on (−1, 0), and changes sign at every pole.
template <std::floating_point T>
bool gamma_is_negative(T x) {
  return is_negative(x) && static_cast<int64_t>(ceil_scalar(x)) % 2 == 0;
}

// Exact, and at most 1/2.
template <std::floating_point T>
T distance_to_pole(T x) {
  return abs(x - rint_scalar(x));
}

}  // namespace korvex
