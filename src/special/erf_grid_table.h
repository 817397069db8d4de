// Tables of erf and erfc on an even grid, and how main paths find the nearest point in them.
#pragma once

#include <array>

#include "frame/lookup.h"
#include "frame/round_shifter.h"

namespace korvex {

template <class V>
struct ErfGridRow {
  V value;  // erf(x0) or erfc(x0)
  V slope;  // erf′(x0) = (2/√π)·e^(−x0²)
};

template <class V>
struct ErfGridPoint {
  V x0;
  V value;
  V slope;
};

// Row k belongs to x0 = k / StepsPerUnit.
template <class T, unsigned StepsPerUnit, size_t Rows>
struct ErfGridTable {
  static constexpr T last_point = static_cast<T>(Rows - 1) / StepsPerUnit;

  std::array<ErfGridRow<T>, Rows> rows;

  // For 0 ≤ a ≤ last_point.
  template <class V>
  ErfGridPoint<V> nearest(V a) const {
    constexpr int grid_bits = std::countr_zero(StepsPerUnit);
    constexpr auto bits_of_zero = static_cast<uint32_t>(to_bits(shifter<T, grid_bits>));
    const auto [x0, bits] = round_shifter<grid_bits>(a);
    const auto [value, slope] = lookup(rows, low_word(bits) ^ bits_of_zero);
    return {x0, value, slope};
  }
};

// In the last row erf has rounded to 1.
inline constexpr ErfGridTable<double, 128, 768> erf_grid_table = {{{
#include "special/generated/erf_128.inc"
}}};

inline constexpr ErfGridTable<float, 128, 504> erff_grid_table = {{{
#include "special/generated/erff_128.inc"
}}};

// The rows of erfc are multiplied by this, which keeps them all normal. The last row is zero.
template <class T>
constexpr T erfc_table_scale = by_precision<T>(0x1p128, 0x1p48f);

inline constexpr ErfGridTable<double, 128, 3488> erfc_grid_table = {{{
#include "special/generated/erfc_128.inc"
}}};

inline constexpr ErfGridTable<double, 64, 1744> coarse_erfc_grid_table = {{{
#include "special/generated/erfc_64.inc"
}}};

inline constexpr ErfGridTable<float, 64, 645> erfcf_grid_table = {{{
#include "special/generated/erfcf_64.inc"
}}};

inline constexpr ErfGridTable<float, 32, 323> coarse_erfcf_grid_table = {{{
#include "special/generated/erfcf_32.inc"
}}};

}  // namespace korvex
