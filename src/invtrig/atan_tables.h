// Arctangents of the points that an argument is reduced about.
#pragma once

#include <array>

#include "frame/hi_lo.h"

namespace korvex {

// atan(k/4)
inline constexpr std::array<double, 32> atan_quarter_table = {
#include "invtrig/generated/atan_quarter.inc"
};

// Two rows a binade from 1/8 on: atan(1.25·2^e) and atan(1.75·2^e). hi has 26 significant bits.
inline constexpr std::array<HiLo<double>, 114> atan_breakpoint_table = {{
#include "invtrig/generated/atan_breakpoint.inc"
}};

}  // namespace korvex
