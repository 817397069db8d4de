// cosh, sinh and tanh of NaNs, and of arguments so large that e^−|x| is nothing beside e^|x|.
#include "exp/exp_table_reduction.h"
#include "exp/pow2_table.h"
#include "frame/polynomial.h"
#include "hyperbolic/special_cases.h"

namespace korvex {
namespace {

// ½·e^a. Just below overflow the power of two is 2^1024, so it is applied in two steps.
double half_exponential(double a) {
  const auto [r, n] = exp_table_reduction(a, exp_grid_64);
  const auto [hi, lo] = pow2_table<double, 64>[n % 64];
  const double p = horner(r, exp_series) * r * r + r;
  const int exponent = (static_cast<int32_t>(n) >> 6) - 1;
  return ((p * hi + lo) + hi) * power_of_two<double>(exponent - 1) * 2.0;
}

// ½·e^|x| with the sign of x: sinh x, and cosh x where x is positive.
template <class T>
Status signed_half_exponential(T x, T& result) {
  // Just above ln(2·largest).
  constexpr T overflow_limit = by_precision<T>(0x1.633ce8fb9f87ep+9, 0x1.65a9fap+6f);
  if (is_infinite_or_nan(x)) return deliver(result, quieted(x));
  if (abs(x) >= overflow_limit) {
    return deliver(result, overflow<T>(is_negative(x)), Status::overflow);
  }
  const double magnitude = half_exponential(static_cast<double>(abs(x)));
  return deliver(result, static_cast<T>(negate_if(is_negative(x), magnitude)));
}

template <class T>
Status hyperbolic_cosine(T x, T& result) {
  return signed_half_exponential(is_nan(x) ? x : abs(x), result);
}

template <class T>
Status hyperbolic_tangent(T x, T& result) {
  return deliver(result, is_nan(x) ? quieted(x) : copy_sign(T{1}, x));
}

}  // namespace

Status cosh_special_case(const double& x, double& result) { return hyperbolic_cosine(x, result); }

Status coshf_special_case(const float& x, float& result) { return hyperbolic_cosine(x, result); }

Status sinh_special_case(const double& x, double& result) {
  return signed_half_exponential(x, result);
}

Status sinhf_special_case(const float& x, float& result) {
  return signed_half_exponential(x, result);
}

Status tanh_special_case(const double& x, double& result) { return hyperbolic_tangent(x, result); }

Status tanhf_special_case(const float& x, float& result) { return hyperbolic_tangent(x, result); }

}  // namespace korvex
