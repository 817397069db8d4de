// The scalar routines of the error and gamma functions.
#pragma once

#include "frame/routine.h"

namespace korvex {

Status erfc_special_case(const double& x, double& result);
Status erfcf_special_case(const float& x, float& result);
Status tgamma_special_case(const double& x, double& result);
Status tgammaf_special_case(const float& x, float& result);
Status lgamma_special_case(const double& x, double& result);
Status lgammaf_special_case(const float& x, float& result);
Status lgammar_special_case(const double& x, double& result, int32_t& sign);
Status lgammarf_special_case(const float& x, float& result, int32_t& sign);

// The least argument that the routine of erfc gets. For every greater one erfc rounds to zero.
template <class T>
constexpr T erfc_main_path_limit = by_precision<T>(0x1.b39dc41e48bfdp+4, 0x1.41bbf6p+3f);

}  // namespace korvex
