// acos and acospi, from the two angles of arcsine.h: acos x = π/2 − asin x for |x| < 1/2, and
// π − acos |x| for x ≤ −1/2.
#include "frame/export.h"
#include "invtrig/arcsine.h"
#include "invtrig/special_cases.h"

namespace korvex {
namespace {

template <class Kernel, class V>
V arccosine(V x) {
  const auto [small, v, s] = arcsine_reduction<Kernel>(x);
  const V base = select(small, Kernel::quarter_turn, only_where(x < 0, V(Kernel::half_turn)));
  return base + xor_sign(Kernel::angle(v, s), sign_of(x));
}

// Covers [−1, 1]. Worst error 2.2 ulp (2.6 ulp); with the fast kernels 5.5e−10 relative (533 ulp).
template <class Kernel, class T = Kernel::Angle>
struct Acos : Unary<T> {
  static constexpr auto special_case = by_precision<T>(acos_special_case, acosf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    return {arccosine<Kernel>(x), !(abs(x) <= 1)};
  }
};

// Covers (−1, 1) and the NaNs. Worst error 2.4 ulp (2.5 ulp); with the fast kernels 5.5e−10
// relative (532 ulp).
template <class Kernel, class T = Kernel::Angle>
struct Acospi : Unary<T> {
  static constexpr auto special_case = by_precision<T>(acospi_special_case, acospif_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    return {arccosine<Kernel>(x), abs(x) >= 1};
  }
};

KORVEX_EXPORT(acos, , Acos<Arcsine<double>>);
KORVEX_EXPORT(acos, _native, Acos<FastArcsine>);
KORVEX_EXPORT(acosf, , Acos<Arcsine<float>>);
KORVEX_EXPORT(acosf, _native, Acos<FastArcsinef>);
KORVEX_EXPORT(acospi, , Acospi<ArcsinePi<double>>);
KORVEX_EXPORT(acospi, _native, Acospi<FastArcsinePi>);
KORVEX_EXPORT(acospif, , Acospi<ArcsinePi<float>>);
KORVEX_EXPORT(acospif, _native, Acospi<FastArcsinePif>);

}  // namespace
}  // namespace korvex
