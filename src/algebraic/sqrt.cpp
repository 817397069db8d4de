// sqrt: √x.
#include "algebraic/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// Correctly rounded.
template <class T>
struct Sqrt : Unary<T> {
  template <class V>
  static V main_path(V x) {
    return sqrt(x);
  }
};

// √x = x · 1/√x, for all but the largest of the positive normal numbers. Relative error 3.7e−4: the
// estimate's, and one rounding.
struct FastSqrtf : Unary<float> {
  static constexpr float main_path_limit = 0x1.ffe002p+127f;
  static constexpr auto special_case = sqrtf_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    return {x * rsqrt_estimate(x), outside(x, Format<V>::smallest_normal, main_path_limit)};
  }
};

KORVEX_EXPORT(sqrt, , Sqrt<double>);
KORVEX_EXPORT(sqrt, _half, Sqrt<double>);
KORVEX_EXPORT(sqrt, _native, Sqrt<double>);
KORVEX_EXPORT(sqrtf, , Sqrt<float>);
KORVEX_EXPORT(sqrtf, _half, FastSqrtf);
KORVEX_EXPORT(sqrtf, _native, FastSqrtf);

}  // namespace
}  // namespace korvex
