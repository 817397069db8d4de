// The logarithm of the scalar routines. Three reciprocals from small tables bring the significand m
// so close to c that a short polynomial does the rest:
//
//   log2(2^k·m) = k + log₁ + log₂ + log₃ + log2(1 + u/c),  where u = m·r₁·r₂·r₃ − c.
#pragma once

#include "frame/polynomial.h"
#include "frame/routine.h"
#include "pow/exponent_product.h"
#include "pow/pow_tables.h"

namespace korvex {
namespace detail {

// k plus the logarithms of three rows. In `double` the high parts add up exactly,
inline HiLo<double> sum_of_logs(double k, RecipTriple<double> a, RecipTriple<double> b,
                                RecipTriple<double> c) {
  return {((k + a.log_hi) + b.log_hi) + c.log_hi, (b.log_lo + c.log_lo) + a.log_lo};
}

// but in `float` a large k can push a bit out.
inline HiLo<float> sum_of_logs(float k, RecipTriple<float> a, RecipTriple<float> b,
                               RecipTriple<float> c) {
  const HiLo<float> s1 = fast_two_sum(k, a.log_hi);
  const HiLo<float> s2 = fast_two_sum(s1.hi, b.log_hi);
  const HiLo<float> s3 = fast_two_sum(s2.hi, c.log_hi);
  return {s3.hi, ((((s1.lo + s2.lo) + s3.lo) + a.log_lo) + b.log_lo) + c.log_lo};
}

// a·b − product, where the product is nearly a·b.
template <class T>
T product_error(T a, T b, T product) {
  const auto [a_hi, a_lo] = in_halves(a);
  const auto [b_hi, b_lo] = in_halves(b);
  return (((a_hi * b_hi - product) + a_lo * b_hi) + a_hi * b_lo) + a_lo * b_lo;
}

// log2 x = tabulated + log2(1 + u/c)
template <class T>
struct ThreeStageReduction {
  HiLo<T> tabulated;
  HiLo<T> u;
};

template <class T>
ThreeStageReduction<T> three_stage_reduction(T x) {
  using Stages = Log2Stages<T>;
  const Unpacked<T> parts = unpack(x);
  const T m = parts.m();
  const bool upper_half = Stages::first.index_for(m) >= Stages::first.rows.size() / 2;
  const int k = upper_half ? parts.exponent + 1 : parts.exponent;

  const RecipTriple<T> first = Stages::first.row_for(m);
  const T m1 = m * first.recip;
  const RecipTriple<T> second = Stages::second.row_for(m1);
  const T m2 = m1 * second.recip;
  const RecipTriple<T> third = Stages::third.row_for(m2);
  const T m3 = m2 * third.recip;

  return {sum_of_logs(static_cast<T>(k), first, second, third),
          {m3 - short_log2_e<T>, product_error(m, (first.recip * second.recip) * third.recip, m3)}};
}

}  // namespace detail

// log2 |x|, for a finite x other than zero.
template <class T>
HiLo<T> pow_three_stage_log2(T x) {
  // (log2(1 + u/c) − u) / u
  constexpr auto series = by_precision<T>(
      std::array{0x1.9c3a6966457e8p-24, -0x1.62e4346694107p-2, 0x1.47fd462b6dee1p-3,
                 -0x1.550472a9012d8p-4},
      std::array{0x1.d4c6d2p-11f, -0x1.6386bap-2f, 0x1.48ded2p-3f, -0x1.563d42p-4f});

  const auto [tabulated, u] = detail::three_stage_reduction(x);
  const T whole_u = u.hi + u.lo;
  const HiLo<T> linear = fast_two_sum(tabulated.hi, u.hi);
  const HiLo<T> corrected = fast_two_sum(linear.hi, horner(whole_u, series) * whole_u);
  const HiLo<T> sum = fast_two_sum(corrected.hi, tabulated.lo + (u.lo + linear.lo));
  return {sum.hi, sum.lo + corrected.lo};
}

}  // namespace korvex
