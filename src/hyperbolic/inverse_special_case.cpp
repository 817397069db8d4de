// acosh, asinh and atanh at the ends of their domains and beyond.
#include "hyperbolic/special_cases.h"

namespace korvex {
namespace {

// Relies on the main path's flags: a finite x above 1 is not flagged, and here would fall through
// to the invalid result.
template <class T>
Status inverse_cosh(T x, T& result) {
  if (is_nan(x) || x == Format<T>::infinity) return deliver(result, quieted(x));
  if (x == T{1}) return deliver(result, T{0});
  return deliver(result, invalid<T>(), Status::invalid);
}

template <class T>
Status inverse_tanh(T x, T& result) {
  // NaN goes first: it compares unequal to 1, so the next test would report it as invalid.
  if (is_nan(x)) return deliver(result, quieted(x));
  if (abs(x) != T{1}) return deliver(result, invalid<T>(), Status::invalid);
  // Only ±1 is left, and its sign picks the infinity: −1 gives −1 / 0 = −∞.
  return deliver(result, division_by_zero<T>(is_negative(x)), Status::division_by_zero);
}

}  // namespace

Status acosh_special_case(const double& x, double& result) { return inverse_cosh(x, result); }

Status acoshf_special_case(const float& x, float& result) { return inverse_cosh(x, result); }

// The main paths flag just infinities and NaNs, and multiplying by 1 keeps an infinity with its
// sign.
Status asinh_special_case(const double& x, double& result) { return deliver(result, quieted(x)); }

Status asinhf_special_case(const float& x, float& result) { return deliver(result, quieted(x)); }

Status atanh_special_case(const double& x, double& result) { return inverse_tanh(x, result); }

Status atanhf_special_case(const float& x, float& result) { return inverse_tanh(x, result); }

}  // namespace korvex
