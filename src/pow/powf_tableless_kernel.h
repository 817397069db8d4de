// The fast powers in `float`: x^y = e^z, with z = y·ln x in one part and polynomials alone. The
// relative error is that of the exponential's cubic, and y times the logarithm's absolute error.
#pragma once

#include <numbers>

#include "exp/pow2_lanes.h"
#include "log/log_two_thirds_split.h"
#include "pow/pow_lanes.h"

namespace korvex {

// For `pow` and `powr`. Errors 8.1e−8 and 1.5e−4; e^0 is exact.
struct RealExponentSeries {
  static constexpr auto log = half_logf_series;
  static constexpr std::array exp = {1.0f, 0x1.0007bcp+0f, 0x1.01e5acp-1f, 0x1.52c758p-3f};
};

// For `pown` and `rootn`. Errors 7.2e−7 and 1.1e−4; e^0 is not exactly 1.
struct IntegerExponentSeries {
  static constexpr std::array log = {-0.5f,         0x1.555a06p-2f,  -0x1.fe1e1ep-3f,
                                     0x1.96c58p-3f, -0x1.84968cp-3f, 0x1.566a18p-3f};
  static constexpr std::array exp = {0x1.fff61ap-1f, 0x1.fff816p-1f, 0x1.02926ap-1f,
                                     0x1.586b3ep-3f};
};

template <class Series, class V>
KernelPower<V> powf_tableless_kernel(V x, V y) {
  const V z = accurate_split_logf(log_two_thirds_split(x), Series::log) * y;
  const auto [n, bits] = round_shifter(z * std::numbers::log2e_v<float>);
  return {scale_by_pow2<1>(horner(z - n * std::numbers::ln2_v<float>, Series::exp), bits), z};
}

}  // namespace korvex
