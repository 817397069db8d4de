// The `float` logarithm without a table: x = 2^k · (1 + f), with 1 + f in [2/3, 4/3).
#pragma once

#include <numbers>

#include "frame/hi_lo.h"
#include "frame/operations.h"
#include "frame/polynomial.h"
#include "log/ln2_parts.h"

namespace korvex {

template <class V>
struct TwoThirdsSplit {
  V k;
  V f;
};

// k, in the place of the exponent field. Subtracting the pattern of 2/3 borrows from that field
// exactly when the significand is below 4/3.
template <class V>
Bits<V> two_thirds_exponent(V x) {
  constexpr float two_thirds = 0x1.555556p-1f;
  return (to_bits(x) - to_bits(two_thirds)) & ~Format<V>::fraction_mask;
}

// x must be positive and normal. f is exact.
template <class V>
TwoThirdsSplit<V> log_two_thirds_split(V x) {
  const Bits<V> exponent = two_thirds_exponent(x);
  return {convert<float>(as_signed(exponent) >> Format<V>::fraction_bits),
          from_bits(to_bits(x) - exponent) - 1};
}

// For an argument in two parts.
template <class V>
TwoThirdsSplit<V> log_two_thirds_split(HiLo<V> x) {
  const auto [k, f] = log_two_thirds_split(x.hi);
  return {k, f + x.lo * from_bits(to_bits(1.0f) - two_thirds_exponent(x.hi))};
}

// ln(1 + f), given a polynomial for (ln(1 + f) − f) / f².
template <class V>
V log_one_plus(V f, const auto& series) {
  return horner(f, series) * f * f + f;
}

// ln x, with ln 2 in one part.
template <class V>
V split_logf(const TwoThirdsSplit<V>& x, const auto& series) {
  return x.k * std::numbers::ln2_v<float> + log_one_plus(x.f, series);
}

// The same with ln 2 in two parts.
template <class V>
V accurate_split_logf(const TwoThirdsSplit<V>& x, const auto& series) {
  return x.k * ln2_parts<float>.hi + (x.k * ln2_parts<float>.lo + log_one_plus(x.f, series));
}

// The polynomial of the `_half` variant: absolute error 8.1e−8.
inline constexpr std::array half_logf_series = {-0.5f,          0x1.555dcep-2f, -0x1.000c3ap-2f,
                                                0x1.95f702p-3f, -0x1.5126bp-3f, 0x1.5b70d6p-3f,
                                                -0x1.36d444p-3f};

// The polynomial of the `_native` variants: absolute error 4e−5.
inline constexpr std::array fast_logf_series = {-0.5f, 0x1.54e2cp-2f, -0x1.11d1fcp-2f,
                                                0x1.c25266p-3f};

}  // namespace korvex
