// log1p: the logarithm of 1 + x, which is first formed exactly in two parts. The sign of x is put
// on the result last, for the sake of −0.
#include "frame/export.h"
#include "log/balanced_log_kernel.h"
#include "log/exact_one_plus.h"
#include "log/log_two_thirds_split.h"
#include "log/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct Log1pFamily : Unary<T> {
  // Above this the power of two that scales the low part would be subnormal.
  static constexpr T main_path_limit = by_precision<T>(0x1.ffffffffffp+1012, 0x1p118f);
  static constexpr auto special_case = by_precision<T>(log1p_special_case, log1pf_special_case);

  template <class V>
  static Flagged<V> finish(V result, V x) {
    return {or_sign(result, sign_of(x)), (x <= -1) | !(x <= main_path_limit)};
  }
};

// ln(1 + x) = coarse + r + r²·P(r), as in log. Worst error 0.75 ulp.
struct Log1p : Log1pFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [coarse, r] = recip_reduction<recip_log_table>(truncated_exact_one_plus(x));
    const auto [sum, error] = fast_two_sum(coarse.hi, r.hi);
    const V p = estrin(r.hi, log_series) * (r.hi * r.hi);
    return finish(sum + (error + (p + (coarse.lo + r.lo))), x);
  }
};

// The same, with the small terms added in another order. Worst error 0.68 ulp.
struct Log1pf : Log1pFamily<float> {
  static constexpr std::array series = {-0x1.00006cp-1f, 0x1.555672p-2f};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [coarse, r] = recip_reduction<recip_logf_table>(truncated_exact_one_plus(x));
    const auto [sum, error] = fast_two_sum(coarse.hi, r.hi);
    const V p = horner(r.hi, series) * (r.hi * r.hi);
    return finish(((coarse.lo + error) + (p + r.lo)) + sum, x);
  }
};

// Relative error 1.4e−9.
struct FastLog1p : Log1pFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x) {
    return finish(fast_log(balanced_log_kernel(exact_one_plus(x))), x);
  }
};

// Worst error 1,570 ulp. Having no table, it reaches further than the others.
struct FastLog1pf : Log1pFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const HiLo<V> sum = exact_one_plus(x);
    const V result = split_logf(log_two_thirds_split(sum), fast_logf_series);
    return {or_sign(result, sign_of(x)), outside(sum.hi, Format<V>::smallest_normal, 0x1p127f)};
  }
};

KORVEX_EXPORT(log1p, , Log1p);
KORVEX_EXPORT(log1p, _native, FastLog1p);
KORVEX_EXPORT(log1pf, , Log1pf);
KORVEX_EXPORT(log1pf, _native, FastLog1pf);

}  // namespace
}  // namespace korvex
