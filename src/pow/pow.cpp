// pow and powr: x^y. The main paths cover positive normal bases, on which the two agree. They
// differ only in their routines: `powr` is e^(y·ln x) throughout, and knows no negative base.
#include "frame/export.h"
#include "pow/pow_accurate_kernel.h"
#include "pow/pow_fast_kernel.h"
#include "pow/powf_compensated_kernel.h"
#include "pow/powf_tableless_kernel.h"
#include "pow/special_cases.h"

namespace korvex {
namespace {

// y needs no test of its own. If it is huge, infinite or a NaN, so is z = y·log x; or else x is 1,
// and the result is right.
template <class T, auto Routine>
struct PowFamily : Binary<T> {
  static constexpr auto special_case = Routine;

  template <class V>
  static Flagged<V> finish(V power, V x, MaskOf<V> out_of_range) {
    return {power, out_of_range | is_unfit_base(x)};
  }
};

// Worst error 1.31 ulp.
template <auto Routine>
struct Pow : PowFamily<double, Routine> {
  static constexpr double log2_limit = 1000 - 0x1p-11;

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const auto [power, z] = pow_accurate_kernel(x, y);
    return Pow::finish(power, x, magnitude_reaches(z, log2_limit));
  }
};

// Relative error 1.5e−8. x^0 and 1^y are exactly 1.
template <auto Routine>
struct FastPow : PowFamily<double, Routine> {
  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const auto [power, z] = pow_fast_kernel<4, FirstChordRow::one>(x, y);
    return FastPow::finish(power, x, magnitude_reaches(z, pow_fast_limit));
  }
};

// The fast `double` kernel is accurate enough for a `float`, and the conversion back takes care of
// overflow and of subnormal results. Worst error 1.0 ulp, and 1.34 in the routine.
struct Powf : PowFamily<float, powf_special_case> {
  static constexpr bool works_in_double = true;
  // Just above 150·ln 2. Only high words are compared: read as `float`s, they keep their order.
  static constexpr float log_limit = from_bits<uint32_t>(to_bits(0x1.9fe37p+6) >> 32);

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const auto [power, z] = pow_fast_kernel(x, y);
    return finish(convert<float>(power), x, magnitude_reaches(from_bits(high_word(z)), log_limit));
  }
};

// The error grows with z, so the routine takes over well before the end of the range. Worst
// error 3.0 ulp.
struct Powrf : PowFamily<float, powrf_special_case> {
  static constexpr float log_limit = 64.810546875f;

  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const auto [leading, rest] = split_product(compensated_logf(x), in_halves(y));
    const HiLo<V> z = fast_two_sum(leading, rest);
    return finish(compensated_expf(z), x, magnitude_exceeds(z.hi, log_limit));
  }
};

// Relative error 1.7e−4. x^0 and 1^y are exactly 1.
template <auto Routine>
struct FastPowf : PowFamily<float, Routine> {
  template <class V>
  static Flagged<V> main_path(V x, V y) {
    const auto [power, z] = powf_tableless_kernel<RealExponentSeries>(x, y);
    return FastPowf::finish(power, x, magnitude_exceeds(z, powf_normal_limit));
  }
};

KORVEX_EXPORT(pow, , Pow<pow_special_case>);
KORVEX_EXPORT(pow, _native, FastPow<pow_special_case>);
KORVEX_EXPORT(pow, _rm, FastPow<pow_special_case>);
KORVEX_EXPORT(powf, , Powf);
KORVEX_EXPORT(powf, _native, FastPowf<powf_special_case>);
KORVEX_EXPORT(powf, _rm, FastPowf<powf_special_case>);

KORVEX_EXPORT(powr, , Pow<powr_special_case>);
KORVEX_EXPORT(powr, _half, FastPow<powr_special_case>);
KORVEX_EXPORT(powr, _native, FastPow<powr_special_case>);
KORVEX_EXPORT(powrf, , Powrf);
KORVEX_EXPORT(powrf, _half, FastPowf<powrf_special_case>);
KORVEX_EXPORT(powrf, _native, FastPowf<powrf_special_case>);

}  // namespace
}  // namespace korvex
