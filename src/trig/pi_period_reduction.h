// The first step of sinpi, cospi and tanpi.
#pragma once

#include "frame/family.h"
#include "frame/round_shifter.h"

namespace korvex {

// |x|, or above `limit` its exact remainder modulo 256 (512), which can be negative. That is a
// whole number of periods away. Infinities and NaNs are flagged. `limit` must leave the caller's
// `round_shifter` room to work.
template <class V>
Flagged<V> pi_period_reduction(V x, Element<V> limit) {
  using T = Element<V>;
  constexpr int modulus_bits = by_precision<T>(8, 9);
  constexpr T shifter_reach = by_precision<T>(0x1p59, 0x1p31f);

  const V a = abs(x);
  if (LaneMask(!(a <= limit)).bits == 0) [[likely]] {
    return {a, LaneMask(0)};
  }
  // Beyond the shifter's reach every number is an even integer, and gives a − a.
  const V shift = only_where(a < shifter_reach, V(shifter<T, -modulus_bits>));
  const V periods = (a + shift) - shift;
  return {a - only_where(magnitude_exceeds(x, limit), periods), is_infinite_or_nan(a)};
}

}  // namespace korvex
