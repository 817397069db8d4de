// ln x in extended precision, with a relative error below 1e−19.
#include <bit>

#include "frame/hi_lo.h"
#include "frame/polynomial.h"
#include "log/recip256_table.h"
#include "special/lgamma_kernels.h"

namespace korvex {
namespace {

// −ln of each entry of `recip256_table`, with 40 bits in hi.
constexpr std::array<HiLo<double>, 256> log_extended_table = {{
#include "special/generated/log_extended.inc"
}};

// ln(1 + r) for |r| < 2^−15.
Extended log_next_to_1(Extended r) {
  // ln(1 + r) − r
  static constexpr std::array series = {0.0L,
                                        0.0L,
                                        -0.5L,
                                        0x1.5555555555582aa4p-2L,
                                        -0x1.ffffffff80095d14p-3L,
                                        0x1.999599a4befdf354p-3L};
  return even_odd(r, series) + r;
}

// ln(1 + r) = r + r·q for |r| up to about 1/16, where q = −r/2 + r²/3 − …. The head of q comes from
// 11 bits of r and of 1/3, so that it is exact, and so is its product with those bits of r.
Extended log_near_1(Extended r) {
  constexpr Extended short_third = 0x1.554p-2L;
  // q − (−r/2 + short_third·r²)
  static constexpr std::array series = {0.0L,
                                        -0x1.3e51d45a5befcc8cp-75L,
                                        0x1.5555555555555b8cp-14L,
                                        -0x1.ffffffffffffffd4p-3L,
                                        0x1.999999999999846cp-3L,
                                        -0x1.5555555555571eaap-3L,
                                        0x1.2492492493494188p-3L,
                                        -0x1.fffffffffe146e2ap-4L,
                                        0x1.c71c71bb782ea9ep-4L,
                                        -0x1.9999990207afc0dcp-4L,
                                        0x1.745d3439d023a60ap-4L,
                                        -0x1.5558579c2467163p-4L,
                                        0x1.3b0c445af4c91588p-4L,
                                        -0x1.20668a14a313ac6p-4L,
                                        0x1.b47d6e7e4a137b6ep-5L};
  const auto [hi, lo] = split_by_shifter(r, 0x1.8p52L * r);
  const HiLo<Extended> square = {hi * hi, hi * lo + r * lo};

  const Extended head = short_third * square.hi - 0.5L * hi;
  const Extended z = square.lo + square.hi;
  const Extended rest = horner<0, 2>(z, series) + horner<1, 2>(z, series) * r;
  const Extended tail = (rest + square.lo * short_third) - 0.5L * lo;
  const auto [sum, error] = fast_two_sum(hi, head * hi);
  return sum + (error + ((tail * hi + (head + tail) * lo) + lo));
}

// ln(2^e · m) = e·ln 2 − ln R + ln(1 + u), where R is near 1/m and u = m·R − 1.
Extended log_by_table(Extended x) {
  constexpr HiLo<Extended> ln2 = {0x1.62e42ffp-1L, -0x1.718432a1b0e26p-35L};
  // ln(1 + u) − u
  static constexpr std::array series = {0.0L,
                                        0.0L,
                                        -0x1.0000000000000082p-1L,
                                        0x1.55555555555557d4p-2L,
                                        -0x1.ffffffffdfcdca5cp-3L,
                                        0x1.9999999968f2c292p-3L,
                                        -0x1.5555f7bcd787bdbap-3L,
                                        0x1.2492fd977e254448p-3L};
  const auto fields = std::bit_cast<ExtendedFields>(x);
  const auto e = static_cast<Extended>(fields.sign_and_exponent - ExtendedFields::bias);
  const auto m = std::bit_cast<Extended>(ExtendedFields{fields.significand, ExtendedFields::bias});
  const size_t j = (fields.significand >> 55) % 256;  // the 8 bits after the leading one

  const auto [m_hi, m_lo] = split_by_shifter(m, 0x1.8p32L);  // 32 bits, so that u.hi is exact
  const auto reciprocal = static_cast<Extended>(recip256_table[j]);
  const HiLo<Extended> u = {m_hi * reciprocal - 1.0L, m_lo * reciprocal};
  const auto [hi, lo] = log_extended_table[j];
  return ((u.lo + even_odd(u.hi + u.lo, series)) + (e * ln2.lo + widen(lo))) +
         (u.hi + (e * ln2.hi + widen(hi)));
}

}  // namespace

Extended log_extended(Extended x) {
  constexpr Extended near_1_start = 1 - 0x1p-5L;
  constexpr Extended near_1_end = 1 + 0x1p-4L + 0x1p-15L;
  constexpr Extended next_to_1_start = 1 - 0x1p-16L;
  constexpr Extended next_to_1_end = 1 + 0x1p-15L;
  if (x < near_1_start || x >= near_1_end) return log_by_table(x);
  if (x < next_to_1_start || x >= next_to_1_end) return log_near_1(x - 1.0L);
  return x == 1.0L ? 0.0L : log_next_to_1(x - 1.0L);
}

}  // namespace korvex
