// cbrt of what is not a normal number, to about half an ulp.
#include "algebraic/cbrt_interval_kernel.h"
#include "algebraic/root_reduction.h"
#include "algebraic/special_cases.h"
#include "frame/hi_lo.h"

namespace korvex {
namespace {

using Pair = HiLo<double>;

// m^(−1/3) rounded down to a step of 2^−8, at the left ends of the 32 intervals of [1, 2).
constexpr std::array<double, 32> cbrt_seed_table = {
#include "algebraic/generated/cbrt_seed.inc"
};

// 2^(residue/3), with 26 bits in hi.
constexpr std::array<Pair, 3> cbrt_residue_table = {{
#include "algebraic/generated/cbrt_residue.inc"
}};

// (1 − d)^(−2/3) − 1, for |d| ≤ 1/32.
Pair correction(Pair d) {
  constexpr Pair two_thirds = {0x1.5555555555555p-1, 0x1.5555555555555p-55};
  // ((1 − d)^(−2/3) − 1 − 2d/3) / d²
  constexpr std::array series = {5.0 / 9,
                                 40.0 / 81,
                                 110.0 / 243,
                                 308.0 / 729,
                                 2618.0 / 6561,
                                 7480.0 / 19683,
                                 21505.0 / 59049,
                                 559130.0 / 1594323,
                                 1621477.0 / 4782969,
                                 4717024.0 / 14348907,
                                 41273960.0 / 129140163};
  const double z = d.hi + d.lo;
  const auto [slope, error] = two_sum(two_thirds.hi, horner(z, series) * z);
  return in_halves(split_product(in_halves(Pair{slope, error + two_thirds.lo}), d));
}

// m^(1/3) = a · (1 − d)^(−2/3), where t is the seed, a = m·t² and d = 1 − m·t³.
Pair significand_root(double m, double t) {
  const auto [m_hi, m_lo] = split<43>(m);  // 10 bits, so that m_hi·t² has 26
  const double square = t * t;
  const Pair a = {m_hi * square, m_lo * square};
  const Pair d = in_halves(Pair{1.0 - t * a.hi, -(t * a.lo)});
  const Pair increase = split_product(correction(d), a);
  const Pair sum = in_halves(two_sum(a.hi, increase.hi));
  return {sum.hi, (increase.lo + sum.lo) + a.lo};
}

double finite_root(double x) {
  const auto reduced = root_reduction<3>(x);
  const double seed = cbrt_seed_table[reduced.interval<5>() % cbrt_seed_table.size()];
  const auto [hi, lo] =
      split_product(significand_root(reduced.m, seed), cbrt_residue_table[reduced.residue]);
  return copy_sign((lo + hi) * power_of_two<double>(reduced.k), x);
}

// What the default main path computes.
float finite_root(float x) {
  const auto reduced = root_reduction<3>(x);
  const auto row = cbrtf_interval_table[reduced.interval<cbrt_interval_bits>()];
  const float scale = copy_sign(power_of_two<float>(reduced.k), x);
  return cbrt_interval_kernel<float>({reduced.m, row, scale}, cbrt_series<float>);
}

template <class T>
Status cube_root(T x, T& result) {
  return deliver(result, is_zero(x) || is_infinite_or_nan(x) ? quieted(x) : finite_root(x));
}

}  // namespace

Status cbrt_special_case(const double& x, double& result) { return cube_root(x, result); }

Status cbrtf_special_case(const float& x, float& result) { return cube_root(x, result); }

}  // namespace korvex
