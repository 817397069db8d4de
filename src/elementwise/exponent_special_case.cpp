// The exponent functions for zeros, subnormals, infinities and NaNs, and ldexp beyond the normals.
#include <algorithm>

#include "elementwise/special_cases.h"

namespace korvex {
namespace {

// x with its sign and significand and the given exponent field, x finite and nonzero.
template <class T>
T normalised_to(T x, int biased) {
  // The sign is put on last, since the pattern is built from the significand alone.
  return copy_sign(with_biased_exponent(from_bits(unpack(x).significand), biased), x);
}

template <class T>
Status split_exponent(T x, T& mantissa, int32_t& exponent) {
  // Stays 0 for a zero, infinity or NaN, which comes back as its own mantissa.
  exponent = 0;
  if (is_infinite_or_nan(x) || is_zero(x)) return deliver(mantissa, quieted(x));
  // One more than the exponent of the leading bit, because the mantissa lies in [0.5, 1): 8 = 2^3
  // gives 0.5 and 4.
  exponent = unpack(x).exponent + 1;
  return deliver(mantissa, normalised_to(x, Format<T>::bias - 1));
}

template <class T>
Status scale(T x, int32_t n, T& result) {
  using F = Format<T>;
  constexpr int32_t n_limit = 65536;                 // beyond every range, and far from wrapping
  constexpr int headroom = by_precision<T>(55, 25);  // enough to make any subnormal normal
  if (is_infinite_or_nan(x) || is_zero(x)) return deliver(result, quieted(x));

  // Clamping n first keeps the sum from overflowing an int. A subnormal x can become normal here:
  // for the `float` 2^−149 and n = 30, the field is −149 + 127 + 30 = 8, so 2^−119.
  const int biased = unpack(x).exponent + F::bias + std::clamp(n, -n_limit, n_limit);
  if (biased >= F::infinite_exponent) {
    return deliver(result, overflow<T>(is_negative(x)), Status::overflow);
  }
  if (biased >= 1) return deliver(result, normalised_to(x, biased));
  // At the lower limit the result is at least half the smallest subnormal, so it may still round
  // up to it. For `float`, a field of −23 means [2^−150, 2^−149).
  if (biased >= -F::fraction_bits) {
    // The factor is exact while the number is normal, so the multiplication is the only rounding.
    const T subnormal = normalised_to(x, biased + headroom) * power_of_two<T>(-headroom);
    // A result that rounded to zero, such as a tie at 2^−150 going to even, is reported as
    // underflow below.
    if (!is_zero(subnormal)) return deliver(result, subnormal);
  }
  return deliver(result, underflow<T>(is_negative(x)), Status::underflow);
}

template <class T>
Status integer_exponent(T x, int32_t& result) {
  if (is_zero(x)) return deliver(result, INT32_MIN, Status::invalid);
  if (is_infinite_or_nan(x)) return deliver(result, INT32_MAX, Status::invalid);
  // A subnormal counts by its leading bit: the smallest `float` gives −149, not the −127 of a zero
  // exponent field.
  return deliver(result, unpack(x).exponent);
}

template <class T>
Status floating_exponent(T x, T& result) {
  if (is_zero(x)) return deliver(result, division_by_zero<T>(true), Status::invalid);
  // Either infinity gives +∞, as the exponent depends only on the magnitude.
  if (is_infinite_or_nan(x)) return deliver(result, abs(quieted(x)));
  return deliver(result, static_cast<T>(unpack(x).exponent));
}

}  // namespace

Status frexp_special_case(const double& x, double& mantissa, int32_t& exponent) {
  return split_exponent(x, mantissa, exponent);
}

Status frexpf_special_case(const float& x, float& mantissa, int32_t& exponent) {
  return split_exponent(x, mantissa, exponent);
}

Status ldexp_special_case(const double& x, const int32_t& n, double& result) {
  return scale(x, n, result);
}

Status ldexpf_special_case(const float& x, const int32_t& n, float& result) {
  return scale(x, n, result);
}

Status ilogb_special_case(const double& x, int32_t& result) { return integer_exponent(x, result); }

Status ilogbf_special_case(const float& x, int32_t& result) { return integer_exponent(x, result); }

Status logb_special_case(const double& x, double& result) { return floating_exponent(x, result); }

Status logbf_special_case(const float& x, float& result) { return floating_exponent(x, result); }

}  // namespace korvex
