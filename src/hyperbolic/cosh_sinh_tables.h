// The halves of cosh p and sinh p, ½·e^p and ½·e^−p, at p = j·ln 2 / N for j = 0 to N − 1.
#pragma once

#include <array>

namespace korvex {

template <class T>
struct CoshRow {
  T rising;   // ½·e^p
  T falling;  // ½·e^−p
};

inline constexpr std::array<CoshRow<double>, 256> cosh_scale_table = {{
#include "hyperbolic/generated/cosh_scale.inc"
}};

// The difference of two rounded halves would cancel, so it is stored in place of the rising one.
template <class T>
struct SinhRow {
  T difference;  // sinh p
  T falling;     // ½·e^−p
};

inline constexpr std::array<SinhRow<double>, 128> sinh_pair_table = {{
#include "hyperbolic/generated/sinh_pair.inc"
}};

}  // namespace korvex
