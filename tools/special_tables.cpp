// The tables of src/special/.
#include <algorithm>
#include <array>

#include "factor.h"
#include "rules.h"

namespace korvex::tools {
namespace {

using Extended = long double;

// ---- The error functions

enum class ErfKind : uint8_t { erf, erfc };

template <class T>
Table erf_grid(const std::string& name, ErfKind kind, int steps_per_unit, int rows) {
  const bool complement = kind == ErfKind::erfc;
  // The scale keeps the smallest entries in the normal range. Row 3486 of `erfc_128` is about
  // 2^−948, but without the factor 2^128 it would be about 2^−1076, below the least positive
  // `double`.
  const int scale = !complement ? 0 : std::is_same_v<T, double> ? 128 : 48;
  Table table = {name, (complement ? "2^" + std::to_string(scale) + " times erfc" : "erf") +
                           "(x) and erf′(x), for x = k/" + std::to_string(steps_per_unit)};
  for (int k = 0; k < rows; ++k) {
    const Real x = Real(k) / steps_per_unit;
    // This is the derivative of erf. That of erfc is its negative, but the table holds the
    // positive value for both kinds, as the rule says.
    const Real slope = 2 / sqrt(mpfr::const_pi()) * exp(-x * x);
    table.rows.push_back({round_to<T>(ldexp(complement ? erfc(x) : erf(x), scale)),
                          round_to<T>(ldexp(slope, scale))});
  }
  // The last row of an erfc table is zero and not a sample, so with 3488 rows the last computed
  // one is 3486.
  if (complement) table.rows.back() = {T{0}, T{0}};
  return table;
}

std::vector<Table> erf_tables() {
  const Table erf = erf_grid<double>("erf_128", ErfKind::erf, 128, 768);
  erf.expect_row(1, {0x1.20dbf3deb134p-7, 0x1.20d8f1975c85dp+0});
  erf.expect_row(128, {0x1.af767a741088bp-1, 0x1.a911f096fbc26p-2});
  erf.expect_row(767, {1.0, 0x1.4b645ba991fdbp-52});

  const Table erff = erf_grid<float>("erff_128", ErfKind::erf, 128, 504);
  erff.expect_row(1, {0x1.20dbf4p-7f, 0x1.20d8f2p+0f});
  erff.expect_row(128, {0x1.af767ap-1f, 0x1.a911fp-2f});
  erff.expect_row(503, {1.0f, 0x1.dc3ae4p-23f});

  const Table erfc = erf_grid<double>("erfc_128", ErfKind::erfc, 128, 3488);
  erfc.expect_row(1, {0x1.fb7c9030853b3p+127, 0x1.20d8f1975c85dp+128});
  erfc.expect_row(128, {0x1.4226162fbddd5p+125, 0x1.a911f096fbc26p+126});
  erfc.expect_row(3486, {0x1.44ae6c097e3b8p-948, 0x1.148391a9b5b7p-942});

  // Row k here is at the same x as row 2k of `erfc_128`.
  const Table coarse_erfc = erf_grid<double>("erfc_64", ErfKind::erfc, 64, 1744);
  coarse_erfc.expect_row(1, {0x1.f6f9447be0743p+127, 0x1.20cb67bd452c7p+128});
  coarse_erfc.expect_row(1742, {0x1.7c5a693980a4p-947, 0x1.43bdb9112e65bp-941});

  const Table erfcf = erf_grid<float>("erfcf_64", ErfKind::erfc, 64, 645);
  erfcf.expect_row(1, {0x1.f6f944p+47f, 0x1.20cb68p+48f});
  erfcf.expect_row(643, {0x1.28cb2cp-102f, 0x1.768f3ep-98f});

  const Table coarse_erfcf = erf_grid<float>("erfcf_32", ErfKind::erfc, 32, 323);
  coarse_erfcf.expect_row(321, {0x1.96ca76p-102f, 0x1.004b34p-97f});

  return {erf, erff, erfc, coarse_erfc, erfcf, coarse_erfcf};
}

// ---- The logarithms of lgamma

Table seed_logs(const std::string& name, int hi_bits, mpfr_rnd_t direction) {
  Table table = {name, "−ln of each reciprocal seed = hi + lo, with " + std::to_string(hi_bits) +
                           " bits in hi"};
  for (int j = 0; j < 256; ++j) {
    // The seeds are below 1, so the value is positive. With MPFR_RNDZ `lo` can't be negative,
    // while rounding to nearest lets it take either sign.
    const Real value = -log(recip256_seed(j));
    const Real hi = round_to_bits(value, hi_bits, direction);
    table.rows.push_back({round_to<double>(hi), round_to<double>(value - hi)});
  }
  return table;
}

std::vector<Table> log_tables() {
  const Table extended = seed_logs("log_extended", 40, MPFR_RNDN);
  extended.expect_row(128, {0x1.a0325ed15p-2, -3.3501865852984494e-14});

  const Table plain = seed_logs("log_double", 21, MPFR_RNDZ);
  plain.expect_row(0, {0x1.00401p-9, 6.2452538882667041e-10});
  plain.expect_row(255, {0x1.62643p-1, 4.7462229024114625e-7});
  return {extended, plain};
}

// ---- Fits of the gamma functions. The first rows of these tables stand in the sources.

struct Factored {
  Real leading;
  std::vector<Quadratic> factors;

