// modf gets infinities and NaNs; fract gets zeros too, and returns a NaN bit for bit.
#include "elementwise/special_cases.h"

namespace korvex {
namespace {

template <class T>
Status split_off_zero(T x, T& fraction, T& integral) {
  integral = x;
  return deliver(fraction, is_nan(x) ? x : sign_of(x));
}

}  // namespace

Status modf_special_case(const double& x, double& fraction, double& integral) {
  return split_off_zero(quieted(x), fraction, integral);
}

Status modff_special_case(const float& x, float& fraction, float& integral) {
  return split_off_zero(quieted(x), fraction, integral);
}

Status fract_special_case(const double& x, double& fraction, double& floor) {
  return split_off_zero(x, fraction, floor);
}

Status fractf_special_case(const float& x, float& fraction, float& floor) {
  return split_off_zero(x, fraction, floor);
}

}  // namespace korvex
