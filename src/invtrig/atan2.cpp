// atan2: the angle of the point (x, y), from the arguments (y, x). The main paths cover the lanes
// in which both pass the `exponent_range_flag`.
#include "frame/export.h"
#include "invtrig/arctangent.h"
#include "invtrig/rcp_refined_division.h"
#include "invtrig/special_cases.h"

namespace korvex {
namespace {

// Points on an axis are common, and need no routine. At the origin the sign of x tells the side.
template <class V>
Flagged<V> atan2_zero_fixup(V y, V x) {
  using Unit = Radians<Element<V>>;
  const V along_x = only_where(copy_sign(1, x) < 0, V(Unit::half_turn));
  const V angle = select(y == 0, along_x, Unit::quarter_turn);
  return {or_sign(angle, sign_of(y)), ((y != 0) & (x != 0)) | is_nan(y) | is_nan(x)};
}

template <class T>
struct Atan2Family : Binary<T> {
  using Unit = Radians<T>;
  static constexpr auto special_case = by_precision<T>(atan2_special_case, atan2f_special_case);

  template <class V>
  static OctantReduction<V> reduce(V y, V x) {
    return octant_reduction<Unit>(abs(y), abs(x), abs(y) < abs(x));
  }

  template <class V>
  static Flagged<V> fix_up(V y, V x) {
    return atan2_zero_fixup(y, x);
  }
};

// The long series runs as four chains side by side. Worst error 3.6 ulp, near the diagonals.
struct Atan2 : Atan2Family<double> {
  // (atan t − t) / t³, in t²
  static constexpr std::array series = {
      -0x1.55555555553c5p-2,  0x1.999999997ee34p-3,  -0x1.2492491ee55c7p-3, 0x1.c71c707f7d5b5p-4,
      -0x1.745d009bada94p-4,  0x1.3b12a49295651p-4,  -0x1.11084009435ep-4,  0x1.e1749bd612dcfp-5,
      -0x1.ad261eaa09954p-5,  0x1.7ec0fbc50683bp-5,  -0x1.4efa2e563c1bcp-5, 0x1.169980cb6ad4fp-5,
      -0x1.a5e83b081f69cp-6,  0x1.14f4c661116a5p-6,  -0x1.2b2ec618e4badp-7, 0x1.f5a1dae82afb3p-9,
      -0x1.2e67c93954c23p-10, 0x1.ced0a36665209p-13, -0x1.4fdb537abc7a3p-16};

  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = reduce(y, x);
    const V t = n / d;
    const V t2 = t * t;
    const V t4 = t2 * t2;
    const V t8 = t4 * t4;
    const V p = (horner<2, 4>(t8, series) * t2 + horner<1, 4>(t8, series)) * t4 +
                (horner<0, 4>(t8, series) * t2 + horner<3, 4>(t8, series) * t8);
    return place_in_quadrant<Unit>((p * t + t) + base, y, x);
  }
};

// The quotient is that of `short_refined_division`, but e² − e is rounded otherwise.
// Relative error 2.5e−9.
struct FastAtan2 : Atan2Family<double> {
  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = reduce(y, x);
    const V r = reciprocal_seed(d);
    const V e = d * r - 1;
    return place_in_quadrant<Unit>(fast_arctangent(n * (r + (e * e - e) * r)) + base, y, x);
  }
};

// Worst error 3.8 ulp.
struct Atan2f : Atan2Family<float> {
  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = reduce(y, x);
    const V t = n / d;
    return place_in_quadrant<Unit>(even_odd(t * t, arctangentf_series) * t + base, y, x);
  }
};

// Relative error 2.3e−4.
struct FastAtan2f : Atan2Family<float> {
  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = reduce(y, x);
    return place_in_quadrant<Unit>(fast_arctangent(short_refined_division(n, d)) + base, y, x);
  }
};

KORVEX_EXPORT(atan2, , Atan2);
KORVEX_EXPORT(atan2, _native, FastAtan2);
KORVEX_EXPORT(atan2f, , Atan2f);
KORVEX_EXPORT(atan2f, _native, FastAtan2f);

}  // namespace
}  // namespace korvex
