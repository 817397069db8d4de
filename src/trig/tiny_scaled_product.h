// x·π and x/π for a tiny x, which is what the functions in half-turns come to there.
#pragma once

#include "frame/hi_lo.h"

namespace korvex {

// hi has 25 significant bits, so that its product with the leading half of a `double` is exact.
inline constexpr HiLo<double> short_pi = {0x1.921fb5p+1, 0x1.110b4611a6263p-25};
inline constexpr HiLo<double> short_inverse_pi = {0x1.45f307p-2, -0x1.1b1bbead603d9p-29};

// x·c for |x| ≤ 2^−53 and one of the constants above, rounded once unless it is subnormal. It is
// formed at a scale where no part underflows. The factor 1 + |x| only raises inexact.
inline double tiny_scaled_product(double x, HiLo<double> c) {
  const double a = abs(x);
  const double scaled = (1.0 + a) * a * 0x1p82;
  return copy_sign(rounded(split_product(in_halves(scaled), c)) * 0x1p-82, x);
}

}  // namespace korvex
