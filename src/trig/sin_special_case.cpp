// The sines and cosines of infinities and NaNs, and of the large arguments that the fast `double`
// variants leave.
#include "trig/scalar_trig.h"
#include "trig/special_cases.h"

namespace korvex {

// The `double` sine and cosine split off infinities and NaNs, then reduce a finite argument to
// quarter turns and a remainder for one shared kernel; the others take non-finite arguments alone.
Status sin_special_case(const double& x, double& result) {
  if (is_infinite_or_nan(x)) return circular_non_finite(x, result);
  // The reduction requires a finite x with |x| ≥ 2^17, which the main paths' limits near 2^23 and
  // 2^24 ensure.
  return deliver(result, scalar_sine(scalar_trig_reduction(x)));
}

Status cos_special_case(const double& x, double& result) {
  if (is_infinite_or_nan(x)) return circular_non_finite(x, result);
  // The cosine is the sine one quarter turn on: a reduced count of 3 becomes 4, which is 0 modulo
  // 4.
  return deliver(result, scalar_cosine(scalar_trig_reduction(x)));
}

Status sinf_special_case(const float& x, float& result) { return circular_non_finite(x, result); }

Status cosf_special_case(const float& x, float& result) { return circular_non_finite(x, result); }

Status sinpi_special_case(const double& x, double& result) {
  return circular_non_finite(x, result);
}

Status sinpif_special_case(const float& x, float& result) { return circular_non_finite(x, result); }

Status cospi_special_case(const double& x, double& result) {
  return circular_non_finite(x, result);
}

Status cospif_special_case(const float& x, float& result) { return circular_non_finite(x, result); }

}  // namespace korvex
