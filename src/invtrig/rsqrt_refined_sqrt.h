// 2·√y without a square-root instruction. With an estimate r of 1/√y, h = 2y·r and e = 2y·r² − 2,
// it is h / √(1 + e/2), which a short series in e gives.
#pragma once

#include "frame/operations.h"
#include "frame/polynomial.h"

namespace korvex {

// (1 − 1/√(1 + e/2)) / e
template <class T>
constexpr auto root_correction_series =
    by_precision<T>(std::array{0x1.fffffffffff9dp-3, -0x1.7fffffffffe97p-4, 0x1.400006f70d42dp-5,
                               -0x1.18000993b24c3p-6},
                    std::array{0x1.000002p-2f, -0x1.800008p-4f});

// The estimate for y = 0 is infinite. A zero in its place makes the root 0 and not a NaN.
template <class V>
V finite_rsqrt_estimate(V y) {
  return only_where(y > 0, rsqrt_estimate(y));
}

template <class V>
V rsqrt_refined_sqrt(V y) {
  const V r = finite_rsqrt_estimate(y);
  const V twice_y = y + y;
  const V h = twice_y * r;
  const V e = twice_y * (r * r) - 2;
  return h - horner(e, root_correction_series<Element<V>>) * (h * e);
}

// With half the series, and e taken from the rounded h.
template <class V>
V fast_rsqrt_refined_sqrt(V y) {
  constexpr auto series = leading<by_precision<V>(2, 1)>(root_correction_series<Element<V>>);
  const V r = finite_rsqrt_estimate(y);
  const V h = (y + y) * r;
  const V e = h * r - 2;
  return h - horner(e, series) * (h * e);
}

}  // namespace korvex
