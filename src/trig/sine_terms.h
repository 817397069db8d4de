// The sine near a grid angle a, on one value or on lanes:
//
//   sin(a + r) = (sin a + r·cos a) + cos a·(sin r − r) + sin a·(cos r − 1)
#pragma once

#include "frame/polynomial.h"
#include "trig/trig_point_table.h"

namespace korvex {

// What is known of r before a row is read.
template <class V>
struct SmallAngle {
  HiLo<V> r;
  V sine_tail;    // sin r − r
  V cosine_tail;  // cos r − 1
};

// The series are those of (sin r − r) / r³ and (cos r − 1) / r², in r².
template <class V>
SmallAngle<V> small_angle(HiLo<V> r, const auto& sine_tail_series, const auto& cosine_tail_series) {
  const V z = r.hi * r.hi;
  return {r, (horner(z, sine_tail_series) * z) * r.hi, horner(z, cosine_tail_series) * z};
}

// These add up to sin(a + r). Each caller has an order of its own, which decides its last bit.
template <class V>
struct SineTerms {
  V leading;       // sin a + r·cos a, rounded twice
  V first_error;   // of the first rounding
  V second_error;  // of the second
  V low;           // what the low parts of r and sin a contribute
  V odd;           // cos a·(sin r − r)
  V even;          // sin a·(cos r − 1)
};

template <class V>
SineTerms<V> sine_terms(const TrigPoint<V>& point, const SmallAngle<V>& angle) {
  const auto& [sine, cosine] = point;
  const auto& [r, sine_tail, cosine_tail] = angle;
  const auto [partial, first_error] = fast_two_sum(sine.hi, r.hi * cosine.hi);
  const auto [leading, second_error] = fast_two_sum(partial, r.hi * cosine.lo);
  const V slope_at_a = cosine.lo + cosine.hi;
  const V slope_at_r = slope_at_a - r.hi * sine.hi;
  return {.leading = leading,
          .first_error = first_error,
          .second_error = second_error,
          .low = r.lo * slope_at_r + sine.lo,
          // In `float` the difference between the slopes is all but lost in the rounding.
          .odd = sine_tail * (std::same_as<Element<V>, double> ? slope_at_a : slope_at_r),
          .even = cosine_tail * sine.hi};
}

}  // namespace korvex
