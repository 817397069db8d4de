// Polynomials as products of real quadratics.
#pragma once

#include "fit.h"

namespace korvex::tools {

// x² + b·x + a
struct Quadratic {
  Real b;
  Real a;
};

// The factors of p over its leading coefficient, by falling b. Its degree must be even, and its
// roots distinct.
std::vector<Quadratic> quadratic_factors(const Polynomial& p);

}  // namespace korvex::tools
