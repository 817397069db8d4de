// The scalar routines of the logarithms. Of the positive finite arguments, the exports leave them
// only the subnormals, and in log1p the very largest.
#pragma once

#include "frame/routine.h"

namespace korvex {

template <class T>
bool is_positive_finite(T x) {
  return !is_negative(x) && !is_zero(x) && !is_infinite_or_nan(x);
}

// The logarithm, in any base, of every other argument.
template <class T>
Status exceptional_log(T x, T& result) {
  if (is_zero(x)) return deliver(result, division_by_zero<T>(true), Status::division_by_zero);
  if (is_negative(x) && !is_nan(x)) return deliver(result, invalid<T>(), Status::invalid);
  return deliver(result, quieted(x));
}

Status log_special_case(const double& x, double& result);
Status logf_special_case(const float& x, float& result);
Status log2_special_case(const double& x, double& result);
Status log2f_special_case(const float& x, float& result);
Status log10_special_case(const double& x, double& result);
Status log10f_special_case(const float& x, float& result);
Status log1p_special_case(const double& x, double& result);
Status log1pf_special_case(const float& x, float& result);

}  // namespace korvex
