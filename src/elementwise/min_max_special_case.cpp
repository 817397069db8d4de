// A lane without a NaN keeps the value of the main path.
#include "elementwise/special_cases.h"

namespace korvex {
namespace {

// Of two NaNs, y's.
template <class T>
Status propagate_nan(T x, T y, T& result) {
  // Both tests read the operands and not result, so when x and y are both NaN the second
  // assignment overwrites the first. When neither is, result is left alone, so the caller must
  // pass it in already holding the main path's value.
  if (is_nan(x)) result = quieted(x);
  if (is_nan(y)) result = quieted(y);
  return Status::ok;
}

// The other operand; of two NaNs, y's.
template <class T>
Status ignore_nan(T x, T y, T& result) {
  // With x = 2 and y a NaN, the 2 is stored and the next test fails. The stored operand still goes
  // through quieted, since it may be a NaN itself.
  if (is_nan(y)) result = quieted(x);
  if (is_nan(x)) result = quieted(y);
  return Status::ok;
}

}  // namespace

// In the main path x > y is false for a NaN, which leaves +0 in the lane, and this call replaces
// it. Infinite lanes come here too and keep their value.
Status fdim_special_case(const double& x, const double& y, double& result) {
  return propagate_nan(x, y, result);
}

Status fdimf_special_case(const float& x, const float& y, float& result) {
  return propagate_nan(x, y, result);
}

Status fmax_special_case(const double& x, const double& y, double& result) {
  return ignore_nan(x, y, result);
}

Status fmaxf_special_case(const float& x, const float& y, float& result) {
  return ignore_nan(x, y, result);
}

Status fmin_special_case(const double& x, const double& y, double& result) {
  return ignore_nan(x, y, result);
}

Status fminf_special_case(const float& x, const float& y, float& result) {
  return ignore_nan(x, y, result);
}

Status maxmag_special_case(const double& x, const double& y, double& result) {
  return ignore_nan(x, y, result);
}

Status maxmagf_special_case(const float& x, const float& y, float& result) {
  return ignore_nan(x, y, result);
}

Status minmag_special_case(const double& x, const double& y, double& result) {
  return ignore_nan(x, y, result);
}

Status minmagf_special_case(const float& x, const float& y, float& result) {
  return ignore_nan(x, y, result);
}

}  // namespace korvex
