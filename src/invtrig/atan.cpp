// atan. Beyond some magnitude, atan x = ±π/2 + atan(−1/x). The default main paths cover every
// argument, and the fast ones all but the infinities.
#include "frame/export.h"
#include "invtrig/arctangent.h"
#include "invtrig/atan_tables.h"
#include "invtrig/rcp_refined_division.h"
#include "invtrig/special_cases.h"

namespace korvex {
namespace {

// atan a = atan c + atan((a − c) / (1 + a·c)), where c is the multiple of 1/4 nearest to a = |x|.
// Worst error 2.7 ulp, just above 1/8, where the two terms cancel most.
struct Atan : Unary<double> {
  static constexpr double table_limit = 7.875;
  static constexpr double divisor_limit = 0x1p128;  // keeps the powers of t from underflowing
  // (atan t − t) / t³ for |t| ≤ 1/8, in t²
  static constexpr std::array series = {-0x1.555555555554dp-2, 0x1.999999998741ep-3,
                                        -0x1.249248eef04dap-3, 0x1.c71bfeff916ap-4,
                                        -0x1.74257c46790ccp-4, 0x1.2e9b9f5c4fe97p-4};

  template <class V>
  static V main_path(V x) {
    const V a = abs(x);
    const auto [c, k] = round_shifter<2>(a);
    const V atan_c = lookup(atan_quarter_table, low_word(k) & (atan_quarter_table.size() - 1));

    const auto beyond = a >= table_limit;
    const V base = select(beyond, Radians<double>::quarter_turn, atan_c);
    const V t = select(beyond, -1, a - c) / select(beyond, min(a, divisor_limit), a * c + 1);
    const V u = t * t;
    return xor_sign((horner_in_pairs(u, series) * (u * t) + t) + base, sign_of(x));
  }
};

// atan x = base + atan t, with |t| ≤ 1.
template <class V>
struct ReciprocalReduction {
  V t;
  V base;
};

template <class V>
ReciprocalReduction<V> reciprocal_reduction(V x, V reciprocal) {
  const auto small = abs(x) <= 1;
  const V base = only_where(!small, V(Radians<Element<V>>::quarter_turn));
  return {select(small, x, -reciprocal), or_sign(base, sign_of(x))};
}

// Three terms of 1/x = r·(1 + e + e² + …), for an estimate r. Relative error 2.5e−9.
struct FastAtan : Unary<double> {
  static constexpr auto special_case = atan_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const V r = reciprocal_estimate(x);
    const V e = 1 - x * r;
    const auto [t, base] = reciprocal_reduction(x, (e * e + e) * r + r);
    return {fast_arctangent(t) + base, abs(x) == Format<V>::infinity};
  }
};

// A true division for 1/x. Worst error 2.9 ulp.
struct Atanf : Unary<float> {
  template <class V>
  static V main_path(V x) {
    const auto [t, base] = reciprocal_reduction(x, 1 / x);
    const V u = t * t;
    return (even_odd<1>(u, arctangentf_series) * u + 1) * t + base;
  }
};

// One Newton step for 1/x. Relative error 2.3e−4.
struct FastAtanf : Unary<float> {
  static constexpr auto special_case = atanf_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [t, base] = reciprocal_reduction(x, newton_reciprocal(x));
    return {fast_arctangent(t) + base, abs(x) == Format<V>::infinity};
  }
};

KORVEX_EXPORT(atan, , Atan);
KORVEX_EXPORT(atan, _native, FastAtan);
KORVEX_EXPORT(atanf, , Atanf);
KORVEX_EXPORT(atanf, _native, FastAtanf);

}  // namespace
}  // namespace korvex
