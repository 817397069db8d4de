// The angles that the arctangent routines give where a quotient is tiny, huge, or of two
// infinities.
#pragma once

#include <array>

#include "frame/hi_lo.h"
#include "frame/routine.h"

namespace korvex {

// The directions of the upper half-plane, in eighths of a turn from the positive x-axis.
enum class Bearing : uint8_t { right, up_right, up, up_left, left };

// Rounding the pair raises inexact, as an irrational result should.
constexpr HiLo<double> radians_of(Bearing bearing) {
  constexpr std::array<HiLo<double>, 5> angles = {{{0, 0},
                                                   {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
                                                   {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
                                                   {0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54},
                                                   {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53}}};
  return angles[static_cast<size_t>(bearing)];
}

constexpr double half_turns_of(Bearing bearing) { return static_cast<double>(bearing) / 4.0; }

// atan q, which is q for a tiny q ≥ 0. It underflows if q is below the normal numbers of T.
template <class T>
double tiny_arctangent(double q) {
  const T narrow = static_cast<T>(q);
  if (biased_exponent(narrow) == 0) return static_cast<double>(narrow * narrow) + q;
  return q * (1.0 + q);
}

}  // namespace korvex
