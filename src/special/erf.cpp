// erf, by Taylor's series about the grid point x0 nearest to |x|. With d = |x| − x0 and u = x0·d,
//
//   erf |x| = erf(x0) + erf′(x0) · d · (1 + t),   t = −u + 2u²/3 − … + d²·(−1/3 + u/2 − …) + …
//
// The variants differ in how much of t they take. No lane needs a routine.
#include "frame/export.h"
#include "special/erf_grid_table.h"

namespace korvex {
namespace {

template <class V>
struct ErfReduction {
  V value;  // erf(x0)
  V slope;  // erf′(x0)
  V d;      // or the NaN that x is: this is its one way into the result
  V u;
  V d_squared;
};

// Beyond the table, |x| counts as its last point.
template <class V>
ErfReduction<V> erf_reduction(V x, const auto& table) {
  // Up to here d² is taken as zero: it is negligible, and might underflow.
  constexpr auto tiny = by_precision<V>(0x1p-256, 0x1p-32f);
  const V a = min(abs(x), table.last_point);
  const auto [x0, value, slope] = table.nearest(a);
  const V d = a - x0;
  const V d_unless_tiny = only_where(a > tiny, d);
  return {value, slope, min(d, abs(x)), x0 * d, d_unless_tiny * d_unless_tiny};
}

// The series in `double`, given t.
template <class V>
V signed_series(const ErfReduction<V>& r, V t, V sign) {
  const V p = r.slope * xor_sign(r.d, sign);
  return or_sign((t * p + p) + xor_sign(r.value, sign), sign);
}

// t to the terms in u⁵, d²·u³ and d⁴·u. Worst error 2.53 ulp.
struct Erf : Unary<double> {
  static constexpr std::array u_squared_series = {0x1.5555555554b0cp-1, -0x1.55555555547f6p-2,
                                                  0x1.1111235a363b1p-3, -0x1.6c16db05bdea5p-5};
  static constexpr double d_squared_term = -0x1.5555555555555p-2;
  static constexpr std::array d_squared_u_series = {0x1.fffffffffd4cdp-2, -0x1.9999c2be2dda8p-2,
                                                    0x1.c71ca1c71eb57p-3};
  static constexpr std::array d_fourth_series = {0x1.9999e2be2f122p-4, -0x1.5555800001b4fp-3};

  template <class V>
  static V main_path(V x) {
    const auto r = erf_reduction(x, erf_grid_table);
    const V in_u = horner(r.u, u_squared_series) * (r.u * r.u) - r.u;
    const V in_d = horner(r.u, d_squared_u_series) * r.u +
                   (horner(r.u, d_fourth_series) * r.d_squared + d_squared_term);
    return signed_series(r, in_d * r.d_squared + in_u, sign_of(x));
  }
};

// t to the terms in u² and d²·u. Relative error 5.0e−11.
struct FastErf : Unary<double> {
  static constexpr std::array u_series = {-0x1.0000180001429p+0, 0x1.55557bbbbdca6p-1};
  static constexpr std::array d_squared_series = {-0x1.5555c88892f64p-2, 0x1.0000400005666p-1};

  template <class V>
  static V main_path(V x) {
    const auto r = erf_reduction(x, erf_grid_table);
    const V t = horner(r.u, d_squared_series) * r.d_squared + horner(r.u, u_series) * r.u;
    return signed_series(r, t, sign_of(x));
  }
};

// t = −u − d²/3. Worst error 1.93 ulp.
struct Erff : Unary<float> {
  static constexpr float d_squared_term = -0x1.5555bcp-2f;

  template <class V>
  static V main_path(V x) {
    const auto [value, slope, d, u, d_squared] = erf_reduction(x, erff_grid_table);
    const V t = d_squared_term * d_squared - u;
    return or_sign((t * d + d) * slope + value, sign_of(x));
  }
};

// t = 0. Relative error 2.6e−5.
struct FastErff : Unary<float> {
  template <class V>
  static V main_path(V x) {
    const V a = min(abs(x), erff_grid_table.last_point);
    const auto [x0, value, slope] = erff_grid_table.nearest(a);
    const V d_or_nan = min(a - x0, abs(x));
    return or_sign(d_or_nan * slope + value, sign_of(x));
  }
};

KORVEX_EXPORT(erf, , Erf);
KORVEX_EXPORT(erf, _native, FastErf);
KORVEX_EXPORT(erff, , Erff);
KORVEX_EXPORT(erff, _native, FastErff);

}  // namespace
}  // namespace korvex
