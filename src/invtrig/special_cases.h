// The scalar routines of the inverse trigonometric functions.
#pragma once

#include "frame/routine.h"

namespace korvex {

Status acos_special_case(const double& x, double& result);
Status acosf_special_case(const float& x, float& result);
Status acospi_special_case(const double& x, double& result);
Status acospif_special_case(const float& x, float& result);
Status asin_special_case(const double& x, double& result);
Status asinf_special_case(const float& x, float& result);
Status asinpi_special_case(const double& x, double& result);
Status asinpif_special_case(const float& x, float& result);
Status atan_special_case(const double& x, double& result);
Status atanf_special_case(const float& x, float& result);
Status atanpi_special_case(const double& x, double& result);
Status atanpif_special_case(const float& x, float& result);

// The arguments come as (y, x). Both have one type, so a swapped call would compile and measure
// the angle from the wrong axis.
Status atan2_special_case(const double& y, const double& x, double& result);
Status atan2f_special_case(const float& y, const float& x, float& result);
// At the origin this still computes an angle, 0 or ±1 by the signs of x and y, but passes
// `Status::invalid` along with it, which `atan2_special_case` doesn't.
Status atan2pi_special_case(const double& y, const double& x, double& result);
Status atan2pif_special_case(const float& y, const float& x, float& result);

}  // namespace korvex
