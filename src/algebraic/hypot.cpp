// hypot: √s, with s = x² + y². Nothing is scaled, so the main paths cover only the sums that the
// `float` estimate of 1/√s serves.
#include "algebraic/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

template <class T>
struct HypotFamily : Binary<T> {
  static constexpr auto special_case = by_precision<T>(hypot_special_case, hypotf_special_case);
};

template <class V, class T = Element<V>>
MaskOf<V> is_extreme(V s) {
  constexpr T lowest = by_precision<T>(0x1p-67, 0x1.6p-67f);
  constexpr T limit = by_precision<T>(0x1.00001p+66, 0x1.400002p+66f);
  return outside(s, lowest, limit);
}

// hypot(x, 0) must be |x| exactly, which the root of a rounded square need not be.
template <class V>
V exact_on_the_axes(V x, V y, V root) {
  return select((x == 0) | (y == 0), abs(x + y), root);
}

// √s = s·r · (1 + d)^(−1/2), where r is the estimate and d = s·r² − 1.
template <size_t Terms, class V>
V sqrt_by_series(V s) {
  // ((1 + d)^(−1/2) − 1) / d
  constexpr auto series = leading<Terms>(std::array{-1.0 / 2, 3.0 / 8, -5.0 / 16, 35.0 / 128});
  const V r = rsqrt_estimate(s);
  const V d = s * (r * r) - 1;
  return s * r + horner(d, series) * d * r * s;
}

// Worst error 2.1 ulp.
struct Hypot : HypotFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V s = x * x + y * y;
    return {exact_on_the_axes(x, y, sqrt_by_series<4>(s)), is_extreme(s)};
  }
};

// Relative error 1.3e−10.
struct FastHypot : HypotFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V s = x * x + y * y;
    return {sqrt_by_series<2>(s), is_extreme(s)};
  }
};

// One Goldschmidt step on g ≈ √s and h ≈ 1/(2√s), then a correction by g² − s. Worst error 1.4
// ulp.
struct Hypotf : HypotFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V s = x * x + y * y;
    const V r = rsqrt_estimate(s);
    const V g0 = s * r;
    const V h0 = r * 0.5;
    const V e = 0.5 - g0 * h0;
    const V g = g0 * e + g0;
    const V h = h0 * e + h0;
    return {exact_on_the_axes(x, y, g - h * (g * g - s)), is_extreme(s)};
  }
};

// √s = s · 1/√s, for every normal s. Relative error 3.7e−4.
struct FastHypotf : HypotFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V s = x * x + y * y;
    // Zero times its infinite estimate would raise invalid.
    return {s * only_where(!(binade(s) == 0), rsqrt_estimate(s)), is_not_normal(s)};
  }
};

KORVEX_EXPORT(hypot, , Hypot);
KORVEX_EXPORT(hypot, _native, FastHypot);
KORVEX_EXPORT(hypotf, , Hypotf);
KORVEX_EXPORT(hypotf, _native, FastHypotf);

}  // namespace
}  // namespace korvex
