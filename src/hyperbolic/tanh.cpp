// tanh: a polynomial for each interval of |x|, with no exponential and no division.
#include "frame/export.h"
#include "hyperbolic/special_cases.h"
#include "hyperbolic/tanh_tables.h"

namespace korvex {
namespace {

// The row for a ≥ 0, in a table whose row 1 starts at 2^FirstExponent. The exponent and the leading
// fraction bits of a number count the intervals below it.
template <int RowsPerBinade, int FirstExponent, class V>
auto interval_row(const auto& table, V a) {
  constexpr int shift = high_word_fraction_bits<V> - std::countr_zero(unsigned{RowsPerBinade});
  constexpr int row_zero = (Format<V>::bias + FirstExponent) * RowsPerBinade - 1;
  const Ints<V> row = as_signed(high_word(a) >> shift) - row_zero;
  return lookup(table, as_unsigned(min(max(row, 0), static_cast<int>(table.size()) - 1)));
}

// Worst error 1.3 ulp. The result stays just below 1 until |x| reaches 20.
struct Tanh : Unary<double> {
  static constexpr double main_path_limit = 0x1.2p+1023;
  static constexpr auto special_case = tanh_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [series, minus_centre] = interval_row<8, -3>(tanh_interval_table, abs(x));
    return {or_sign(horner(abs(x) + minus_centre, series), sign_of(x)),
            magnitude_reaches(x, main_path_limit)};
  }
};

// The cubic is evaluated in `double`. Worst error 1.03 ulp.
struct Tanhf : Unary<float> {
  static constexpr bool works_in_double = true;
  static constexpr float main_path_limit = 0x1.1p+127f;
  static constexpr auto special_case = tanhf_special_case;

  template <class V>
  static Flagged<V> main_path(V x) {
    const auto [series] = interval_row<16, -5>(tanhf_interval_table, abs(x));
    return {or_sign(convert<float>(horner(convert<double>(abs(x)), series)), sign_of(x)),
            magnitude_reaches(x, main_path_limit)};
  }
};

KORVEX_EXPORT(tanh, , Tanh);
KORVEX_EXPORT(tanh, _native, Tanh);
KORVEX_EXPORT(tanhf, , Tanhf);
KORVEX_EXPORT(tanhf, _native, Tanhf);

}  // namespace
}  // namespace korvex
