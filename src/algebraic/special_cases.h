// The scalar routines of the roots and the divisions. Each serves every input, ordinary ones too.
#pragma once

#include "frame/routine.h"

namespace korvex {

Status div_special_case(const double& x, const double& y, double& result);
Status divf_special_case(const float& x, const float& y, float& result);
Status invf_special_case(const float& x, float& result);
Status sqrtf_special_case(const float& x, float& result);
Status rsqrt_special_case(const double& x, double& result);
Status rsqrtf_special_case(const float& x, float& result);
Status hypot_special_case(const double& x, const double& y, double& result);
Status hypotf_special_case(const float& x, const float& y, float& result);
Status cbrt_special_case(const double& x, double& result);
Status cbrtf_special_case(const float& x, float& result);
Status rcbrt_special_case(const double& x, double& result);
Status rcbrtf_special_case(const float& x, float& result);

}  // namespace korvex
