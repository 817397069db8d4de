// log2. The main paths cover the positive normal numbers, and are exact at every power of two.
#include "frame/export.h"
#include "log/balanced_log_kernel.h"
#include "log/log_two_thirds_split.h"
#include "log/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct Log2Family : Unary<T> {
  static constexpr auto special_case = by_precision<T>(log2_special_case, log2f_special_case);
};

// log2 x = coarse + r + r·P(r), with the first sum made exactly. Worst error 0.57 ulp (0.75 ulp).
template <class T>
struct Log2 : Log2Family<T> {
  static constexpr auto& table =
      *by_precision<T>(&scaled_recip_log2_table, &scaled_recip_log2f_table);
  // log2(1 + r/scale) / r − 1
  static constexpr auto series =
      by_precision<T>(std::array{0x1.d4c6d2bc5aea6p-11, -0x1.6386b9b9b5d42p-2, 0x1.48dead300e7bfp-3,
                                 -0x1.563d0fce1881p-4, 0x1.7be52039fb7cep-5, -0x1.b743ca0b38eebp-6},
                      std::array{0x1.d9afcp-9f, -0x1.657718p-2f, 0x1.4b90d4p-3f});

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [coarse, r] = recip_reduction<table>(x);
    const auto [sum, error] = fast_two_sum(coarse.hi, r);
    const V p = std::same_as<T, double> ? horner_in_pairs(r, series) : horner(r, series);
    return {((coarse.lo + error) + p * r) + sum, not_positive_normal(x)};
  }
};

// log2 x = k + table_log + r·log2 e + r²·P(r). Relative error 1.4e−9.
struct FastLog2 : Log2Family<double> {
  static constexpr std::array series = {-0x1.71547652b7cf8p-1, 0x1.ec709dc39e926p-2};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [k, table_log, r] = balanced_log_kernel(x, balanced_log2_table);
    const V p = horner(r, series) * (r * r) + r * std::numbers::log2e;
    return {(p + table_log) + k, not_positive_normal(x)};
  }
};

// log2 x = k + f·P(f). Worst error 900 ulp.
struct FastLog2f : Log2Family<float> {
  static constexpr std::array series = {0x1.7155dap+0f, -0x1.70cb14p-1f, 0x1.e9f482p-2f,
                                        -0x1.96d0d8p-2f, 0x1.55c036p-2f};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [k, f] = log_two_thirds_split(x);
    return {horner(f, series) * f + k, not_positive_normal(x)};
  }
};

KORVEX_EXPORT(log2, , Log2<double>);
KORVEX_EXPORT(log2, _half, FastLog2);
KORVEX_EXPORT(log2, _native, FastLog2);
KORVEX_EXPORT(log2, _rm, FastLog2);
KORVEX_EXPORT(log2f, , Log2<float>);
KORVEX_EXPORT(log2f, _half, FastLog2f);
KORVEX_EXPORT(log2f, _native, FastLog2f);
KORVEX_EXPORT(log2f, _rm, Log2<float>);

}  // namespace
}  // namespace korvex
