// rsqrt at the ends of its range, to 0.501 ulp. Both precisions compute in `double`.
#include "algebraic/root_reduction.h"
#include "algebraic/special_cases.h"
#include "frame/hi_lo.h"
#include "frame/polynomial.h"

namespace korvex {
namespace {

// 1/√a in steps of 2^−13, at the ends of the 2 · 32 intervals of [1, 4].
constexpr std::array<double, 65> rsqrt_grid_table = {
#include "algebraic/generated/rsqrt_grid.inc"
};

// 1/√a = y · (1 − e)^(−1/2), where y is the table's and e = 1 − a·y². The leading terms, y and most
// of y·e/2, are summed exactly.
double positive_rsqrt(double x) {
  // ((1 − e)^(−1/2) − 1 − e/2) / e²
  constexpr std::array series = {0x1.8000000000001p-2, 0x1.400000000138bp-2, 0x1.17ffffffe2a26p-2,
                                 0x1.f7fffec1426e4p-3, 0x1.ce000c07a3b3ep-3, 0x1.ad28a9e3226dfp-3,
                                 0x1.91a80bfbf8b2ap-3};
  const auto reduced = root_reduction<2>(x);
  const double y = rsqrt_grid_table[reduced.nearest_point<5>()];
  const double square = y * y;
  const auto [a_hi, a_lo] = split_by_factor(reduced.a(), 0x1p27);
  const double exact_part = 1.0 - a_hi * square;
  const double excess = a_lo * square;
  const double e = exact_part - excess;

  const auto [e_hi, e_lo] = split_by_factor(exact_part, 0x1p27);
  const auto [sum, error] = fast_two_sum(y, (0.5 * y) * e_hi);
  const double rest = (horner(e, series) * e * e - (excess - e_lo) * 0.5) * y;
  return ((error + rest) + sum) * power_of_two<double>(-reduced.k);
}

template <class T>
Status reciprocal_square_root(T x, T& result) {
  if (is_nan(x)) return deliver(result, quieted(x));
  if (x == T{0}) return deliver(result, T{1} / x, Status::division_by_zero);
  if (is_negative(x)) return deliver(result, invalid<T>(), Status::invalid);
  if (is_infinite(x)) return deliver(result, T{0});
  return deliver(result, static_cast<T>(positive_rsqrt(static_cast<double>(x))));
}

}  // namespace

Status rsqrt_special_case(const double& x, double& result) {
  return reciprocal_square_root(x, result);
}

Status rsqrtf_special_case(const float& x, float& result) {
  return reciprocal_square_root(x, result);
}

}  // namespace korvex
