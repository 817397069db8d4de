// The exponentials at the ends of their ranges. All eight compute in `double`, with 64 table rows.
#include "exp/exp_table_reduction.h"
#include "exp/pow2_table.h"
#include "exp/special_cases.h"
#include "frame/polynomial.h"

namespace korvex {
namespace {

// (hi + lo) · 2^exponent
struct Power {
  double hi;
  double lo;
  int exponent;
};

// 2^(n/64) · (1 + p)
Power from_table(uint64_t n, double p) {
  const auto [hi, relative_lo] = relative_pow2_table[n % 64];
  return {hi, (p + relative_lo) * hi, static_cast<int32_t>(n) >> 6};
}

Power power_of_e(double x) {
  const auto [r, n] = exp_table_reduction(x, exp_grid_64);
  return from_table(n, horner(r, exp_series) * r * r + r);
}

Power power_of_2(double x) {
  const auto [r, n] = exp2_table_reduction<64>(x);
  return from_table(n, horner(r, exp2_series) * r);
}

Power power_of_10(double x) {
  constexpr ExpGrid<double> grid = {0x1.a934f0979a371p+7,
                                    {0x1.34413509fp-8, 0x1.e7fbcc47c4acdp-46}};
  // (10^r − 1) / r
  constexpr std::array series = {0x1.26bb1bbb55515p+1, 0x1.53524c73cd20ap+1, 0x1.0470591e2bc1p+1,
                                 0x1.2bd77b840f0bfp+0, 0x1.1427c87c70a85p-1};
  const auto [r, n] = exp_table_reduction(x, grid);
  return from_table(n, horner(r, series) * r);
}

// To a normal `double`. Just below overflow the exponent is 1024, which takes two steps.
double scale_normal(Power p) {
  if (p.exponent <= Format<double>::bias) return (p.lo + p.hi) * power_of_two<double>(p.exponent);
  return (p.lo + p.hi) * power_of_two<double>(p.exponent - 1) * 2.0;
}

// To a subnormal, rounding first to 53 bits and then again.
double scale_in_two_steps(Power p) {
  return (p.lo + p.hi) * power_of_two<double>(p.exponent + 100) * 0x1p-100;
}

// To a subnormal, rounding once: a leading part short enough to be scaled exactly, plus the rest.
// Deep in the subnormals so many bits are lost that the first rounding doesn't matter.
double scale_in_two_parts(Power p) {
  constexpr int deep_exponent = -1033;
  const double scale = power_of_two<double>(p.exponent + 60);
  const auto [sum, error] = fast_two_sum(scale * p.hi, p.lo * scale);
  if (p.exponent <= deep_exponent) return sum * 0x1p-60;

  const auto [leading, rest] = split_by_shifter(sum, sum * 0x1.8p32);
  return leading * 0x1p-60 + (error + rest) * 0x1p-60;
}

template <auto Exponential, auto ScaleBelowNormal, class T>
Status exponential(T x, const ExpRange<T>& range, T& result) {
  if (is_infinite_or_nan(x)) return deliver(result, x == -Format<T>::infinity ? T{0} : x * x);
  if (x > range.highest) return deliver(result, overflow<T>(), Status::overflow);
  if (x < range.lowest) return deliver(result, underflow<T>(), Status::underflow);

  const Power power = Exponential(static_cast<double>(x));
  if (x >= range.lowest_normal) return deliver(result, static_cast<T>(scale_normal(power)));
  return deliver(result, static_cast<T>(ScaleBelowNormal(power)), Status::underflow);
}

template <class T>
bool is_tiny(T x) {
  return biased_exponent(x) < Format<T>::bias - 52;
}

template <class T>
Status natural_exponential(T x, T& result) {
  if (is_tiny(x)) return deliver(result, 1 + x);
  return exponential<power_of_e, scale_in_two_parts>(x, exp_range<T>, result);
}

// The arguments are so large that the result rounds to −1 or to e^x.
template <class T>
Status exponential_minus_one(T x, T& result) {
  return x < 0 ? deliver(result, -1) : natural_exponential(x, result);
}

}  // namespace

Status exp_special_case(const double& x, double& result) { return natural_exponential(x, result); }

Status expf_special_case(const float& x, float& result) { return natural_exponential(x, result); }

Status exp2_special_case(const double& x, double& result) {
  constexpr ExpRange<double> range = {0x1.fffffffffffffp+9, -1022, -0x1.0cbffffffffffp+10};
  return exponential<power_of_2, scale_in_two_steps>(x, range, result);
}

Status exp2f_special_case(const float& x, float& result) {
  constexpr ExpRange<float> range = {0x1.fffffep+6f, -126, -0x1.2bfffep+7f};
  return exponential<power_of_2, scale_normal>(x, range, result);
}

Status exp10_special_case(const double& x, double& result) {
  constexpr ExpRange<double> range = {0x1.34413509f79fep+8, -0x1.33a7146f72a41p+8,
                                      -0x1.439b746e36b52p+8};
  if (is_tiny(x)) return deliver(result, 1.0 + x);
  return exponential<power_of_10, scale_in_two_parts>(x, range, result);
}

// The highest argument here is one too many: it overflows in the conversion to `float`.
Status exp10f_special_case(const float& x, float& result) {
  constexpr ExpRange<float> range = {0x1.344136p+5f, -0x1.2f703p+5f, -0x1.693c6ap+5f};
  return exponential<power_of_10, scale_normal>(x, range, result);
}

Status expm1_special_case(const double& x, double& result) {
  return exponential_minus_one(x, result);
}

Status expm1f_special_case(const float& x, float& result) {
  return exponential_minus_one(x, result);
}

}  // namespace korvex
