// Γ(x), computed in the next wider precision and rounded once: by polynomials on [1, 2) and at the
// start of each block of arguments, Γ(x + 1) = x·Γ(x) from there, and reflection for x < 0.
// Worst error 0.52 ulp.
#include "frame/polynomial.h"
#include "special/gamma_poles.h"
#include "special/special_cases.h"
#include "special/tgamma_tables.h"

namespace korvex {
namespace {

// Holds what differs between the two precisions. The primary template has no body, so any other T
// fails to compile.
template <class T>
struct Tgamma;

template <>
struct Tgamma<double> {
  using Wide = Extended;
  // Near zero |Γ(x)| is about 1/|x|, so at |x| = 2^−1024 it is about 2^1024, just beyond the
  // greatest `double`.
  static constexpr double overflows_near_zero = 0x1p-1024;
  static constexpr double overflows_from = 0x1.573fae561f648p+7;
  // This bound also keeps the block index inside the table: |x| ≤ 185 gives at most 185 / 16 = 11,
  // the last of 12 rows.
  static constexpr double vanishes_below = -185;
  static constexpr Status vanishing_status = Status::ok;

  static constexpr auto& pieces = tgamma_pieces;
  static constexpr auto& blocks = tgamma_block_table;
  static constexpr unsigned block_length = 16;
  static constexpr Wide last_block_scale = tgamma_last_block_scale;

  // sin(πr) / π for 0 ≤ r ≤ 1/2
  static Wide sine(Wide r) {
    // These are the coefficients of r³, r⁵ and so on. The term r is added last and unscaled, so
    // for small r the series is only a small correction to it.
    static constexpr std::array series = {-0x1.a51a6625307d323p+0L,   0x1.9f9cb402bc46c522p-1L,
                                          -0x1.86a8e4720db66d74p-3L,  0x1.ac6805cf350a62eap-6L,
                                          -0x1.33816aa4607ab642p-9L,  0x1.374719fab391543ap-13L,
                                          -0x1.d42498d1ce098b96p-18L, 0x1.0fc992ff39e13724p-22L,
                                          -0x1.f5f9d970ca6decaap-28L, 0x1.79788684225ea544p-33L};
    const Wide z = r * r;
    return horner(z, series) * (z * r) + r;
  }
};

template <>
struct Tgamma<float> {
  using Wide = double;
  static constexpr float overflows_near_zero = 0x1p-128f;
  static constexpr float overflows_from = 0x1.18522p+5f;
  static constexpr float vanishes_below = -43;
  static constexpr Status vanishing_status = Status::underflow;

  static constexpr auto& pieces = tgammaf_pieces;
  static constexpr auto& blocks = tgammaf_block_table;
  static constexpr unsigned block_length = 8;
  static constexpr Wide last_block_scale = tgammaf_last_block_scale;

