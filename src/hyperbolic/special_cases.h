// The scalar routines of the hyperbolic functions and their inverses.
#pragma once

#include "frame/routine.h"

namespace korvex {

// Each routine takes one argument, writes through `result` and reports a Status. A main path names
// its routine as `special_case`; the default and `_native` exports of tanh share one.
Status cosh_special_case(const double& x, double& result);
Status coshf_special_case(const float& x, float& result);
Status sinh_special_case(const double& x, double& result);
Status sinhf_special_case(const float& x, float& result);
// Its main path flags from 0x1.2p+1023, so finite arguments arrive too.
Status tanh_special_case(const double& x, double& result);
Status tanhf_special_case(const float& x, float& result);

Status acosh_special_case(const double& x, double& result);
Status acoshf_special_case(const float& x, float& result);
Status asinh_special_case(const double& x, double& result);
Status asinhf_special_case(const float& x, float& result);
Status atanh_special_case(const double& x, double& result);
Status atanhf_special_case(const float& x, float& result);

}  // namespace korvex
