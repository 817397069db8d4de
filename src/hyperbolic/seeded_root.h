// The square root without the instruction: for a seed g near 1/√q, and e = 1 − q·g², it is
// q·g·(1 − e)^(−1/2).
#pragma once

#include "frame/hi_lo.h"
#include "frame/operations.h"
#include "frame/polynomial.h"

namespace korvex {

// q.hi must have this many low bits clear. With the seed's 12 (8) bits, q.hi·g² is then exact.
template <class V>
constexpr int radicand_low_bits = by_precision<V>(24, 16);

template <class V>
struct SeededRoot {
  HiLo<V> parts;  // of q·g
  V estimate;     // q·g
  V correction;   // √q − q·g
};

// The series in e is cut after so many terms.
template <size_t Terms, class V>
SeededRoot<V> seeded_root(HiLo<V> q) {
  // ((1 − e)^(−1/2) − 1) / e
  static constexpr auto series =
      leading<Terms>(std::array<Element<V>, 5>{1.0 / 2, 3.0 / 8, 5.0 / 16, 35.0 / 128, 63.0 / 256});
  const V g = clear_low_bits<by_precision<V>(41, 16)>(rsqrt_estimate(q.hi));
  const HiLo<V> parts = {q.hi * g, q.lo * g};
  const V e = (1 - parts.hi * g) - parts.lo * g;
  const V estimate = parts.hi + parts.lo;
  return {parts, estimate, horner(e, series) * e * estimate};
}

}  // namespace korvex
