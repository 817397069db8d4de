// The binary layout of `double` and `float`, and the bit tricks that serve one value and a vector
// of lanes alike. None of them raises a flag.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace korvex {

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

template <size_t Size>
using UnsignedOfSize = std::conditional_t<Size == 8, uint64_t, uint32_t>;

// What V is made of. A scalar counts as a vector of one lane; lanes.h adds the real vectors.
template <class V>
struct LaneTraits {
  using Element = V;
  template <class U>
  using With = U;
};

template <class V>
using Element = typename LaneTraits<V>::Element;

// As many lanes of type U as V has.
template <class U, class V>
using Like = typename LaneTraits<V>::template With<U>;

template <class V>
using Bits = Like<UnsignedOfSize<sizeof(Element<V>)>, V>;

template <class V>
using Ints = Like<int32_t, V>;

template <class V>
using Words = Like<uint32_t, V>;

template <class V>
concept Floating = std::floating_point<Element<V>>;

template <class V>
concept Integral = std::integral<Element<V>>;

// Picks the `double` or the `float` one of two constants or routines.
template <Floating V>
consteval auto by_precision(auto for_double, auto for_float) {
  if constexpr (std::same_as<Element<V>, double>) {
    return for_double;
  } else {
    return for_float;
  }
}

template <Floating V>
struct Format {
  using T = Element<V>;

  static constexpr int fraction_bits = by_precision<T>(52, 23);
  static constexpr int bias = by_precision<T>(1023, 127);
  static constexpr int infinite_exponent = 2 * bias + 1;  // biased; that of NaNs too

  static constexpr Bits<T> sign_mask = ~(~Bits<T>{0} >> 1);
  static constexpr Bits<T> implicit_bit = Bits<T>{1} << fraction_bits;
  static constexpr Bits<T> fraction_mask = implicit_bit - 1;
  static constexpr Bits<T> exponent_mask = ~sign_mask & ~fraction_mask;
  static constexpr Bits<T> quiet_bit = implicit_bit >> 1;

  static constexpr T infinity = std::numeric_limits<T>::infinity();
  static constexpr T largest = std::numeric_limits<T>::max();
  static constexpr T smallest_normal = std::numeric_limits<T>::min();
};

template <Floating V>
constexpr Bits<V> to_bits(V x) {
  return std::bit_cast<Bits<V>>(x);
}

// The `double` with these 64 bits, or the `float` with these 32.
template <Integral B>
constexpr auto from_bits(B bits) {
  return std::bit_cast<Like<std::conditional_t<sizeof(Element<B>) == 8, double, float>, B>>(bits);
}

template <Integral B>
constexpr auto as_signed(B bits) {
  return std::bit_cast<Like<std::make_signed_t<Element<B>>, B>>(bits);
}

template <Integral B>
constexpr auto as_unsigned(B bits) {
  return std::bit_cast<Bits<B>>(bits);
}

template <Floating V>
constexpr V keep_bits(V x, Bits<V> mask) {
  return from_bits(to_bits(x) & mask);
}

// x cut toward zero by clearing its lowest bits.
template <int Count, Floating V>
constexpr V clear_low_bits(V x) {
  return keep_bits(x, ~Bits<Element<V>>{0} << Count);
}

template <Floating V>
constexpr V abs(V x) {
  return keep_bits(x, ~Format<V>::sign_mask);
}

// The sign of x alone: +0 or −0.
template <Floating V>
constexpr V sign_of(V x) {
  return keep_bits(x, Format<V>::sign_mask);
}

// x, made negative where `sign` is −0.
template <Floating V>
constexpr V or_sign(V x, V sign) {
  return from_bits(to_bits(x) | to_bits(sign));
}

// x, negated where `sign` is −0.
template <Floating V>
constexpr V xor_sign(V x, V sign) {
  return from_bits(to_bits(x) ^ to_bits(sign));
}

template <Floating V>
constexpr V copy_sign(std::type_identity_t<V> magnitude, V sign_source) {
  return or_sign(abs(magnitude), sign_of(sign_source));
}

// The power of two at or below |x|: 0 for a subnormal, ∞ for an infinity or a NaN.
template <Floating V>
constexpr V binade(V x) {
  return keep_bits(x, Format<V>::exponent_mask);
}

// x with its sign and significand, moved into the binade of the given power of two.
template <Floating V>
constexpr V with_binade(V x, std::type_identity_t<V> power) {
  return from_bits((to_bits(x) & ~Format<V>::exponent_mask) | to_bits(power));
}

// The same without the sign.
template <Floating V>
constexpr V significand_in(V x, std::type_identity_t<V> power) {
  return from_bits((to_bits(x) & Format<V>::fraction_mask) | to_bits(power));
}

// 2^exponent, for the exponents of normal numbers.
template <std::floating_point T>
constexpr T power_of_two(int exponent) {
  return from_bits(static_cast<Bits<T>>(exponent + Format<T>::bias) << Format<T>::fraction_bits);
}

}  // namespace korvex
