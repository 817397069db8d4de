// cospi: cos πx. The main paths cover every finite argument.
#include <numbers>

#include "frame/export.h"
#include "trig/odd_polynomial.h"
#include "trig/pi_period_reduction.h"
#include "trig/pi_reduction.h"
#include "trig/sine_series.h"
#include "trig/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct CospiFamily : Unary<T> {
  static constexpr T unreduced_limit = by_precision<T>(0x1p43, 0x1p22f);
  static constexpr auto special_case = by_precision<T>(cospi_special_case, cospif_special_case);

  // The r with cos πx = sin πr and |r| ≤ ½. It is ±(|x| − (n − ½)), with the sign of (−1)^n.
  template <class V>
  static Flagged<V> sine_argument(V x) {
    const auto [a, not_finite] = pi_period_reduction(x, unreduced_limit);
    const auto [n, bits] = round_shifter(a + 0.5);
    return {xor_sign(a - (n - 0.5), parity_sign(bits)), not_finite};
  }
};

// Worst error 3.0 ulp.
struct Cospi : CospiFamily<double> {
  // sin πr
  static constexpr std::array series = {
      std::numbers::pi,      -0x1.4abbce625be52p+2,  0x1.466bc6775aa7dp+1,
      -0x1.32d2cce627c9ep-1, 0x1.50783485523f4p-4,   -0x1.e3074dfb5bb14p-8,
      0x1.e8f3677c334d3p-12, -0x1.6f7ad23b5cd51p-16, 0x1.9d46b06ce620ep-21};

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, not_finite] = sine_argument(x);
    return {odd_polynomial<series>(r), not_finite};
  }
};

// The others multiply by π first.
template <class T, const auto& Series>
struct CospiInRadians : CospiFamily<T> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [r, not_finite] = CospiInRadians::sine_argument(x);
    return {odd_polynomial<Series>(r * std::numbers::pi_v<T>), not_finite};
  }
};

// Worst error 2.2 ulp.
struct Cospif : CospiInRadians<float, sinpif_series> {};

// Relative error 6.9e−9 (2.2e−4).
template <class T>
struct FastCospi : CospiInRadians<T, fast_sinpi_series<T>> {};

KORVEX_EXPORT(cospi, , Cospi);
KORVEX_EXPORT(cospi, _native, FastCospi<double>);
KORVEX_EXPORT(cospif, , Cospif);
KORVEX_EXPORT(cospif, _native, FastCospi<float>);

}  // namespace
}  // namespace korvex
