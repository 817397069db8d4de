// exp: e^x. The main paths cover the arguments for which both e^x and e^−x are normal.
#include <numbers>

#include "exp/pow2_lanes.h"
#include "exp/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

template <class T>
struct ExpFamily : Unary<T> {
  // Just below 1022·ln 2 (126·ln 2).
  static constexpr T main_path_limit = by_precision<T>(0x1.6232affffffffp+9, 0x1.5d589ep+6f);
  static constexpr auto special_case = by_precision<T>(exp_special_case, expf_special_case);

  // Results that overflow or round to zero need no routine, and so raise neither flag.
  template <class V>
  static Flagged<V> fix_up(V x) {
    const auto overflows = x > exp_range<T>.highest;
    const auto vanishes = x < exp_range<T>.lowest;
    return {only_where(overflows, V(Format<T>::infinity)), !(overflows | vanishes)};
  }
};

// e^x = 2^(n/64) · e^r, with |r| ≤ ln 2 / 128. Worst error 0.53 ulp.
struct Exp : ExpFamily<double> {
  // (e^r − 1 − r) / r²
  static constexpr std::array series = {0x1.fffffffffdb3bp-2, 0x1.555555555653ep-3,
                                        0x1.555573f218b93p-5, 0x1.111112d9f549bp-7};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, n] = exp_table_reduction(x, exp_grid_64);
    const V p = horner(r, series) * (r * r) + r;
    return {pow2_times_one_plus<64>(n, p), magnitude_exceeds(x, main_path_limit)};
  }
};

// e^x = 2^(n/128) · e^r, with no low parts and a quadratic for e^r. Relative error 3.4e−9.
struct FastExp : ExpFamily<double> {
  static constexpr double steps_per_unit = 0x1.71547652b82fep+7;  // 128 / ln 2
  static constexpr double step = 0x1.62e42fefa39efp-8;
  static constexpr std::array series = {1.0, 1.0, 0x1.ffffc2808f7e8p-2};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [n, bits] = round_shifter(x * steps_per_unit);
    const V y = horner(x - n * step, series) * pow2_high_part<128>(bits);
    return {scale_by_pow2<128>(y, bits), magnitude_exceeds(x, main_path_limit)};
  }
};

// e^x = 2^(n/4) · e^r, with a table small enough to sit in two registers. Worst error 0.79 ulp.
struct Expf : ExpFamily<float> {
  static constexpr ExpGrid<float> grid = {0x1.715476p+2f, {0x1.62ep-3f, 0x1.0bfbe8p-17f}};
  // (e^r − 1 − r) / r²
  static constexpr std::array series = {0x1.fffffep-2f, 0x1.557624p-3f, 0x1.557624p-5f};

  template <class V>
  static Flagged<V> main_path(V x) {
    const V n = round_to_integral<Rounding::nearest_even>(x * grid.steps_per_unit);
    const V r = (x - n * grid.step.hi) - n * grid.step.lo;
    const Bits<V> biased_n = shifter_bits<0, 4 * Format<V>::bias>(n);
    const auto [hi, lo] = lookup_in_registers(relative_pow2f_table, biased_n);
    const V p = (horner(r, series) * (r * r) + lo) + r;
    return {(p * hi + hi) * biased_pow2<4>(biased_n), !(abs(x) <= main_path_limit)};
  }
};

// e^x = 2^(x · log2 e). Relative error 1.9e−4.
struct FastExpf : ExpFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x) {
    return {pow2_by_polynomial(x * std::numbers::log2e_v<float>, pow2f_cubic),
            magnitude_exceeds(x, main_path_limit)};
  }
};

KORVEX_EXPORT(exp, , Exp);
KORVEX_EXPORT(exp, _half, FastExp);
KORVEX_EXPORT(exp, _native, FastExp);
KORVEX_EXPORT(exp, _rm, FastExp);
KORVEX_EXPORT(expf, , Expf);
KORVEX_EXPORT(expf, _half, FastExpf);
KORVEX_EXPORT(expf, _native, FastExpf);
KORVEX_EXPORT(expf, _rm, Expf);

}  // namespace
}  // namespace korvex
