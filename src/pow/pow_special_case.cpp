// The rules of the powers for special operands and for signs. All else is left to `scalar_power`.
#include "pow/scalar_power.h"
#include "pow/special_cases.h"

namespace korvex {
namespace {

// ---- Exponents

enum class PowYClass : uint8_t { not_integer, odd, even };

template <class T>
PowYClass pow_y_class(T y) {
  // Zero has no set bit to find, so it must be settled first.
  if (is_zero(y)) return PowYClass::even;
  const auto [significand, exponent] = unpack(y);
  if (exponent < 0 || is_infinite_or_nan(y)) return PowYClass::not_integer;

  const int lowest_one = exponent - Format<T>::fraction_bits + std::countr_zero(significand);
  if (lowest_one < 0) return PowYClass::not_integer;
  return lowest_one == 0 ? PowYClass::odd : PowYClass::even;
}

// The whole y multiplies only log.lo. The halves may therefore carry a correction that y itself
// has lost to rounding, as `integer_power` and `nth_root` use them.
template <class T>
HiLo<T> times(T y, HiLo<T> y_halves, HiLo<T> log) {
  return split_product(y, y_halves, in_halves(log.hi), log.lo);
}

// The same with the middle terms moved into hi, which keeps the exponential's argument smaller.
HiLo<float> times_normalized(float y, HiLo<float> log) {
  const HiLo<float> a = in_halves(y);
  const HiLo<float> b = in_halves(log.hi);
  // Of the four partial products, a.lo·b.lo is the smallest and can wait for lo.
  const auto [hi, lo] = fast_two_sum(a.hi * b.hi, a.hi * b.lo + a.lo * b.hi);
  return {hi, y * log.lo + (lo + a.lo * b.lo)};
}

// ---- The four functions

// x^y where x is zero or either is infinite: 0 or ∞.
template <class T>
T limit_of_power(T x, T y) {
  if (is_zero(x) && is_negative(y)) return division_by_zero<T>();
  // With |x| < 1 a negative y gives ∞, with |x| > 1 a positive one: 0.5^−∞ = ∞, 2^−∞ = 0. Callers
  // must have dealt with |x| = 1 and y = 0, for which the comparison means nothing.
  return (abs(x) < T{1}) == is_negative(y) ? Format<T>::infinity : T{0};
}

// A pole has the status of an invalid operation here, and overflow and underflow have none.
template <class T>
Status signed_power(T x, T y, PowYClass y_class, auto times_y, T& result) {
  // These two come before the NaN test, since NaN^0 and 1^NaN are 1.
  if (is_zero(y) || x == T{1}) return deliver(result, 1);
  if (is_nan(x) || is_nan(y)) return deliver(result, first_nan(x, y));

  const bool is_integer = y_class != PowYClass::not_integer;
  const bool negative = is_negative(x) && y_class == PowYClass::odd;
  // (−1)^±∞ is 1: an infinite y counts as no integer, so `negative` is false. (−1)^0.5 goes on to
  // the invalid case below.
  if (x == T{-1} && (is_integer || is_infinite(y)))
    return deliver(result, negate_if(negative, T{1}));
  // This has to precede the test for a negative base, because (−∞)^0.5 is ∞ and (−2)^∞ is ∞,
  // neither of them invalid.
  if (is_zero(x) || is_infinite(x) || is_infinite(y)) {
    const bool is_pole = is_zero(x) && is_negative(y);
    return deliver(result, negate_if(negative, limit_of_power(x, y)),
                   is_pole ? Status::invalid : Status::ok);
  }
  if (is_negative(x) && !is_integer) return deliver(result, invalid<T>(), Status::invalid);

  const T magnitude = scalar_power<SubnormalSum::before_scaling>(x, y, times_y).magnitude;
  return deliver(result, negate_if(negative, magnitude));
}

template <class T>
Status integer_power(T x, int32_t n, T& result) {
  // In `float` this can round: 2^24 + 1 becomes 2^24.
  const T y = static_cast<T>(n);
  const auto times_n = [=](HiLo<T> log) {
    const auto [hi, lo] = in_halves(y);
    // For that n the difference is 1, and it goes back into the low half.
    const T rounded_away = static_cast<T>(n - static_cast<int64_t>(y));  // y can be 2^31
    return times(y, {hi, lo + rounded_away}, log);
  };
  // Parity is taken from n, as the rounded y may have lost it.
  return signed_power(x, y, n % 2 == 0 ? PowYClass::even : PowYClass::odd, times_n, result);
}

// e^(y·ln x), which is invalid wherever the product is 0·∞. Only a negative x has that status.
template <class T>
Status unsigned_power(T x, T y, T& result) {
  if (is_nan(x)) return deliver(result, invalid<T>());
  // −0 passes as a zero unless y is a NaN.
  if (is_negative(x) && (!is_zero(x) || is_nan(y)))
    return deliver(result, invalid<T>(), Status::invalid);
  // 1^±∞ is e^(∞·0), hence a NaN.
  if (x == T{1}) return deliver(result, is_infinite_or_nan(y) ? invalid<T>() : x);
  if (is_nan(y)) return deliver(result, quieted(y));

  const bool log_is_infinite = is_zero(x) || is_infinite(x);
  if (is_zero(y)) return deliver(result, log_is_infinite ? invalid<T>() : T{1});
  if (log_is_infinite || is_infinite(y)) return deliver(result, limit_of_power(x, y));

  const auto times_y = [=](HiLo<T> log) { return times(y, in_halves(y), log); };
  // Unlike in `signed_power`, the status is passed on to the caller.
  const auto [magnitude, status] = scalar_power<SubnormalSum::after_scaling>(x, y, times_y);
  return deliver(result, magnitude, status);
}

template <class T>
T nth_root(T x, int32_t n) {
  const T degree = static_cast<T>(n);
  const T y = T{1} / degree;
  const bool is_even = n % 2 == 0;
  // An even root of −0 is let through, and comes out without a sign below.
  if (n == 0 || (is_even && is_negative(x) && !is_zero(x))) return invalid<T>();
  if (is_nan(x)) return quieted(x);
  // −1 gets here only with an odd n, so x is its own root.
  if (abs(x) == T{1}) return x;

  const bool negative = is_negative(x) && !is_even;
  // y has the sign of n, so a negative n turns 0 into ∞ and ∞ into 0.
  if (is_zero(x) || is_infinite(x)) return negate_if(negative, limit_of_power(x, y));

  // y is the rounded 1/n. `split_reciprocal` recovers what the rounding lost, which a large
  // logarithm would magnify.
  const auto over_n = [=](HiLo<T> log) { return times(y, split_reciprocal(degree, y), log); };
  return negate_if(negative, scalar_power<SubnormalSum::after_scaling>(x, y, over_n).magnitude);
}

}  // namespace

// Operands are quieted where a signalling NaN is to raise invalid even if the result is 1.

Status pow_special_case(const double& x, const double& y, double& result) {
  const auto times_y = [=](HiLo<double> log) { return times(y, in_halves(y), log); };
  return signed_power(quieted(x), quieted(y), pow_y_class(y), times_y, result);
}

// `powf` alone takes the normalized product.
Status powf_special_case(const float& x, const float& y, float& result) {
  const auto times_y = [=](HiLo<float> log) { return times_normalized(y, log); };
  return signed_power(quieted(x), quieted(y), pow_y_class(y), times_y, result);
}

Status powr_special_case(const double& x, const double& y, double& result) {
  return unsigned_power(x, y, result);
}

Status powrf_special_case(const float& x, const float& y, float& result) {
  return unsigned_power(x, y, result);
}

Status pown_special_case(const double& x, const int32_t& n, double& result) {
  return integer_power(x, n, result);
}

Status pownf_special_case(const float& x, const int32_t& n, float& result) {
  return integer_power(quieted(x), n, result);
}

Status rootn_special_case(const double& x, const int32_t& n, double& result) {
  return deliver(result, nth_root(x, n));
}

Status rootnf_special_case(const float& x, const int32_t& n, float& result) {
  return deliver(result, nth_root(x, n));
}

}  // namespace korvex
