// tanh in pieces. The first row of each table serves from 0 on, and the last is the constant 1. The
// rows between divide each binade into equal intervals.
#pragma once

#include <array>

namespace korvex {

// A polynomial in the distance from the interval's centre, from the constant term up.
template <class T>
struct TanhRow {
  std::array<T, 11> series;
  T minus_centre;
};

// Eight rows a binade, from 1/8 to 20.
inline constexpr std::array<TanhRow<double>, 60> tanh_interval_table = {{
#include "hyperbolic/generated/tanh_interval.inc"
}};

// A cubic in the argument itself.
template <class T>
struct TanhfRow {
  std::array<T, 4> series;
};

// Sixteen rows a binade, from 1/32 to 10.
inline constexpr std::array<TanhfRow<double>, 134> tanhf_interval_table = {{
#include "hyperbolic/generated/tanhf_interval.inc"
}};

}  // namespace korvex
