// The scalar routines of the tangents, which get infinities and NaNs alone.
#pragma once

#include "frame/routine.h"

namespace korvex {

Status tan_special_case(const double& x, double& result);
Status tanf_special_case(const float& x, float& result);
Status tanpi_special_case(const double& x, double& result);
Status tanpif_special_case(const float& x, float& result);

}  // namespace korvex
