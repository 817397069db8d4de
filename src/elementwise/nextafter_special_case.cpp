// nextafter at the ends of the range, where a step underflows or overflows.
#include "elementwise/special_cases.h"

namespace korvex {
namespace {

// The neighbour of x in the direction of a different y.
template <class T>
T neighbour(T x, T y) {
  if (is_zero(x)) return copy_sign(from_bits(Bits<T>{1}), y);
  const bool toward_zero = is_negative(x) != is_negative(y) || abs(x) > abs(y);
  return from_bits(toward_zero ? to_bits(x) - 1 : to_bits(x) + 1);
}

template <class T>
Status step_toward(T x, T y, T& result) {
  if (is_nan(x) || is_nan(y)) return deliver(result, first_nan(x, y));
  if (x == y) return deliver(result, y);

  result = neighbour(x, y);
  if (is_infinite(result)) {
    discard(overflow<T>());
    return Status::overflow;
  }
  if (biased_exponent(result) == 0) {
    discard(underflow<T>());
    return Status::underflow;
  }
  return Status::ok;
}

}  // namespace

Status nextafter_special_case(const double& x, const double& y, double& result) {
  return step_toward(x, y, result);
}

Status nextafterf_special_case(const float& x, const float& y, float& result) {
  return step_toward(x, y, result);
}

}  // namespace korvex
