// tgamma, lgamma and lgammar. They have no formula on lanes: the routines compute every one.
#include "frame/export.h"
#include "special/special_cases.h"

namespace korvex {
namespace {

template <class T, auto Routine>
struct LaneByLane : Unary<T> {
  static constexpr auto special_case = Routine;

  template <class V>
  static Flagged<V> main_path(V x) {
    return {x, every_lane};
  }
};

// ln |Γ(x)|, and the sign of Γ(x) as +1 or −1.
template <class T>
struct Lgammar : Family<T(T, int32_t*)> {
  static constexpr auto special_case = by_precision<T>(lgammar_special_case, lgammarf_special_case);

  template <class V>
  static Flagged<std::pair<V, Ints<V>>> main_path(V x) {
    return {{x, Ints<V>(0)}, every_lane};
  }
};

KORVEX_EXPORT(tgamma, , LaneByLane<double, tgamma_special_case>);
KORVEX_EXPORT(tgammaf, , LaneByLane<float, tgammaf_special_case>);
KORVEX_EXPORT(lgamma, , LaneByLane<double, lgamma_special_case>);
KORVEX_EXPORT(lgammaf, , LaneByLane<float, lgammaf_special_case>);
KORVEX_EXPORT(lgammar, , Lgammar<double>);
KORVEX_EXPORT(lgammarf, , Lgammar<float>);

}  // namespace
}  // namespace korvex
