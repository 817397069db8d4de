// The tangent of an argument of any size, on lanes, from the `tan_point_table`. The pole's term is
// found from the processor's reciprocal estimate, without a division.
#pragma once

#include "frame/polynomial.h"
#include "tan/tan_point_table.h"
#include "trig/trig_large_reduction.h"

namespace korvex {

// x ≡ a + r (mod π), with the row of a.
template <class V>
struct TanGridAngle {
  TanPoint<V> point;
  V r;
};

template <class V>
TanGridAngle<V> tan_grid_angle(V x) {
  constexpr auto& table = tan_point_table<Element<V>>;
  constexpr uint32_t rows = table.size();
  const auto [k, r] = trig_large_reduction(x);
  return {lookup(table, k & (rows - 1)), r.hi + r.lo};
}

// 1/d = y·(1 + e + e² + e³ + e⁴), where y is the estimate and e = 1 − d·y.
template <class V>
V reciprocal_to_fourth_order(V d) {
  const V y = reciprocal_estimate(d);
  const auto [hi, lo] = split_by_mask<low_half_bits<V>>(d);
  const V e = (1 - hi * y) - lo * y;
  const V e2 = e * e;
  return (y * e2 + y) * (e2 + e) + y;
}

// In `double`. Worst error 3.5 ulp.
template <class V>
V large_argument_tan(V x) {
  const auto [p, r] = tan_grid_angle(x);
  const V pole_term = p.pole_weight * reciprocal_to_fourth_order(p.pole.hi - r);
  return estrin(r, p.series) * r + (pole_term + (p.slope * r + p.constant.hi));
}

// 1/(pole − r) in `float`, as a 12-bit estimate and its correction. The denominator's leading part
// has 12 bits too, which makes e exact.
template <class V>
HiLo<V> pole_reciprocal(HiLo<V> pole, V r) {
  const auto [d, d_error] = fast_two_sum(pole.hi, -r);
  const auto [d_head, d_rest] = split_by_mask<12>(d);
  const V estimate = clear_low_bits<12>(reciprocal_estimate(d_head));
  const V e = 1 - d_head * estimate;
  const V y = (estimate * e + estimate) * (e * e + 1);  // 1 / d_head
  const V excess = (d_error + (d_rest + pole.lo)) * y;  // of the denominator over d_head, relative
  return {estimate, y * (excess * excess - (excess - e))};
}

// In `float`, for a ≥ 0, with the rounding errors of the leading sums. Worst error 1.5 ulp.
template <class V>
V large_argument_tanf(V a) {
  const auto [p, r] = tan_grid_angle(a);
  const auto [estimate, correction] = pole_reciprocal(p.pole, r);
  const auto [line, line_error] = fast_two_sum(p.constant.hi, p.slope * r);
  const auto [sum, sum_error] = fast_two_sum(p.pole_weight * estimate, line);
  const V low = p.constant.lo + ((line_error + p.pole_weight * correction) + sum_error);
  return sum + (estrin(r, p.series) * r + low);
}

// The same without low parts, and with one Newton step. Worst error 6.0 ulp.
template <class V>
V fast_large_argument_tanf(V a) {
  const auto [p, r] = tan_grid_angle(a);
  const V d = p.pole.hi - r;
  const V estimate = reciprocal_estimate(d);
  const V weighted = p.pole_weight * estimate;
  const V pole_term = weighted * (1 - d * estimate) + weighted;
  return (estrin(r, p.series) * r + (p.slope * r + p.constant.hi)) + pole_term;
}

}  // namespace korvex
