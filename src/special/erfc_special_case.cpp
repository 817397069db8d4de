// erfc of a NaN, and from `erfc_main_path_limit` up.
#include "special/special_cases.h"

namespace korvex {
namespace {

template <class T>
Status vanishing_erfc(T x, T& result) {
  if (is_infinite_or_nan(x)) return deliver(result, is_nan(x) ? quieted(x) : T{0});
  return deliver(result, underflow<T>(), Status::underflow);
}

}  // namespace

Status erfc_special_case(const double& x, double& result) { return vanishing_erfc(x, result); }

Status erfcf_special_case(const float& x, float& result) {
  // Just enough to round up to the smallest subnormal.
  constexpr double erfc_at_limit = 0x1.0000a232fd96fp-150;
  if (x == erfc_main_path_limit<float>) {
    return deliver(result, static_cast<float>(opaque(erfc_at_limit)));
  }
  return vanishing_erfc(x, result);
}

}  // namespace korvex
