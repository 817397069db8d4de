// fmod, remainder and remquo: x − q·y for an integer q, exactly.
#include "elementwise/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// Up to here the quotient is at most 2^26 (2^12), and its product with half a divisor is exact.
template <class T>
constexpr int exponent_difference_limit = by_precision<T>(25, 11);

// Below this the divisor's low part could be subnormal.
template <class T>
constexpr T smallest_divisor = by_precision<T>(0x1p-972, 0x1p-103f);

// a − q·y, with no rounding in the lanes that `beyond_one_step` lets through.
template <class V>
V split_divisor_step(V a, V q, V y) {
  const auto [hi, lo] = split_by_mask<low_half_bits<V>>(y);
  return (a - q * hi) - q * lo;
}

template <class V, class T = Element<V>>
LaneMask beyond_one_step(V x, V y, T divisor_limit) {
  const auto long_quotient = biased_exponent(x) - biased_exponent(y) > exponent_difference_limit<T>;
  return LaneMask(long_quotient) | outside(abs(y), smallest_divisor<T>, divisor_limit);
}

// q is x/y truncated, and the result has the sign of x.
template <class T>
struct Fmod : Binary<T> {
  static constexpr T divisor_limit = by_precision<T>(Format<T>::infinity, 0x1.2p126f);
  static constexpr auto special_case = by_precision<T>(fmod_special_case, fmodf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V q = round_to_integral<Rounding::toward_zero>(x / y);
    const V r = split_divisor_step(abs(x), q, xor_sign(y, sign_of(x)));
    // The division may have rounded up to the next integer.
    const V magnitude = r + only_where(r < 0, abs(y));
    return {or_sign(magnitude, sign_of(x)), beyond_one_step(x, y, divisor_limit)};
  }
};

// q is the integer nearest to x/y, the even one of two. A zero result has the sign of x.
template <class T>
struct Remquo : Family<T(T, T, int32_t*)> {
  static constexpr T divisor_limit = by_precision<T>(0x1p998, 0x1p116f);
  static constexpr auto special_case = by_precision<T>(remquo_special_case, remquof_special_case);

  template <class V>
  struct Division {
    V remainder;
    V quotient;
    V quotient_correction;
  };

  template <class V>
  static Division<V> divide(V x, V y) {
    const V q = round_to_integral<Rounding::current_quietly>(x / y);
    const V r = split_divisor_step(x, q, y);
    // The division may have rounded onto a half, and from there to the farther integer.
    const auto one_off = abs(r) > 0.5 * abs(y);
    const V nearest = r - only_where(one_off, copy_sign(y, r));
    return {or_sign(nearest, only_where(nearest == 0, sign_of(x))), q,
            only_where(one_off, copy_sign(1, xor_sign(r, sign_of(y))))};
  }

  template <class V>
  static Flagged<std::pair<V, Ints<V>>> main_path(V x, V y) {
    const auto [r, q, correction] = divide(x, y);
    return {{r, truncate_to_int(q + correction)}, beyond_one_step(x, y, divisor_limit)};
  }
};

template <class T>
struct Remainder : Binary<T> {
  static constexpr auto special_case =
      by_precision<T>(remainder_special_case, remainderf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    return {Remquo<T>::divide(x, y).remainder, beyond_one_step(x, y, Remquo<T>::divisor_limit)};
  }
};

KORVEX_EXPORT(fmod, , Fmod<double>);
KORVEX_EXPORT(fmodf, , Fmod<float>);
KORVEX_EXPORT(remainder, , Remainder<double>);
KORVEX_EXPORT(remainderf, , Remainder<float>);
KORVEX_EXPORT(remquo, , Remquo<double>);
KORVEX_EXPORT(remquof, , Remquo<float>);

}  // namespace
}  // namespace korvex
