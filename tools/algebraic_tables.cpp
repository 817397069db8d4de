// The tables of src/algebraic/. They cut each binade from 1 on into equal intervals.
#include "table.h"

namespace korvex::tools {
namespace {

// The point that lies `fraction` of the way through an interval.
Real point(int interval, int per_binade, double fraction = 0) {
  // The quotient of interval and per_binade gives the binade and the remainder the place within
  // it. With 32 points a binade, interval 40 and fraction 0.5 give 2·(1 + 8.5/32) = 2.53125. The
  // interval must not be negative.
  return ldexp(1 + Real(interval % per_binade + fraction) / per_binade, interval / per_binade);
}

// How a table of seeds is made: the root to invert, the density of the points, and the grid of
// step 2^-grid_bits on which the results are rounded in the given direction.
struct SeedRule {
  int degree;
  int per_binade;
  int grid_bits;
  mpfr_rnd_t direction = MPFR_RNDN;
};

Table seeds(const std::string& name, int rows, const SeedRule& rule) {
  Table table = {name, "a^(−1/" + std::to_string(rule.degree) + ") in steps of 2^−" +
                           std::to_string(rule.grid_bits) + ", at " +
                           std::to_string(rule.per_binade) + " points a binade from a = 1 on"};
  for (int i = 0; i < rows; ++i) {
    const Real seed = 1 / root(point(i, rule.per_binade), rule.degree);
    table.rows.push_back({round_to<double>(round_to_grid(seed, -rule.grid_bits, rule.direction))});
  }
  return table;
}

Table residues() {
  Table table = {"cbrt_residue", "2^(residue/3) = hi + lo, with hi cut to 26 bits"};
  for (int residue = 0; residue < 3; ++residue) {
    const Real power = exp2(Real(residue) / 3);
    // Cutting toward zero keeps lo from being negative. With 26 bits, hi times a factor of up to
    // 27 bits is exact in double.
    const Real hi = round_to_bits(power, 26, MPFR_RNDZ);
    table.rows.push_back({round_to<double>(hi), round_to<double>(power - hi)});
  }
  return table;
}

// Three binades of 32 intervals, one binade for each residue of an exponent modulo 3. The
// exponent_sign must be 1 for the cube root or -1 for its inverse.
template <class T>
Table intervals(const std::string& name, int exponent_sign) {
  constexpr int per_binade = 32;
  Table table = {name, std::string("1/c, and (2^residue · c)^(") + (exponent_sign < 0 ? "−" : "") +
                           "1/3) = hi + lo, for the midpoints c = 1 + (j + 1/2)/32"};
  for (int i = 0; i < 3 * per_binade; ++i) {
    // The remainder keeps c in the first binade, so 1/c repeats every 32 rows while the power goes
    // on growing or falling. Row 95 has c = 1.984375, but its power is the cube root of 4c =
    // 7.9375.
    const Real c = point(i % per_binade, per_binade, 0.5);
    const Real power = pow(cbrt(point(i, per_binade, 0.5)), exponent_sign);
    // Here hi fills the whole precision of T, and lo holds what the cut left over.
    const T hi = round_to<T>(power, MPFR_RNDZ);
    table.rows.push_back({round_to<T>(1 / c), hi, round_to<T>(power - hi)});
  }
  return table;
}

std::vector<Table> routine_tables() {
  // Two binades are enough for a square root, since a factor of 4 in the argument is just a factor
  // of 2 in the root.
  const Table sqrt_seed =
      seeds("sqrt_seed", 512, {.degree = 2, .per_binade = 256, .grid_bits = 11});
  sqrt_seed.expect_row(7, {0.98681640625});
  sqrt_seed.expect_row(255, {0.7080078125});
  sqrt_seed.expect_row(257, {0.70556640625});
  sqrt_seed.expect_row(511, {0.50048828125});

  // The 65th row is the end point a = 4, so the last interval also has a row at its upper end.
  const Table rsqrt_grid =
      seeds("rsqrt_grid", 65, {.degree = 2, .per_binade = 32, .grid_bits = 13});
  rsqrt_grid.expect_row(1, {0.9847412109375});
  rsqrt_grid.expect_row(33, {0.6962890625});
  rsqrt_grid.expect_row(64, {0.5});

  // Rounding down matters: row 2 is 250.88 steps and becomes 250, while rcbrt_seed, which rounds
  // to nearest, has 251 for the same point.
  const Table cbrt_seed = seeds(
      "cbrt_seed", 32, {.degree = 3, .per_binade = 32, .grid_bits = 8, .direction = MPFR_RNDD});
  cbrt_seed.expect_row(0, {1.0});
  cbrt_seed.expect_row(2, {250.0 / 256});
  cbrt_seed.expect_row(31, {204.0 / 256});

  // Three binades and the end point a = 8, where the inverse cube root is exactly 0.5.
  const Table rcbrt_seed = seeds("rcbrt_seed", 97, {.degree = 3, .per_binade = 32, .grid_bits = 8});
  rcbrt_seed.expect_row(2, {251.0 / 256});
  rcbrt_seed.expect_row(64, {161.0 / 256});
  rcbrt_seed.expect_row(96, {0.5});

  const Table cbrt_residue = residues();
  cbrt_residue.expect_row(1, {0x1.428a2f8p+0, 0x1.8d728ae223ddbp-28});
  cbrt_residue.expect_row(2, {0x1.965feap+0, 0x1.4f5b8f20ac166p-26});

  return {sqrt_seed, rsqrt_grid, cbrt_seed, rcbrt_seed, cbrt_residue};
}

const Group group("algebraic", [] {
  const Table cbrt_double = intervals<double>("cbrt_interval", 1);
  cbrt_double.expect_row(0, {0x1.f81f81f81f82p-1, 0x1.01539221d4c97p+0, 0x1.6ea1c3189cbd5p-56});
  cbrt_double.expect_row(32, {0x1.f81f81f81f82p-1, 0x1.443604b34d9b2p+0, 0x1.9f0c106cb298fp-55});
  cbrt_double.expect_row(95, {0x1.0204081020408p-1, 0x1.fea9c61e47cd3p+0, 0x1.f1c28650186e4p-54});

  const Table rcbrt_double = intervals<double>("rcbrt_interval", -1);
  rcbrt_double.expect_row(0, {0x1.f81f81f81f82p-1, 0x1.fd5c5bf0441dap-1, 0x1.333601309b626p-58});
  rcbrt_double.expect_row(32, {0x1.f81f81f81f82p-1, 0x1.9447a8a9335ep-1, 0x1.ce17fb3af26c2p-54});
  rcbrt_double.expect_row(95, {0x1.0204081020408p-1, 0x1.00ab8f9d2f374p-1, 0x1.7ddd2be3fa879p-56});

  const Table cbrt_float = intervals<float>("cbrtf_interval", 1);
  cbrt_float.expect_row(0, {0x1.f81f82p-1f, 0x1.015392p+0f, 0x1.0ea64cp-27f});
  cbrt_float.expect_row(32, {0x1.f81f82p-1f, 0x1.443604p+0f, 0x1.669b36p-25f});
  cbrt_float.expect_row(95, {0x1.020408p-1f, 0x1.fea9c6p+0f, 0x1.e47cd4p-28f});

  const Table rcbrt_float = intervals<float>("rcbrtf_interval", -1);
  rcbrt_float.expect_row(0, {0x1.f81f82p-1f, 0x1.fd5c5ap-1f, 0x1.f0441ep-25f});
  rcbrt_float.expect_row(32, {0x1.f81f82p-1f, 0x1.9447a8p-1f, 0x1.5266bcp-26f});
  rcbrt_float.expect_row(95, {0x1.020408p-1f, 0x1.00ab8ep-1f, 0x1.9d2f38p-25f});

  std::vector tables = routine_tables();
  tables.insert(tables.end(), {cbrt_double, rcbrt_double, cbrt_float, rcbrt_float});
  return tables;
});

}  // namespace
}  // namespace korvex::tools
