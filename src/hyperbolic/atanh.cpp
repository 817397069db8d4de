// atanh |x| = ½·ln(1 + y), with y = 2|x| / (1 − |x|). The main paths cover |x| < 1.
#include "frame/export.h"
#include "hyperbolic/log_stage.h"
#include "hyperbolic/special_cases.h"

namespace korvex {
namespace {

// e / (1 − e) for a small e, up to e⁵ (e²).
template <class V>
V geometric_series(V e) {
  const V e2 = e * e;
  if constexpr (std::same_as<Element<V>, double>) {
    return e + (e + e * e2) * (e + e2);
  } else {
    return e + e2;
  }
}

// 2a / (1 − a) without a division, as two terms not yet added. For a seed c near 1 / (1 − a), and
// e = 1 − c·(1 − a), it is 2a·c / (1 − e). Products of the seed and a high part are exact.
template <class V>
HiLo<V> quotient(V a) {
  constexpr int seed_bits = 12;
  const V difference = 1 - a;
  const HiLo<V> d = split_by_mask<seed_bits>(difference);
  const V d_lo = d.lo + ((1 - difference) - a);
  const V c = clear_low_bits<Format<V>::fraction_bits + 1 - seed_bits>(reciprocal_estimate(d.hi));
  const V growth = geometric_series((1 - c * d.hi) - c * d_lo);

  const HiLo<V> n = split_by_mask<seed_bits>(a + a);
  const HiLo<V> q = {c * n.hi, c * n.lo};
  return {q.hi, growth * q.hi + (growth * q.lo + q.lo)};
}

template <class T>
struct AtanhFamily : Unary<T> {
  // Below this, the low parts in the quotient could be subnormal.
  static constexpr T tiny = by_precision<T>(0x1p-970, 0x1p-103f);
  static constexpr auto special_case = by_precision<T>(atanh_special_case, atanhf_special_case);

  // For a tiny x the result is x, and its square raises underflow.
  template <class V>
  static Flagged<V> finish(V logarithm, V x) {
    const V sign = sign_of(x);
    return {select(abs(x) < tiny, or_sign(x * x + x, sign), logarithm * or_sign(V(0.5), sign)),
            !(abs(x) < 1)};
  }
};

// Worst error 3.6 ulp; in `_native`, relative error 3e−11.
template <class Stage>
struct Atanh : AtanhFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const HiLo<V> y = quotient(abs(x));
    return finish(inverse_hyperbolic_log_stage<Stage>(y.hi + y.lo), x);
  }
};

// Here y keeps its rounding error. Worst error 2.1 ulp; in `_native`, relative error 1.5e−4.
template <class Stage>
struct Atanhf : AtanhFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const HiLo<V> y = quotient(abs(x));
    return finish(inverse_hyperbolic_log_stage<Stage>(fast_two_sum(y.hi, y.lo)), x);
  }
};

KORVEX_EXPORT(atanh, , Atanh<FullLogStage>);
KORVEX_EXPORT(atanh, _native, Atanh<FastLogStage>);
KORVEX_EXPORT(atanhf, , Atanhf<FullLogfStage>);
KORVEX_EXPORT(atanhf, _native, Atanhf<FastLogfStage>);

}  // namespace
}  // namespace korvex
