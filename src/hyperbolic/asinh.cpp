// asinh |x| = ln(1 + y), with y = |x| + (√(x² + 1) − 1). The main paths cover every finite x.
#include "frame/export.h"
#include "hyperbolic/log_stage.h"
#include "hyperbolic/seeded_root.h"
#include "hyperbolic/special_cases.h"

namespace korvex {
namespace {

// a², with an exact high part.
template <class V>
HiLo<V> square(V a) {
  const auto [hi, lo] = split_by_mask<by_precision<V>(27, 13)>(a);
  return {hi * hi, (a + hi) * lo};
}

// √(1 + s) − 1, with the 1 taken from the root's exact part.
template <class V>
HiLo<V> root_minus_one(HiLo<V> s) {
  const auto [sum, error] = fast_two_sum(V(1), s.hi);
  const auto [hi, lo] = split_by_mask<radicand_low_bits<V>>(sum);
  const SeededRoot<V> root = seeded_root<by_precision<V>(5, 3)>(HiLo<V>{hi, lo + (error + s.lo)});
  return {root.parts.hi - 1, root.correction + root.parts.lo};
}

// The same for a small s: h − h²/2 + h³/2, where h = s/2.
template <class V>
HiLo<V> small_root_minus_one(HiLo<V> s) {
  const V h = (s.hi + s.lo) * 0.5;
  const V h2 = h * h;
  return {h, (h * h2 - h2) * 0.5};
}

// √(a² + 1) − 1, as two terms not yet added.
template <class V>
HiLo<V> hypotenuse_minus_one(V a) {
  const HiLo<V> s = square(a);
  const HiLo<V> by_root = root_minus_one(s);
  const HiLo<V> by_series = small_root_minus_one(s);
  const auto small = a <= by_precision<V>(0x1p-9, 0x1p-4f);
  return {select(small, by_series.hi, by_root.hi), select(small, by_series.lo, by_root.lo)};
}

template <class T>
struct AsinhFamily : Unary<T> {
  static constexpr auto special_case = by_precision<T>(asinh_special_case, asinhf_special_case);

  template <class V>
  static Flagged<V> finish(V magnitude, V x) {
    return {xor_sign(magnitude, sign_of(x)), !(abs(x) <= Format<T>::largest)};
  }
};

// Worst error 3.6 ulp; in `_native`, relative error 3e−11.
template <class Stage>
struct Asinh : AsinhFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const V a = abs(x);
    const HiLo<V> v = hypotenuse_minus_one(a);
    return finish(inverse_hyperbolic_log_stage<Stage>(a + (v.hi + v.lo), a), x);
  }
};

// Here y keeps the rounding errors of both sums. Worst error 2.2 ulp; in `_native`, relative
// error 1.5e−4.
template <class Stage>
struct Asinhf : AsinhFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const V a = abs(x);
    const HiLo<V> terms = hypotenuse_minus_one(a);
    const HiLo<V> v = fast_two_sum(terms.hi, terms.lo);
    const auto [y, error] = fast_two_sum(a, v.hi);
    return finish(inverse_hyperbolic_log_stage<Stage>(HiLo<V>{y, error + v.lo}, a), x);
  }
};

KORVEX_EXPORT(asinh, , Asinh<FullLogStage>);
KORVEX_EXPORT(asinh, _native, Asinh<FastLogStage>);
KORVEX_EXPORT(asinhf, , Asinhf<FullLogfStage>);
KORVEX_EXPORT(asinhf, _native, Asinhf<FastLogfStage>);

}  // namespace
}  // namespace korvex
