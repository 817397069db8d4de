// idiv, udiv, irem, urem, idivrem and udivrem: C's division of 32-bit integers, done in `double`.
//
// Nothing traps. A zero divisor makes a NaN, which becomes the quotient −2^31 (unsigned: 0) and
// leaves the remainder a. −2^31 / −1 gives −2^31 and the remainder 0.
#include "frame/export.h"

namespace korvex {
namespace {

// a/b, too large by about 2^−42 of itself in every rounding mode. That lifts a whole quotient above
// the errors of the arithmetic, and can't carry any other to the next integer, at least 1/b away.
template <class V>
V reciprocal_newton_division(V a, V b) {
  constexpr double biased_two = 2 + 0x1p-42;
  const V estimate = reciprocal_estimate(b);
  const V reciprocal = estimate * (2 - b * estimate);
  return (biased_two - b * reciprocal) * (a * reciprocal);
}

// AVX converts only signed integers. An unsigned one is the low word of its sum with the shifter.
Lanes<double, 4> unsigned_to_double(Lanes<uint32_t, 4> u) {
  constexpr uint32_t shifter_high_word = to_bits(shifter<double>) >> 32;
  return from_bits(from_words<4>(shifter_high_word, u)) - shifter<double>;
}

Lanes<int32_t, 4> quotient(Lanes<int32_t, 4> a, Lanes<int32_t, 4> b) {
  return truncate_to_int(reciprocal_newton_division(convert<double>(a), convert<double>(b)));
}

Lanes<uint32_t, 4> quotient(Lanes<uint32_t, 4> a, Lanes<uint32_t, 4> b) {
  const auto q = reciprocal_newton_division(unsigned_to_double(a), unsigned_to_double(b));
  return low_word(shifter_bits(round_to_integral<Rounding::toward_zero>(q)));
}

// Four lanes fill a register once they are widened. One four after the other needs fewer registers.
template <class T>
Lanes<T, 8> quotient(Lanes<T, 8> a, Lanes<T, 8> b) {
  return join(quotient(low_half(a), low_half(b)), quotient(high_half(a), high_half(b)));
}

template <class T, class Result = T>
struct IntegerDivision : Family<Result(T, T)> {
  static constexpr bool works_in_double = true;
};

template <class T>
struct Quotient : IntegerDivision<T> {
  template <class V>
  static V main_path(V a, V b) {
    return quotient(a, b);
  }
};

template <class T>
struct Remainder : IntegerDivision<T> {
  template <class V>
  static V main_path(V a, V b) {
    return a - quotient(a, b) * b;
  }
};

template <class T>
struct QuotientAndRemainder : IntegerDivision<T, std::pair<T, T>> {
  template <class V>
  static std::pair<V, V> main_path(V a, V b) {
    const V q = quotient(a, b);
    return {q, a - q * b};
  }
};

KORVEX_EXPORT(idiv, , Quotient<int32_t>);
KORVEX_EXPORT(udiv, , Quotient<uint32_t>);
KORVEX_EXPORT(irem, , Remainder<int32_t>);
KORVEX_EXPORT(urem, , Remainder<uint32_t>);
KORVEX_EXPORT(idivrem, , QuotientAndRemainder<int32_t>);
KORVEX_EXPORT(udivrem, , QuotientAndRemainder<uint32_t>);

}  // namespace
}  // namespace korvex
