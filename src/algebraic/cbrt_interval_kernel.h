// Cube roots by table. [1, 2) is cut into 32 intervals, and x = ±2^(3k + residue) · c·(1 + r),
// where c is the midpoint of one of them and |r| ≤ 1/65. Then, for p = 1/3 or −1/3,
//
//   x^p = ±2^(3k·p) · (2^residue · c)^p · (1 + r)^p
//
// The steps here serve one value and lanes alike.
#pragma once

#include "frame/format.h"
#include "frame/polynomial.h"

namespace korvex {

inline constexpr int cbrt_interval_bits = 5;

template <class V>
struct CbrtInterval {
  V reciprocal;  // 1/c
  V hi;          // (2^residue · c)^p, cut toward zero
  V lo;
};

// Row 32·residue + j is for interval j.
template <class T>
using CbrtIntervalTable = std::array<CbrtInterval<T>, 3 << cbrt_interval_bits>;

inline constexpr CbrtIntervalTable<double> cbrt_interval_table = {{
#include "algebraic/generated/cbrt_interval.inc"
}};

inline constexpr CbrtIntervalTable<float> cbrtf_interval_table = {{
#include "algebraic/generated/cbrtf_interval.inc"
}};

inline constexpr CbrtIntervalTable<double> rcbrt_interval_table = {{
#include "algebraic/generated/rcbrt_interval.inc"
}};

inline constexpr CbrtIntervalTable<float> rcbrtf_interval_table = {{
#include "algebraic/generated/rcbrtf_interval.inc"
}};

// ((1 + r)^p − 1) / r, by the binomial series. The hex coefficients are fitted, close to it.
template <class T>
inline constexpr auto cbrt_series =
    by_precision<T>(std::array{1.0 / 3, -1.0 / 9, 5.0 / 81, -10.0 / 243, 22.0 / 729, -154.0 / 6561,
                               374.0 / 19683, -935.0 / 59049},
                    std::array{1.0f / 3, -1.0f / 9, 5.0f / 81, -10.0f / 243});

template <class T>
inline constexpr auto rcbrt_series =
    by_precision<T>(std::array{-1.0 / 3, 2.0 / 9, -0x1.61f9add3c0ca3p-3, 0x1.26fabb85d0196p-3,
                               -0x1.ff4c33f90ef5fp-4, 0x1.c67c9dd3d11bbp-4, -0x1.9b33ca7a65562p-4,
                               0x1.791d4f50a7b47p-4},
                    std::array{-1.0f / 3, 2.0f / 9, -14.0f / 81, 35.0f / 243});

template <class V>
struct CbrtReduction {
  V m;  // c·(1 + r), the significand of x
  CbrtInterval<V> row;
  V scale;  // ±2^(3k·p)

  V r() const {
    constexpr int low_bits = Format<V>::fraction_bits - cbrt_interval_bits;
    constexpr auto half_interval = Bits<Element<V>>{1} << (low_bits - 1);
    const V c = from_bits(to_bits(clear_low_bits<low_bits>(m)) | half_interval);
    return (m - c) * row.reciprocal;
  }
};

template <class V>
V cbrt_interval_kernel(const CbrtReduction<V>& x, const auto& series) {
  const V r = x.r();
  const V hi = x.row.hi * x.scale;
  return (horner(r, series) * (hi * r) + x.row.lo * x.scale) + hi;
}

}  // namespace korvex