  // Each factor is x² + b·x + a. Used as the approximation in `require_within`, this runs at
  // working precision on whatever values the members hold, so they have to be rounded before the
  // check.
  Real operator()(const Real& x) const {
    Real product = leading;
    for (const auto& [b, a] : factors) product *= (x + b) * x + a;
    return product;
  }

  // The order is the leading coefficient, then b and a of each factor. Eleven quadratics make 23
  // fields.
  Row row() const {
    Row fields = {round_to<Extended>(leading)};
    for (const auto& [b, a] : factors) {
      fields.insert(fields.end(), {round_to<Extended>(b), round_to<Extended>(a)});
    }
    return fields;
  }
};

// The result is a `Real` again but holds just what a `long double` can, so checks made with it see
// the stored value.
Real to_extended(const Real& x) { return round_to<Extended>(x); }

// Eleven rounded quadratics on [0, 1]. The leading coefficient, which is not rounded yet, centres
// the error that their rounding leaves.
Factored factored_fit(const Target& target) {
  // Degree 22 splits into eleven quadratics. The leading coefficient is 1 for now, so that the
  // ratios below measure what it has to be.
  Factored product = {1, quadratic_factors(fit(target, 22))};
  for (auto& [b, a] : product.factors) {
    b = to_extended(b);
    a = to_extended(a);
  }
  std::vector<Real> ratios;
  // The step is a power of two, so x reaches 1 exactly after 33 samples. Unlike the fit, this
  // evaluates f at 0 and at 1, so it must be finite there.
  for (Real x = 0; x <= 1; x += 0x1p-5) ratios.push_back(target.f(x) / product(x));
  const auto [least, greatest] = std::minmax_element(ratios.begin(), ratios.end());
  // The middle of the extreme ratios leaves equal deviations on either side.
  product.leading = (*least + *greatest) / 2;
  return product;
}

std::vector<Table> tgamma_tables() {
  constexpr int last = 11;
  Table blocks = {"tgamma_blocks", "Γ(16k + f) for k = 1 to 11, scaled in the last row"};
  Real scale = 1;
  for (int k = 1; k <= last; ++k) {
    // The lambda refers to `scale` and doesn't copy it. When the last block sets `scale`, the
    // target changes too, and `require_within` compares with the scaled Γ.
    const Target target = {[&](const Real& f) { return scale * gamma(16 * k + f); }, 0, 1};
    Factored product = factored_fit(target);
    // A constant factor leaves the quadratics as they are, so scaling after the fit is sound. It
    // brings the leading coefficient of the last block to exactly 1, and the second table records
    // the factor.
    if (k == last) scale = to_extended(1 / product.leading);
    product.leading = k == last ? 1 : to_extended(product.leading);
    require_within(target, product, 1.4e-19, blocks);
    blocks.rows.push_back(product.row());
  }
  return {blocks,
          {"tgamma_last_block_scale",
           "The factor by which the last block differs from Γ",
           {{round_to<Extended>(scale)}}}};
}

Target lgamma_in_binade(int k) {
  // The argument is 2^(k+2)·(1 + t), so k = 1 covers 8 to 16 and k = 6 covers 256 to 512. k is
  // captured by value because the target outlives this call.
  return {[k](const Real& t) { return lgamma(ldexp(1 + t, k + 2)); }, 0, 1};
}

Table lgamma_binades() {
  Table table = {"lgamma_binades", "ln Γ(4·2^k·(1 + t)) for k = 1 to 6"};
  for (int k = 1; k <= 6; ++k) {
    const Target target = lgamma_in_binade(k);
    Factored product = factored_fit(target);
    product.leading = to_extended(product.leading);
    require_within(target, product, 1.7e-19, table);
    table.rows.push_back(product.row());
  }
  return table;
}

// A fit with its coefficients rounded to T, which joins the table after the fields of `row`.
template <class T>
void add_fit(Table& table, Row row, const Target& target, int degree, double limit) {
  Polynomial p = fit(target, degree);
  for (Real& coefficient : p) {
    // The polynomial is rounded in place, so the check below evaluates what the row holds. `row`
    // may come with leading fields, and the coefficients follow them.
    coefficient = round_to<T>(coefficient);
    row.emplace_back(round_to<Extended>(coefficient));
  }
  require_within(target, [&](const Real& x) { return evaluate(p, x); }, limit, table);
  table.rows.push_back(row);
}

Table lgammaf_binades() {
  Table table = {"lgammaf_binades", "ln Γ(4·2^k·(1 + t)) for k = 1 to 10"};
  for (int k = 1; k <= 10; ++k) add_fit<double>(table, {}, lgamma_in_binade(k), 10, 1e-10);
  return table;
}

// The zero of ln |Γ| between a pole and a point where it is negative, by bisection.
double lgamma_zero(Real pole, Real trough) {
  for (int step = 0; step < 80; ++step) {
    // `pole` stays on the side where ln |Γ| is positive and `trough` on the other, whichever is
    // greater. The pole itself is never evaluated. Eighty halvings of a width of 1/2 leave 2^−81,
    // far finer than a `double` here.
    const Real middle = (pole + trough) / 2;
    (lgamma(middle) > 0 ? pole : trough) = middle;
  }
  return round_to<double>(pole);
}

// The constant term is the value at the rounded zero. The rest is fitted to the slope from there,
// which has no zero to upset a relative error.
void add_window(Table& table, double zero, double reach) {
  constexpr int degree = 15;
  // This is small but not 0, because `zero` has been rounded to a `double`. Storing it keeps the
  // result accurate where ln |Γ| nearly vanishes.
  const Real at_zero = lgamma(Real(zero));
  // At u = 0 the quotient is 0/0. The interval has to be symmetric, since that is when a `Target`
  // is not evaluated at 0.
  const Target slope = {[&](const Real& u) { return (lgamma(zero + u) - at_zero) / u; }, -reach,
                        reach};
  // The slope is one degree lower, since multiplying by u restores it. A row has 19 fields: the
  // window's start, zero and end, the value at the zero, and 15 coefficients.
  add_fit<Extended>(table, {zero - reach, zero, zero + reach, round_to<Extended>(at_zero)}, slope,
                    degree - 1, 1.6e-18);
}

Table lgamma_zero_windows() {
  // How far the windows reach to either side of the lower and of the upper zero.
  constexpr std::array<std::array<double, 2>, 12> reaches = {{{6e-3, 2e-2},
                                                              {1.25e-3, 5e-3},
                                                              {2e-4, 1e-3},
                                                              {2.75e-5, 2e-4},
                                                              {3e-6, 2.75e-5},
                                                              {4e-7, 3.5e-6},
                                                              {3e-8, 3.75e-7},
                                                              {3.5e-9, 3.7e-8},
                                                              {2.25e-10, 3.5e-9},
                                                              {2e-11, 2.75e-10},
                                                              {7.5e-13, 2e-11},
                                                              {5e-14, 1e-12}}};
  Table table = {"lgamma_zero_windows", "ln |Γ| around its zeros, from between −4 and −3 down"};
  double upper_pole = -3;
  // Each pass handles the two zeros between neighbouring poles, the lower one first. The zeros
  // close in on the poles as x falls, so the reaches have to shrink. The last zero is about
  // 1.15e-11 from −14, and its window reaches 1e-12.
  for (const auto& [lower, upper] : reaches) {
    add_window(table, lgamma_zero(upper_pole - 1, upper_pole - 0.5), lower);
    add_window(table, lgamma_zero(upper_pole, upper_pole - 0.5), upper);
    upper_pole -= 1;
  }
  const auto expect_zero = [&](size_t row, double zero) {
    // Field 1 is the zero. Row 0 belongs to the one near −3.96, and row 23 to the last, just below
    // −14.
    require(table.rows[row][1] == zero, table.name + " is wrong in row " + std::to_string(row));
  };
  expect_zero(0, -0x1.fa471547c2fe5p+1);
  expect_zero(23, -0x1.c000000001939p+3);
  return table;
}

// The gamma tables come from fits that are checked as they are made, so a polynomial outside its
// limit throws here, before `generate` has written a file of this group.
const Group group("special", [] {
  std::vector tables = {lgamma_binades(), lgammaf_binades(), lgamma_zero_windows()};
  for (const auto& more : {erf_tables(), log_tables(), tgamma_tables()}) {
    tables.insert(tables.end(), more.begin(), more.end());
  }
  return tables;
});

}  // namespace
}  // namespace korvex::tools
