// The table-driven exponential: b^x = 2^m · 2^(j/N) · b^r, where n = N·m + j is the whole number of
// steps of log_b(2)/N nearest to x, and r is what remains of x. The steps here serve one value and
// lanes alike; pow2_lanes.h has those that follow in a main path.
#pragma once

#include <array>

#include "frame/hi_lo.h"
#include "frame/round_shifter.h"

namespace korvex {

template <class T>
struct ExpGrid {
  T steps_per_unit;  // N / log_b 2
  HiLo<T> step;      // log_b(2) / N, with hi short enough that n·hi is exact
};

template <class V>
struct ExpReduction {
  V r;
  Bits<V> n;  // in the low bits, as the `round_shifter` leaves it
};

template <class V>
ExpReduction<V> exp_table_reduction(V x, const ExpGrid<Element<V>>& grid) {
  const auto [n, bits] = round_shifter(x * grid.steps_per_unit);
  return {(x - n * grid.step.hi) - n * grid.step.lo, bits};
}

// In base 2 the reduction is exact.
template <size_t Rows, class V>
ExpReduction<V> exp2_table_reduction(V x) {
  const auto [rounded, bits] = round_shifter<std::countr_zero(Rows)>(x);
  return {x - rounded, bits};
}

// Base e, with N = 64.
inline constexpr ExpGrid<double> exp_grid_64 = {0x1.71547652b82fep+6,
                                                {0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46}};

// (e^r − 1 − r) / r² on that grid, as the scalar routines have it.
inline constexpr std::array exp_series = {0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5,
                                          0x1.111123aaf20d3p-7, 0x1.6c16a1c2a3ffdp-10};

// (2^r − 1) / r for |r| ≤ 1/128.
inline constexpr std::array exp2_series = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82a23ap-3,
                                           0x1.c6b08d7076268p-5, 0x1.3b2ad33f8b48bp-7,
                                           0x1.5d870c4d8440ap-10};

}  // namespace korvex
