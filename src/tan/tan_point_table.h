// The tangent around each angle a = πk/N of the grid of `trig_large_reduction`:
//
//   tan(a + r) = pole_weight / (pole − r) + constant + slope·r + r·series(r)
#pragma once

#include <array>

#include "frame/hi_lo.h"
#include "trig/trig_point_table.h"

namespace korvex {

template <class V>
struct TanPoint {
  HiLo<V> pole;   // π/2 − a
  V pole_weight;  // 1 within π/4 of the pole, and 0 elsewhere
  HiLo<V> constant;
  V slope;  // a power of two, so that its product is exact
  std::array<V, by_precision<V>(7, 4)> series;
};

// A period is half a turn.
template <class T>
using TanPointTable = std::array<TanPoint<T>, trig_steps_per_turn<T> / 2>;

template <class T>
extern const TanPointTable<T> tan_point_table;

template <>
inline constexpr TanPointTable<double> tan_point_table<double> = {{
#include "tan/generated/tan_points_256.inc"
}};

template <>
inline constexpr TanPointTable<float> tan_point_table<float> = {{
#include "tan/generated/tan_pointsf_128.inc"
}};

}  // namespace korvex
