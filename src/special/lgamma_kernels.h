// What the routines of lgamma are built on. Those for `double` results need the x87 unit at its
// full precision; those for `float` results take it as it is.
#pragma once

#include "frame/x87.h"

namespace korvex {

// ln Γ(x) for x from `start` up to, but not including, `end`.
inline constexpr double lgamma_positive_start = 0.875;
inline constexpr double lgamma_positive_end = 512;
Extended lgamma_positive_extended(Extended x);

inline constexpr float lgammaf_positive_start = 1;
inline constexpr float lgammaf_positive_end = 8192;
Extended lgammaf_positive_extended(Extended x);

// ln x for a positive normal x.
Extended log_extended(Extended x);
double log_double_scalar(double x);

}  // namespace korvex
