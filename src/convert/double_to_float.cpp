// cvtfp64tofp32: `double` to `float`, correctly rounded in each mode, overflow and subnormal
// results included. A NaN keeps its sign and the top of its payload.
#include "convert/export_modes.h"
#include "convert/one_ulp_step.h"

namespace korvex {
namespace {

// Widening the processor's result again is exact, and shows which way it rounded.
template <Rounding Direction, class V>
Like<float, V> widen_compare_rounding(V x) {
  const Like<float, V> y = convert<float>(x);
  return one_ulp_step<Direction>(y, is_negative(y), abs(convert<double>(y)), abs(x));
}

template <Rounding Direction>
struct DoubleToFloat : Family<float(double)> {
  template <class V>
  static Like<float, V> main_path(V x) {
    if constexpr (Direction == Rounding::nearest_even) {
      return convert<float>(x);
    } else {
      return widen_compare_rounding<Direction>(x);
    }
  }
};

KORVEX_EXPORT_MODES(cvtfp64tofp32, , DoubleToFloat);

}  // namespace
}  // namespace korvex
