// The tables of src/hyperbolic/.
#include <map>

#include "fit.h"
#include "table.h"

namespace korvex::tools {
namespace {

// Both fields carry the 1/2 of cosh x = (e^x + e^−x)/2, so row 0 is 0.5 and 0.5. The second comes
// from the unrounded power, not from the first field, so it doesn't inherit that field's rounding
// error.
Table cosh_scale() {
  Table table = {"cosh_scale", "2^(j/256 − 1) and 2^(−j/256 − 1)"};
  for (int j = 0; j < 256; ++j) {
    const Real power = exp2(Real(j) / 256);
    table.rows.push_back({round_to<double>(power / 2), round_to<double>(1 / power / 2)});
  }
  table.expect_row(0, {0.5, 0.5});
  table.expect_row(1, {0x1.00b1afa5abcbfp-1, 0x1.fe9d96b2a23d9p-2});
  table.expect_row(128, {0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bcdp-2});
  return table;
}

// The difference is taken at working precision and rounded afterwards. In row 1 its terms are
// about 0.5027 and 0.4973, and subtracting them as `double`s would cancel about six leading bits.
Table sinh_pair() {
  Table table = {"sinh_pair", "2^(j/128 − 1) − 2^(−j/128 − 1) and 2^(−j/128 − 1)"};
  for (int j = 0; j < 128; ++j) {
    const Real power = exp2(Real(j) / 128);
    table.rows.push_back(
        {round_to<double>((power - 1 / power) / 2), round_to<double>(1 / power / 2)});
  }
  table.expect_row(0, {0.0, 0.5});
  table.expect_row(1, {0x1.62e4a19bd1e74p-8, 0x1.fd3c22b8f71f1p-2});
  table.expect_row(127, {0x1.7c8a35691d856p-1, 0x1.0163da9fb3335p-2});
  return table;
}

// The factor is given as text so that it is read in decimal at working precision. A `double`
// literal would bring its own rounding error into the rows.
Table exp2f_scalar() {
  Table table = {"exp2f_scalar", "0.2402265057 · 2^(j/64)"};
  for (int j = 0; j < 64; ++j) {
    table.rows.push_back({round_to<float>(Real("0.2402265057") * exp2(Real(j) / 64))});
  }
  table.expect_row(0, {0x1.ebfbep-3f});
  table.expect_row(1, {0x1.f1575cp-3f});
  table.expect_row(32, {0x1.5be298p-2f});
  table.expect_row(63, {0x1.e6af2ap-2f});
  return table;
}

// ---- Polynomials in pieces

// The coefficients of the rows that are fixed and not fitted here, by row.
using FixedRows = std::map<size_t, std::vector<double>>;

// Adds a polynomial as the next row. Fixed or fitted, it must keep within the error limit.
void add_piece(Table& table, const FixedRows& fixed, const Target& target, int degree,
               double error_limit) {
  // The count of rows so far is the number of the next one, so the keys of `fixed` match only
  // while the pieces are added in order.
  const size_t index = table.rows.size();
  std::vector<double> series;
  if (fixed.contains(index)) {
    series = fixed.at(index);
  } else {
    for (const Real& c : fit(target, degree)) series.push_back(round_to<double>(c));
  }
  // The check sees the stored coefficients, but evaluates them at working precision. The limit
  // therefore covers the fit and the rounding of coefficients, not the rounding errors of a later
  // evaluation in `double`.
  const Polynomial p(series.begin(), series.end());
  require_within(target, [&](const Real& x) { return evaluate(p, x); }, error_limit, table);
  table.rows.emplace_back(series.begin(), series.end());
}

// From 0 to `first`, and from there to `end` in equal parts of each binade.
std::vector<std::pair<double, double>> intervals(double first, double end, int per_binade) {
  std::vector<std::pair<double, double>> list = {{0, first}};
  while (list.back().second < end) {
    const double low = list.back().second;
    // The step is the binade's width over `per_binade`, so `first` must be a positive power of two
    // for the steps to meet the binade edges. With (0.125, 20, 8) the step from 16 on is 2, and
    // the list ends in [16, 18] and [18, 20], items 57 and 58.
    list.emplace_back(low, low + std::ldexp(1.0, std::ilogb(low)) / per_binade);
  }
  return list;
}

// The constant 1, as a row with so many fields.
Row saturated(size_t fields) {
  Row row(fields, 0.0);
  row.front() = 1.0;
  return row;
}

// A row has 12 fields: eleven coefficients, then the negated centre. tanh 20 is about 1 − 8.5e-18,
// which rounds to 1 in `double`, so the constant row can follow the last interval.
Table tanh_interval() {
  const FixedRows fixed = {
      {0,
       {0, 1, -0x1.97dead79668d3p-46, -0x1.555555553af3cp-2, -0x1.52f7cca134846p-31,
        0x1.11111563849d6p-3, -0x1.038623673ffb2p-20, -0x1.b9f685e64022ep-5, -0x1.a54e2b28f2207p-13,
        0x1.7cfb9328a230ep-6, -0x1.5ca6d61723e02p-8}},
      {1,
       {0x1.0e6973998da48p-3, 0x1.f712eb25c0888p-1, -0x1.09b296f7c1ea9p-3, -0x1.3dd77541edda7p-2,
        0x1.58ffcf4309615p-4, 0x1.d3abe845dcf49p-4, -0x1.791df538c37fap-5, -0x1.4f872f69cd6e8p-5,
        0x1.772e49ef6412bp-6, 0x1.cbc0807393909p-7, -0x1.5f06a30f93319p-7}},
      {58,
       {0x1.ffffffffffffep-1, 0x1.72071400e6275p-52, -0x1.72071400a9f37p-52, 0x1.ed5ec39a77629p-53,
        -0x1.ed5ec3b5306p-54, 0x1.8ab2bfed159dep-55, -0x1.0721d1220b3fcp-56, 0x1.2c96049721fb8p-58,
        -0x1.2c971215735dcp-60, 0x1.12ef658ab41a9p-62, -0x1.b7b598c6ad3dep-65}}};
  // Row 58 is centred on [18, 27.5·ln 2], which ends where tanh rounds to 1.
  const std::map<size_t, double> fixed_centres = {{0, 0}, {58, 0x1.287e0c98f84e5p+4}};

  Table table = {"tanh_interval", "tanh(centre + t) as a polynomial in t, and −centre"};
  for (const auto& [low, high] : intervals(0.125, 20, 8)) {
    const size_t index = table.rows.size();
    // Row 0 is in powers of x itself, with a zero constant term that keeps the relative error
    // bounded near 0, so its centre is 0 and not 0.0625. Row 58 takes about 18.53 instead of 19.
    const double centre =
        fixed_centres.contains(index) ? fixed_centres.at(index) : (low + high) / 2;
    const auto f = [centre](const Real& t) { return tanh(centre + t); };
    add_piece(table, fixed, {f, low - centre, high - centre}, 10, 0x1p-52);
    // Subtracting from 0 gives +0 in row 0, where a plain minus sign would give −0.
    table.rows.back().emplace_back(0 - centre);
  }
  table.rows.push_back(saturated(12));
  return table;
}

Table tanhf_interval() {
  const FixedRows fixed = {
      {0, {0, 0x1.00000022c70ebp+0, -0x1.00e878cffa194p-18, -0x1.551766d0607a9p-2}},
      {1,
       {-0x1.3d60ce3e4c297p-26, 0x1.000024177cf5cp+0, -0x1.758bc94a51a25p-14,
        -0x1.53eae67e0d4fp-2}},
      {64,
       {-0x1.391acba863403p-7, 0x1.134d4aa477fe2p+0, -0x1.b7218609feafbp-3, -0x1.970a16cb88329p-4}},
      {128,
       {0x1.ffe1dc82ba5a3p-1, 0x1.56e73b90f1769p-14, -0x1.4663579d0a09fp-17,
        0x1.9faf6fec5d4c1p-22}},
      {132,
       {0x1.fffeafe70fcfcp-1, 0x1.879175e3549f5p-19, -0x1.30e36677d1813p-22,
        0x1.3d4005b42d48fp-27}}};
  Table table = {"tanhf_interval", "tanh x as a cubic in x"};
  // Rows 1 to 128 are eight binades of 16 parts, from 1/32 to 8. Rows 129 to 132 go on in steps of
  // 1/2 to 10, where 1 − tanh x is about 4e-9 and a `float` rounds to 1.
  for (const auto& [low, high] : intervals(0.03125, 10, 16)) {
    add_piece(table, fixed, {[](const Real& x) { return tanh(x); }, low, high}, 3, 3.3e-8);
  }
  table.rows.push_back(saturated(4));
  return table;
}

// The Taylor polynomial of ln m about a point.
Row log_taylor_cubic(const Real& m) {
  // Expanding ln m + (x − m)/m − (x − m)²/(2m²) + (x − m)³/(3m³) in powers of x gives these terms.
  // The constant is ln m − 1 − 1/2 − 1/3, and each of the three powers adds 1/m to the linear
  // term.
  return {round_to<double>(log(m) - Real(11) / 6), round_to<double>(3 / m),
          round_to<double>(-1.5 / pow(m, 2)), round_to<double>(1 / (3 * pow(m, 3)))};
}

// The end rows are exact at 1 and at 2.
Table log_cubic() {
  const FixedRows fixed = {
      {1,
       {-0x1.d3dc088c7cbf6p+0, 0x1.7dcba530b9fe1p+1, -0x1.7b9a781b77a52p+0, 0x1.4f7cd91e2cbcp-2}},
      {254,
       {-0x1.24a39145d1bc5p+0, 0x1.8120e85190e3bp+0, -0x1.8242a5f41188cp-2, 0x1.5859fa3a960a2p-5}}};
  // Row 0 is there from the start, so `add_piece` finds j rows when it adds piece j.
  Table table = {"log_cubic", "ln m as a cubic in m", {log_taylor_cubic(1)}};
  for (int j = 1; j < 255; ++j) {
    // A twentieth above the least error that a cubic can have around m.
    const double m = 1 + (j + 0.5) / 256;
    // On a half-width of h = 1/512, the least error of a cubic is about |f⁗|/4! · h⁴/8. With f⁗ =
    // −6/m⁴ that is 2^−2 · 2^−36 · 2^−3 / m⁴ = 2^−41/m⁴, and dividing by ln m makes it relative.
    const double error_limit = 1.05 * 0x1p-41 / (std::pow(m, 4) * std::log(m));
    const auto f = [](const Real& x) { return log(x); };
    add_piece(table, fixed, {f, 1 + j / 256.0, 1 + (j + 1) / 256.0}, 3, error_limit);
  }
  table.rows.push_back(log_taylor_cubic(2));
  table.expect_row(0, {-0x1.d555555555555p+0, 3.0, -1.5, 0x1.5555555555555p-2});
  table.expect_row(255, {-0x1.23e33d5d8385ep+0, 1.5, -0.375, 0x1.5555555555555p-5});
  return table;
}

// The work sits in a lambda because this object is built before `main` runs. `generate` calls it
// once `run` has set the default precision.
const Group group("hyperbolic", [] {
  return std::vector{cosh_scale(),     sinh_pair(), tanh_interval(),
                     tanhf_interval(), log_cubic(), exp2f_scalar()};
});

}  // namespace
}  // namespace korvex::tools
