// The sine and the cosine of one argument of any size, computed in `double`.
#include <utility>

#include "sincos/special_cases.h"
#include "trig/scalar_trig.h"
#include "trig/special_cases.h"

namespace korvex {
namespace {

std::pair<double, double> sine_and_cosine(double x) {
  constexpr double tiny = 0x1p-252;        // below it, the kernel's powers of x would underflow
  constexpr double kernel_limit = 0x1p17;  // below it, the kernel needs no reduction

  if (is_zero(x)) return {x, 1.0};
  // Each lies just toward zero from x or 1, which raises inexact and lets the rounding mode decide.
  if (abs(x) < tiny) return {(0x1p55 * x - x) * 0x1p-55, 1.0 - abs(x)};
  const QuadrantAngle angle =
      abs(x) < kernel_limit ? QuadrantAngle{0, {x, 0.0}} : scalar_trig_reduction(x);
  return {scalar_sine(angle), scalar_cosine(angle)};
}

template <class T>
Status deliver_both(T x, T& sine, T& cosine) {
  if (is_infinite_or_nan(x)) {
    const Status status = circular_non_finite(x, sine);
    return deliver(cosine, sine, status);
  }
  const auto [wide_sine, wide_cosine] = sine_and_cosine(static_cast<double>(x));
  sine = static_cast<T>(wide_sine);
  return deliver(cosine, static_cast<T>(wide_cosine));
}

}  // namespace

Status sincos_special_case(const double& x, double& sine, double& cosine) {
  return deliver_both(x, sine, cosine);
}

Status sincosf_special_case(const float& x, float& sine, float& cosine) {
  return deliver_both(x, sine, cosine);
}

}  // namespace korvex
