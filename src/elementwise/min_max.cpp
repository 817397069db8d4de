// fdim, fmax, fmin, maxmag and minmag. The main paths are right for all but a NaN operand.
#include "elementwise/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

template <class V>
MaskOf<V> either_infinite_or_nan(V x, V y) {
  return is_infinite_or_nan(x) | is_infinite_or_nan(y);
}

// x − y where x > y, and +0 elsewhere.
template <class T>
struct Fdim : Binary<T> {
  static constexpr auto special_case = by_precision<T>(fdim_special_case, fdimf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    return {only_where(x > y, x - y), either_infinite_or_nan(x, y)};
  }
};

// Of two equal operands, zeros of either sign included, the result is y.
template <class T>
struct Fmax : Binary<T> {
  static constexpr auto special_case = by_precision<T>(fmax_special_case, fmaxf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    return {max(x, y), either_infinite_or_nan(x, y)};
  }
};

// Likewise.
template <class T>
struct Fmin : Binary<T> {
  static constexpr auto special_case = by_precision<T>(fmin_special_case, fminf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    return {min(x, y), either_infinite_or_nan(x, y)};
  }
};

// The operand of larger magnitude; of equal magnitudes the larger value, and of two zeros x.
template <class T>
struct Maxmag : Binary<T> {
  static constexpr auto special_case = by_precision<T>(maxmag_special_case, maxmagf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V larger = select(abs(x) > abs(y), x, y);
    return {select(abs(x) == abs(y), max(y, x), larger), either_infinite_or_nan(x, y)};
  }
};

// The operand of smaller magnitude; of equal magnitudes the smaller value, and of two zeros x.
template <class T>
struct Minmag : Binary<T> {
  static constexpr auto special_case = by_precision<T>(minmag_special_case, minmagf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const V smaller = select(abs(x) < abs(y), x, y);
    return {select(abs(x) == abs(y), min(y, x), smaller), either_infinite_or_nan(x, y)};
  }
};

KORVEX_EXPORT(fdim, , Fdim<double>);
KORVEX_EXPORT(fdimf, , Fdim<float>);
KORVEX_EXPORT(fmax, , Fmax<double>);
KORVEX_EXPORT(fmaxf, , Fmax<float>);
KORVEX_EXPORT(fmin, , Fmin<double>);
KORVEX_EXPORT(fminf, , Fmin<float>);
KORVEX_EXPORT(maxmag, , Maxmag<double>);
KORVEX_EXPORT(maxmagf, , Maxmag<float>);
KORVEX_EXPORT(minmag, , Minmag<double>);
KORVEX_EXPORT(minmagf, , Minmag<float>);

}  // namespace
}  // namespace korvex
