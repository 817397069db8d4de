// Rounding by addition: a value added to a number so large that its last place is the grid wanted
// is rounded to that grid, and the sum's low bits are the rounded value as an integer.
#pragma once

#include "frame/format.h"

namespace korvex {

template <class V>
struct Shifted {
  V rounded;     // y to the nearest multiple of the grid, in the current rounding mode
  Bits<V> bits;  // the sum's pattern: its low bits count grid steps, in two's complement
};

// The grid is 2^−GridBits. `Offset` is added to the count in the low bits, to bias an exponent for
// free.
template <std::floating_point T, int GridBits = 0, int64_t Offset = 0>
constexpr T shifter =
    from_bits(to_bits(T{1.5} * power_of_two<T>(Format<T>::fraction_bits - GridBits)) +
              static_cast<Bits<T>>(Offset));

template <int GridBits = 0, int64_t Offset = 0, Floating V>
constexpr Shifted<V> round_shifter(V y) {
  const V sum = y + shifter<Element<V>, GridBits, Offset>;
  return {sum - shifter<Element<V>, GridBits, Offset>, to_bits(sum)};
}

// The bits alone. Strict floating point would not drop the subtraction for being unused.
template <int GridBits = 0, int64_t Offset = 0, Floating V>
constexpr Bits<V> shifter_bits(V y) {
  return to_bits(y + shifter<Element<V>, GridBits, Offset>);
}

}  // namespace korvex
