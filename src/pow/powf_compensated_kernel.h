// The default powers that stay in `float`: x^y = e^z, with ln x and z = y·ln x each in two parts.
// This header has the logarithm and the exponential; each family forms z from its own exponent.
#pragma once

#include <numbers>

#include "exp/pow2_lanes.h"
#include "log/ln2_parts.h"
#include "pow/exponent_product.h"
#include "pow/pow_lanes.h"
#include "pow/pow_tables.h"

namespace korvex {
namespace detail {

// ln(2^e·m) = e·ln 2 + log_hi + log_lo + ln(1 + u), where u = m·recip − 1.
template <class V>
struct LogfTerms {
  V exponent_hi;  // the high part of e·ln 2
  V log_hi;
  HiLo<V> u;  // exact: the shares of all but the `LowBits` lowest bits of m, and of those
  V tail;     // everything else
};

template <int LowBits, class V>
LogfTerms<V> logf_terms(V x) {
  constexpr RecipTriple<float> ln2 = powf_log_table.back();
  // (ln(1 + u) − u) / u²
  static constexpr std::array series = {-0.5f, 0x1.555556p-2f, -0.25f};

  const V e = convert<float>(biased_exponent(x)) - Format<V>::bias;
  const auto [recip, log_hi, log_lo] =
      lookup(powf_log_table, nearest_log_row<Format<V>::fraction_bits, 6>(to_bits(x)));
  const auto [m_hi, m_lo] = split_by_mask<LowBits>(significand_in(x, 1));
  const HiLo<V> u = {m_hi * recip - 1, m_lo * recip};
  const V whole_u = u.hi + u.lo;
  const V p = horner(whole_u, series) * (whole_u * whole_u);
  return {e * ln2.log_hi, log_hi, u, p + (e * ln2.log_lo + log_lo)};
}

// leading + rest, with a high part of 12 bits.
template <class V>
HiLo<V> sum_in_halves(V leading, V rest) {
  constexpr float factor = (1 << low_half_bits<V>)+1;
  const V sum = leading + rest;
  const V scaled = sum * factor;
  const V hi = (sum + scaled) - scaled;
  return {hi, rest + (leading - hi)};
}

}  // namespace detail

// ln x in halves, with the error of each addition kept.
template <class V>
HiLo<V> compensated_logf(V x) {
  const auto [exponent_hi, log_hi, u, tail] = detail::logf_terms<8>(x);
  const HiLo<V> coarse = fast_two_sum(exponent_hi + log_hi, u.hi);
  const HiLo<V> linear = fast_two_sum(coarse.hi, u.lo);
  return detail::sum_in_halves(linear.hi, (tail + coarse.lo) + linear.lo);
}

// The same in fewer steps: u.hi is so short that the leading sum needs no compensation. Close to 1,
// where that sum is small, u.lo belongs to it.
template <class V>
HiLo<V> short_compensated_logf(V x) {
  const auto [exponent_hi, log_hi, u, tail] = detail::logf_terms<14>(x);
  const auto far_from_one = outside(x, 1 - 0x1p-7 + 0x1p-24, 1 + 0x1p-6);
  const V leading = (exponent_hi + (u.hi + log_hi)) + only_where(!far_from_one, u.lo);
  return detail::sum_in_halves(leading, tail + only_where(far_from_one, u.lo));
}

// e^z = 2^n · e^r
template <class V>
ExpReduction<V> compensated_expf_reduction(HiLo<V> z) {
  constexpr ExpGrid<float> grid = {std::numbers::log2e_v<float>, ln2_parts<float>};
  const auto [r, n] = exp_table_reduction(z.hi, grid);
  return {r + z.lo, n};
}

template <class V>
V compensated_expf(HiLo<V> z) {
  // e^r
  static constexpr std::array series = {1.0f,           0x1.fffffcp-1f, 0x1.fffe68p-2f,
                                        0x1.555958p-3f, 0x1.570724p-5f, 0x1.0fb3fcp-7f};
  const auto [r, n] = compensated_expf_reduction(z);
  return scale_by_pow2<1>(horner(r, series), n);
}

}  // namespace korvex
