// div and inv: x/y and 1/x. All are correctly rounded but the fast `float` variants.
#include "algebraic/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// A zero or subnormal divisor goes to the routine, which gives the same quotient and a status.
struct Div : Binary<double> {
  static constexpr auto special_case = div_special_case;

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    return {x / y, binade(y) == 0};
  }
};

struct Divf : Binary<float> {
  template <class V>
  static V main_path(V x, V y) {
    return x / y;
  }
};

template <class T>
struct Inv : Unary<T> {
  template <class V>
  static V main_path(V x) {
    return 1 / x;
  }
};

// The estimate takes a subnormal for zero, and may itself be flushed to zero just below 2^126.
template <class V>
MaskOf<V> beyond_the_estimate(V divisor) {
  constexpr float may_be_flushed = 0x1.ffd002p+125f;
  return outside(abs(divisor), Format<V>::smallest_normal, may_be_flushed);
}

// Relative error 3.7e−4: the estimate's, and one rounding.
struct FastDivf : Binary<float> {
  static constexpr auto special_case = divf_special_case;

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    return {x * reciprocal_estimate(y), beyond_the_estimate(y)};
  }
};

// Relative error 3.7e−4.
struct FastInvf : Unary<float> {
  static constexpr auto special_case = invf_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    return {reciprocal_estimate(x), beyond_the_estimate(x)};
  }
};

KORVEX_EXPORT(div, , Div);
KORVEX_EXPORT(div, _half, Div);
KORVEX_EXPORT(div, _native, Div);
KORVEX_EXPORT(div, _rm, Div);
KORVEX_EXPORT(divf, , Divf);
KORVEX_EXPORT(divf, _half, FastDivf);
KORVEX_EXPORT(divf, _native, FastDivf);
KORVEX_EXPORT(divf, _rm, Divf);
KORVEX_EXPORT(inv, , Inv<double>);
KORVEX_EXPORT(inv, _half, Inv<double>);
KORVEX_EXPORT(inv, _native, Inv<double>);
KORVEX_EXPORT(inv, _rm, Inv<double>);
KORVEX_EXPORT(invf, , Inv<float>);
KORVEX_EXPORT(invf, _half, FastInvf);
KORVEX_EXPORT(invf, _native, FastInvf);
KORVEX_EXPORT(invf, _rm, Inv<float>);

}  // namespace
}  // namespace korvex
