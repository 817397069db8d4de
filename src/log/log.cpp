// log: ln x. The main paths cover the positive normal numbers.
#include "frame/export.h"
#include "log/balanced_log_kernel.h"
#include "log/log_two_thirds_split.h"
#include "log/special_cases.h"

namespace korvex {
namespace {

// ln x = coarse + r + r²·P(r), with the first sum made exactly. Worst error 0.75 ulp.
struct Log : Unary<double> {
  static constexpr auto special_case = log_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [coarse, r] = recip_reduction<recip_log_table>(x);
    const auto [sum, error] = fast_two_sum(coarse.hi, r);
    const V p = estrin(r, log_series) * (r * r);
    return {sum + ((coarse.lo + error) + p), not_positive_normal(x)};
  }
};

// Relative error 1.4e−9.
struct FastLog : Unary<double> {
  static constexpr auto special_case = log_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    return {fast_log(x), not_positive_normal(x)};
  }
};

struct LogfFamily : Unary<float> {
  static constexpr auto special_case = logf_special_case;

  template <class V>
  static MaskOf<V> uncovered(V x) {
    return outside(x, Format<V>::smallest_normal, Format<V>::infinity);
  }
};

// ln x = k·ln 2 + ln(1 + f). Worst error 1.0 ulp.
struct Logf : LogfFamily {
  static constexpr std::array series = {-0.5f,           0x1.555506p-2f,  -0x1.fffefp-3f,
                                        0x1.99d028p-3f,  -0x1.559dccp-3f, 0x1.1ed718p-3f,
                                        -0x1.f3113cp-4f, 0x1.1e66bap-3f,  -0x1.08059p-3f};

  template <class V>
  static Flagged<V> main_path(V x) {
    return {accurate_split_logf(log_two_thirds_split(x), series), uncovered(x)};
  }
};

// The same with shorter polynomials. Worst error 4.0 ulp in `_half`, and 1,570 in `_native`.
template <const auto& Series>
struct FastLogf : LogfFamily {
  template <class V>
  static Flagged<V> main_path(V x) {
    return {split_logf(log_two_thirds_split(x), Series), uncovered(x)};
  }
};

KORVEX_EXPORT(log, , Log);
KORVEX_EXPORT(log, _half, FastLog);
KORVEX_EXPORT(log, _native, FastLog);
KORVEX_EXPORT(log, _rm, FastLog);
KORVEX_EXPORT(logf, , Logf);
KORVEX_EXPORT(logf, _half, FastLogf<half_logf_series>);
KORVEX_EXPORT(logf, _native, FastLogf<fast_logf_series>);
KORVEX_EXPORT(logf, _rm, Logf);

}  // namespace
}  // namespace korvex
