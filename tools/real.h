// The generator's numbers: `working_precision` bits, and the roundings that table rules speak of.
#pragma once

#include <mpreal.h>

namespace korvex::tools {

using Real = mpfr::mpreal;

constexpr int working_precision = 256;

// To a `float`, a `double` or an 80-bit `long double`.
template <class T>
T round_to(const Real& x, mpfr_rnd_t direction = MPFR_RNDN) {
  if constexpr (std::is_same_v<T, float>) return x.toFloat(direction);
  if constexpr (std::is_same_v<T, double>) return x.toDouble(direction);
  return x.toLDouble(direction);
}

inline Real round_to_bits(Real x, int significant_bits, mpfr_rnd_t direction = MPFR_RNDN) {
  x.setPrecision(significant_bits, direction);
  return x.setPrecision(working_precision);
}

// To a multiple of 2^exponent.
inline Real round_to_grid(const Real& x, int exponent, mpfr_rnd_t direction = MPFR_RNDN) {
  return ldexp(rint(ldexp(x, -exponent), direction), exponent);
}

}  // namespace korvex::tools
