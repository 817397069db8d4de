// ln |Γ(x)| and the sign of Γ(x), computed on the x87 unit and rounded once. Arguments beyond the
// kernels of lgamma_positive.cpp go by Stirling's series, by Γ(x + 1) = x·Γ(x), or by reflection:
//
//   ln |Γ(x)| = −ln Γ(1 − x) − ln(sin(πf) / (πf)) − ln f,   f the distance to the nearest pole.
//
// Worst error 0.52 ulp; in `float`, 1.07 ulp next to 1 and 2.
#include "frame/hi_lo.h"
#include "frame/polynomial.h"
#include "special/gamma_poles.h"
#include "special/lgamma_kernels.h"
#include "special/lgamma_zero_windows.h"
#include "special/special_cases.h"

namespace korvex {
namespace {

// The leading terms of Stirling's series for ln Γ(x), given ln |x|. For x < 0 they are those of
// −ln Γ(1 − x).
Extended stirling_head(Extended x, Extended log) {
  constexpr Extended half_log_2pi = 0x1.d67f1c864beb4a6ap-1L;
  return (log * (x - 0.5L) + negate_if(x < 0.0L, half_log_2pi)) - x;
}

// |Γ(x)| = Γ(t) / product, with 1 ≤ t ≤ 2.
struct Recurrence {
  Extended t;
  Extended product;
};

Recurrence step_up(Extended t) {
  Extended product = 1.0L;
  for (; t < 1.0L; t += 1.0L) product *= t;
  return {t, negate_if(product < 0.0L, product)};
}

// ---- `double`

// The same with the product carried in two parts, for the zeros of ln |Γ| that have no window.
Recurrence step_up_in_two_parts(Extended t) {
  constexpr Extended splitter = 0x1p33L + 1;  // leaves halves whose products are exact
  const auto halves = [](Extended v) { return split_by_shifter(v, splitter * v); };
  HiLo<Extended> product = {1.0L, 0.0L};
  for (; t < 1.0L; t += 1.0L) {
    const auto [t_hi, t_lo] = halves(t);
    const auto [hi, rest] = halves(product.hi);
    const Extended lo = product.lo + rest;
    product = fast_two_sum(t_hi * hi, (t_hi * lo + t_lo * lo) + hi * t_lo);
  }
  return {t, negate_if(product.hi < 0.0L, product.hi)};
}

// With two more terms, in 1/x and 1/x³.
Extended stirling(double x) {
  constexpr std::array series = {0x1.5555555555555556p-4L, -0x1.6c16c16c16c17p-9L};  // 1/12, −1/360
  const Extended w = 1.0L / widen(x);
  return stirling_head(widen(x), log_extended(widen(abs(x)))) + w * horner(w * w, series);
}

Extended lgamma_by_reflection(double x) {
  // ln(sin(πf) / (πf)), in f²
  static constexpr std::array log_sinc_polynomial = {0.0L,
                                                     -0x1.a51a6625307d314p+0L,
                                                     -0x1.151322ac7d8fd666p-1L,
                                                     -0x1.5b40cb0ff59acd16p-2L,
                                                     -0x1.010b36b8631c334ap-2L,
                                                     -0x1.9a01dfe5f1f0d132p-3L,
                                                     -0x1.556b4799df9a6c5p-3L,
                                                     -0x1.248dec29cac4ap-3L,
                                                     -0x1.007b324e2304p-3L,
                                                     -0x1.be1703f315086p-4L,
                                                     -0x1.d516f4fd9fb18p-4L,
                                                     -0x1.957f5146fc7afp-6L,
                                                     -0x1.23ab9e6cc88acp-2L,
                                                     0x1.36d6d6ce263d7p-2L,
                                                     -0x1.c1bf0931ae591p-2L};
  const Extended a = widen(-x);
  const Extended f = widen(distance_to_pole(x));
  const Extended mirrored =
      -x < lgamma_positive_end ? -(lgamma_positive_extended(a) + log_extended(a)) : stirling(x);
  return (mirrored - even_odd(f * f, log_sinc_polynomial)) - log_extended(f);
}

Extended extended_lgamma(double x) {
  constexpr double two_parts_from = -15;
  constexpr double reflects_from = -17;
  if (x >= lgamma_positive_end) return stirling(x);
  if (x >= lgamma_positive_start) return lgamma_positive_extended(widen(x));
  if (x <= reflects_from) return lgamma_by_reflection(x);
  if (const auto* window = window_around(x, lgamma_zero_windows)) {
    return even_odd(widen(x) - widen(window->zero), window->series);
  }
  const auto [t, product] =
      x <= two_parts_from ? step_up_in_two_parts(widen(x)) : step_up(widen(x));
  return lgamma_positive_extended(t) - log_extended(product);
}

double rounded_lgamma(double x) { return in_extended_precision(extended_lgamma, x); }

// ---- `float`, at whatever precision the caller has set the x87 unit to

// ln x by way of `double`.
Extended short_log(Extended x) { return widen(log_double_scalar(static_cast<double>(x))); }

Extended lgammaf_by_reflection(float x) {
  // ln(sin(πf) / (πf)), in f²
  static constexpr std::array log_sinc_polynomial = {0.0L,
                                                     -0x1.a51a662480e35p+0L,
                                                     -0x1.15132555c9eddp-1L,
                                                     -0x1.5b3f19f7a341fp-2L,
                                                     -0x1.013f6e1b86c4fp-2L,
                                                     -0x1.93e08c9ee284bp-3L,
                                                     -0x1.86a0d5252e778p-3L,
                                                     -0x1.4452cc28e15a9p-5L,
                                                     -0x1.58731a486e82p-2L};
  const auto a = static_cast<Extended>(-x);
  const auto f = static_cast<Extended>(distance_to_pole(x));
  if (-x < lgammaf_positive_end) {
    const Extended mirrored = -short_log(a) - lgammaf_positive_extended(a);
    return (mirrored - even_odd(f * f, log_sinc_polynomial)) - short_log(f);
  }
  return (stirling_head(-a, short_log(a)) - horner(f * f, log_sinc_polynomial)) - short_log(f);
}

Extended extended_lgammaf(float x) {
  constexpr float reflects_from = -9;
  const auto wide = static_cast<Extended>(x);
  if (x >= lgammaf_positive_end) return stirling_head(wide, short_log(wide));
  if (x >= lgammaf_positive_start) return lgammaf_positive_extended(wide);
  if (x <= reflects_from) return lgammaf_by_reflection(x);
  if (const auto* window = window_around(widen(x), lgammaf_zero_windows)) {
    return horner(wide - widen(window->zero), window->series);
  }
  const auto [t, product] = step_up(wide);
  return lgammaf_positive_extended(t) - short_log(product);
}

float rounded_lgamma(float x) { return static_cast<float>(extended_lgammaf(x)); }

// ---- Both

template <class T>
Status log_gamma(T x, T& result) {
  constexpr T highest = by_precision<T>(0x1.754d9278b51a7p+1014, 0x1.895f1ap+121f);
  if (is_infinite_or_nan(x)) return deliver(result, x * x);
  if (is_gamma_pole(x)) return deliver(result, division_by_zero<T>(), Status::division_by_zero);
  if (x > highest) return deliver(result, overflow<T>(), Status::overflow);
  if (x == T{1} || x == T{2}) return deliver(result, T{0});
  return deliver(result, rounded_lgamma(x));
}

// Where Γ has no sign, it counts as +1.
template <class T>
int32_t sign_of_gamma(T x) {
  if (is_zero(x)) return is_negative(x) ? -1 : 1;
  return !is_nan(x) && !is_gamma_pole(x) && gamma_is_negative(x) ? -1 : 1;
}

}  // namespace

Status lgamma_special_case(const double& x, double& result) { return log_gamma(x, result); }

Status lgammaf_special_case(const float& x, float& result) { return log_gamma(x, result); }

Status lgammar_special_case(const double& x, double& result, int32_t& sign) {
  sign = sign_of_gamma(x);
  return log_gamma(x, result);
}

Status lgammarf_special_case(const float& x, float& result, int32_t& sign) {
  sign = sign_of_gamma(x);
  return log_gamma(x, result);
}

}  // namespace korvex
