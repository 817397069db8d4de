// The fast powers in `double`: x^y = e^z, with z = y·ln x in one part and a chord between the rows
// of a long table for the exponential. Relative error 7.2e−9, and y times that of the logarithm.
#pragma once

#include "exp/pow2_lanes.h"
#include "log/balanced_log_kernel.h"
#include "pow/pow_lanes.h"
#include "pow/pow_tables.h"

namespace korvex {

// Below this |z|, which is a little less than 1022·ln 2, the result is normal.
inline constexpr double pow_fast_limit = 708.39599609375;

// What the first row of the chord table is taken for. With 1, e^0 is exact, but the error along
// that chord is all on one side, and so twice as large.
enum class FirstChordRow : uint8_t { centred, one };

// e^z = 2^(n/2048) · 2^(f/2048), with 0 ≤ f ≤ 1.
template <FirstChordRow FirstRow, class V>
V exp_by_chord(V z) {
  constexpr size_t rows = exp_chord_table.size();
  constexpr double steps_per_unit = 0x1.71547652b82fep+11;  // 2048 / ln 2
  constexpr double slope = 0x1.62f3904051fa1p-12;           // 2^(1/2048) − 1

  const V steps = z * steps_per_unit;
  const auto [n, bits] = round_shifter(steps - 0.5);
  const V entry = lookup(exp_chord_table, low_word(bits) & (rows - 1));
  const V start = FirstRow == FirstChordRow::one ? max(entry, 1) : entry;
  return scale_by_pow2<rows>(start * ((steps - n) * slope) + start, bits);
}

// The operands may be `float`s too.
template <size_t LogDegree = 3, FirstChordRow FirstRow = FirstChordRow::centred, class V>
KernelPower<Like<double, V>> pow_fast_kernel(V x, V y) {
  const auto z = fast_log<LogDegree>(x) * convert<double>(y);
  return {exp_by_chord<FirstRow>(z), z};
}

}  // namespace korvex
