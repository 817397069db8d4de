// div and inv at the ends of the divisor's range: one correctly rounded division.
#include "algebraic/special_cases.h"

namespace korvex {
namespace {

template <class T>
Status divide(T x, T y, T& result) {
  return deliver(result, x / y, is_zero(y) ? Status::division_by_zero : Status::ok);
}

}  // namespace

Status div_special_case(const double& x, const double& y, double& result) {
  return divide(x, y, result);
}

Status divf_special_case(const float& x, const float& y, float& result) {
  return divide(x, y, result);
}

Status invf_special_case(const float& x, float& result) { return divide(1.0f, x, result); }

}  // namespace korvex
