// The tables of src/pow/pow_tables.h.
#include <functional>

#include "rules.h"

namespace korvex::tools {
namespace {

using Rounder = std::function<Real(const Real&)>;

// The lambda copies the bit count and the direction, so the returned rounder outlives this call.
Rounder to_bits(int bits, mpfr_rnd_t direction = MPFR_RNDN) {
  return [=](const Real& x) { return round_to_bits(x, bits, direction); };
}

Rounder to_grid(int exponent, mpfr_rnd_t direction = MPFR_RNDN) {
  return [=](const Real& x) { return round_to_grid(x, exponent, direction); };
}

// ---- Logarithms

// The number that a row serves, and what is taken off its logarithm.
struct Point {
  Real m;
  // `log2_table` subtracts this, while `logf_reciprocal` uses only m.
  int offset = 0;
};

// Even steps from 1 to 2. Those from 1.5 on count as lying below the next power of two.
std::vector<Point> across_binade(int steps) {
  std::vector<Point> points;
  // The test 2j < steps is m < 1.5 in integers. With 8 steps, row 4 is m = 1.5 and the first with
  // an offset. Row 8 is m = 2, where log2 m − 1 is 0.
  for (int j = 0; j <= steps; ++j) points.push_back({1 + Real(j) / steps, 2 * j < steps ? 0 : 1});
  return points;
}

// Steps of 2^−places up from 1 as far as row `last_above`, and then half steps that end at 1.
std::vector<Point> around_one(int steps, int places, int last_above) {
  std::vector<Point> points;
  for (int j = 0; j <= steps; ++j) {
    // With (32, 9, 14), rows 0 to 14 are 1 + j/512. Row 15 then drops to 1 − 17/1024, and the rows
    // climb by 1/1024 to exactly 1 in row 32. The points are therefore not in ascending order.
    points.push_back({1 + ldexp(j <= last_above ? Real(j) : Real(j - steps) / 2, -places)});
  }
  return points;
}

// `log` must belong to the rounded reciprocal. What `cut_log` takes away goes into the third
// field, so the last two add up to the logarithm but for one rounding to T.
template <class T>
Row log_row(const Real& log, const Rounder& cut_log, const Real& reciprocal) {
  const Real hi = cut_log(log);
  return {round_to<T>(reciprocal), round_to<T>(hi), round_to<T>(log - hi)};
}

template <class T>
Table log2_table(const std::string& name, const std::vector<Point>& points, const Real& factor,
                 const Rounder& round_reciprocal, const Rounder& cut_log) {
  Table table = {
      name, factor == 1 ? "r ≈ 1/m, and hi + lo = log2(1/r)" : "r ≈ c/m, and hi + lo = log2(c/r)"};
  // The last point tells the two layouts apart: `across_binade` ends with an offset of 1,
  // `around_one` with 0.
  if (points.back().offset != 0) table.rule += ", less 1 from m = 1.5 on";
  for (const auto& [m, offset] : points) {
    // The reciprocal is rounded first and the logarithm is taken of c/r. log2 x = log2(x·r/c) +
    // log2(c/r) then holds however coarse r is, and a coarser r only leaves a larger first term.
    const Real reciprocal = round_reciprocal(factor / m);
    table.rows.push_back(log_row<T>(log2(factor / reciprocal) - offset, cut_log, reciprocal));
  }
  return table;
}

// This is a function and not a constant, because a `Real` at namespace scope would be made before
// `run` sets the precision.
Real short_log2_e() { return round_to_bits(1 / log(Real(2)), 23, MPFR_RNDZ); }

// The offset makes the logarithm fall from about 0.58 in row 511 to −0.42 in row 512. In row 1024,
// c/2 fits in 23 bits, so r is exact and the logarithm is exactly 0.
Table log2_reciprocal() {
  Table table = log2_table<double>("log2_reciprocal", across_binade(1024), short_log2_e(),
                                   to_bits(23), to_bits(21, MPFR_RNDZ));
  table.expect_row(1, {0x1.70f834p+0, 0x1.712e1p-10, 0x1.ee8a22f7c5987p-31});
  table.expect_row(2, {0x1.709c24p+0, 0x1.70fc1p-9, 0x1.7e16043fd7529p-30});
  table.expect_row(511, {0x1.ecc2bcp-1, 0x1.2b05p-1, 0x1.970145df6a281p-22});
  table.expect_row(512, {0x1.ec709cp-1, -0x1.a8ff9p-2, -0x1.6302155df0de3p-23});
  table.expect_row(1023, {0x1.7182a4p-1, -0x1.7168ep-11, -0x1.30d6f34ebfa1cp-32});
  table.expect_row(1024, {0x1.715474p-1, 0.0, 0.0});
  return table;
}

// The offset of the points is ignored here, so the logarithms rise all the way to ln 2 in row 64.
// In row 1, 256/(1 + 1/64) ≈ 252.06 gives r = 252/256.
Table logf_reciprocal() {
  Table table = {"logf_reciprocal", "r ≈ 1/(1 + j/64), and hi + lo = ln(1/r)"};
  for (const Point& point : across_binade(64)) {
    const Real reciprocal = round_to_grid(1 / point.m, -8);
    table.rows.push_back(log_row<float>(log(1 / reciprocal), to_grid(-14, MPFR_RNDZ), reciprocal));
  }
  table.expect_row(1, {0x1.f8p-1f, 0x1.02p-6f, 0x1.59624ep-20f});
  table.expect_row(2, {0x1.fp-1f, 0x1.04p-5f, 0x1.5d89e8p-17f});
  table.expect_row(32, {0x1.56p-1f, 0x1.9d3p-2f, 0x1.5f50bp-17f});
  table.expect_row(63, {0x1.02p-1f, 0x1.5ee8p-1f, 0x1.55120cp-20f});
  table.expect_row(64, {0.5f, 0x1.62ep-1f, 0x1.0bfbe8p-15f});
  return table;
}

std::vector<Table> log2_stages() {
  // The three stages share one grid, so their `hi` parts and a whole exponent add without error in
  // `double` while the sum stays below 2^11. Cutting towards zero means that `lo` never has the
  // opposite sign to `hi`.
  const Rounder cut = to_grid(-42, MPFR_RNDZ);
  const Table first = log2_table<double>("log2_stage_1", across_binade(32), 1, to_bits(15), cut);
  first.expect_row(1, {0x1.f07cp-1, 0x1.6bb01a01fp-5, 0x1.c995e7439db71p-44});
  first.expect_row(16, {0x1.5554p-1, -0x1.a8f9d1c354p-2, -0x1.604f54f4f9854p-43});

  const Table second =
      log2_table<double>("log2_stage_2", around_one(32, 9, 14), 1, to_bits(15), cut);
  second.expect_row(1, {0x1.ffp-1, 0x1.71b0ea428p-9, 0x1.97f689876ef47p-43});
  second.expect_row(15, {0x1.0454p+0, -0x1.8c4933123p-6, -0x1.9ad075efcabfap-43});

  // Here r·m is close to the shortened log2 e instead of 1, so this stage also brings in the
  // factor that turns a natural logarithm into a binary one.
  const Table third =
      log2_table<double>("log2_stage_3", around_one(128, 15, 60), short_log2_e(), to_bits(23), cut);
  third.expect_row(1, {0x1.71519p+0, 0x1.720175p-15, 0x1.99925641f4f36p-47});
  third.expect_row(61, {0x1.71b538p+0, -0x1.82dd5698p-10, -0x1.ab5413ed708f7p-44});
  return {first, second, third};
}

std::vector<Table> log2f_stages() {
  // Multiples of 2^−17 below 2^7 fit in the 24 bits of a `float`, so the `hi` parts can be summed
  // exactly up to that size.
  const Rounder cut = to_grid(-17, MPFR_RNDZ);
  const Table first = log2_table<float>("log2f_stage_1", across_binade(8), 1, to_grid(-7), cut);
  first.expect_row(1, {0.890625f, 0x1.563cp-3f, 0x1.c29ffap-19f});
  first.expect_row(4, {0.6640625f, -0x1.a336p-2f, -0x1.60a7f6p-18f});
  first.expect_row(7, {0.53125f, -0x1.6638p-4f, -0x1.dbeb24p-18f});

  // Row 3 is the first below 1: m = 1 − 5/64, and 64/m ≈ 69.4 gives r = 69/64 = 1.078125.
  const Table second = log2_table<float>("log2f_stage_2", around_one(8, 5, 2), 1, to_grid(-6), cut);
  second.expect_row(1, {0.96875f, 0x1.773p-5f, 0x1.2993b2p-18f});
  second.expect_row(3, {1.078125f, -0x1.bc8p-4f, -0x1.0902b6p-18f});

  const Real c = round_to_bits(1 / log(Real(2)), 9);
  const Table third = log2_table<float>("log2f_stage_3", around_one(16, 8, 4), c, to_grid(-9), cut);
  third.expect_row(1, {1.435546875f, 0x1.81p-8f, 0x1.0361d4p-19f});
  third.expect_row(5, {1.47265625f, -0x1.faep-6f, -0x1.b509e8p-18f});
  third.expect_row(15, {1.443359375f, -0x1p-9f, -0x1.c648eep-22f});
  return {first, second, third};
}

// ---- Powers of two

std::vector<Table> pow2_tables() {
  // Only `lo` is cut towards zero. `hi` is still rounded to nearest, which is why `lo` is negative
  // in row 64.
  const Table doubles = pow2_table<double>("pow2", 128, 53, MPFR_RNDZ);
  doubles.expect_row(1, {0x1.0163da9fb3335p+0, 0x1.b61299ab8cdb7p-54});
  doubles.expect_row(64, {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26455p-54});
  doubles.expect_row(127, {0x1.fd3c22b8f71f1p+0, 0x1.2eb74966579e7p-57});

  // With 23 bits, one fewer than a `float` holds, the last bit of each `hi` is zero.
  const Table floats = pow2_table<float>("pow2f", 128, 23);
  floats.expect_row(1, {0x1.0163dcp+0f, -0x1.604cccp-24f});
  floats.expect_row(64, {0x1.6a09e8p+0f, -0x1.980c44p-24f});
  floats.expect_row(127, {0x1.fd3c24p+0f, -0x1.4708ep-24f});
  return {doubles, floats};
}

Table exp_chord() {
  constexpr double s = 0x1.ffffffc27dd9ep-1;
  constexpr int rounded_up = 1242;  // its power lies 0.4996 ulp above a `double`
  Table table = {"exp_chord", "s·2^(j/2048), as the rounded product of two `double`s"};
  for (int j = 0; j < 2048; ++j) {
    const mpfr_rnd_t direction = j == rounded_up ? MPFR_RNDU : MPFR_RNDN;
    // The product is computed in `double`, so an entry carries two roundings and can differ from
    // s·2^(j/2048) rounded once. Taking it at working precision would change the table. Row 0 is s
    // itself.
    table.rows.push_back({s * round_to<double>(exp2(Real(j) / 2048), direction)});
  }
  table.expect_row(1, {0x1.00162f1a4047dp+0});
  table.expect_row(256, {0x1.172b83a64b71ap+0});
  table.expect_row(1024, {0x1.6a09e63c75876p+0});
  table.expect_row(rounded_up, {0x1.85c2c5c967fb5p+0});
  table.expect_row(2047, {0x1.ffd3a52872e44p+0});
  return table;
}

const Group group("pow", [] {
  std::vector tables = {log2_reciprocal(), logf_reciprocal(), exp_chord()};
  for (const std::vector<Table>& more : {log2_stages(), log2f_stages(), pow2_tables()}) {
    tables.insert(tables.end(), more.begin(), more.end());
  }
  return tables;
});

}  // namespace
}  // namespace korvex::tools
