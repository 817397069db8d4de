// exp2: 2^x. The main paths cover the arguments for which both 2^x and 2^−x are normal.
#include "exp/pow2_lanes.h"
#include "exp/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

template <class T>
struct Exp2Family : Unary<T> {
  // Just below 1022, and 126 itself.
  static constexpr T main_path_limit = by_precision<T>(0x1.fefffffffffffp+9, 126.0f);
  static constexpr auto special_case = by_precision<T>(exp2_special_case, exp2f_special_case);
};

// 2^x = 2^(n/64) · 2^r, with |r| ≤ 1/128. Worst error 0.53 ulp (0.62 ulp).
template <class T>
struct Exp2 : Exp2Family<T> {
  // (2^r − 1) / r
  static constexpr auto series =
      by_precision<T>(exp2_series, std::array{0x1.62e486p-1f, 0x1.ebfbf8p-3f});

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, n] = exp2_table_reduction<64>(x);
    return {pow2_times_one_plus<64>(n, horner(r, series) * r),
            magnitude_exceeds(x, Exp2::main_path_limit)};
  }
};

// 2^x = 2^n · 2^f, with |f| ≤ 1/2. Relative error 1.9e−9 (1.5e−4). The polynomial's constant term
// is fitted too, so 2^0 is not exactly 1.
template <class T>
struct FastExp2 : Exp2Family<T> {
  static constexpr auto series =
      by_precision<T>(std::array{0x1.00000002615p+0, 0x1.62e430c7e923cp-1, 0x1.ebfbdadcb0ba8p-3,
                                 0x1.c6aed4b950ae1p-5, 0x1.3b2dbbc0fe08ep-7, 0x1.5f456a8adf058p-10,
                                 0x1.41d3336b2ae61p-13},
                      std::array{0x1.fff692p-1f, 0x1.62f31ap-1f, 0x1.f0de26p-3f, 0x1.c3f798p-5f});

  template <class V>
  static Flagged<V> main_path(V x) {
    return {pow2_by_polynomial(x, series), magnitude_exceeds(x, FastExp2::main_path_limit)};
  }
};

KORVEX_EXPORT(exp2, , Exp2<double>);
KORVEX_EXPORT(exp2, _half, FastExp2<double>);
KORVEX_EXPORT(exp2, _native, FastExp2<double>);
KORVEX_EXPORT(exp2, _rm, FastExp2<double>);
KORVEX_EXPORT(exp2f, , Exp2<float>);
KORVEX_EXPORT(exp2f, _half, FastExp2<float>);
KORVEX_EXPORT(exp2f, _native, FastExp2<float>);
KORVEX_EXPORT(exp2f, _rm, Exp2<float>);

}  // namespace
}  // namespace korvex
