// frexp, ldexp, ilogb and logb: integer work on the exponent field of a normal number.
#include "elementwise/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// x = mantissa · 2^exponent, with 0.5 ≤ |mantissa| < 1.
template <class T>
struct Frexp : Family<T(T, int32_t*)> {
  static constexpr auto special_case = by_precision<T>(frexp_special_case, frexpf_special_case);

  template <class V>
  static Flagged<std::pair<V, Ints<V>>> main_path(V x) {
    return {{with_binade(x, 0.5), biased_exponent(x) - (Format<T>::bias - 1)}, is_not_normal(x)};
  }
};

// x · 2^n, where that is normal too.
template <class T>
struct Ldexp : Family<T(T, int32_t)> {
  static constexpr double pad_lane = 1;
  static constexpr auto special_case = by_precision<T>(ldexp_special_case, ldexpf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, Ints<V> n) {
    // A sum that wraps around is hugely negative, and so is flagged like any other out of range.
    const Ints<V> exponent = biased_exponent(x) + n;
    const auto leaves_range = (exponent < 1) | (exponent > Format<T>::infinite_exponent - 1);
    return {with_binade(x, from_biased_exponent<V>(exponent)),
            LaneMask(leaves_range) | is_not_normal(x)};
  }
};

// ⌊log2 |x|⌋ as an integer.
template <class T>
struct Ilogb : Family<int32_t(T)> {
  static constexpr auto special_case = by_precision<T>(ilogb_special_case, ilogbf_special_case);

  template <class V>
  static Flagged<Ints<V>> main_path(V x) {
    return {biased_exponent(x) - Format<T>::bias, is_not_normal(x)};
  }
};

// The same as a floating value.
template <class T>
struct Logb : Unary<T> {
  static constexpr auto special_case = by_precision<T>(logb_special_case, logbf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    return {convert<T>(biased_exponent(x) - Format<T>::bias), is_not_normal(x)};
  }
};

KORVEX_EXPORT(frexp, , Frexp<double>);
KORVEX_EXPORT(frexpf, , Frexp<float>);
KORVEX_EXPORT(ldexp, , Ldexp<double>);
KORVEX_EXPORT(ldexpf, , Ldexp<float>);
KORVEX_EXPORT(ilogb, , Ilogb<double>);
KORVEX_EXPORT(ilogbf, , Ilogb<float>);
KORVEX_EXPORT(logb, , Logb<double>);
KORVEX_EXPORT(logbf, , Logb<float>);

}  // namespace
}  // namespace korvex
