// cbrt and rcbrt: x^(1/3) and x^(−1/3), with the sign of x. The main paths cover every normal x.
#include "algebraic/cbrt_interval_kernel.h"
#include "algebraic/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

// What tells the two functions apart. `Accurate` and `Fast` add a main path to either.
template <class T>
struct Cbrt : Unary<T> {
  static constexpr int exponent_sign = 1;
  static constexpr auto table = by_precision<T>(&cbrt_interval_table, &cbrtf_interval_table);
  static constexpr auto series = cbrt_series<T>;
  static constexpr auto fast_series = leading<by_precision<T>(3, 1)>(series);
  static constexpr auto special_case = by_precision<T>(cbrt_special_case, cbrtf_special_case);
};

template <class T>
struct Rcbrt : Unary<T> {
  static constexpr int exponent_sign = -1;
  static constexpr auto table = by_precision<T>(&rcbrt_interval_table, &rcbrtf_interval_table);
  static constexpr auto series = rcbrt_series<T>;
  static constexpr auto fast_series = leading<by_precision<T>(4, 1)>(series);
  static constexpr auto special_case = by_precision<T>(rcbrt_special_case, rcbrtf_special_case);
};

// ⌊n/3⌋ for 0 ≤ n < 2^13.
template <class I>
I third_of(I n) {
  return (n * ((1 << 14) / 3 + 1)) >> 14;
}

template <class Root, class V>
CbrtReduction<V> reduce(V x) {
  // Raised to a multiple of 3, the bias leaves the residue alone, and no exponent is negative.
  constexpr int bias = Format<V>::bias;
  constexpr int third_of_bias = (bias + 2) / 3;
  const Ints<V> exponent = biased_exponent(x) + (3 * third_of_bias - bias);
  const Ints<V> third = third_of(exponent);
  const Words<V> residue = as_unsigned(exponent - 3 * third);
  const Ints<V> k = third - third_of_bias;

  constexpr uint32_t intervals = 1 << cbrt_interval_bits;
  const Words<V> j =
      (high_word(x) >> (high_word_fraction_bits<V> - cbrt_interval_bits)) & (intervals - 1);
  return {significand_in(x, 1), lookup(*Root::table, intervals * residue + j),
          or_sign(from_biased_exponent<V>(bias + Root::exponent_sign * k), sign_of(x))};
}

// Worst error 0.52 ulp, but 0.55 ulp in the `double` rcbrt.
template <class Root>
struct Accurate : Root {
  template <class V>
  static Flagged<V> main_path(V x) {
    return {cbrt_interval_kernel(reduce<Root>(x), Root::series), is_not_normal(x)};
  }
};

// With fewer terms and no low part. Relative error 2.4e−9 (2.7e−5) in cbrt, and 1.1e−10 (5.4e−5) in
// rcbrt. Not even the root of 1 is exact.
template <class Root>
struct Fast : Root {
  template <class V>
  static Flagged<V> main_path(V x) {
    const CbrtReduction<V> reduced = reduce<Root>(x);
    const V r = reduced.r();
    const V hi = reduced.row.hi * reduced.scale;
    return {horner(r, Root::fast_series) * (hi * r) + hi, is_not_normal(x)};
  }
};

KORVEX_EXPORT(cbrt, , Accurate<Cbrt<double>>);
KORVEX_EXPORT(cbrt, _native, Fast<Cbrt<double>>);
KORVEX_EXPORT(cbrtf, , Accurate<Cbrt<float>>);
KORVEX_EXPORT(cbrtf, _native, Fast<Cbrt<float>>);
KORVEX_EXPORT(rcbrt, , Accurate<Rcbrt<double>>);
KORVEX_EXPORT(rcbrt, _native, Fast<Rcbrt<double>>);
KORVEX_EXPORT(rcbrtf, , Accurate<Rcbrt<float>>);
KORVEX_EXPORT(rcbrtf, _native, Fast<Rcbrt<float>>);

}  // namespace
}  // namespace korvex
