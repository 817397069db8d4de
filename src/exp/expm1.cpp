// expm1: e^x − 1 = (t − 1) + t·(e^r − 1), where t = 2^(n/N) and |r| ≤ ln 2 / 2N. The sign of x is
// put on the result last, for the sake of −0.
#include "exp/pow2_lanes.h"
#include "exp/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

template <class T>
struct Expm1Family : Unary<T> {
  // Just below 1021·ln 2 (125·ln 2).
  static constexpr T main_path_limit = by_precision<T>(0x1.61da04cbafe43p+9, 0x1.5a92d6p+6f);
  static constexpr auto special_case = by_precision<T>(expm1_special_case, expm1f_special_case);

  // (e^r − 1 − r) / r²
  static constexpr auto series =
      by_precision<T>(std::array{0x1.ffffffffffe5cp-2, 0x1.555555555541dp-3, 0x1.55555c2a9c0f3p-5,
                                 0x1.1111168877f38p-7},
                      std::array{0x1.00001ep-1f, 0x1.55557ep-3f});

  template <class V>
  static Flagged<V> finish(V result, V x) {
    return {or_sign(result, sign_of(x)), !(abs(x) <= main_path_limit)};
  }
};

// The two terms can cancel, so both are formed exactly from short leading parts, and all that is
// smaller is added afterwards. Worst error 0.61 ulp (0.57 ulp).
template <class T>
struct Expm1 : Expm1Family<T> {
  static constexpr auto& table = *by_precision<T>(&short_pow2_table, &short_pow2f_table);
  static constexpr size_t rows = table.size();
  static constexpr ExpGrid<T> grid = by_precision<T>(
      ExpGrid<double>{0x1.71547652b82fep+7, {0x1.62e42fef8p-8, 0x1.1cf79abc9e3b4p-43}},
      ExpGrid<float>{0x1.715476p+6f, {0x1.63p-7f, -0x1.bd0106p-19f}});

  template <class V>
  static Flagged<V> main_path(V x) {
    const V n = round_to_integral<Rounding::nearest_even>(x * grid.steps_per_unit);
    const V a = x - n * grid.step.hi;
    const V a_excess = n * grid.step.lo;
    const V r = a - a_excess;

    // e^r − 1 = r_hi + p. Where n is 0, t is 1 and the product with it is exact anyway.
    const V r_hi = select(a == x, a, clear_low_bits<low_half_bits<T>>(a));
    const V p = estrin(r, Expm1::series) * (r * r) + ((a - r_hi) - a_excess);

    const Bits<V> biased_n = shifter_bits<0, rows * Format<T>::bias>(n);
    const auto [hi, lo] = pow2_row(table, biased_n);
    const HiLo<V> t = {hi * biased_pow2<rows>(biased_n), lo * biased_pow2<rows>(biased_n)};

    const auto below_one = t.hi <= 1;
    const HiLo<V> d = fast_two_sum(select(below_one, -1, t.hi), select(below_one, t.hi, -1));
    const HiLo<V> sum = fast_two_sum(d.hi, t.hi * r_hi);
    const V rest = (t.hi * p + sum.lo) + (t.lo * (p + r_hi) + (d.lo + t.lo));
    return Expm1::finish(sum.hi + rest, x);
  }
};

// The same without low parts, and with half the series. Relative error 8.3e−10 (2.5e−5).
template <class T>
struct FastExpm1 : Expm1Family<T> {
  static constexpr size_t rows = by_precision<T>(128, 32);
  static constexpr T steps_per_unit = by_precision<T>(0x1.71547652b82fep+7, 0x1.715476p+5f);
  static constexpr T step = by_precision<T>(0x1.62e42fefa39efp-8, 0x1.62e43p-6f);
  static constexpr auto short_series = leading<by_precision<T>(2, 1)>(Expm1Family<T>::series);

  template <class V>
  static Flagged<V> main_path(V x) {
    const V n = round_to_integral<Rounding::nearest_even>(x * steps_per_unit);
    const V r = x - n * step;
    const V p = horner(r, short_series) * (r * r) + r;
    const Bits<V> biased_n = shifter_bits<0, rows * Format<T>::bias>(n);
    const V t = pow2_high_part<rows>(biased_n) * biased_pow2<rows>(biased_n);
    return FastExpm1::finish(t * p + (t - 1), x);
  }
};

KORVEX_EXPORT(expm1, , Expm1<double>);
KORVEX_EXPORT(expm1, _native, FastExpm1<double>);
KORVEX_EXPORT(expm1f, , Expm1<float>);
KORVEX_EXPORT(expm1f, _native, FastExpm1<float>);

}  // namespace
}  // namespace korvex
