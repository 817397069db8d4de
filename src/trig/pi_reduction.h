// Reduction of a moderate argument by a multiple of π.
#pragma once

#include <array>

#include "frame/round_shifter.h"

namespace korvex {

// Every part but the last is short enough that its product with a main path's n is exact.
template <class T>
constexpr auto pi_in_four_parts =
    by_precision<T>(std::array{0x1.921fb4p+1, 0x1.4442dp-23, 0x1.846988p-47, 0x1.8cc51701b839ap-71},
                    std::array{0x1.92p+1f, 0x1.fb4p-11f, 0x1.444p-23f, 0x1.68c234p-38f});

template <class T>
constexpr auto pi_in_three_parts =
    by_precision<T>(std::array{0x1.921fb4p+1, 0x1.4442dp-23, 0x1.8469898cc517p-47},
                    std::array{0x1.92p+1f, 0x1.fb4p-11f, 0x1.4442d2p-23f});

// ((x − n·parts[First]) − n·parts[First + 1]) − …
template <size_t First = 0, class V, size_t N>
V minus_multiple(V x, V n, const std::array<Element<V>, N>& parts) {
  if constexpr (First == N) {
    return x;
  } else {
    return minus_multiple<First + 1>(x - n * parts[First], n, parts);
  }
}

// The sign of (−1)^n, +0 or −0, for an n in the low bits of a `round_shifter`'s sum.
template <class B>
auto parity_sign(B n) {
  return from_bits(n << (8 * sizeof(Element<B>) - 1));
}

}  // namespace korvex
