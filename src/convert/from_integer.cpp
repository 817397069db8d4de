// cvti32tofp, cvtu32tofp, cvti64tofp and cvtu64tofp: integers to floating point, correctly rounded
// in each mode. AVX converts only signed 32-bit integers, and only in the MXCSR's direction. So the
// magnitude is cut into pieces as wide as the result's fraction, which convert exactly, and adding
// them up does the rounding.
#include "convert/export_modes.h"
#include "convert/one_ulp_step.h"

namespace korvex {
namespace {

// p · 2^Shift exactly, for a p that fits the fraction field: p becomes the fraction of a power of
// two whose last place is 2^Shift, and that power is subtracted.
template <int Shift, class B>
auto bias_conversion(B p) {
  using T = Element<decltype(from_bits(p))>;
  constexpr T bias = power_of_two<T>(Format<T>::fraction_bits + Shift);
  return from_bits(p | to_bits(bias)) - bias;
}

// The value of one piece of m. Piece 0 has the lowest bits.
template <class T, int Index, class M>
Like<T, M> piece(M m) {
  constexpr int shift = Index * Format<T>::fraction_bits;
  return bias_conversion<shift>(convert<Bits<T>>(m >> shift) & Format<T>::fraction_mask);
}

// A rounded magnitude, made negative where the integer is.
template <class V>
V with_sign(V magnitude, MaskOf<V> negative) {
  return or_sign(magnitude, only_where(negative, V(-0.0)));
}

// Two pieces, where only their sum rounds. Taking the high piece off again is exact, and leaves
// what the low one was rounded to.
template <Rounding Direction, class V>
V split_sum_rounding(MaskOf<V> negative, V high, V low) {
  const V sum = high + low;
  if constexpr (Direction == Rounding::nearest_even) {
    return with_sign(sum, negative);
  } else {
    return one_ulp_step<Direction>(with_sign(sum, negative), negative, sum - high, low);
  }
}

// The sum of three pieces, rounded to nearest only once. If the upper two don't add exactly, the
// low one is under half an ulp, and matters only where it tips a tie that they took down. That sum
// is even, so setting its last bit takes it up.
template <class V>
V nearest_sum(V high, V middle, V low) {
  using F = Format<V>;
  const auto [upper, error] = fast_two_sum(high, middle);
  // On the pattern, so that a sum of zero wraps around to a value that no error has.
  const Bits<V> half_ulp = to_bits(binade(upper)) - (F::fraction_bits + 1) * F::implicit_bit;
  const auto past_tie = (to_bits(error) == half_ulp) & (low != 0);
  return from_bits(to_bits(upper) | only_where(past_tie, Bits<V>(1))) + low;
}

// Three pieces, where two additions round. Their errors are exact, and together tell the side.
template <Rounding Direction, class V>
V split_sum_rounding(MaskOf<V> negative, V high, V middle, V low) {
  if constexpr (Direction == Rounding::nearest_even) {
    return with_sign(nearest_sum(high, middle, low), negative);
  } else {
    const auto [lower, first_error] = fast_two_sum(middle, low);
    const auto [sum, second_error] = fast_two_sum(high, lower);
    const V shortfall = first_error + second_error;
    return one_ulp_step<Direction>(with_sign(sum, negative), negative, V(0), shortfall);
  }
}

// 64 bits take three pieces of a `float`: a detour through `double` would round twice.
template <Rounding Direction, class I, class T>
struct FromInteger : Family<T(I)> {
  template <class V>
  static Like<T, V> main_path(V x) {
    const auto negative = (x < 0).template resized<sizeof(T)>();
    const Bits<V> m = select(x < 0, -as_unsigned(x), as_unsigned(x));
    if constexpr (sizeof(I) == sizeof(T)) {
      return split_sum_rounding<Direction>(negative, piece<T, 1>(m), piece<T, 0>(m));
    } else {
      return split_sum_rounding<Direction>(negative, piece<T, 2>(m), piece<T, 1>(m),
                                           piece<T, 0>(m));
    }
  }
};

// A `double` holds every 32-bit integer, so the direction doesn't matter.
template <Rounding, class I>
struct Int32ToDouble : Family<double(I)> {
  template <class V>
  static Like<double, V> main_path(V x) {
    if constexpr (std::is_signed_v<I>) {
      return convert<double>(x);
    } else {
      return bias_conversion<0>(convert<uint64_t>(x));
    }
  }
};

KORVEX_EXPORT_MODES(cvti32tofp, , Int32ToDouble, int32_t);
KORVEX_EXPORT_MODES(cvtu32tofp, , Int32ToDouble, uint32_t);
KORVEX_EXPORT_MODES(cvti64tofp, , FromInteger, int64_t, double);
KORVEX_EXPORT_MODES(cvtu64tofp, , FromInteger, uint64_t, double);
KORVEX_EXPORT_MODES(cvti32tofp, f, FromInteger, int32_t, float);
KORVEX_EXPORT_MODES(cvtu32tofp, f, FromInteger, uint32_t, float);
KORVEX_EXPORT_MODES(cvti64tofp, f, FromInteger, int64_t, float);
KORVEX_EXPORT_MODES(cvtu64tofp, f, FromInteger, uint64_t, float);

}  // namespace
}  // namespace korvex
