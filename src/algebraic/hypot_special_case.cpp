// hypot where the sum of squares is tiny, huge or not finite. Both precisions compute in `double`.
#include <algorithm>

#include "algebraic/goldschmidt_sqrt_kernel.h"
#include "algebraic/special_cases.h"

namespace korvex {
namespace {

// a² + b², for a ≥ b ≥ 0. The square of a much smaller b goes into the low part whole.
HiLo<double> sum_of_squares(double a, double b) {
  constexpr int comparable_binades = 6;
  const bool comparable = biased_exponent(a) - biased_exponent(b) <= comparable_binades;
  const auto [a_hi, a_lo] = in_halves(a);
  const auto [b_hi, b_lo] = comparable ? in_halves(b) : HiLo<double>{0, b};
  return {a_hi * a_hi + b_hi * b_hi, (a_lo * (a + a_hi) + b * b_lo) + b_hi * b_lo};
}

// The power of two that takes a into [4, 8), or 23 binades short of that where it would itself be
// above 2^1000.
int scale_exponent(double a) {
  const int exponent = 2 - (biased_exponent(a) - Format<double>::bias);
  return exponent <= 1000 ? exponent : exponent - 23;
}

// Only the last product can overflow or be subnormal.
double scaled_hypot(double larger, double smaller) {
  const int exponent = scale_exponent(larger);
  const double scale = power_of_two<double>(exponent);
  const auto [hi, lo] = sum_of_squares(larger * scale, smaller * scale);
  return goldschmidt_sqrt_kernel(hi, lo) * power_of_two<double>(-exponent);
}

// An infinity wins even over a NaN.
template <class T>
T hypotenuse(T x, T y) {
  if (is_infinite(x) || is_infinite(y)) return Format<T>::infinity;
  if (is_nan(x) || is_nan(y)) return first_nan(x, y);

  const auto a = static_cast<double>(abs(x));
  const auto b = static_cast<double>(abs(y));
  if (a == 0.0 && b == 0.0) return T{0};
  return static_cast<T>(scaled_hypot(std::max(a, b), std::min(a, b)));
}

}  // namespace

Status hypot_special_case(const double& x, const double& y, double& result) {
  return deliver(result, hypotenuse(x, y));
}

Status hypotf_special_case(const float& x, const float& y, float& result) {
  return deliver(result, hypotenuse(x, y));
}

}  // namespace korvex
