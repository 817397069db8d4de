// atanpi: the angle of the point (1, x), in half-turns. The main paths cover the arguments that
// pass the `exponent_range_flag`.
#include "frame/export.h"
#include "invtrig/arctangent.h"
#include "invtrig/rcp_refined_division.h"
#include "invtrig/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct AtanpiFamily : Unary<T> {
  static constexpr auto special_case = by_precision<T>(atanpi_special_case, atanpif_special_case);

  template <class V>
  static OctantReduction<V> reduce(V x) {
    return octant_reduction<HalfTurns<T>>(abs(x), V(1), abs(x) <= 1);
  }

  template <class V>
  static Flagged<V> finish(V angle, V x) {
    return {or_sign(angle, sign_of(x)), exponent_range_flag(x)};
  }
};

// Worst error 3.4 ulp.
struct Atanpi : AtanpiFamily<double> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [n, d, base] = reduce(x);
    return finish(arctangent_pi(rcp_refined_division(n, d)) + base, x);
  }
};

// Worst error 3.7 ulp.
struct Atanpif : AtanpiFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [n, d, base] = reduce(x);
    return finish(arctangent_pi(short_refined_division(n, d)) + base, x);
  }
};

// Relative error 2.5e−9 (2.3e−4).
template <class T>
struct FastAtanpi : AtanpiFamily<T> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [n, d, base] = FastAtanpi::reduce(x);
    return FastAtanpi::finish(fast_arctangent_pi(short_refined_division(n, d)) + base, x);
  }
};

KORVEX_EXPORT(atanpi, , Atanpi);
KORVEX_EXPORT(atanpi, _native, FastAtanpi<double>);
KORVEX_EXPORT(atanpif, , Atanpif);
KORVEX_EXPORT(atanpif, _native, FastAtanpi<float>);

}  // namespace
}  // namespace korvex
