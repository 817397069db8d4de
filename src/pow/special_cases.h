// The scalar routines of the powers. Each computes any lane, special or not.
#pragma once

#include "frame/routine.h"

namespace korvex {

Status pow_special_case(const double& x, const double& y, double& result);
Status powf_special_case(const float& x, const float& y, float& result);
Status powr_special_case(const double& x, const double& y, double& result);
Status powrf_special_case(const float& x, const float& y, float& result);
Status pown_special_case(const double& x, const int32_t& n, double& result);
Status pownf_special_case(const float& x, const int32_t& n, float& result);
Status rootn_special_case(const double& x, const int32_t& n, double& result);
Status rootnf_special_case(const float& x, const int32_t& n, float& result);

}  // namespace korvex
