// Fused multiply-add in integer arithmetic.
#include <utility>

#include "elementwise/special_cases.h"
#include "frame/x87.h"

namespace korvex {
namespace {

// A nonzero number with room for the exact product of two significands. Its leading one is the bit
// below the top, which is kept free for a carry; bit 0 is sticky, standing for all that lies lower.
template <class T>
struct Unrounded {
  using Limbs = std::conditional_t<std::same_as<T, double>, unsigned __int128, uint64_t>;
  static constexpr int size = 8 * sizeof(Limbs);
  static constexpr int leading_bit = size - 2;

  bool negative;
  int exponent;
  Limbs significand;
};

template <class Limbs>
Limbs shift_right_sticky(Limbs value, int count) {
  if (count >= int{8 * sizeof(Limbs)}) return 1;
  const Limbs kept = value >> count;
  return kept | ((kept << count) != value);
}

// ±significand · 2^scale.
template <class T>
Unrounded<T> normalised(bool negative, typename Unrounded<T>::Limbs significand, int scale) {
  const int shift = __builtin_clzg(significand) - 1;
  return {negative, scale + Unrounded<T>::leading_bit - shift,
          shift < 0 ? shift_right_sticky(significand, 1) : significand << shift};
}

template <class T>
Unrounded<T> unrounded(T x) {
  const auto [significand, exponent] = unpack(x);
  return normalised<T>(is_negative(x), significand, exponent - Format<T>::fraction_bits);
}

template <class T>
Unrounded<T> exact_product(T x, T y) {
  const Unpacked<T> a = unpack(x);
  const Unpacked<T> b = unpack(y);
  return normalised<T>(is_negative(x) != is_negative(y),
                       typename Unrounded<T>::Limbs{a.significand} * b.significand,
                       a.exponent + b.exponent - 2 * Format<T>::fraction_bits);
}

// A magnitude cut to the format: its bit pattern, and the bits below that, left-aligned and sticky.
template <class T>
struct Truncated {
  static constexpr uint32_t half = 0x80000000;

  Bits<T> pattern;
  uint32_t rounding_word;
};

template <class T>
Truncated<T> truncated(const Unrounded<T>& value) {
  using F = Format<T>;
  const int biased = value.exponent + F::bias;
  const int denormalisation = biased < 1 ? 1 - biased : 0;
  const auto kept = shift_right_sticky(
      value.significand, Unrounded<T>::leading_bit - F::fraction_bits - 32 + denormalisation);
  // The implicit bit, where there is one, adds the missing 1 to the exponent field.
  const auto field = static_cast<Bits<T>>(biased + denormalisation - 1) << F::fraction_bits;
  return {field + static_cast<Bits<T>>(kept >> 32), static_cast<uint32_t>(kept)};
}

// The pattern that an inexact magnitude rounds to, and whether that counts as an underflow.
template <class T>
std::pair<Bits<T>, bool> round_inexact(Truncated<T> cut, bool negative, X87Rounding direction) {
  constexpr Bits<T> smallest_normal = Format<T>::implicit_bit;
  constexpr uint32_t half = Truncated<T>::half;
  const auto [pattern, word] = cut;

  if (direction == (negative ? X87Rounding::down : X87Rounding::up)) {  // away from zero
    const Bits<T> next = pattern + 1;
    return {next, next < smallest_normal || (next == smallest_normal && word < half)};
  }
  if (direction == X87Rounding::down || direction == X87Rounding::up) {
    return {pattern, pattern < smallest_normal};
  }
  const bool next_is_nearer = uint64_t{word} + pattern % 2 > half;
  const Bits<T> chosen = pattern + (direction == X87Rounding::nearest_even && next_is_nearer);
  return {chosen, chosen < smallest_normal || (chosen == smallest_normal && word == half)};
}

template <class T>
T rounded(const Unrounded<T>& value, X87Rounding direction) {
  if (value.exponent > Format<T>::bias) return overflow<T>(value.negative);
  const Truncated<T> cut = truncated(value);
  if (cut.rounding_word == 0) return negate_if(value.negative, from_bits(cut.pattern));

  raise_inexact();
  const auto [pattern, underflows] = round_inexact(cut, value.negative, direction);
  if (pattern == Format<T>::exponent_mask) return overflow<T>(value.negative);
  if (underflows) discard(underflow<T>());
  return negate_if(value.negative, from_bits(pattern));
}

// For finite nonzero operands. It rounds as the x87 control word says, not the MXCSR.
template <class T>
T software_fma(T x, T y, T z) {
  const X87Rounding direction = x87_rounding();
  Unrounded<T> big = exact_product(x, y);
  Unrounded<T> small = unrounded(z);
  if (std::pair(big.exponent, big.significand) < std::pair(small.exponent, small.significand)) {
    std::swap(big, small);
  }

  // Bits are lost only in a shift so long that the difference can't cancel more than one place.
  const auto aligned = shift_right_sticky(small.significand, big.exponent - small.exponent);
  const auto sum =
      big.negative == small.negative ? big.significand + aligned : big.significand - aligned;
  if (sum == 0) return negate_if(direction == X87Rounding::down, T{0});
  return rounded(normalised<T>(big.negative, sum, big.exponent - Unrounded<T>::leading_bit),
                 direction);
}

// The hardware serves wherever it rounds at most once.
template <class T>
T fused_multiply_add(T x, T y, T z) {
  constexpr T one = 1;
  if (is_nan(x) || is_nan(y)) return first_nan(first_nan(x, y), z);
  if (is_nan(z)) return quieted(z);
  if (is_infinite(x) || is_infinite(y)) return x * y + z;
  if (is_infinite(z)) return z;
  if (is_zero(x) || is_zero(y) || abs(x) == one || abs(y) == one) return x * y + z;
  if (is_zero(z)) return x * y;  // adding +0 would lose the sign of a product that rounds to −0
  return software_fma(x, y, z);
}

}  // namespace

Status fma_special_case(const double& x, const double& y, const double& z, double& result) {
  return deliver(result, fused_multiply_add(x, y, z));
}

Status fmaf_special_case(const float& x, const float& y, const float& z, float& result) {
  return deliver(result, fused_multiply_add(x, y, z));
}

}  // namespace korvex
