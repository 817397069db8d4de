// The scalar routines of sincos, which serve sincosreg too. They take any argument.
#pragma once

#include "frame/routine.h"

namespace korvex {

Status sincos_special_case(const double& x, double& sine, double& cosine);
Status sincosf_special_case(const float& x, float& sine, float& cosine);

}  // namespace korvex
