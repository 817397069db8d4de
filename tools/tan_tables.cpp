// The tables of src/tan/tan_point_table.h.
#include <map>

#include "fit.h"
#include "table.h"

namespace korvex::tools {
namespace {

// One row at the precision T. The braces of the fixed rows below fill the members by position, so
// moving a member here shifts their values too.
template <class T>
struct TanPoint {
  T pole_hi;
  T pole_lo;
  T pole_weight;
  T constant_hi;
  T constant_lo;
  T slope;
  std::vector<T> series;

  // The series comes last and sets the length: seven coefficients give a row of 13 numbers.
  Row row() const {
    Row fields = {pole_hi, pole_lo, pole_weight, constant_hi, constant_lo, slope};
    fields.insert(fields.end(), series.begin(), series.end());
    return fields;
  }
};

// The tangent around the angle πk/rows, as a function of the offset r.
struct Neighbourhood {
  // How far the row's angle falls short of π/2: zero in the middle row, negative after it.
  Real pole;
  int pole_weight;
  Real radius;

  // For k = 64 of 256 rows the pole is 64π/256 = π/4 and the weight is 1, which lasts until k =
  // 191. The radius is half the step between angles, so adjacent neighbourhoods meet without a
  // gap.
  Neighbourhood(int k, int rows)
      : pole(mpfr::const_pi() * (rows / 2 - k) / rows),
        pole_weight(rows / 4 <= k && k < 3 * rows / 4 ? 1 : 0),
        radius(mpfr::const_pi() / (2 * rows)) {}

  // Uses tan(x) = cot(π/2 − x). With a zero pole this is infinite at r = 0, so constant() and
  // slope() must handle that row apart.
  Real tangent(const Real& r) const { return cot(pole - r); }
  Real pole_term(const Real& r) const { return pole_weight / (pole - r); }

