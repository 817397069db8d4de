// The table-driven logarithm without low parts: log x = k·log 2 + table_log + log(1 + r).
//
// R and r are those of the natural logarithm's `recip_reduction`, but the product in r is rounded.
// Significands above √2 are counted from the next power of two, so that table_log stays small and
// nothing cancels just below x = 1.
#pragma once

#include <numbers>

#include "frame/polynomial.h"
#include "log/recip_reduction.h"

namespace korvex {

// For R = 512 to 1024: log(512/R) up to R = 724, and log(1024/R) above.
using BalancedLogTable = std::array<double, 513>;

inline constexpr BalancedLogTable balanced_log_table = {
#include "log/generated/balanced_log.inc"
};

inline constexpr BalancedLogTable balanced_log2_table = {
#include "log/generated/balanced_log2.inc"
};

inline constexpr BalancedLogTable balanced_log10_table = {
#include "log/generated/balanced_log10.inc"
};

template <class V, class R = V>
struct BalancedLog {
  V k;
  V table_log;
  R r;
};

template <class V, class R>
BalancedLog<Like<double, V>, R> balanced_terms(V x, RoundedReciprocal<V> reciprocal, R r,
                                               const BalancedLogTable& table) {
  const V bias = select(reciprocal.value > 724, V(Format<V>::bias), Format<V>::bias - 1);
  return {convert<double>(convert<Element<V>>(biased_exponent(x)) - bias),
          lookup(table, reciprocal.row), r};
}

// A `float` has the terms of the same number as a `double`, but is widened as late as can be.
template <class V>
BalancedLog<Like<double, V>> balanced_log_kernel(
    V x, const BalancedLogTable& table = balanced_log_table) {
  const V y = significand_in(x, recip_log_table.unit);
  const auto reciprocal = rounded_reciprocal<recip_log_table>(y);
  return balanced_terms(x, reciprocal, convert<double>(y) * convert<double>(reciprocal.value) - 1,
                        table);
}

// For an argument in two parts, below 2^1013. r is r.hi + r.lo, not yet added.
template <class V>
BalancedLog<V, HiLo<V>> balanced_log_kernel(HiLo<V> x) {
  const auto reciprocal =
      rounded_reciprocal<recip_log_table>(significand_in(x.hi, recip_log_table.unit));
  return balanced_terms(x.hi, reciprocal, reduced_parts(x, recip_log_table.unit, reciprocal.value),
                        balanced_log_table);
}

// ln x with a polynomial of this degree for ln(1 + r). Relative error 1.4e−9 with the cubic.
template <size_t Degree = 3, class V>
Like<double, V> fast_log(V x) {
  const auto [k, table_log, r] = balanced_log_kernel(x);
  const auto p = horner(r, leading<Degree - 1>(log_series)) * (r * r);
  return ((r + p) + table_log) + k * std::numbers::ln2;
}

// The same from the terms of an argument in two parts.
template <class V>
V fast_log(const BalancedLog<V, HiLo<V>>& terms) {
  const V r = terms.r.hi + terms.r.lo;
  const V p = horner(r, leading<2>(log_series)) * (r * r);
  return p + ((r + terms.table_log) + terms.k * std::numbers::ln2);
}

}  // namespace korvex
