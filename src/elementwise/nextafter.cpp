// nextafter.
#include "elementwise/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// Neighbouring numbers of one sign have neighbouring bit patterns, so the step is ±1 on the
// pattern.
template <class T>
struct Nextafter : Binary<T> {
  static constexpr T main_path_limit = by_precision<T>(0x1p1022, Format<T>::infinity);
  static constexpr auto special_case =
      by_precision<T>(nextafter_special_case, nextafterf_special_case);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const auto from = as_signed(to_bits(x));
    const auto to = as_signed(to_bits(y));
    // Among patterns of one sign the larger integer has the larger magnitude, negative numbers
    // included, so from > to means a step down in magnitude: −2 to −1 subtracts one, −1 to −2 adds
    // one.
    const auto toward_zero = ((from ^ to) < 0) | (from > to);
    const Bits<V> step = only_where(from != to, select(toward_zero, Bits<V>(-1), 1));
    const V next = from_bits(to_bits(x) + step);

    // The result is tested along with the operands: from the smallest normal number toward −1,
    // only next is subnormal.
    const V lowest = min(min(binade(x), binade(y)), binade(next));
    const V highest = max(max(binade(x), binade(y)), binade(next));
    return {next, (lowest == 0) | (highest >= main_path_limit)};
  }
};

KORVEX_EXPORT(nextafter, , Nextafter<double>);
KORVEX_EXPORT(nextafterf, , Nextafter<float>);

}  // namespace
}  // namespace korvex
