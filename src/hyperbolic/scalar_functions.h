// Plain scalar `float` functions. No export calls them. They return NaN arguments as they are, and
// make their infinite, zero and NaN results without raising a flag.
#pragma once

#include "frame/lanes.h"

namespace korvex {

// Worst error 0.7 ulp. Below 1, and for any x with the sign bit, the NaN 0x7fffffff.
float acoshf_scalar(float x);

// Worst error 0.7 ulp.
float asinhf_scalar(float x);
Lanes<float, 4> asinhf_scalar_x4(Lanes<float, 4> x);

// Worst error 2.5 ulp.
float exp2f_scalar(float x);

}  // namespace korvex
