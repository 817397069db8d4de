// What lane vectors can do beyond their operators.
#pragma once

#include "frame/avx.h"
#include "frame/lanes.h"

namespace korvex {

// Applies an instruction to vectors of any size, giving lanes of type R: a vector larger than a
// register goes half by half, and a smaller one is filled up with a copy of itself.
template <class R, class V, class... More>
Like<R, V> per_register(auto instruction, V x, More... more) {
  if constexpr (sizeof(V) > 32) {
    return join(per_register<R>(instruction, low_half(x), low_half(more)...),
                per_register<R>(instruction, high_half(x), high_half(more)...));
  } else if constexpr (sizeof(V) < 16) {
    return low_half(per_register<R>(instruction, join(x, x), join(more, more)...));
  } else {
    return std::bit_cast<Like<R, V>>(instruction(x.native, more.native...));
  }
}

// ---- Comparing and choosing

template <int Predicate, Floating V>
MaskOf<V> compare_by(V a, V b) {
  const auto instruction = [](auto... r) { return avx::WithImmediate<Predicate>::compare(r...); };
  return std::bit_cast<MaskOf<V>>(per_register<Element<V>>(instruction, a, b));
}

// The ordering comparisons signal invalid for a quiet NaN on 128-bit registers, and are quiet on
// 256-bit ones. Equality is always quiet.
template <Floating V, Relation R>
MaskOf<V> compare(V a, std::integral_constant<Relation, R> /*relation*/, V b) {
  constexpr bool signals = sizeof(V) <= 16;
  constexpr int predicate = R == Relation::equal       ? _CMP_EQ_OQ
                            : R == Relation::not_equal ? _CMP_NEQ_UQ
                            : R == Relation::less      ? (signals ? _CMP_LT_OS : _CMP_LT_OQ)
                                                       : (signals ? _CMP_LE_OS : _CMP_LE_OQ);
  return compare_by<predicate>(a, b);
}

template <Integral V, Relation R>
MaskOf<V> compare(V a, std::integral_constant<Relation, R> /*relation*/, V b) {
  return std::bit_cast<MaskOf<V>>(R == Relation::equal       ? a.native == b.native
                                  : R == Relation::not_equal ? a.native != b.native
                                  : R == Relation::less      ? a.native < b.native
                                                             : a.native <= b.native);
}

// `select`, once the mask has the element size of the values.
template <class V>
V blend(MaskOf<V> mask, V where_true, V where_false) {
  using F = decltype(from_bits(Bits<V>()));
  return per_register<Element<V>>([](auto... r) { return avx::blend(r...); },
                                  std::bit_cast<F>(where_false), std::bit_cast<F>(where_true),
                                  std::bit_cast<F>(mask));
}

// `select` by the sign bit of a value, which is all that the instruction reads of a mask.
template <Floating V>
V select_by_sign(V sign, V where_negative, V where_positive) {
  return blend(std::bit_cast<MaskOf<V>>(sign), where_negative, where_positive);
}

// x where the mask holds and +0 elsewhere: cheaper than `select`.
template <class V, size_t Size>
V only_where(Mask<Size, V::count> mask, V x) {
  const auto ones = std::bit_cast<Bits<V>>(mask.template resized<sizeof(Element<V>)>());
  return std::bit_cast<V>(std::bit_cast<Bits<V>>(x) & ones);
}

// Floating `min` and `max` give b when the operands are equal or either is a NaN, and raise invalid
// for any NaN.
template <class T, int N>
Lanes<T, N> min(Lanes<T, N> a, std::type_identity_t<Lanes<T, N>> b) {
  if constexpr (std::integral<T>) {
    return __builtin_elementwise_min(a.native, b.native);
  } else {
    return per_register<T>([](auto... r) { return avx::min(r...); }, a, b);
  }
}

template <class T, int N>
Lanes<T, N> max(Lanes<T, N> a, std::type_identity_t<Lanes<T, N>> b) {
  if constexpr (std::integral<T>) {
    return __builtin_elementwise_max(a.native, b.native);
  } else {
    return per_register<T>([](auto... r) { return avx::max(r...); }, a, b);
  }
}

// ---- Lane tests. They raise no flag for a quiet NaN, at any width.

// |x| ≥ limit, or x is a NaN.
template <Floating V>
MaskOf<V> magnitude_reaches(V x, std::type_identity_t<V> limit) {
  return compare_by<_CMP_NLT_UQ>(abs(x), limit);
}

// |x| > limit, or x is a NaN.
template <Floating V>
MaskOf<V> magnitude_exceeds(V x, std::type_identity_t<V> limit) {
  return compare_by<_CMP_NLE_UQ>(abs(x), limit);
}

// x is not in [low, high), a NaN included.
template <Floating V>
MaskOf<V> outside(V x, std::type_identity_t<V> low, std::type_identity_t<V> high) {
  return compare_by<_CMP_LT_OQ>(x, low) | compare_by<_CMP_NLT_UQ>(x, high);
}

template <class T, int N>
Mask<sizeof(T), N> is_nan(Lanes<T, N> x) {
  return compare_by<_CMP_UNORD_Q>(x, x);
}

template <class T, int N>
Mask<sizeof(T), N> is_infinite_or_nan(Lanes<T, N> x) {
  return binade(x) == Format<T>::infinity;
}

// The sign bit is set, as it is in −0 too.
template <class T, int N>
Mask<sizeof(T), N> is_negative(Lanes<T, N> x) {
  return as_signed(to_bits(x)) < 0;
}

// x is zero, subnormal, infinite or a NaN.
template <class T, int N>
Mask<sizeof(T), N> is_not_normal(Lanes<T, N> x) {
  return (binade(x) == 0) | is_infinite_or_nan(x);
}

// ---- Rounding and converting

// All but `current_quietly` raise inexact when they change the value.
enum class Rounding : uint8_t {
  nearest_even = _MM_FROUND_NINT,
  down = _MM_FROUND_FLOOR,
  up = _MM_FROUND_CEIL,
  toward_zero = _MM_FROUND_TRUNC,
  current = _MM_FROUND_RINT,
  current_quietly = _MM_FROUND_NEARBYINT,
};

template <Rounding Direction, class T, int N>
Lanes<T, N> round_to_integral(Lanes<T, N> x) {
  using Instructions = avx::WithImmediate<static_cast<int>(Direction)>;
  return per_register<T>([](auto r) { return Instructions::round(r); }, x);
}

// Between the precisions, from `int32_t` to either, or between integer sizes.
template <class To, class T, int N>
  requires(std::integral<T> || std::floating_point<To>)
Lanes<To, N> convert(Lanes<T, N> x) {
  return __builtin_convertvector(x.native, NativeVector<To, N>);
}

// Toward zero; −2^31 for a NaN and for what doesn't fit.
template <class T, int N>
Lanes<int32_t, N> truncate_to_int(Lanes<T, N> x) {
  return per_register<int32_t>([](auto r) { return avx::truncate(r); }, x);
}

// ---- Roots and estimates

template <class T, int N>
Lanes<T, N> sqrt(Lanes<T, N> x) {
  return per_register<T>([](auto r) { return avx::sqrt(r); }, x);
}

// The processor's estimates of 1/x and 1/√x: relative error at most 1.5·2^−12, and bits that differ
// between processors. A `double` is rounded to `float` first.
template <class T, int N>
Lanes<T, N> reciprocal_estimate(Lanes<T, N> x) {
  return convert<T>(per_register<float>([](auto r) { return avx::rcp(r); }, convert<float>(x)));
}

template <class T, int N>
Lanes<T, N> rsqrt_estimate(Lanes<T, N> x) {
  return convert<T>(per_register<float>([](auto r) { return avx::rsqrt(r); }, convert<float>(x)));
}

// ---- 32-bit words
//
// AVX has integer arithmetic on 128 bits only. Four 64-bit lanes therefore cost two instructions
// a step, and one word of each costs one. The words of a 32-bit lane are the lane itself.

template <class T, int N>
Lanes<uint32_t, N> low_word(Lanes<T, N> x) {
  const auto words = reinterpret<uint32_t>(x);
  constexpr int stride = sizeof(T) / 4;
  return with_indices<N>([=](auto... i) { return shuffle<(stride * i)...>(words, words); });
}

// The word with the sign and the exponent.
template <class T, int N>
Lanes<uint32_t, N> high_word(Lanes<T, N> x) {
  const auto words = reinterpret<uint32_t>(x);
  constexpr int stride = sizeof(T) / 4;
  return with_indices<N>(
      [=](auto... i) { return shuffle<(stride * i + stride - 1)...>(words, words); });
}

template <int N>
Lanes<uint64_t, N> from_words(Lanes<uint32_t, N> high, Lanes<uint32_t, N> low) {
  return reinterpret<uint64_t>(
      with_indices<2 * N>([=](auto... i) { return shuffle<(i / 2 + i % 2 * N)...>(low, high); }));
}

// Where the exponent field starts in the high word.
template <Floating V>
constexpr int high_word_fraction_bits = Format<V>::fraction_bits % 32;

template <class T, int N>
Lanes<int32_t, N> biased_exponent(Lanes<T, N> x) {
  return as_signed(high_word(binade(x)) >> high_word_fraction_bits<T>);
}

// The power of two with this exponent field.
template <Floating V>
V from_biased_exponent(Ints<V> exponent) {
  const Words<V> word = as_unsigned(exponent) << high_word_fraction_bits<V>;
  if constexpr (std::same_as<Element<V>, double>) {
    return from_bits(from_words(word, Words<V>(0)));
  } else {
    return from_bits(word);
  }
}

}  // namespace korvex
