// The sine and the cosine of one `double`, to about half an ulp, for the routines.
#pragma once

#include "frame/hi_lo.h"

namespace korvex {

// The angle quarter_turns·π/2 + r.
struct QuadrantAngle {
  uint32_t quarter_turns;  // only its value modulo 4 matters
  HiLo<double> r;
};

// The same angle as a finite x with |x| ≥ 2^17, with |r| at most about π/4.
QuadrantAngle scalar_trig_reduction(double x);

// The sine of an angle with |r| < 2^17, so many quarter turns on.
double scalar_sincos_kernel(const QuadrantAngle& angle, uint32_t quarter_turns);

inline double scalar_sine(const QuadrantAngle& angle) { return scalar_sincos_kernel(angle, 0); }
inline double scalar_cosine(const QuadrantAngle& angle) { return scalar_sincos_kernel(angle, 1); }

}  // namespace korvex
