// ceil, floor, trunc, rint, nearbyint and round.
#include "frame/export.h"

namespace korvex {
namespace {

// One rounding instruction.
template <class T, Rounding Direction>
struct RoundToIntegral : Unary<T> {
  template <class V>
  static V main_path(V x) {
    return round_to_integral<Direction>(x);
  }
};

// To nearest with ties away from zero: to nearest even, then one more where that took a tie down.
// Adding a half and truncating would be wrong just below 0.5, where the sum rounds up.
template <class T>
struct Round : Unary<T> {
  template <class V>
  static V main_path(V x) {
    const V nearest = round_to_integral<Rounding::nearest_even>(abs(x));
    const auto tie_went_down = abs(x) - nearest == 0.5;
    return or_sign(nearest + only_where(tie_went_down, V(1)), sign_of(x));
  }
};

KORVEX_EXPORT(ceil, , RoundToIntegral<double, Rounding::up>);
KORVEX_EXPORT(ceilf, , RoundToIntegral<float, Rounding::up>);
KORVEX_EXPORT(floor, , RoundToIntegral<double, Rounding::down>);
KORVEX_EXPORT(floorf, , RoundToIntegral<float, Rounding::down>);
KORVEX_EXPORT(trunc, , RoundToIntegral<double, Rounding::toward_zero>);
KORVEX_EXPORT(truncf, , RoundToIntegral<float, Rounding::toward_zero>);
KORVEX_EXPORT(rint, , RoundToIntegral<double, Rounding::current>);
KORVEX_EXPORT(rintf, , RoundToIntegral<float, Rounding::current>);
KORVEX_EXPORT(nearbyint, , RoundToIntegral<double, Rounding::current_quietly>);
KORVEX_EXPORT(nearbyintf, , RoundToIntegral<float, Rounding::current_quietly>);
KORVEX_EXPORT(round, , Round<double>);
KORVEX_EXPORT(roundf, , Round<float>);

}  // namespace
}  // namespace korvex
