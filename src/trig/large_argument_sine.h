// The sine and the cosine of an argument of any size, on lanes.
#pragma once

#include "frame/family.h"
#include "trig/sine_terms.h"
#include "trig/trig_large_reduction.h"

namespace korvex {

// For the r that `trig_large_reduction` leaves.
template <class V>
SmallAngle<V> small_angle_on_grid(HiLo<V> r) {
  constexpr auto sine_tail_series =
      by_precision<V>(std::array{-0x1.5555555554448p-3, 0x1.1110fabb3551cp-7},
                      std::array{-0x1.555556p-3f, 0x1.1110b8p-7f});
  constexpr auto cosine_tail_series =
      by_precision<V>(std::array{-0.5, 0x1.5555555554ccfp-5, -0x1.6c16ab163b2d7p-10},
                      std::array{-0.5f, 0x1.5554f8p-5f});
  return small_angle(r, sine_tail_series, cosine_tail_series);
}

// The row so many quarter turns on from row k.
template <class T, class W>
TrigPoint<Like<T, W>> trig_point(W k, uint32_t quarter_turns) {
  constexpr uint32_t rows = trig_steps_per_turn<T>;
  return lookup(trig_point_table<T>, (k + quarter_turns * (rows / 4)) & (rows - 1));
}

template <class V>
V sum_of_sine_terms(const SineTerms<V>& t) {
  const V with_odd = t.odd + (t.first_error + t.second_error);
  if constexpr (std::same_as<Element<V>, double>) {
    return t.leading + ((t.even + with_odd) + t.low);
  } else {
    return t.leading + ((t.low + t.even) + with_odd);
  }
}

// sin(x + quarter_turns·π/2), leaving infinities and NaNs to the routine. Worst error 0.51 ulp
// (0.60 ulp).
template <class V>
Flagged<V> large_argument_sine(V x, uint32_t quarter_turns = 0) {
  const auto [k, r] = trig_large_reduction(x);
  const auto terms = sine_terms(trig_point<Element<V>>(k, quarter_turns), small_angle_on_grid(r));
  return {sum_of_sine_terms(terms), is_infinite_or_nan(x)};
}

template <class V>
Flagged<V> large_argument_cosine(V x) {
  return large_argument_sine(x, 1);
}

}  // namespace korvex
