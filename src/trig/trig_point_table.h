// Sines and cosines on grids that divide the turn evenly: row k of N is for the angle 2πk/N.
#pragma once

#include <array>

#include "frame/hi_lo.h"

namespace korvex {

template <class V>
struct TrigPoint {
  HiLo<V> sine;
  HiLo<V> cosine;  // hi is zero or a power of two, so that its products are exact
};

// The grid of `trig_large_reduction`.
template <class T>
constexpr size_t trig_steps_per_turn = by_precision<T>(512, 256);

template <class T>
extern const std::array<TrigPoint<T>, trig_steps_per_turn<T>> trig_point_table;

template <>
inline constexpr std::array<TrigPoint<double>, 512> trig_point_table<double> = {{
#include "trig/generated/trig_points_512.inc"
}};

template <>
inline constexpr std::array<TrigPoint<float>, 256> trig_point_table<float> = {{
#include "trig/generated/trig_pointsf_256.inc"
}};

inline constexpr std::array<TrigPoint<double>, 64> scalar_trig_point_table = {{
#include "trig/generated/trig_points_64.inc"
}};

}  // namespace korvex
