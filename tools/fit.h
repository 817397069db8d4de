// The polynomial fitter.
#pragma once

#include <functional>
#include <vector>

#include "table.h"

namespace korvex::tools {

using Function = std::function<Real(const Real&)>;
using Polynomial = std::vector<Real>;  // from the constant term up

Real evaluate(const Polynomial& p, const Real& x);

// A function to approximate on [low, high]. The error of an approximation p is (p − f) / scale, and
// without a scale it is relative to f. Neither function is evaluated at the very ends, or at 0 in
// an interval symmetric about it, so a removable singularity there does no harm.
struct Target {
  Function f;
  Real low;
  Real high;
  Function scale = {};
};

// The polynomial of least greatest error, by Remez's exchange.
Polynomial fit(const Target& target, int degree);

// Throws unless an approximation, such as a fit with its coefficients rounded, keeps within the
// error limit. It is to be the table's next row.
void require_within(const Target& target, const Function& approximation, double limit,
                    const Table& table);

}  // namespace korvex::tools
