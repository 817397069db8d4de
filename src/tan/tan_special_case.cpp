// The tangents of infinities and NaNs.
#include "tan/special_cases.h"
#include "trig/special_cases.h"

namespace korvex {

// Each of these passes its argument to `circular_non_finite`, which tests only for infinity and
// treats the rest as NaN, so no finite argument may come here.
Status tan_special_case(const double& x, double& result) { return circular_non_finite(x, result); }

Status tanf_special_case(const float& x, float& result) { return circular_non_finite(x, result); }

Status tanpi_special_case(const double& x, double& result) {
  return circular_non_finite(x, result);
}

Status tanpif_special_case(const float& x, float& result) { return circular_non_finite(x, result); }

}  // namespace korvex
