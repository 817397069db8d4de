// Remainders by long division, for quotients of any length.
#include "elementwise/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct Division {
  T remainder;
  uint32_t quotient;  // its low 32 bits
};

// significand · 2^(exponent − fraction_bits), which must be representable.
template <class T>
T pack(Bits<T> significand, int exponent) {
  using F = Format<T>;
  if (significand == 0) return from_bits(significand);
  const int shift = std::countl_zero(significand) - std::countl_zero(F::implicit_bit);
  const int biased = exponent - shift + F::bias;
  if (biased < 1) return from_bits((significand << shift) >> (1 - biased));
  return with_biased_exponent(from_bits(significand << shift), biased);
}

// The truncated division of |x| by |y|, both finite and y nonzero: one quotient bit a step.
template <class T>
Division<T> shift_subtract_division(T x, T y) {
  if (abs(x) < abs(y)) return {abs(x), 0};
  auto [rest, x_exponent] = unpack(x);
  const auto [divisor, y_exponent] = unpack(y);
  uint32_t quotient = 0;
  for (int step = x_exponent; step >= y_exponent; --step) {
    const bool fits = rest >= divisor;
    quotient = 2 * quotient + fits;
    rest = 2 * (fits ? rest - divisor : rest);
  }
  return {pack<T>(rest / 2, y_exponent), quotient};
}

// fmod(x, ±1) for a finite x, which needs no division.
template <class T>
T fractional_part(T x) {
  const int exponent = biased_exponent(x) - Format<T>::bias;
  if (exponent < 0) return x;
  if (exponent >= Format<T>::fraction_bits) return sign_of(x);
  const T integral = keep_bits(x, ~(Format<T>::fraction_mask >> exponent));
  return copy_sign(x - integral, x);
}

template <class T>
Status truncated_remainder(T x, T y, T& result) {
  if (is_nan(x) || is_nan(y)) return deliver(result, first_nan(x, y));
  if (is_zero(y) || is_infinite(x)) return deliver(result, invalid<T>(), Status::division_by_zero);
  if (is_infinite(y)) return deliver(result, x);
  if (abs(y) == 1) return deliver(result, fractional_part(x));
  return deliver(result, copy_sign(shift_subtract_division(x, y).remainder, x));
}

// The division of |x| by |y| with the quotient rounded to nearest even.
template <class T>
Division<T> nearest_division(T x, T y) {
  const auto [r, quotient] = shift_subtract_division(x, y);
  // A remainder in the top binade is above |y|/2, and doubling it would overflow.
  const bool huge = biased_exponent(r) == Format<T>::infinite_exponent - 1;
  const bool round_up = huge || r + r > abs(y) || (r + r == abs(y) && quotient % 2 == 1);
  return round_up ? Division<T>{r - abs(y), quotient + 1} : Division<T>{r, quotient};
}

// The quotient comes with its sign and its low 31 bits.
template <class T>
Status nearest_remainder(T x, T y, T& result, int32_t& quotient) {
  quotient = 0;
  if (is_nan(x) || is_nan(y)) return deliver(result, quieted(is_nan(x) ? x : y));
  if (is_zero(y) || is_infinite(x)) return deliver(result, invalid<T>(), Status::invalid);
  if (is_infinite(y)) return deliver(result, x);

  const Division<T> division = nearest_division(x, y);
  const auto magnitude = static_cast<int32_t>(division.quotient & 0x7fffffff);
  quotient = is_negative(x) == is_negative(y) ? magnitude : -magnitude;
  return deliver(result, negate_if(is_negative(x), division.remainder));
}

template <class T>
Status nearest_remainder(T x, T y, T& result) {
  int32_t unused_quotient = 0;
  return nearest_remainder(x, y, result, unused_quotient);
}

}  // namespace

Status fmod_special_case(const double& x, const double& y, double& result) {
  return truncated_remainder(x, y, result);
}

Status fmodf_special_case(const float& x, const float& y, float& result) {
  return truncated_remainder(x, y, result);
}

Status remainder_special_case(const double& x, const double& y, double& result) {
  return nearest_remainder(x, y, result);
}

Status remainderf_special_case(const float& x, const float& y, float& result) {
  return nearest_remainder(x, y, result);
}

Status remquo_special_case(const double& x, const double& y, double& result, int32_t& quotient) {
  return nearest_remainder(x, y, result, quotient);
}

Status remquof_special_case(const float& x, const float& y, float& result, int32_t& quotient) {
  return nearest_remainder(x, y, result, quotient);
}

}  // namespace korvex