  // The value and the slope at r = 0 of what the pole's term leaves.
  Real constant() const {
    // At a zero pole, cot(−r) + 1/r is odd in r and tends to 0. In row 0 the tangent is 0, but the
    // cotangent of a rounded π/2 would leave a tiny residue. The comparison is exact because both
    // tables have a power of two as their row count.
    return pole == 0 || 2 * pole == mpfr::const_pi() ? Real(0) : tangent(0) - pole_term(0);
  }
  // The derivative of cot(pole − r) is 1 + cot², and that of the pole's term is its square, as the
  // weight is 0 or 1. At a zero pole the limit is 1/3, from the expansion 1/r − cot(r) = r/3 + …
  Real slope() const { return pole == 0 ? Real(1) / 3 : 1 + sqr(tangent(0)) - sqr(pole_term(0)); }
};

template <class T>
TanPoint<T> fitted_point(const Neighbourhood& n, int degree) {
  const Real constant = n.constant();
  // A single bit makes the slope a power of two, so multiplying by it only shifts the exponent. In
  // row 64 of 256, 2 − (4/π)² ≈ 0.379 becomes 0.5, and the first coefficient takes up the
  // difference of −0.121.
  const Real slope = round_to_bits(n.slope(), 1);
  // What the polynomial has to supply once one factor r is taken out, so series[0] belongs to r
  // and series[1] to r².
  const auto rest = [&](const Real& r) {
    return (n.tangent(r) - n.pole_term(r) - constant) / r - slope;
  };
  const Target absolutely = {rest, -n.radius, n.radius, [](const Real&) { return Real(1); }};
  std::vector<T> series;
  for (const Real& c : fit(absolutely, degree)) series.push_back(round_to<T>(c));
  const T pole_hi = round_to<T>(n.pole);
  const T constant_hi = round_to<T>(constant);
  return {.pole_hi = pole_hi,
          .pole_lo = round_to<T>(n.pole - pole_hi),
          .pole_weight = static_cast<T>(n.pole_weight),
          .constant_hi = constant_hi,
          .constant_lo = round_to<T>(constant - constant_hi),
          .slope = round_to<T>(slope),
          .series = series};
}

template <class T>
void add_point(Table& table, const TanPoint<T>& p, const Neighbourhood& n, double error_limit) {
  // The check uses the rounded constant, slope and coefficients, so it covers their rounding as
  // well as the fit. The pole's term comes from the neighbourhood at full precision, and the
  // rounding of pole_hi and pole_lo is not measured.
  const Polynomial series(p.series.begin(), p.series.end());
  const auto approximation = [&](const Real& r) {
    return n.pole_term(r) + p.constant_hi + p.constant_lo + (p.slope + evaluate(series, r)) * r;
  };
  const Target tangent = {[&](const Real& r) { return n.tangent(r); }, -n.radius, n.radius};
  require_within(tangent, approximation, error_limit, table);
  table.rows.push_back(p.row());
}

// The fixed rows keep their fitted fields, and pin those that follow from a rule.
template <class T>
Table tan_points(const std::string& name, int rows, double error_limit,
                 const std::map<int, TanPoint<T>>& fixed) {
  // The first fixed row sets the degree for the whole table, so the map must not be empty, and its
  // rows need equally long series.
  const int degree = fixed.begin()->second.series.size() - 1;
  Table table = {
      name, "tan(πk/" + std::to_string(rows) + " + r): pole, pole weight, constant, slope, series"};
  for (int k = 0; k < rows; ++k) {
    const Neighbourhood neighbourhood(k, rows);
    TanPoint<T> point = fitted_point<T>(neighbourhood, degree);
    // Only these two fields are taken over. The other fields stay computed, which gives the
    // comparison after the loop something to test, and the mixed row still has to meet the error
    // limit.
    if (fixed.contains(k)) {
      point.constant_lo = fixed.at(k).constant_lo;
      point.series = fixed.at(k).series;
    }
    add_point(table, point, neighbourhood, error_limit);
  }
  for (const auto& [k, point] : fixed) table.expect_row(k, point.row());
  return table;
}

// clang-format off
const std::map<int, TanPoint<double>> fixed_double_rows = {
    {0, {1.5707963267948966, 6.123233995736766e-17, 0, 0, 0, 1,
        {0, 0, 0.33333333333333354, 0, 0.13333333329957756, 0, 0.053969822841774005}}},
    {64, {0.7853981633974483, 3.061616997868383e-17, 1, -0.2732395447351627, 2.3203535712732553e-17,
        0.5,
        {-0.12113893827740434, -0.06409820372476731, 0.03857520946653395, -0.012856637152844774,
         0.006165314895870964, -0.002416662675629179, 0.00048283642032612053}}},
    {128, {0, 0, 1, 0, 0, 0.25,
        {0.08333333333333333, 0, 0.022222222222957992, 0, 0.002116368680154209, 0,
         0.0006712348454049272}}},
    {192, {-0.7853981633974483, -3.061616997868383e-17, 0, -1, 1.3940820876527176e-19, 2,
        {0, -2.000000000000118, 2.6666666666667513, -3.3333333176832753, 4.266666650862237,
         -5.422885828770187, 6.908713674555984}}},
};

// Rows 1 and 127 mirror each other, since tan(π − x) = −tan(x): the pole, the constant and the
// coefficients of even powers of r change sign, while the slope and those of odd powers keep it.
const std::map<int, TanPoint<float>> fixed_float_rows = {
    {0, {1.57079637f, -4.37113883e-08f, 0, 0, 0, 1,
        {0, 0, 0.333350092f, 0}}},
    {1, {1.54625261f, 2.58894701e-08f, 0, 0.0245486218f, 2.59299082e-10f, 1,
        {0.000602632761f, 0.0245633963f, 0.334171563f, 0.0166460183f}}},
    {32, {0.785398185f, -2.18556941e-08f, 1, -0.273239553f, 8.23945712e-09f, 0.5f,
        {-0.121138938f, -0.0640982017f, 0.0385719985f, -0.0128668388f}}},
    {64, {0, 0, 1, 0, 0, 0.25f,
        {0.0833333358f, 0, 0.0222027507f, 0}}},
    {96, {-0.785398185f, 2.18556941e-08f, 0, -1, 6.8567374e-13f, 2,
        {-2.98023224e-08f, -2, 2.66746712f, -3.33409762f}}},
    {127, {-1.54625261f, -2.58894701e-08f, 0, -0.0245486218f, -2.59299082e-10f, 1,
        {0.000602632761f, -0.0245633963f, 0.334171563f, -0.0166460183f}}},
};
// clang-format on

const Group group("tan", [] {
  return std::vector{tan_points("tan_points_256", 256, 0x1p-60, fixed_double_rows),
                     tan_points("tan_pointsf_128", 128, 0x1p-30, fixed_float_rows)};
});

}  // namespace
}  // namespace korvex::tools
