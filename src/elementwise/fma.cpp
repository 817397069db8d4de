// fma.
#include "elementwise/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// x·y + z, rounded once. AVX has no such instruction, so the routine computes every lane. The twice
// rounded value here only contributes its flags.
template <class T>
struct Fma : Family<T(T, T, T)> {
  static constexpr auto special_case = by_precision<T>(fma_special_case, fmaf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y, V z) {
    return {x * y + z, every_lane};
  }
};

KORVEX_EXPORT(fma, , Fma<double>);
KORVEX_EXPORT(fmaf, , Fma<float>);
KORVEX_EXPORT(fma, _rm, Fma<double>);
KORVEX_EXPORT(fmaf, _rm, Fma<float>);

}  // namespace
}  // namespace korvex
