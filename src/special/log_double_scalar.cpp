// ln x in `double`, good to its last bits.
#include "frame/hi_lo.h"
#include "frame/polynomial.h"
#include "frame/routine.h"
#include "log/recip256_table.h"
#include "special/lgamma_kernels.h"

namespace korvex {
namespace {

// −ln of each entry of `recip256_table`, with 21 bits in hi.
constexpr std::array<HiLo<double>, 256> log_double_table = {{
#include "special/generated/log_double.inc"
}};

// ln(1 + r) for |r| ≤ 2^−13.
double log_next_to_1(double r) {
  // (ln(1 + r) − r) / r
  constexpr std::array series = {0.0, -0.5, 0x1.5555555555555p-2, -0x1.0000003555556p-2,
                                 0x1.99999a199b4b4p-3};
  return even_odd(r, series) * r + r;
}

// ln(1 + r) for |r| ≤ 2^−6, with r − r²/2 in two parts.
double log_near_1(double r) {
  // (ln(1 + r) − r + r²/2) / r²
  constexpr std::array series = {0.0,
                                 0x1.5555555555555p-2,
                                 -0x1.ffffffffffffcp-3,
                                 0x1.99999999a2b21p-3,
                                 -0x1.5555555566ad6p-3,
                                 0x1.2492478d1d116p-3,
                                 -0x1.fffffb94b8a57p-4,
                                 0x1.c756a566ce20dp-4,
                                 -0x1.99d9a03a0403ep-4};
  const auto [hi, lo] = split_by_mask<32>(r);
  const auto [square_hi, square_rest] = split_by_mask<32>(hi * hi);
  const double square_lo = square_rest + (hi * lo + r * lo);
  return ((lo + even_odd(r, series) * (r * r)) - 0.5 * square_lo) + (hi - 0.5 * square_hi);
}

// ln(2^e · m) = e·ln 2 − ln R + ln(1 + u), where R is near 1/m and u = m·R − 1.
double log_by_table(double x) {
  constexpr HiLo<double> ln2 = {0x1.62e42feep-1, 0x1.a39ef35793c76p-33};
  // (ln(1 + u) − u) / u²
  constexpr std::array series = {-0.5, 0x1.555555554d0dfp-2, -0x1.ffffffffe169dp-3,
                                 0x1.999a24cdb6abcp-3, -0x1.5555f7bd1fcd4p-3};
  const auto e = static_cast<double>(biased_exponent(x) - Format<double>::bias);
  const size_t j = leading_fraction_bits<8>(x);

  const auto [m_hi, m_lo] = split_by_mask<32>(significand_in(x, 1.0));
  const auto reciprocal = static_cast<double>(recip256_table[j]);
  const double u_hi = m_hi * reciprocal - 1.0;
  const double u_lo = m_lo * reciprocal;
  const double u = u_hi + u_lo;
  const double z = u * u;
  const double p = horner<0, 2>(z, series) * z + (horner<1, 2>(z, series) * u) * z;
  const auto [hi, lo] = log_double_table[j];
  return ((u_lo + p) + (e * ln2.lo + lo)) + ((e * ln2.hi + hi) + u_hi);
}

}  // namespace

double log_double_scalar(double x) {
  const auto within = [x](double reach) { return 1.0 - reach <= x && x < 1.0 + reach; };
  if (!within(0x1p-6)) return log_by_table(x);
  if (!within(0x1p-13)) return log_near_1(x - 1.0);
  return x == 1.0 ? 0.0 : log_next_to_1(x - 1.0);
}

}  // namespace korvex
