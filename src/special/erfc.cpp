// erfc, by the series of erf.cpp: with d = |x| − x0 and u = x0·d,
//
//   erfc |x| = erfc(x0) − erf′(x0) · d · (1 + t),   erfc(−x) = 2 − erfc(x).
//
// The grid reaches much further, so u is larger and t needs more terms. The main paths cover the
// arguments for which erfc doesn't round to zero.
#include "frame/export.h"
#include "special/erf_grid_table.h"
#include "special/special_cases.h"

namespace korvex {
namespace {

// A variant has a `table`, and `fall`, which is erf′(x0) · d · (1 + t).
template <class T, class Variant>
struct ErfcFamily : Unary<T> {
  static constexpr T scale = erfc_table_scale<T>;
  static constexpr T inverse_scale = 1 / scale;
  static constexpr T tiny = inverse_scale;  // erfc rounds to 1 here, and d² can't yet underflow
  static constexpr auto special_case = by_precision<T>(erfc_special_case, erfcf_special_case);

  template <class V>
  static Flagged<V> main_path(V x) {
    const V a = min(abs(x), Variant::table.last_point);
    const auto [x0, value, slope] = Variant::table.nearest(a);
    const V d = max(a, tiny) - x0;
    const V scaled = value - Variant::fall(slope, d, x0 * d);
    // The last product is the only one that can be subnormal, so such a result is rounded once.
    const V zero_or_minus_two = or_sign<V>(scale, sign_of(x)) - scale;
    return {(scaled + zero_or_minus_two) * or_sign<V>(inverse_scale, sign_of(x)),
            !(x < erfc_main_path_limit<T>)};
  }
};

// t to the terms in u⁹, d²·u⁶ and d⁴·u³. Worst error 2.06 ulp.
struct Erfc {
  static constexpr auto& table = erfc_grid_table;
  static constexpr std::array u_squared_series = {
      0x1.55555555554cfp-1, -0x1.555555555548ap-2, 0x1.11111111ab082p-3, -0x1.6c16c16d0642p-5,
      0x1.a019f5aeed25fp-7, -0x1.a019f4f234617p-9, 0x1.72360bac04e7p-11, -0x1.282c89a04c65fp-13};
  static constexpr double d_squared_term = -0x1.5555555554addp-2;
  static constexpr std::array d_squared_u_series = {0x1.000000037973p-1,  -0x1.9999999f3d838p-2,
                                                    0x1.c71c4b73b20b6p-3, -0x1.8618412bc79ecp-4,
                                                    0x1.117abf1fea28cp-5, -0x1.441df86900a46p-7};
  static constexpr std::array d_fourth_series = {0x1.9998f9d0729dap-4, -0x1.5554e249ff4a7p-3,
                                                 0x1.256e8e6045cdfp-3, -0x1.56433674ba5c2p-4};

  template <class V>
  static V fall(V slope, V d, V u) {
    const V d_squared = d * d;
    const V in_d = horner(u, d_squared_u_series) * u +
                   (horner(u, d_fourth_series) * d_squared + d_squared_term);
    const V t = horner(u, u_squared_series) * (u * u) + (in_d * d_squared - u);
    const V p = slope * d;
    return t * p + p;
  }
};

// t to the terms in u⁷ and d²·u³, on a grid half as fine. Relative error 7.7e−10.
struct FastErfc {
  static constexpr auto& table = coarse_erfc_grid_table;
  static constexpr double u_term = -0x1.ffffffffeb794p-1;
  static constexpr std::array u_squared_series = {0x1.555555933bc54p-1, -0x1.555555adc4eap-2,
                                                  0x1.111066671a484p-3, -0x1.6c15c3da087d4p-5,
                                                  0x1.a1f05f5094fb6p-7, -0x1.a1fdd30652ea1p-9};
  static constexpr std::array d_squared_series = {-0x1.554ee2f28f34dp-2, 0x1.fff6f976a22c5p-2,
                                                  -0x1.9e0a0fbe743d2p-2, 0x1.cbc5887df9127p-3};

  template <class V>
  static V fall(V slope, V d, V u) {
    const V t = horner(u, u_squared_series) * (u * u) +
                (u_term * u + horner(u, d_squared_series) * (d * d));
    const V p = slope * d;
    return t * p + p;
  }
};

// t to the terms in u⁴ and d²·u. Worst error 1.77 ulp.
struct Erfcf {
  static constexpr auto& table = erfcf_grid_table;
  static constexpr std::array u_series = {-0x1.fffff8p-1f, 0x1.55554cp-1f, -0x1.559e44p-2f,
                                          0x1.114f94p-3f};
  static constexpr std::array d_squared_series = {-0x1.569db6p-2f, 0x1.00b66cp-1f};

  template <class V>
  static V fall(V slope, V d, V u) {
    const V t = horner(u, u_series) * u + horner(u, d_squared_series) * (d * d);
    return d * (t * slope + slope);
  }
};

// t to the term in u³, on a grid half as fine. Relative error 2.5e−5.
struct FastErfcf {
  static constexpr auto& table = coarse_erfcf_grid_table;
  static constexpr std::array u_series = {-0x1.ffff16p-1f, 0x1.569e06p-1f, -0x1.56c28ep-2f};

  template <class V>
  static V fall(V slope, V d, V u) {
    const V t = horner(u, u_series) * u;
    return d * (t * slope + slope);
  }
};

KORVEX_EXPORT(erfc, , ErfcFamily<double, Erfc>);
KORVEX_EXPORT(erfc, _native, ErfcFamily<double, FastErfc>);
KORVEX_EXPORT(erfcf, , ErfcFamily<float, Erfcf>);
KORVEX_EXPORT(erfcf, _native, ErfcFamily<float, FastErfcf>);

}  // namespace
}  // namespace korvex
