// atan2pi: the angle of the point (x, y) in half-turns, from the arguments (y, x). The main paths
// cover the lanes in which both pass the `exponent_range_flag`.
#include "frame/export.h"
#include "invtrig/arctangent.h"
#include "invtrig/rcp_refined_division.h"
#include "invtrig/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct Atan2piFamily : Binary<T> {
  using Unit = HalfTurns<T>;
  static constexpr auto special_case = by_precision<T>(atan2pi_special_case, atan2pif_special_case);

  // Unlike in atan2, the diagonal counts as below.
  template <class V>
  static OctantReduction<V> reduce(V y, V x) {
    return octant_reduction<Unit>(abs(y), abs(x), abs(y) <= abs(x));
  }
};

// Worst error 4.1 ulp.
struct Atan2pi : Atan2piFamily<double> {
  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = reduce(y, x);
    return place_in_quadrant<Unit>(arctangent_pi(rcp_refined_division(n, d)) + base, y, x);
  }
};

// Worst error 3.3 ulp.
struct Atan2pif : Atan2piFamily<float> {
  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = reduce(y, x);
    return place_in_quadrant<Unit>(arctangent_pi(n / d) + base, y, x);
  }
};

// Relative error 2.5e−9 (2.3e−4).
template <class T>
struct FastAtan2pi : Atan2piFamily<T> {
  template <class V>
  static Flagged<V> main_path(V y, V x) {
    const auto [n, d, base] = FastAtan2pi::reduce(y, x);
    const V t = short_refined_division(n, d);
    return place_in_quadrant<HalfTurns<T>>(fast_arctangent_pi(t) + base, y, x);
  }
};

KORVEX_EXPORT(atan2pi, , Atan2pi);
KORVEX_EXPORT(atan2pi, _native, FastAtan2pi<double>);
KORVEX_EXPORT(atan2pif, , Atan2pif);
KORVEX_EXPORT(atan2pif, _native, FastAtan2pi<float>);

}  // namespace
}  // namespace korvex
