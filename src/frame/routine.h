// What the scalar special-case routines share.
//
// A routine gets the addresses of one lane's arguments and then of its results, which hold the main
// path's values on entry. It is compiled without AVX and follows the platform's calling convention.
#pragma once

#include "frame/format.h"

namespace korvex {

// The `special_case_status` of a lane. No export reads it.
enum class Status : int32_t {  // NOLINT(performance-enum-size): it is returned as an int
  ok = 0,
  invalid = 1,
  division_by_zero = 2,
  overflow = 3,
  underflow = 4,
};

// Writes a routine's result and passes its status on: `return deliver(result, x, Status::ok)`.
template <class T>
Status deliver(T& result, std::type_identity_t<T> value, Status status = Status::ok) {
  result = value;
  return status;
}

// ---- Classes of values, told from the bits: no flag is raised.

template <std::floating_point T>
constexpr bool is_nan(T x) {
  return to_bits(abs(x)) > Format<T>::exponent_mask;
}

template <std::floating_point T>
constexpr bool is_infinite(T x) {
  return to_bits(abs(x)) == Format<T>::exponent_mask;
}

template <std::floating_point T>
constexpr bool is_infinite_or_nan(T x) {
  return to_bits(abs(x)) >= Format<T>::exponent_mask;
}

template <std::floating_point T>
constexpr bool is_zero(T x) {
  return to_bits(abs(x)) == 0;
}

template <std::floating_point T>
constexpr bool is_subnormal(T x) {
  return !is_zero(x) && to_bits(abs(x)) < Format<T>::implicit_bit;
}

// The sign bit is set, as it is in −0 and can be in a NaN.
template <std::floating_point T>
constexpr bool is_negative(T x) {
  return to_bits(sign_of(x)) != 0;
}

// ---- Fields

template <std::floating_point T>
constexpr int biased_exponent(T x) {
  return static_cast<int>(to_bits(binade(x)) >> Format<T>::fraction_bits);
}

template <std::floating_point T>
constexpr T with_biased_exponent(T x, int exponent) {
  return from_bits((to_bits(x) & ~Format<T>::exponent_mask) | static_cast<Bits<T>>(exponent)
                                                                  << Format<T>::fraction_bits);
}

// Which of 2^Count equal intervals of its binade a normal x lies in.
template <int Count, std::floating_point T>
constexpr size_t leading_fraction_bits(T x) {
  return (to_bits(x) & Format<T>::fraction_mask) >> (Format<T>::fraction_bits - Count);
}

template <std::floating_point T>
constexpr T negate_if(bool negate, T x) {
  if constexpr (sizeof(T) > sizeof(uint64_t)) {
    return negate ? -x : x;
  } else {  // without a branch, since signs are hard to predict
    return from_bits(to_bits(x) ^ (negate * Format<T>::sign_mask));
  }
}

// A finite nonzero magnitude as significand · 2^(exponent − fraction_bits). The significand has its
// leading one at the implicit bit, for a subnormal too.
template <std::floating_point T>
struct Unpacked {
  Bits<T> significand;
  int exponent;

  // The significand as a number in [1, 2).
  constexpr T m() const { return with_biased_exponent(from_bits(significand), Format<T>::bias); }
};

template <std::floating_point T>
constexpr Unpacked<T> unpack(T x) {
  using F = Format<T>;
  const Bits<T> fraction = to_bits(x) & F::fraction_mask;
  if (!is_subnormal(x)) return {fraction | F::implicit_bit, biased_exponent(x) - F::bias};
  const int shift = std::countl_zero(fraction) - std::countl_zero(F::implicit_bit);
  return {fraction << shift, 1 - F::bias - shift};
}

// ---- Exceptional results, each made by an operation that raises its flags.

// x, hidden from the compiler, which then can neither fold nor hoist the operation that uses it.
template <std::floating_point T>
T opaque(T x) {
  asm volatile("" : "+x"(x));
  return x;
}

// For an operation that is wanted for its flags alone.
template <std::floating_point T>
void discard(T x) {
  asm volatile("" : : "x"(x));
}

// A NaN made quiet, raising invalid if it was signalling. Any other value is unchanged.
template <std::floating_point T>
T quieted(T x) {
  return x * opaque(T{1});
}

// x + y where at least one is a NaN: x's NaN if it is one, else y's. The sum itself won't do, since
// the compiler may swap its operands.
template <std::floating_point T>
T first_nan(T x, T y) {
  discard(x + y);
  return quieted(is_nan(x) ? x : y);
}

// The default NaN, whose sign bit is set.
template <std::floating_point T>
T invalid() {
  return opaque(T{0}) / opaque(T{0});
}

template <std::floating_point T>
T division_by_zero(bool negative = false) {
  return negate_if(negative, T{1}) / opaque(T{0});
}

// ±∞, or the largest finite value where the rounding mode says so.
template <std::floating_point T>
T overflow(bool negative = false) {
  constexpr T huge = by_precision<T>(0x1p1000, 0x1p100f);
  return opaque(negate_if(negative, huge)) * huge;
}

// ±0, or the smallest subnormal where the rounding mode says so.
template <std::floating_point T>
T underflow(bool negative = false) {
  constexpr T tiny = by_precision<T>(0x1p-1000, 0x1p-100f);
  return opaque(negate_if(negative, tiny)) * tiny;
}

inline void raise_inexact() { discard(opaque(1.0) + 0x1p-1000); }

}  // namespace korvex
