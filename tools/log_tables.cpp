// The tables of src/log/.
#include <array>

#include "rules.h"

namespace korvex::tools {
namespace {

// Pairs the name that goes into a table's rule with the function that computes its values, so that
// the two can't drift apart when a table is built for another base.
struct Base {
  const char* name;
  Real (*log)(const Real&);
};

// The lambda has exactly the signature of the pointer. The library's own functions also take a
// rounding mode, so their addresses would not fit.
constexpr Base base_e = {"ln", [](const Real& x) { return log(x); }};
constexpr Base base_2 = {"log2", [](const Real& x) { return log2(x); }};
constexpr Base base_10 = {"log10", [](const Real& x) { return log10(x); }};

// k_hi + k_lo is the value of log 2 that the main path multiplies the exponent by. The first row
// uses it too, so that everything cancels just below x = 1.
template <class T>
Table recip_log(const std::string& name, const Base& base, int lowest, T k_hi, T k_lo) {
  constexpr int bias = std::numeric_limits<T>::max_exponent - 1;
  // This grid keeps the first field exact after the bias is taken off. In `double` the field is a
  // multiple of 2^−40 and below 2^10 in size, so it needs at most 50 of the 53 bits.
  constexpr int grid = std::is_same_v<T, double> ? -40 : -14;
  Table table = {name, base.name + ("(" + std::to_string(2 * lowest)) + "/R) − bias·" + base.name +
                           " 2 = hi + lo, from R = " + std::to_string(lowest)};
  // For R = `lowest` the logarithm is log 2 itself, so the row is (1 − bias)·k. With a biased
  // exponent of 1022, as for x in [0.5, 1), adding 1022·k leaves exactly 0 in both parts.
  table.rows.push_back({(1 - bias) * k_hi, (1 - bias) * k_lo});
  for (int r = lowest + 1; r <= 2 * lowest; ++r) {
    const Real value = base.log(Real(2 * lowest) / r);
    const Real hi = round_to_grid(value, grid);
    // The bias is multiplied out at working precision, part by part: `k_hi` goes against `hi` and
    // `k_lo` against the remainder. In the last row the logarithm is 0 and only −bias·k is left.
    table.rows.push_back(
        {round_to<T>(hi - bias * Real(k_hi)), round_to<T>(value - hi - bias * Real(k_lo))});
  }
  return table;
}

std::vector<Table> recip_log_tables() {
  const Table log = recip_log("recip_log", base_e, 512, 0x1.62e42fefap-1, 0x1.cf79abc9ep-40);
  log.expect_row(0, {-0x1.6232bdd7a8300p+9, -0x1.ce91eef3fb100p-30});
  log.expect_row(1, {-0x1.6232fdc7ad828p+9, -0x1.cefcffda73b6ap-30});
  log.expect_row(212, {-0x1.625f16dd8da28p+9, -0x1.cf1984236a6e3p-30});
  log.expect_row(512, {-0x1.628b76e3a4180p+9, -0x1.cf05cd5eed880p-30});

  const Table logf = recip_log("recip_logf", base_e, 128, 0x1.62e4p-1f, 0x1.7f7cp-20f);
  logf.expect_row(0, {-0x1.5d587p+6f, -0x1.797e1p-13f});
  logf.expect_row(1, {-0x1.5d6068p+6f, -0x1.79d2e4p-13f});
  logf.expect_row(64, {-0x1.5ef7a8p+6f, -0x1.4b746ep-13f});
  logf.expect_row(128, {-0x1.601e38p+6f, -0x1.7c7d08p-13f});

  const Table log2 = recip_log("recip_log2", base_2, 369, 1.0, 0.0);
  log2.expect_row(1, {-0x1.ff007ff0f0190p+9, -0x1.9b2cedc63c895p-42});
  // Rows count from `lowest`, so R = 512 is in row 512 − 369 = 143.
  log2.expect_row(512 - 369, {-0x1.ff3c7ba22aca0p+9, -0x1.f77628aa1aed8p-44});

  const Table log2f = recip_log("recip_log2f", base_2, 92, 1.0f, 0.0f);
  log2f.expect_row(1, {-0x1.f81p+6f, 0x1.d831a2p-16f});
  log2f.expect_row(128 - 92, {-0x1.f9e7ep+6f, 0x1.40358ep-19f});

  const Table log10 = recip_log("recip_log10", base_10, 222, 0x1.34413509fp-2, 0x1.e7fbcc47cp-40);
  log10.expect_row(0, {-0x1.33a7146f6b080p+8, -0x1.e707ce619c200p-30});
  log10.expect_row(256 - 222, {-0x1.33b6ec42d4d20p+8, -0x1.e785c9c4620d4p-30});
  log10.expect_row(222, {-0x1.33f424bcad840p+8, -0x1.e781cd54ae100p-30});

  const Table log10f = recip_log("recip_log10f", base_10, 111, 0x1.3442p-2f, -0x1.95ecp-19f);
  log10f.expect_row(0, {-0x1.2f70f8p+5f, 0x1.8f945p-12f});
  log10f.expect_row(128 - 111, {-0x1.2fefbcp+5f, 0x1.9a5db4p-12f});
  log10f.expect_row(111, {-0x1.31d97cp+5f, 0x1.92c028p-12f});

  return {log, logf, log2, log2f, log10, log10f};
}

Table balanced_log(const std::string& name, const Base& base, double at_724, double at_725) {
  Table table = {name,
                 base.name + std::string("(512/R) for R = 512 to 724, then of 1024/R up to 1024")};
  for (int r = 512; r <= 1024; ++r) {
    // The switch lies at 512·√2 ≈ 724.08, which keeps the entries within about half of log 2. For
    // base e they go from 0 down to −0.3465 at 724, jump up by log 2 to 0.3453 at 725, and fall
    // back to 0 at 1024.
    table.rows.push_back(
        {round_to<double>(r <= 724 ? -base.log(Real(r) / 512) : base.log(1024 / Real(r)))});
  }
  table.expect_row(724 - 512, {at_724});
  table.expect_row(725 - 512, {at_725});
  return table;
}

// The reciprocals have `recip_bits` fraction bits before they are scaled. Row 32 is known, but for
// how its logarithm is divided between the two parts.
template <class T>
Table triples(const std::string& name, const Base& base, double scale, int recip_bits, int grid,
              const std::array<T, 3>& row_32) {
  constexpr int digits = std::numeric_limits<T>::digits;
  Table table = {
      name, "scale·c, and −" + std::string(base.name) + " c = hi + lo, for c close to 64/(64 + j)"};
  for (int j = 0; j <= 64; ++j) {
    // With 11 bits and j = 32, 2048 · 64/96 = 1365.33 gives c = 1365/2048, which is 0x1.554p-1.
    const Real c = round_to_grid(Real(64) / (64 + j), -recip_bits);
    // The factor 1 + 2^−100 moves a tie just above the middle and is too small to matter
    // elsewhere. Ties need a product longer than T: the 18-bit scale of log2f times an 11-bit c
    // can take 29 bits, against 24 in a `float`.
    const T recip = round_to<T>(scale * c * (1 + exp2(Real(-100))));  // ties go up
    // The logarithm is that of the rounded c, not of 64/(64 + j), so it matches the reciprocal in
    // its row. The scale is left out of it.
    const Real value = base.log(1 / c);
    const Real hi = round_to_grid(value, grid);
    table.rows.push_back({recip, round_to<T>(hi), round_to<T>(value - hi)});
    // The two parts are compared by their sum, so another split passes as well. The tolerance is
    // the most by which rounding to T can change the low part.
    require(j != 32 || (recip == row_32[0] &&
                        abs(value - row_32[1] - row_32[2]) <= ldexp(abs(Real(row_32[2])), -digits)),
            name + " is wrong in row 32");
  }
  return table;
}

std::vector<Table> recip256_tables() {
  Table seeds = {"recip256", "1 / (1 + (j + 1/2)/256), to a multiple of 2^−11"};
  Table logs = {"recip256_log2", "−log2 of each seed = hi + lo, with hi cut to 21 bits"};
  for (int j = 0; j < 256; ++j) {
    // For j = 0 this is 2048/(1 + 1/512) ≈ 2044.01, so the seed is 2044/2048 = 0.998046875.
    const Real seed = recip256_seed(j);
    // Every seed is below 1, so −log2 is positive. Cutting it towards zero then keeps `lo` from
    // being negative.
    const Real hi = round_to_bits(-log2(seed), 21, MPFR_RNDZ);
    seeds.rows.push_back({round_to<float>(seed)});
    logs.rows.push_back({round_to<double>(hi), round_to<double>(-log2(seed) - hi)});
  }
  seeds.expect_row(0, {0.998046875f});
  seeds.expect_row(255, {0.50048828125f});
  logs.expect_row(0, {0x1.71b0ep-9, 0x1.485cbfb44c3b7p-30});
  logs.expect_row(255, {0x1.ff476p-1, 0x1.9ac8bc0babe05p-22});
  return {seeds, logs};
}

const Group group("log", [] {
  std::vector tables = {
      balanced_log("balanced_log", base_e, -0.34646676734620857, 0.3453001507447783),
      balanced_log("balanced_log2", base_2, -0.4998458870832054, 0.49816281509770316),
      balanced_log("balanced_log10", base_10, -0.15046860522131614, 0.14996195006881827),
      triples<double>("log_triples", base_e, 1, 11, -42,
                      {0x1.554p-1, 0x1.9f7240cc0ep-2, 0x1.b6291b174879dp-43}),
      triples<float>("logf_triples", base_e, 1, 7, -18,
                     {0x1.54p-1f, 0x1.a334p-2f, 0x1.00893ep-20f}),
      triples<double>("log10_triples", base_10, 111.0 / 256, 7, -42,
                      {0x1.26d8p-2, 0x1.6c1db5f9bcp-3, -0x1.994b8986fe812p-44}),
      triples<float>("log10f_triples", base_10, 111.1796875, 7, -18,
                     {0x1.27523p+6f, 0x1.6c1cp-3f, 0x1.b5f9bcp-19f}),
      triples<float>("log2f_triples", base_2, 369.330078125, 11, -16,
                     {0x1.ec51e4p+7f, 0x1.2baep-1f, 0x1.81d098p-19f})};
  // The two functions return vectors of tables, which are appended to give the one flat list that
  // a group hands over.
  for (const auto& more : {recip_log_tables(), recip256_tables()}) {
    tables.insert(tables.end(), more.begin(), more.end());
  }
  return tables;
});

}  // namespace
}  // namespace korvex::tools
