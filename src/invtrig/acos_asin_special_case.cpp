// The arccosines and arcsines at the ends of [−1, 1] and beyond.
#include "invtrig/special_cases.h"
#include "trig/tiny_scaled_product.h"

namespace korvex {
namespace {

// NaN is tested first, so that only numbers beyond ±1 report Status::invalid.
template <class T>
Status outside_domain(T x, T& result) {
  if (is_nan(x)) return deliver(result, quieted(x));
  return deliver(result, invalid<T>(), Status::invalid);
}

// A NaN equals nothing, so it falls through to `outside_domain`.
template <class T>
Status at_end_or_outside(T x, T at_minus_one, T at_one, T& result) {
  if (abs(x) == T{1}) return deliver(result, is_negative(x) ? at_minus_one : at_one);
  return outside_domain(x, result);
}

}  // namespace

// The main path covers ±1 itself; its flag, !(|x| <= 1), also sends NaNs here.
Status acos_special_case(const double& x, double& result) { return outside_domain(x, result); }

Status acosf_special_case(const float& x, float& result) { return outside_domain(x, result); }

// Asin flags |x| > 1, which is false for a NaN, so its main path keeps those.
Status asin_special_case(const double& x, double& result) { return outside_domain(x, result); }

Status asinf_special_case(const float& x, float& result) { return outside_domain(x, result); }

// In half-turns, acospi(−1) is 1 and acospi(1) is 0.
Status acospi_special_case(const double& x, double& result) {
  return at_end_or_outside(x, 1.0, 0.0, result);
}

Status acospif_special_case(const float& x, float& result) {
  return at_end_or_outside(x, 1.0f, 0.0f, result);
}

// This one also gets tiny arguments.
Status asinpi_special_case(const double& x, double& result) {
  // AsinpiFamily flags nothing between `tiny_limit` and 1, so below 1 only tiny arguments and
  // zeros arrive.
  if (abs(x) < 1.0) return deliver(result, tiny_scaled_product(x, short_inverse_pi));
  return at_end_or_outside(x, -0.5, 0.5, result);
}

Status asinpif_special_case(const float& x, float& result) {
  return at_end_or_outside(x, -0.5f, 0.5f, result);
}

}  // namespace korvex
