// acosh x = ln(1 + y), with y = (x − 1) + √((x − 1)(x + 1)). The main paths cover the finite x > 1.
#include "frame/export.h"
#include "hyperbolic/log_stage.h"
#include "hyperbolic/seeded_root.h"
#include "hyperbolic/special_cases.h"

namespace korvex {
namespace {

constexpr auto rounded_root = [](auto q) { return sqrt(q); };

template <size_t Terms>
constexpr auto root_by_series = []<class V>(V q) {
  const SeededRoot<V> root = seeded_root<Terms>(split_by_mask<radicand_low_bits<V>>(q));
  return root.estimate + root.correction;
};

// Worst error 3.7 ulp (3.2 ulp); in `_native`, relative error 2.7e−10 (1.6e−4).
template <class T, auto Root, class Stage>
struct Acosh : Unary<T> {
  static constexpr double pad_lane = 2;
  static constexpr auto special_case = by_precision<T>(acosh_special_case, acoshf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    const V excess = x - 1;
    const V y = excess + Root(excess * (x + 1));
    return {inverse_hyperbolic_log_stage<Stage>(y, x), (x <= 1) | !(x <= Format<T>::largest)};
  }
};

KORVEX_EXPORT(acosh, , Acosh<double, rounded_root, CorrectedLogStage>);
KORVEX_EXPORT(acosh, _native, Acosh<double, root_by_series<2>, FastLogStage>);
KORVEX_EXPORT(acoshf, , Acosh<float, root_by_series<3>, FullLogfStage>);
KORVEX_EXPORT(acoshf, _native, Acosh<float, root_by_series<1>, FastLogfStage>);

}  // namespace
}  // namespace korvex
