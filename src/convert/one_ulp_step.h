// Directed rounding without the MXCSR: round any way, find on which side of the true value that
// fell, and step back across it if the direction forbids that side.
#pragma once

#include "frame/operations.h"

namespace korvex {

// y is the true value or one of its two neighbours, and `size` compares with `true_size` as their
// magnitudes do. The step is taken on the bit pattern, so it also leads to and from the subnormals,
// zero and infinity. A NaN stays as it is.
template <Rounding Direction, class V, class W>
V one_ulp_step(V y, MaskOf<V> negative, W size, W true_size) {
  const Bits<V> inward = only_where(size > true_size, -Bits<V>(1));
  if constexpr (Direction == Rounding::toward_zero) {
    return from_bits(to_bits(y) + inward);
  } else {
    const Bits<V> outward = only_where(size < true_size, Bits<V>(1));
    const auto rounds_outward = Direction == Rounding::down ? negative : !negative;
    return from_bits(to_bits(y) + select(rounds_outward, outward, inward));
  }
}

}  // namespace korvex
