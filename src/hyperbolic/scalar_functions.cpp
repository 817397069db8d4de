#include "hyperbolic/scalar_functions.h"

#include <numbers>

#include "exp/exp_table_reduction.h"
#include "frame/polynomial.h"
#include "frame/routine.h"

namespace korvex {
namespace {

// Row j is a cubic for ln m on [1 + j/256, 1 + (j + 1)/256), from the constant term up.
constexpr std::array<std::array<double, 4>, 256> log_cubic_table = {{
#include "hyperbolic/generated/log_cubic.inc"
}};

// 2^(j/64) · ½·ln² 2. The factor makes the quadratic for 2^r monic, which saves a product.
constexpr std::array<float, 64> exp2f_scalar_table = {
#include "hyperbolic/generated/exp2f_scalar.inc"
};

// ln s = k·ln 2 + ln m, for a positive normal s = 2^k · m.
float logarithm(double s) {
  const double k = biased_exponent(s) - Format<double>::bias;
  const auto& cubic = log_cubic_table[leading_fraction_bits<8>(s)];
  return static_cast<float>(k * std::numbers::ln2 + estrin(significand_in(s, 1.0), cubic));
}

// 2^x = 2^(n/64) · 2^r, for an x whose result is well inside the normal numbers.
float moderate_power_of_2(float x) {
  constexpr float linear = 0x1.7154dp+1f;     // about 2 / ln 2
  constexpr float constant = 0x1.0a6a4cp+2f;  // about 2 / ln² 2
  const auto [r, bits] = exp2_table_reduction<64>(is_subnormal(x) ? 0.0f : x);
  const int n = as_signed(bits - to_bits(shifter<float, 6>));
  const float scale = exp2f_scalar_table[bits % 64] * power_of_two<float>(n >> 6);
  return ((r + linear) * r + constant) * scale;
}

}  // namespace

float acoshf_scalar(float x) {
  constexpr uint32_t out_of_domain = 0x7fffffff;
  if (as_signed(to_bits(x)) < as_signed(to_bits(1.0f))) return from_bits(out_of_domain);
  if (is_infinite_or_nan(x)) return x;
  const auto wide = static_cast<double>(x);
  return logarithm(__builtin_sqrt(wide * wide - 1.0) + wide);
}

float asinhf_scalar(float x) {
  if (is_infinite_or_nan(x) || abs(x) < 0x1p-28f) return x;
  const auto wide = static_cast<double>(abs(x));
  return or_sign(logarithm(__builtin_sqrt(wide * wide + 1.0) + wide), sign_of(x));
}

Lanes<float, 4> asinhf_scalar_x4(Lanes<float, 4> x) {
  return with_indices<4>([x](auto... i) { return NativeVector<float, 4>{asinhf_scalar(x[i])...}; });
}

float exp2f_scalar(float x) {
  constexpr float moderate_limit = 123.5f;
  if (is_nan(x)) return x;
  if (x >= 128.0f) return Format<float>::infinity;
  if (x <= -150.0f) return 0.0f;
  if (x <= -moderate_limit) return moderate_power_of_2(x + 24.0f) * 0x1p-24f;
  if (x > moderate_limit) return moderate_power_of_2(x - 24.0f) * 0x1p24f;
  return moderate_power_of_2(x);
}

}  // namespace korvex
