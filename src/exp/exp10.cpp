// exp10: 10^x. The main paths cover the arguments for which both 10^x and 10^−x are normal.
#include "exp/pow2_lanes.h"
#include "exp/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// The base of both the accurate and the fast variant, so that the two hand the same arguments to
// the same scalar routine.
template <class T>
struct Exp10Family : Unary<T> {
  // Just below 1022·lg 2 (126·lg 2).
  static constexpr T main_path_limit = by_precision<T>(0x1.33a70ffffffffp+8, 0x1.2f703p+5f);
  static constexpr auto special_case = by_precision<T>(exp10_special_case, exp10f_special_case);
};

// 10^x = 2^(n/128) · 10^r, with |r| ≤ lg 2 / 256. Worst error 0.52 ulp (0.56 ulp).
template <class T>
struct Exp10 : Exp10Family<T> {
  // Steps per unit, then the step lg 2 / 128 in two parts. The high part is short enough for its
  // product with n to be exact: in `float` it has 10 bits, and n, at most 126·128 = 16128, has 14,
  // which together fill the 24-bit significand.
  static constexpr ExpGrid<T> grid = by_precision<T>(
      ExpGrid<double>{0x1.a934f0979a371p+8, {0x1.3441350ap-9, -0x1.0c0219dc1da99p-46}},
      ExpGrid<float>{0x1.a934fp+8f, {0x1.348p-9f, -0x1.f657bp-20f}});
  // (10^r − 1) / r
  static constexpr auto series =
      by_precision<T>(std::array{0x1.26bb1bbb55516p+1, 0x1.53524c73ce8e3p+1, 0x1.0470591ccea8bp+1,
                                 0x1.2bd767584db59p+0, 0x1.144c03efafb54p-1},
                      std::array{0x1.26bb2ep+1f, 0x1.535252p+1f});

  template <class V>
  static Flagged<V> main_path(V x) {
    // For x = 1, 128 · log2 10 is about 425.2, so n = 425 = 3·128 + 41 and the result is 2^3 ·
    // 2^(41/128) · 10^r, with r about 0.0005.
    const auto [r, n] = exp_table_reduction(x, grid);
    // The 1 of 10^r is left out of the argument, so that the low bits of the small term aren't
    // rounded away early.
    return {pow2_times_one_plus<128>(n, horner(r, series) * r),
            magnitude_exceeds(x, Exp10::main_path_limit)};
  }
};

// 10^x = 2^(x · log2 10). Relative error 4.5e−9 (1.9e−4).
template <class T>
struct FastExp10 : Exp10Family<T> {
  static constexpr T log2_of_ten = by_precision<T>(0x1.a934f0979a371p+1, 0x1.a934fp+1f);
  static constexpr auto series = by_precision<T>(
      std::array{1.0, 0x1.62e4302eeb44dp-1, 0x1.ebfbdec29c82ap-3, 0x1.c6af6e92be375p-5,
                 0x1.3b2b9fbd8970fp-7, 0x1.5f07b4611e454p-10, 0x1.4308fabc18decp-13},
      pow2f_cubic);

  template <class V>
  static Flagged<V> main_path(V x) {
    // The product is rounded once, with no low part to correct it, so the error in the exponent
    // grows with |x|. The limit needs its class prefix because the base depends on T.
    return {pow2_by_polynomial(x * log2_of_ten, series),
            magnitude_exceeds(x, FastExp10::main_path_limit)};
  }
};

KORVEX_EXPORT(exp10, , Exp10<double>);
KORVEX_EXPORT(exp10, _half, FastExp10<double>);
KORVEX_EXPORT(exp10, _native, FastExp10<double>);
KORVEX_EXPORT(exp10, _rm, FastExp10<double>);
KORVEX_EXPORT(exp10f, , Exp10<float>);
KORVEX_EXPORT(exp10f, _half, FastExp10<float>);
KORVEX_EXPORT(exp10f, _native, FastExp10<float>);
KORVEX_EXPORT(exp10f, _rm, FastExp10<float>);

}  // namespace
}  // namespace korvex
