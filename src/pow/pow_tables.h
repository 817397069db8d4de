// The tables of the powers.
#pragma once

#include <array>

#include "exp/pow2_table.h"
#include "log/recip_triple_table.h"

namespace korvex {

// The rows lead towards a logarithm: log m = log(m·recip) + log_hi + log_lo, with m·recip close
// to 1. recip is short enough for exact products, and log_hi for exact sums.
template <class T, size_t Steps>
using PowLogTable = std::array<RecipTriple<T>, Steps + 1>;

// The row for a number with these bits: its fraction, rounded to `Places` binary places. In a table
// of fewer steps than that, the leading places are known and don't count.
template <int FractionBits, int Places, size_t Steps = 1 << Places, class B>
constexpr B nearest_log_row(B bits) {
  constexpr int shift = FractionBits - Places;
  constexpr Element<B> half_step = Element<B>{1} << (shift - 1);
  constexpr Element<B> mask = (2 * Steps - 1) * half_step;
  return ((bits & mask) + half_step) >> shift;
}

// c, which is 1/ln 2 to 23 (9) bits. Where the reciprocals have it as a factor, m·recip is
// c + u, and log2(1 + u/c) is so nearly u that only a small correction is left to a polynomial.
template <class T>
constexpr T short_log2_e = by_precision<T>(0x1.715474p+0, 0x1.71p+0f);

// Base 2, with the factor c. From the middle row on, the logarithm is less by 1, so that it is
// small on both sides of a power of two.
inline constexpr PowLogTable<double, 1024> pow_log2_reciprocal_table = {{
#include "pow/generated/log2_reciprocal.inc"
}};

// Base e.
inline constexpr PowLogTable<float, 64> powf_log_table = {{
#include "pow/generated/logf_reciprocal.inc"
}};

template <class T, int Places, size_t Steps>
struct Log2Stage {
  PowLogTable<T, Steps> rows;

  static size_t index_for(T m) {
    return nearest_log_row<Format<T>::fraction_bits, Places, Steps>(to_bits(m));
  }
  RecipTriple<T> row_for(T m) const { return rows[index_for(m)]; }
};

// Base 2, in three stages. The first is less by 1 from its middle row on, and the third has the
// factor c. The later two serve numbers above 1 from their first row up, and numbers below 1, whose
// places are worth half as much, from their last row down.
template <class T>
struct Log2Stages;

template <>
struct Log2Stages<double> {
  static constexpr Log2Stage<double, 5, 32> first = {{{
#include "pow/generated/log2_stage_1.inc"
  }}};
  static constexpr Log2Stage<double, 9, 32> second = {{{
#include "pow/generated/log2_stage_2.inc"
  }}};
  static constexpr Log2Stage<double, 15, 128> third = {{{
#include "pow/generated/log2_stage_3.inc"
  }}};
};

template <>
struct Log2Stages<float> {
  static constexpr Log2Stage<float, 3, 8> first = {{{
#include "pow/generated/log2f_stage_1.inc"
  }}};
  static constexpr Log2Stage<float, 5, 8> second = {{{
#include "pow/generated/log2f_stage_2.inc"
  }}};
  static constexpr Log2Stage<float, 8, 16> third = {{{
#include "pow/generated/log2f_stage_3.inc"
  }}};
};

// 2^(j/128), rounded otherwise than in `pow2_table`: here lo is cut toward zero,
inline constexpr Pow2Table<double, 128> pow_pow2_table = {{
#include "pow/generated/pow2.inc"
}};

// and here hi is a bit shorter.
inline constexpr Pow2Table<float, 128> powf_pow2_table = {{
#include "pow/generated/pow2f.inc"
}};

// s·2^(j/2048). The chord between two rows lies above the curve by up to 1.43e−8 of its value, and
// s, which falls short of 1 by half of that, centres the error.
inline constexpr std::array<double, 2048> exp_chord_table = {
#include "pow/generated/exp_chord.inc"
};

}  // namespace korvex
