// Reduction of an argument of any size modulo 2π, on lanes: the fraction of x/(2π) is found in
// integer arithmetic, rounded to a grid, and what remains is turned back into radians.
#pragma once

#include <numbers>

#include "frame/lookup.h"
#include "frame/round_shifter.h"
#include "trig/inv_two_pi_bits.h"
#include "trig/trig_point_table.h"

namespace korvex {

// The first two words after the binary point of |x|/(2π), for a normal x. It is a long
// multiplication in digits of half a word, without the columns of whole turns and without the
// lowest two.
template <class V>
HiLo<Bits<V>> fraction_of_turn(V x) {
  using B = Bits<V>;
  constexpr int digit_bits = 4 * sizeof(Element<V>);
  const auto upper = [](B word) { return word >> digit_bits; };
  const auto lower = [](B word) { return word & (~Element<B>{0} >> digit_bits); };

  const B significand = (to_bits(x) & Format<V>::fraction_mask) | Format<V>::implicit_bit;
  const B a = upper(significand);
  const B b = lower(significand);
  const auto [high, middle, low] = lookup(inv_two_pi_bits<Element<V>>, biased_exponent(x));
  const std::array d = {upper(high),   lower(high), upper(middle),
                        lower(middle), upper(low),  lower(low)};

  // a is so short that its products need no splitting.
  const auto column = [&](int k, B from_below) {
    return lower(b * d[k]) + a * d[k + 1] + upper(b * d[k + 1]) + upper(from_below);
  };
  const B fourth = column(3, a * d[5]);
  const B third = column(2, fourth);
  const B second = column(1, third);
  const B first = column(0, second);
  return {(first << digit_bits) | lower(second), (third << digit_bits) | lower(fourth)};
}

// head + middle + tail = ±(1 + fraction), exactly.
template <class V>
struct TurnPieces {
  V head;
  V middle;
  V tail;
};

// Deals the bits of a fraction to the fraction fields of three numbers.
template <class V>
TurnPieces<V> turn_pieces(HiLo<Bits<V>> fraction, V sign) {
  using T = Element<V>;
  constexpr int field_bits = Format<T>::fraction_bits;
  constexpr int spare_bits = 8 * sizeof(T) - field_bits;
  constexpr T head_unit = 1;
  constexpr T middle_unit = power_of_two<T>(-field_bits);
  constexpr T tail_unit = power_of_two<T>(-2 * field_bits);

  const auto with_leading_one = [sign](T unit, Bits<V> field) {
    return or_sign(significand_in(from_bits(field), unit), sign);
  };
  const auto piece = [&](T unit, Bits<V> field) {
    return with_leading_one(unit, field) - or_sign(V(unit), sign);
  };
  const auto [hi, lo] = fraction;
  return {with_leading_one(head_unit, hi >> spare_bits),
          piece(middle_unit, (hi << (field_bits - spare_bits)) | (lo >> 2 * spare_bits)),
          piece(tail_unit, lo << (field_bits - 2 * spare_bits))};
}

template <class V>
HiLo<V> turns_to_radians(HiLo<V> turns) {
  using T = Element<V>;
  constexpr T rounded_two_pi = 2 * std::numbers::pi_v<T>;
  // hi has 27 (12) bits, so that its product with the 26 (12) bits of `head` is exact.
  constexpr HiLo<T> two_pi = by_precision<T>(HiLo<double>{0x1.921fb54p+2, 0x1.10b4611a62633p-28},
                                             HiLo<float>{0x1.922p+2f, -0x1.2aeef4p-16f});

  const auto [head, rest] = split_by_mask<low_half_bits<T>>(turns.hi);
  const V low =
      (rest * two_pi.hi + head * two_pi.lo) + (turns.lo * rounded_two_pi + rest * two_pi.lo);
  return fast_two_sum(head * two_pi.hi, low);
}

// x ≡ 2πk/N + r (mod 2π) for N = `trig_steps_per_turn`, with |r| at most about π/N.
template <class V>
struct GridAngle {
  Words<V> k;  // to be taken modulo N
  HiLo<V> r;
};

// The result means nothing for an x that is tiny or not finite, but no lane reads out of range.
template <class V>
GridAngle<V> trig_large_reduction(V x) {
  const auto [head, middle, tail] = turn_pieces(fraction_of_turn(x), sign_of(x));
  const auto [on_grid, k] = round_shifter<std::countr_zero(trig_steps_per_turn<Element<V>>)>(head);
  const auto [turns, error] = fast_two_sum(head - on_grid, middle);
  return {low_word(k), turns_to_radians<V>({turns, error + tail})};
}

}  // namespace korvex
