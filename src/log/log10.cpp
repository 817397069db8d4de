// log10. The main paths cover the positive normal numbers.
#include "frame/export.h"
#include "log/balanced_log_kernel.h"
#include "log/log_two_thirds_split.h"
#include "log/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct Log10Family : Unary<T> {
  static constexpr T log10_of_two = by_precision<T>(0x1.34413509f79ffp-2, 0x1.344136p-2f);
  static constexpr auto special_case = by_precision<T>(log10_special_case, log10f_special_case);
};

// log10 x = coarse + r + r·P(r), with the first sum made exactly. Worst error 0.57 ulp.
struct Log10 : Log10Family<double> {
  // log10(1 + r/scale) / r − 1
  static constexpr std::array series = {0x1.a7a6cbf2e410cp-10, -0x1.27af2dc77b115p+0,
                                        0x1.c6a02dc954978p+0,  -0x1.8930964d2fa9bp+1,
                                        0x1.6aba863a166dbp+2,  -0x1.5c91a15f7eb9fp+3};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [coarse, r] = recip_reduction<scaled_recip_log10_table>(x);
    const auto [sum, error] = fast_two_sum(coarse.hi, r);
    return {((coarse.lo + error) + horner_in_pairs(r, series) * r) + sum, not_positive_normal(x)};
  }
};

// The same, with the small terms added in another order. Worst error 0.78 ulp.
struct Log10f : Log10Family<float> {
  static constexpr std::array series = {0x1.a7a6ccp-10f, -0x1.27afc8p+0f, 0x1.c6a206p+0f};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [coarse, r] = recip_reduction<scaled_recip_log10f_table>(x);
    const auto [sum, error] = fast_two_sum(coarse.hi, r);
    return {((horner(r, series) * r + coarse.lo) + error) + sum, not_positive_normal(x)};
  }
};

// log10 x = k·log10 2 + table_log + r·log10 e + r²·P(r). Relative error 1.4e−9.
struct FastLog10 : Log10Family<double> {
  static constexpr std::array series = {-0x1.bcb7b1526de36p-3, 0x1.287a7636f341ep-3};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [k, table_log, r] = balanced_log_kernel(x, balanced_log10_table);
    const V p = horner(r, series) * (r * r) + r * std::numbers::log10e;
    return {(p + table_log) + k * log10_of_two, not_positive_normal(x)};
  }
};

// log10 x = k·log10 2 + f·P(f). Worst error 1,000 ulp.
struct FastLog10f : Log10Family<float> {
  static constexpr std::array series = {0x1.bcb95cp-2f, -0x1.bc1244p-3f, 0x1.26fb7cp-3f,
                                        -0x1.e9dae2p-4f, 0x1.9b824ep-4f};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [k, f] = log_two_thirds_split(x);
    return {horner(f, series) * f + k * log10_of_two, not_positive_normal(x)};
  }
};

KORVEX_EXPORT(log10, , Log10);
KORVEX_EXPORT(log10, _half, FastLog10);
KORVEX_EXPORT(log10, _native, FastLog10);
KORVEX_EXPORT(log10f, , Log10f);
KORVEX_EXPORT(log10f, _half, FastLog10f);
KORVEX_EXPORT(log10f, _native, FastLog10f);

}  // namespace
}  // namespace korvex
