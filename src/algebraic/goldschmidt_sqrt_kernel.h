// The square root of the scalar routines.
#pragma once

#include <array>

#include "algebraic/root_reduction.h"
#include "frame/hi_lo.h"

namespace korvex {

// 1/√a in steps of 2^−11, at the left ends of the 2 · 256 intervals of [1, 4).
inline constexpr std::array<double, 512> sqrt_seed_table = {
#include "algebraic/generated/sqrt_seed.inc"
};

// √(hi + lo) to about half an ulp. The rounded sum must be positive and normal.
inline double goldschmidt_sqrt_kernel(double hi, double lo) {
  const auto reduced = root_reduction<2>(hi + lo);
  const double seed = sqrt_seed_table[reduced.interval<8>()];

  // g nears √a and h nears 1/(2√a). Each step doubles their correct bits, from 8.
  double g = reduced.a() * seed;
  double h = 0.5 * seed;
  for (int step = 0; step < 3; ++step) {
    const double r = 0.5 - g * h;
    g += g * r;
    h += h * r;
  }

  // A last correction by a − g², with the square exact and a as it was before the sum rounded it.
  const double scale = power_of_two<double>(-2 * reduced.k);
  const auto [g_hi, g_lo] = in_halves(g);
  const double residual = hi * scale - g_hi * g_hi - (2.0 * g_hi) * g_lo - g_lo * g_lo + lo * scale;
  return (g + h * residual) * power_of_two<double>(reduced.k);
}

}  // namespace korvex
