// asin and asinpi, from the two angles of arcsine.h: asin |x| = π/2 − acos |x| for |x| ≥ 1/2. The
// sign of x is put on last.
#include "frame/export.h"
#include "invtrig/arcsine.h"
#include "invtrig/special_cases.h"

namespace korvex {
namespace {

template <class Kernel, class V>
V arcsine(V x) {
  const auto [small, v, s] = arcsine_reduction<Kernel>(x);
  const V base = only_where(!small, V(Kernel::quarter_turn));
  return xor_sign(base - Kernel::angle(v, s), sign_of(x));
}

// Covers [−1, 1] and the NaNs. Worst error 3.1 ulp (3.5 ulp); with the fast kernels 1.1e−9
// relative (536 ulp).
template <class Kernel, class T = Kernel::Angle>
struct Asin : Unary<T> {
  static constexpr auto special_case = by_precision<T>(asin_special_case, asinf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    return {arcsine<Kernel>(x), abs(x) > 1};
  }
};

// Covers (−1, 1) and the NaNs, but in `double` no argument whose result is 2^−970 or less.
template <class T>
struct AsinpiFamily : Unary<T> {
  static constexpr double tiny_limit = std::numbers::pi * 0x1p-970;
  static constexpr auto special_case = by_precision<T>(asinpi_special_case, asinpif_special_case);

  template <class V>
  static MaskOf<V> uncovered(V x) {
    if constexpr (std::same_as<T, double>) {
      return (abs(x) >= 1) | (abs(x) <= tiny_limit);
    } else {
      return abs(x) >= 1;
    }
  }
};

// The leading term can cancel most of the base, so it is subtracted before the rest of the series.
// Worst error 3.0 ulp (3.3 ulp).
template <class T>
struct Asinpi : AsinpiFamily<T> {
  using Kernel = ArcsinePi<T>;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [small, v, s] = arcsine_reduction<Kernel>(x);
    const V base = only_where(!small, V(Kernel::quarter_turn));
    const V angle = (base - v * Kernel::radian) - arcsine_tail(s, Kernel::series) * v;
    return {xor_sign(angle, sign_of(x)), Asinpi::uncovered(x)};
  }
};

// Relative error 1.1e−9 (681 ulp).
template <class Kernel>
struct FastAsinpi : AsinpiFamily<typename Kernel::Angle> {
  template <class V>
  static Flagged<V> main_path(V x) {
    return {arcsine<Kernel>(x), FastAsinpi::uncovered(x)};
  }
};

KORVEX_EXPORT(asin, , Asin<Arcsine<double>>);
KORVEX_EXPORT(asin, _native, Asin<FastArcsine>);
KORVEX_EXPORT(asinf, , Asin<Arcsine<float>>);
KORVEX_EXPORT(asinf, _native, Asin<FastArcsinef>);
KORVEX_EXPORT(asinpi, , Asinpi<double>);
KORVEX_EXPORT(asinpi, _native, FastAsinpi<FastArcsinePi>);
KORVEX_EXPORT(asinpif, , Asinpi<float>);
KORVEX_EXPORT(asinpif, _native, FastAsinpi<FastArcsinePif>);

}  // namespace
}  // namespace korvex
