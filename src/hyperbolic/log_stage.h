// The last stage of the inverse hyperbolic functions: ln(1 + y) for y ≥ 0. A form of the stage says
// how 1 + y is made in two parts, which kernel reduces it, and how the kernel's terms are added up.
#pragma once

#include "log/balanced_log_kernel.h"
#include "log/exact_one_plus.h"
#include "log/log_two_thirds_split.h"

namespace korvex {

// The default in `double`. The high part of 1 + y is short, so that r.hi is exact. Near
// y = 2^−11, r and the table's entry cancel. How much depends on the y at which the processor's
// reciprocal estimate leaves the last row, and so do the worst errors.
struct FullLogStage {
  static auto one_plus(auto y) { return truncated_exact_one_plus(y); }
  static auto reduce(auto sum) { return balanced_log_kernel(sum); }

  template <class V>
  static V add_up(const BalancedLog<V, HiLo<V>>& terms) {
    const V r = terms.r.hi + terms.r.lo;
    return ((r + beyond_linear(r)) + terms.table_log) + terms.k * std::numbers::ln2;
  }

  // ln(1 + r) − r
  template <class V>
  static V beyond_linear(V r) {
    return estrin(r, log_series) * (r * r);
  }
};

// The same, with the rounding error of r added back.
struct CorrectedLogStage : FullLogStage {
  template <class V>
  static V add_up(const BalancedLog<V, HiLo<V>>& terms) {
    const auto [r, error] = fast_two_sum(terms.r.hi, terms.r.lo);
    return ((r + (beyond_linear(r) + error)) + terms.table_log) + terms.k * std::numbers::ln2;
  }
};

// `_native` in `double`: r.hi is rounded, and the series is a cubic.
struct FastLogStage {
  static auto one_plus(auto y) { return exact_one_plus(y); }
  static auto reduce(auto sum) { return balanced_log_kernel(sum); }
  static auto add_up(const auto& terms) { return fast_log(terms); }
};

// In `float` there is no table, and y may come in two parts.
template <const auto& Series>
struct LogfStage {
  static auto one_plus(auto y) { return exact_one_plus(y); }
  static auto reduce(auto sum) { return log_two_thirds_split(sum); }
  static auto add_up(const auto& terms) { return split_logf(terms, Series); }

  template <class V>
  static HiLo<V> one_plus(HiLo<V> y) {
    const auto [hi, lo] = exact_one_plus(y.hi);
    return {hi, lo + y.lo};
  }
};

// (ln(1 + f) − f) / f²
inline constexpr std::array full_logf_series = {-0.5f,           0x1.555528p-2f,  -0x1.000b1cp-2f,
                                                0x1.99c32p-3f,   -0x1.515a6ep-3f, 0x1.1f9624p-3f,
                                                -0x1.35b3c6p-3f, 0x1.1b09dap-3f};

using FullLogfStage = LogfStage<full_logf_series>;
using FastLogfStage = LogfStage<fast_logf_series>;

// ln(1 + y)
template <class Stage>
auto inverse_hyperbolic_log_stage(auto y) {
  return Stage::add_up(Stage::reduce(Stage::one_plus(y)));
}

// The same for acosh a and asinh a. From 2^30 on both round as ln 2a does, and y, which may have
// overflowed, is ignored. The kernels don't reach the largest numbers, so they get 2a / 2^31.
template <class Stage, class V>
V inverse_hyperbolic_log_stage(auto y, V a) {
  const auto ordinary = a < 0x1p30;
  const auto [hi, lo] = Stage::one_plus(y);
  auto terms = Stage::reduce(HiLo<V>{select(ordinary, hi, a * 0x1p-30), only_where(ordinary, lo)});
  terms.k = terms.k + only_where(!ordinary, V(31));
  return Stage::add_up(terms);
}

}  // namespace korvex
