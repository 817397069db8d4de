// rcbrt of what is not a normal number, to about half an ulp. Both precisions compute in `double`.
#include "algebraic/root_reduction.h"
#include "algebraic/special_cases.h"
#include "frame/hi_lo.h"
#include "frame/polynomial.h"

namespace korvex {
namespace {

// a^(−1/3) in steps of 2^−8, at the ends of the 3 · 32 intervals of [1, 8].
constexpr std::array<double, 97> rcbrt_seed_table = {
#include "algebraic/generated/rcbrt_seed.inc"
};

// a^(−1/3) = t · (1 − z)^(−1/3), where t is the seed and z = 1 − a·t³. The leading terms, t and
// most of t·z/3, are summed exactly.
double finite_rcbrt(double x) {
  constexpr HiLo<double> third = {0x1.5556p-2, -0x1.555555556eeb1p-19};  // 17 bits in hi
  // ((1 − z)^(−1/3) − 1 − z/3) / z²
  constexpr std::array series = {0x1.c71c71c71c7c6p-3, 0x1.61f9add3d926ep-3, 0x1.26fabb82a92c1p-3,
                                 0x1.ff4c2cad96dcp-4,  0x1.c67d1021abd48p-4, 0x1.9b8dcfa1cbb4bp-4,
                                 0x1.76e1b29541c7ap-4};
  const auto reduced = root_reduction<3>(x);
  const double t = rcbrt_seed_table[reduced.nearest_point<5>()];
  const double cube = t * t * t;
  const auto [a_hi, a_lo] = split_by_factor(reduced.a(), 0x1p37);
  const double exact_part = 1.0 - a_hi * cube;
  const double excess = a_lo * cube;
  const double z = exact_part - excess;

  const auto [z_hi, z_lo] = split_by_factor(exact_part, 0x1p37);
  const auto [sum, error] = fast_two_sum(t, z_hi * t * third.hi);
  const double rest =
      (horner(z, series) * z * z + third.lo * z - excess * third.hi + z_lo * third.hi) * t;
  return (sum + (error + rest)) * copy_sign(power_of_two<double>(-reduced.k), x);
}

template <class T>
Status reciprocal_cube_root(T x, T& result) {
  if (is_infinite_or_nan(x)) return deliver(result, T{1} / x);
  if (x == T{0}) return deliver(result, T{1} / x, Status::division_by_zero);
  return deliver(result, static_cast<T>(finite_rcbrt(static_cast<double>(x))));
}

}  // namespace

Status rcbrt_special_case(const double& x, double& result) {
  return reciprocal_cube_root(x, result);
}

Status rcbrtf_special_case(const float& x, float& result) {
  return reciprocal_cube_root(x, result);
}

}  // namespace korvex
