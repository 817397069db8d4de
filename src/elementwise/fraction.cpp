// modf and fract: the fractional part, and the integral part through a pointer.
#include "elementwise/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// x − trunc(x). Both parts have the sign of x.
template <class T>
struct Modf : Family<T(T, T*)> {
  static constexpr auto special_case = by_precision<T>(modf_special_case, modff_special_case);

  template <class V>
  static Flagged<std::pair<V, V>> main_path(V x) {
    const V integral = round_to_integral<Rounding::toward_zero>(x);
    return {{or_sign(x - integral, sign_of(x)), integral}, is_infinite_or_nan(x)};
  }
};

// x − floor(x), kept below 1: for a tiny negative x the difference rounds up to it.
template <class T>
struct Fract : Family<T(T, T*)> {
  static constexpr T just_below_one = by_precision<T>(0x1.fffffffffffffp-1, 0x1.fffffep-1f);
  static constexpr auto special_case = by_precision<T>(fract_special_case, fractf_special_case);

  template <class V>
  static Flagged<std::pair<V, V>> main_path(V x) {
    const V floor = round_to_integral<Rounding::down>(x);
    return {{min(x - floor, just_below_one), floor}, (x == 0) | is_infinite_or_nan(x)};
  }
};

KORVEX_EXPORT(modf, , Modf<double>);
KORVEX_EXPORT(modff, , Modf<float>);
KORVEX_EXPORT(fract, , Fract<double>);
KORVEX_EXPORT(fractf, , Fract<float>);

}  // namespace
}  // namespace korvex
