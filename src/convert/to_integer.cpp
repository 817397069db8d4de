// cvtfptoi32, cvtfptou32, cvtfptoi64 and cvtfptou64: floating point to integers. Each rounds x to
// an integral r by an instruction of fixed direction, and converts r exactly. The range tests are
// made on r, so an x just out of range may still fit.
#include "convert/export_modes.h"

namespace korvex {
namespace {

// The first value above the range of I: 2^31, 2^32, 2^63 or 2^64.
template <class I, class T>
constexpr T range_end = power_of_two<T>(std::numeric_limits<I>::digits);

// What a NaN or a value out of range gives without saturation, as in the processor's conversions.
template <class I>
constexpr Bits<I> top_bit = ~(~Bits<I>{0} >> 1);

// For 0 ≤ r < 2^32. From 2^31 on, the signed conversion gives the top bit alone, and the 31 bits
// below it are the first of the fraction.
template <class V>
Words<V> to_uint32(V r) {
  constexpr int exponent_bits = 8 * sizeof(Element<V>) - 1 - Format<V>::fraction_bits;
  const V top_binade = only_where(binade(r) == 0x1p31, r);
  return as_unsigned(truncate_to_int(r)) | high_word(to_bits(top_binade) << exponent_bits);
}

// For 0 ≤ r < 2^64, which AVX has no instruction for. `large` is the power of two whose last place
// is 1: from there on, r is its significand shifted left, and below, the fraction of r + large.
template <class V>
Like<uint64_t, V> mantissa_shift_conversion(V r) {
  using F = Format<V>;
  constexpr Element<V> large = power_of_two<Element<V>>(F::fraction_bits);
  const Bits<V> fraction = to_bits(r + large) & F::fraction_mask;
  const Bits<V> significand = (to_bits(r) & F::fraction_mask) | F::implicit_bit;
  const Bits<V> digits = select(magnitude_reaches(r, large), significand, fraction);
  const Ints<V> shift = max(biased_exponent(r) - (F::bias + F::fraction_bits), 0);
  return shift_left(convert<uint64_t>(digits), convert<uint64_t>(shift));
}

// For r in the range of U.
template <class U, class V>
Like<U, V> to_unsigned(V r) {
  if constexpr (sizeof(U) == 4) {
    return to_uint32(r);
  } else {
    return mantissa_shift_conversion(r);
  }
}

// For any r: the `top_bit` if it doesn't fit.
template <class I, class V>
Like<I, V> to_signed(V r) {
  if constexpr (sizeof(I) == 4) {
    return truncate_to_int(r);
  } else {
    const auto magnitude = mantissa_shift_conversion(abs(r));
    const auto too_large = magnitude_reaches(r, range_end<I, Element<V>>);
    return as_signed(select(too_large, top_bit<I>, select(r < 0, -magnitude, magnitude)));
  }
}

template <Rounding Direction, class T, class I>
struct ToSigned : Family<I(T)> {
  template <class V>
  static Like<I, V> main_path(V x) {
    return to_signed<I>(round_to_integral<Direction>(x));
  }
};

// A NaN gives 0. Below the range there is nothing to do, as the `top_bit` is the lower limit.
template <Rounding Direction, class T, class I>
struct ToSignedSaturated : Family<I(T)> {
  template <class V>
  static Like<I, V> main_path(V x) {
    const V r = round_to_integral<Direction>(x);
    const auto too_large = r >= range_end<I, T>;
    return only_where(!is_nan(r),
                      select(too_large, std::numeric_limits<I>::max(), to_signed<I>(r)));
  }
};

// A negative r gives its magnitude.
template <Rounding Direction, class T, class U>
struct ToUnsigned : Family<U(T)> {
  template <class V>
  static Like<U, V> main_path(V x) {
    const V r = round_to_integral<Direction>(x);
    const auto too_large = magnitude_reaches(r, range_end<U, T>);
    return select(too_large, top_bit<U>, to_unsigned<U>(abs(r)));
  }
};

// A negative r and a NaN give 0: neither equals its magnitude.
template <Rounding Direction, class T, class U>
struct ToUnsignedSaturated : Family<U(T)> {
  template <class V>
  static Like<U, V> main_path(V x) {
    const V r = round_to_integral<Direction>(x);
    const auto too_large = magnitude_reaches(r, range_end<U, T>);
    return only_where(r == abs(r),
                      select(too_large, std::numeric_limits<U>::max(), to_unsigned<U>(r)));
  }
};

KORVEX_EXPORT_MODES(cvtfptoi32, nosat, ToSigned, double, int32_t);
KORVEX_EXPORT_MODES(cvtfptoi32, nosatf, ToSigned, float, int32_t);
KORVEX_EXPORT_MODES(cvtfptoi64, nosat, ToSigned, double, int64_t);
KORVEX_EXPORT_MODES(cvtfptoi64, nosatf, ToSigned, float, int64_t);

KORVEX_EXPORT_MODES(cvtfptoi32, sat, ToSignedSaturated, double, int32_t);
KORVEX_EXPORT_MODES(cvtfptoi32, satf, ToSignedSaturated, float, int32_t);
KORVEX_EXPORT_MODES(cvtfptoi64, sat, ToSignedSaturated, double, int64_t);
KORVEX_EXPORT_MODES(cvtfptoi64, satf, ToSignedSaturated, float, int64_t);

KORVEX_EXPORT_MODES(cvtfptou32, nosat, ToUnsigned, double, uint32_t);
KORVEX_EXPORT_MODES(cvtfptou32, nosatf, ToUnsigned, float, uint32_t);
KORVEX_EXPORT_MODES(cvtfptou64, nosat, ToUnsigned, double, uint64_t);
KORVEX_EXPORT_MODES(cvtfptou64, nosatf, ToUnsigned, float, uint64_t);

KORVEX_EXPORT_MODES(cvtfptou32, sat, ToUnsignedSaturated, double, uint32_t);
KORVEX_EXPORT_MODES(cvtfptou32, satf, ToUnsignedSaturated, float, uint32_t);
KORVEX_EXPORT_MODES(cvtfptou64, sat, ToUnsignedSaturated, double, uint64_t);
KORVEX_EXPORT_MODES(cvtfptou64, satf, ToUnsignedSaturated, float, uint64_t);

}  // namespace
}  // namespace korvex