  // The same, with the series in factors.
  static Wide sine(Wide r) {
    static constexpr std::array linear_factor = {-0x1.144b2760626e2p-19, 0x1.0fc992ff39e13p-22};
    // Each pair {b, a} stands for z² + b·z + a. With the linear factor and one more z, the product
    // has degree 8 in z.
    static constexpr std::array<Quadratic<Wide>, 3> factors = {
        {{-0x1.6fb0d377656ccp+3, 0x1.541d7abecefcap+6},
         {0x1.fb15f95a22324p+0, 0x1.ce58f4a41c6e7p+7},
         {-0x1.3d59a47dbfcd3p+3, 0x1.453786302c61ep+5}}};
    const Wide z = r * r;
    Wide series = horner(z, linear_factor) * z;
    for (const auto& [b, a] : factors) series *= (z + b) * z + a;
    return series * r + r;
  }
};

template <class T>
using Wide = typename Tgamma<T>::Wide;

// Γ(y) for 1 ≤ y ≤ 2.
template <class T>
Wide<T> gamma_from_1_to_2(Wide<T> y) {
  // The search walks down from the last piece, so y = 2 stays in that piece. It stops because the
  // first piece starts at 1; a y below 1 would run off the front of the array.
  const auto* piece = &Tgamma<T>::pieces.back();
  while (y < piece->start) --piece;
  const auto t = static_cast<double>(y - piece->origin);
  return horner(static_cast<Wide<T>>(t), piece->series);
}

// Γ(x) for |x| < 2.
template <class T>
Wide<T> gamma_of_small(T x) {
  constexpr Wide<T> one = 1;
  const Wide<T> a = widen(abs(x));
  const auto sine = [x] { return Tgamma<T>::sine(widen(distance_to_pole(x))); };
  if (a >= one) {
    const Wide<T> gamma = gamma_from_1_to_2<T>(a);
    return is_negative(x) ? one / ((a * sine()) * gamma) : gamma;
  }
  // In the reflection, a·Γ(a) = Γ(1 + a) takes up the factor a. For x = −0.5 the sine gives 1/π
  // and Γ(1.5) is 0.8862, hence −3.545. A subnormal a is far below the last bit of 1, so Γ(1)
  // serves for it.
  const Wide<T> a_gamma = gamma_from_1_to_2<T>(is_subnormal(x) ? one : one + a);  // a·Γ(a)
  return is_negative(x) ? -one / (sine() * a_gamma) : a_gamma / a;
}

// Γ(x) for |x| ≥ 2. With a = |x|, Γ(a) = Γ(a − n)·(a − 1)·…·(a − n), where n steps lead back to the
// start of a block, and |Γ(−a)| = π / |a·sin(πa)·Γ(a)|.
template <class T>
Wide<T> gamma_of_large(T x) {
  using G = Tgamma<T>;
  constexpr Wide<T> one = 1;
  const T a = abs(x);
  const int whole = static_cast<int>(a);
  const size_t k = whole / G::block_length;
  // Row 0 starts at 2, not at 0, hence its own count. In `double`, 5.5 takes Γ(2.5) and 3 steps:
  // 4.5·3.5·2.5. For 35.25, k is 2 and 3 steps lead from Γ(32.25): 34.25·33.25·32.25.
  const int steps = k == 0 ? whole - 2 : whole % G::block_length;

  const auto& block = G::blocks[k];
  const Wide<T> start = block.times_factors(block.leading, widen(a - static_cast<T>(whole)));
  Wide<T> rise = one;
  for (int j = 1; j <= steps; ++j) rise *= widen(a - static_cast<T>(j));
  if (!is_negative(x)) return start * rise;

  Wide<T> magnitude = one / (((widen(a) * G::sine(widen(distance_to_pole(x)))) * start) * rise);
  // The last row holds Γ times the scale, so the reciprocal is too large by 1/scale. Only negative
  // x gets here with that row, because positive x overflows before it; the return above therefore
  // needs no scaling.
  if (k == G::blocks.size() - 1) magnitude *= G::last_block_scale;
  return negate_if(gamma_is_negative(x), magnitude);
}

template <class T>
Wide<T> gamma(T x) {
  // Below 2 the step count of `gamma_of_large` would be negative, and its row 0 would give Γ(2 +
  // f) instead.
  return abs(x) < T{2} ? gamma_of_small(x) : gamma_of_large(x);
}

double rounded_gamma(double x) { return in_extended_precision(gamma<double>, x); }
float rounded_gamma(float x) { return static_cast<float>(gamma(x)); }

template <class T>
Status true_gamma(T x, T& result) {
  using G = Tgamma<T>;
  const bool negative = is_negative(x);
  if (is_nan(x) || x == Format<T>::infinity) return deliver(result, quieted(x));
  if (is_zero(x)) return deliver(result, division_by_zero<T>(negative), Status::division_by_zero);
  // This comes before the test for vanishing results, so a negative integer is invalid however far
  // below `vanishes_below` it lies.
  if (is_gamma_pole(x)) return deliver(result, invalid<T>(), Status::invalid);  // −∞ too
  if (abs(x) <= G::overflows_near_zero || x >= G::overflows_from) {
    return deliver(result, overflow<T>(negative), Status::overflow);
  }
  if (x < G::vanishes_below) {
    return deliver(result, underflow<T>(gamma_is_negative(x)), G::vanishing_status);
  }
  return deliver(result, rounded_gamma(x));
}

}  // namespace

Status tgamma_special_case(const double& x, double& result) { return true_gamma(x, result); }

Status tgammaf_special_case(const float& x, float& result) { return true_gamma(x, result); }

}  // namespace korvex
