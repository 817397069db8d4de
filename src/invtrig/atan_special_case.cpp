// atan gets only the infinities. atanpi also gets the NaNs, and arguments that are tiny or huge.
#include "invtrig/angle_units.h"
#include "invtrig/limit_angles.h"
#include "invtrig/special_cases.h"
#include "trig/tiny_scaled_product.h"

namespace korvex {
namespace {

// The sign comes from the argument, so −∞ gives −π/2.
double right_angle(double sign_source) {
  return copy_sign(rounded(radians_of(Bearing::up)), sign_source);
}

}  // namespace

Status atan_special_case(const double& x, double& result) {
  return deliver(result, right_angle(x));
}

Status atanf_special_case(const float& x, float& result) {
  return deliver(result, static_cast<float>(right_angle(static_cast<double>(x))));
}

Status atanpi_special_case(const double& x, double& result) {
  // NaN has to leave first: it fails the comparison below and would come out as ±0.5.
  if (is_nan(x)) return deliver(result, quieted(x));
  if (abs(x) < 1.0) return deliver(result, tiny_scaled_product(x, short_inverse_pi));
  // What remains is huge or infinite, and its angle rounds to a quarter turn, 0.5 half-turns.
  return deliver(result, copy_sign(0.5, x));
}

Status atanpif_special_case(const float& x, float& result) {
  if (is_nan(x)) return deliver(result, quieted(x));
  const auto wide = static_cast<double>(x);
  // `tiny_arctangent` needs q ≥ 0, so it gets the magnitude and the sign goes on after, which also
  // keeps −0.
  const double angle =
      abs(wide) < 1.0 ? copy_sign(tiny_arctangent<float>(abs(wide)), wide) : right_angle(wide);
  return deliver(result, static_cast<float>(angle * HalfTurns<double>::radian));
}

}  // namespace korvex
