// Tables of 2^(j/N) for j = 0 to N − 1, in two parts. Main paths read them with `pow2_row`.
#pragma once

#include <array>

#include "frame/hi_lo.h"

namespace korvex {

template <class T, size_t Rows>
using Pow2Table = std::array<HiLo<T>, Rows>;

// hi is the nearest T, and lo the nearest to what remains.
template <class T, size_t Rows>
extern const Pow2Table<T, Rows> pow2_table;

template <>
inline constexpr Pow2Table<double, 64> pow2_table<double, 64> = {{
#include "exp/generated/pow2_64.inc"
}};

template <>
inline constexpr Pow2Table<double, 128> pow2_table<double, 128> = {{
#include "exp/generated/pow2_128.inc"
}};

template <>
inline constexpr Pow2Table<float, 64> pow2_table<float, 64> = {{
#include "exp/generated/pow2f_64.inc"
}};

template <>
inline constexpr Pow2Table<float, 128> pow2_table<float, 128> = {{
#include "exp/generated/pow2f_128.inc"
}};

// 2^(j/N) = hi·(1 + lo), for code that adds lo to its polynomial.
inline constexpr Pow2Table<double, 64> relative_pow2_table = {{
#include "exp/generated/relative_pow2_64.inc"
}};

inline constexpr Pow2Table<float, 4> relative_pow2f_table = {{
#include "exp/generated/relative_pow2f_4.inc"
}};

// hi has only 26 (12) significant bits, so that its product with a number as short is exact.
inline constexpr Pow2Table<double, 128> short_pow2_table = {{
#include "exp/generated/short_pow2_128.inc"
}};

inline constexpr Pow2Table<float, 64> short_pow2f_table = {{
#include "exp/generated/short_pow2f_64.inc"
}};

}  // namespace korvex
