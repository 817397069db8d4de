// Reciprocal seeds for the scalar logarithms. Entry j serves the significands whose 8 leading
// fraction bits are j. It is a multiple of 2^−11, so its products with short numbers are exact.
#pragma once

#include <array>

namespace korvex {

inline constexpr std::array<float, 256> recip256_table = {
#include "log/generated/recip256.inc"
};

}  // namespace korvex
