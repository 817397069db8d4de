// The routine of log2 in `double`: polynomials in t = x − 1 for three nested windows around 1, and
// a table elsewhere.
#include "frame/hi_lo.h"
#include "frame/polynomial.h"
#include "log/recip256_table.h"
#include "log/special_cases.h"

namespace korvex {
namespace {

// The leading 21 bits of log2 e. Each polynomial's linear term has the rest.
constexpr double log2_e_hi = 0x1.71547p+0;

// −log2 of each entry of the `recip256_table`, with 21 bits in hi.
constexpr std::array<HiLo<double>, 256> recip256_log2_table = {{
#include "log/generated/recip256_log2.inc"
}};

// c[0]·t + c[1]·t² + …, with the even and the odd powers summed apart.
double even_plus_odd(double t, const auto& c) {
  const double t2 = t * t;
  return horner<1, 2>(t2, c) * t2 + horner<0, 2>(t2, c) * t;
}

// About the leading 21 bits.
double head(double a) { return 0x1.00000001p32 * a - 0x1p32 * a; }

double narrow_window(double t) {
  constexpr std::array series = {0x1.94ae0bf85ddf4p-22, -0x1.71547652b82fep-1,
                                 0x1.ec709dc3a03fdp-2};
  return horner(t, series) * t + log2_e_hi * t;
}

double middle_window(double t) {
  constexpr std::array series = {0x1.94ae0bf85ddeep-22, -0x1.71547652b82fep-1, 0x1.ec709dc3fc94fp-2,
                                 -0x1.7154765323ffep-2};
  const auto [t_hi, t_lo] = split_by_mask<32>(t);
  return t_hi * log2_e_hi + (even_plus_odd(t, series) + t_lo * log2_e_hi);
}

// t·(linear + t·(quadratic + S(t))), with every step but S in two parts.
double wide_window(double t) {
  constexpr HiLo<double> linear = {log2_e_hi, 0x1.94ae0bf85ddfap-22};
  constexpr HiLo<double> quadratic = {-0x1.71547p-1, -0x1.94ae0bf85a8b6p-23};
  constexpr std::array series = {
      0x1.ec709dc3a03fcp-2, -0x1.71547652b8457p-2, 0x1.2776c50f00abap-2, -0x1.ec709dba4bedbp-3,
      0x1.a617605c58a46p-3, -0x1.7155343f9ebf8p-3, 0x1.487489b5898b9p-3, -0x1.227e173413b57p-3};
  const double t_hi = head(t);
  const double t_lo = t - t_hi;
  const auto times_t = [=](HiLo<double> a) {
    return HiLo<double>{a.hi * t_hi, t_lo * a.hi + a.lo * t};
  };
  const auto shortened = [](HiLo<double> a) {
    const double hi = head(a.hi + a.lo);
    return HiLo<double>{hi, (a.hi - hi) + a.lo};
  };

  const double s = even_plus_odd(t, series);
  const double s_hi = head(s);
  const HiLo<double> v = shortened(times_t({s_hi + quadratic.hi, (s - s_hi) + quadratic.lo}));
  const HiLo<double> result = times_t(shortened({v.hi + linear.hi, v.lo + linear.lo}));
  return result.hi + result.lo;
}

// e − log2(recip) + log2(1 + r), for x = 2^e·m and r = m·recip − 1.
double by_table(double x) {
  constexpr std::array series = {0x1.94ae0bf8613d6p-22, -0x1.71547652b82fep-1,
                                 0x1.ec709dc3944e3p-2,  -0x1.71547652a21f9p-2,
                                 0x1.27772978ff6bcp-2,  -0x1.ec718810d0357p-3};
  const Unpacked<double> parts = unpack(x);
  const size_t j = leading_fraction_bits<8>(parts.m());
  const auto recip = static_cast<double>(recip256_table[j]);
  const auto [m_hi, m_lo] = split_by_mask<32>(parts.m());
  const HiLo<double> r = {m_hi * recip - 1.0, m_lo * recip};

  // The linear term is cut to a multiple of 2^−20, so that the three high parts add up exactly.
  const HiLo<double> linear = split_by_shifter(r.hi * log2_e_hi, 0x1p32);
  const double rest = r.lo * log2_e_hi + even_plus_odd(r.hi + r.lo, series);
  const auto [log_hi, log_lo] = recip256_log2_table[j];
  return ((linear.lo + rest) + log_lo) + ((parts.exponent + log_hi) + linear.hi);
}

double finite_log2(double x) {
  if (x < 0.984375 || x >= 1.01953125) return by_table(x);
  if (x == 1.0) return 0.0;
  const double t = x - 1.0;
  if (t >= -0x1p-31 && t < 0x1p-31) return narrow_window(t);
  if (t >= -0x1p-17 && t < 0x1p-17) return middle_window(t);
  return wide_window(t);
}

}  // namespace

Status log2_special_case(const double& x, double& result) {
  return is_positive_finite(x) ? deliver(result, finite_log2(x)) : exceptional_log(x, result);
}

}  // namespace korvex
