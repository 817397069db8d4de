// The scalar routines of the element-wise functions.
#pragma once

#include "frame/routine.h"

namespace korvex {

// Each routine takes its operands by const reference, writes its outputs through the trailing
// references and returns a Status. They come in pairs, `double` first and then `float` with an f
// suffix, which is the order by_precision takes them in. For the ten routines from here to
// minmagf, result is also an input: it must hold the main path's value on entry.
Status fdim_special_case(const double& x, const double& y, double& result);
Status fdimf_special_case(const float& x, const float& y, float& result);
Status fmax_special_case(const double& x, const double& y, double& result);
Status fmaxf_special_case(const float& x, const float& y, float& result);
Status fmin_special_case(const double& x, const double& y, double& result);
Status fminf_special_case(const float& x, const float& y, float& result);
Status maxmag_special_case(const double& x, const double& y, double& result);
Status maxmagf_special_case(const float& x, const float& y, float& result);
Status minmag_special_case(const double& x, const double& y, double& result);
Status minmagf_special_case(const float& x, const float& y, float& result);

Status fma_special_case(const double& x, const double& y, const double& z, double& result);
Status fmaf_special_case(const float& x, const float& y, const float& z, float& result);

// The running time grows with the exponent difference of x and y, as the long division yields one
// quotient bit a step.
Status fmod_special_case(const double& x, const double& y, double& result);
Status fmodf_special_case(const float& x, const float& y, float& result);
// For x = 5 and y = 3 the result is −1, where fmod gives 2.
Status remainder_special_case(const double& x, const double& y, double& result);
Status remainderf_special_case(const float& x, const float& y, float& result);
// The quotient is set to 0 when an operand is a NaN, x is infinite, or y is zero or infinite. A
// tie goes to the even quotient: 7 by 2 gives quotient 4 and remainder −1.
Status remquo_special_case(const double& x, const double& y, double& result, int32_t& quotient);
Status remquof_special_case(const float& x, const float& y, float& result, int32_t& quotient);

Status frexp_special_case(const double& x, double& mantissa, int32_t& exponent);
Status frexpf_special_case(const float& x, float& mantissa, int32_t& exponent);
Status ldexp_special_case(const double& x, const int32_t& n, double& result);
Status ldexpf_special_case(const float& x, const int32_t& n, float& result);
Status ilogb_special_case(const double& x, int32_t& result);
Status ilogbf_special_case(const float& x, int32_t& result);
Status logb_special_case(const double& x, double& result);
Status logbf_special_case(const float& x, float& result);

Status modf_special_case(const double& x, double& fraction, double& integral);
Status modff_special_case(const float& x, float& fraction, float& integral);
Status fract_special_case(const double& x, double& fraction, double& floor);
Status fractf_special_case(const float& x, float& fraction, float& floor);

// Equal operands give y, so +0 toward −0 is −0. The result is stored even when the status is
// overflow or underflow.
Status nextafter_special_case(const double& x, const double& y, double& result);
Status nextafterf_special_case(const float& x, const float& y, float& result);

}  // namespace korvex
