// The scalar routines of the sines and cosines.
#pragma once

#include "frame/routine.h"

namespace korvex {

// What every circular function makes of an infinity or a NaN.
template <class T>
Status circular_non_finite(T x, T& result) {
  if (is_infinite(x)) return deliver(result, invalid<T>(), Status::invalid);
  return deliver(result, quieted(x));
}

// For infinities, NaNs and |x| ≥ 2^23.
Status sin_special_case(const double& x, double& result);
Status cos_special_case(const double& x, double& result);

// For infinities and NaNs alone.
Status sinf_special_case(const float& x, float& result);
Status cosf_special_case(const float& x, float& result);
Status sinpi_special_case(const double& x, double& result);
Status sinpif_special_case(const float& x, float& result);
Status cospi_special_case(const double& x, double& result);
Status cospif_special_case(const float& x, float& result);

}  // namespace korvex
