// cosh and sinh. With |x| = p + r, for the nearest point p = n·ln 2 / N of a grid, either is
// f(p)·cosh r + f′(p)·sinh r, where cosh p and sinh p are ½·e^p ± ½·e^−p.
#include "exp/pow2_lanes.h"
#include "frame/export.h"
#include "hyperbolic/cosh_sinh_tables.h"
#include "hyperbolic/special_cases.h"

namespace korvex {
namespace {

// Just below 1021·ln 2 (126·ln 2), so that ½·e^−p can be made in the exponent field.
template <class T>
constexpr T main_path_limit = by_precision<T>(0x1.61d9ap+9, 0x1.5d589cp+6f);

// f(p + r), from f(p) and f′(p). The series are in r²: (cosh r − 1) / r² and (sinh r − r) / r³.
template <class V>
V addition_formula(V f, V slope, V r, const auto& even_series, const auto& odd_series) {
  const V r2 = r * r;
  const V even = horner(r2, even_series) * r2;
  const V odd = horner(r2, odd_series) * r2 * r + r;
  return (f * even + slope * odd) + f;
}

// ---- In `double`, on a fine grid with a table

constexpr std::array cosh_series = {0x1.ffffffffffdbdp-2, 0x1.55555cf16d299p-5};

// N = 256. Worst error 1.5 ulp.
struct Cosh : Unary<double> {
  static constexpr size_t rows = cosh_scale_table.size();
  static constexpr ExpGrid<double> grid = {0x1.71547652b82fep+8,
                                           {0x1.62e42fefcp-9, -0x1.c610ca86c3899p-45}};
  static constexpr std::array sinh_series = {0x1.5555570813e14p-3};
  static constexpr auto special_case = cosh_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, n] = exp_table_reduction(abs(x), grid);
    const CoshRow<V> row = lookup(cosh_scale_table, low_word(n) & (rows - 1));
    const V rising = scale_by_pow2<rows>(row.rising, n);
    const V falling = divide_by_pow2<rows>(row.falling, n);
    return {addition_formula(rising + falling, rising - falling, r, cosh_series, sinh_series),
            magnitude_reaches(x, main_path_limit<double>)};
  }
};

// N = 128. Worst error 2.2 ulp.
struct Sinh : Unary<double> {
  static constexpr size_t rows = sinh_pair_table.size();
  static constexpr ExpGrid<double> grid = {0x1.71547652b82fep+7,
                                           {0x1.62e42fefap-8, 0x1.cf79abc9e3b3ap-47}};
  static constexpr std::array sinh_series = {0x1.55555555554adp-3, 0x1.111115712f425p-7};
  static constexpr auto special_case = sinh_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, n] = exp_table_reduction(abs(x), grid);
    const SinhRow<V> row = lookup(sinh_pair_table, low_word(n) & (rows - 1));
    // ½·e^p = most + rest. Row 0's zero scales to a number too small to matter.
    const V most = scale_by_pow2<rows>(row.difference, n);
    const V rest = scale_by_pow2<rows>(row.falling, n);
    const V falling = divide_by_pow2<rows>(row.falling, n);
    const V sinh_p = most + (rest - falling);
    const V cosh_p = most + (rest + falling);
    return {or_sign(addition_formula(sinh_p, cosh_p, r, cosh_series, sinh_series), sign_of(x)),
            magnitude_reaches(x, main_path_limit<double>)};
  }
};

// ---- In `float`, with N = 1: the halves are powers of two.

template <class V>
struct GridPoint {
  V cosh_p;
  V sinh_p;
  V r;
};

template <class V>
GridPoint<V> nearest_grid_point(V x) {
  constexpr ExpGrid<float> grid = {0x1.715476p+0f, {0x1.62ep-1f, 0x1.0bfbe8p-15f}};
  const auto [r, n] = exp_table_reduction(abs(x), grid);
  const V rising = scale_by_pow2<1>(V(0.5), n);
  const V falling = divide_by_pow2<1>(V(0.5), n);
  return {rising + falling, rising - falling, r};
}

// Worst error 1.9 ulp in cosh and 2.1 ulp in sinh.
struct FullSeries {
  static constexpr std::array even = {0.5f, 0x1.5554e4p-5f, 0x1.6d5146p-10f};
  static constexpr std::array odd = {0x1.5554aep-3f, 0x1.1228c2p-7f};

  template <class V>
  static V add(V f, V slope, V r) {
    return addition_formula(f, slope, r, even, odd);
  }
};

// Relative error 3.3e−5 in cosh and 8.1e−5 in sinh. The linear term is fitted too, so sinh x is not
// x even for a tiny x.
struct ShortSeries {
  static constexpr std::array even = {0x1.fff65ep-2f, 0x1.59472ap-5f};  // (cosh r − 1) / r²
  static constexpr std::array odd = {0x1.fff792p-1f, 0x1.599a5cp-3f};   // sinh r / r

  template <class V>
  static V add(V f, V slope, V r) {
    const V r2 = r * r;
    return (horner(r2, even) * f * r + horner(r2, odd) * slope) * r + f;
  }
};

template <class Series>
struct Coshf : Unary<float> {
  static constexpr auto special_case = coshf_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [cosh_p, sinh_p, r] = nearest_grid_point(x);
    return {Series::add(cosh_p, sinh_p, r), magnitude_reaches(x, main_path_limit<float>)};
  }
};

template <class Series>
struct Sinhf : Unary<float> {
  static constexpr auto special_case = sinhf_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [cosh_p, sinh_p, r] = nearest_grid_point(x);
    return {or_sign(Series::add(sinh_p, cosh_p, r), sign_of(x)),
            magnitude_exceeds(x, main_path_limit<float>)};
  }
};

KORVEX_EXPORT(cosh, , Cosh);
KORVEX_EXPORT(cosh, _native, Cosh);
KORVEX_EXPORT(coshf, , Coshf<FullSeries>);
KORVEX_EXPORT(coshf, _native, Coshf<ShortSeries>);
KORVEX_EXPORT(sinh, , Sinh);
KORVEX_EXPORT(sinh, _native, Sinh);
KORVEX_EXPORT(sinhf, , Sinhf<FullSeries>);
KORVEX_EXPORT(sinhf, _native, Sinhf<ShortSeries>);

}  // namespace
}  // namespace korvex
