// The tables of src/trig/.
#include "table.h"

namespace korvex::tools {
namespace {

// Bits `last − count + 1` to `last` after the binary point of 1/π, as an integer.
uint64_t bits_of_inverse_pi(int last, int count) {
  // The highest bit asked for is 25 · 49 + 1 = 1226, in the last piece of 4/π; the last row for
  // double ends at 1163.
  constexpr int precision = 1400;  // beyond the last bit that a table holds
  static const Real inverse_pi = 1 / mpfr::const_pi(precision);
  // The first shift puts the unwanted leading bits before the point, where frac drops them; the
  // second makes the wanted ones an integer, and rounding to zero cuts the rest. For last = 5 and
  // count = 3: 4/π = 1.273, then 0.273, then 2.186, giving 2. A count above 64 would not fit the
  // result.
  return ldexp(frac(ldexp(inverse_pi, last - count)), count).toULong(MPFR_RNDZ);
}

template <class T, class Word>
Table inv_two_pi_bits(const std::string& name) {
  using Limits = std::numeric_limits<T>;
  constexpr int word_bits = 8 * sizeof(Word);
  // For double 1024 + 53 − 2 = 1075, for float 128 + 24 − 2 = 150.
  constexpr int unit_exponent = Limits::max_exponent + Limits::digits - 2;  // biased; its ulp is 1
  Table table = {name,
                 "Row e: the fraction of 2^(e − " + std::to_string(unit_exponent) + ") / (2π)"};
  // One row for each value of the biased exponent, so the exponent field can serve as the index.
  for (int e = 0; e < 2 * Limits::max_exponent; ++e) {
    // Word 1 is the most significant. The extra −1 in the position is the halving from 1/π to
    // 1/(2π): in row 150 for float, word 1 takes bits 0 to 31 of 1/π, which is 0x517cc1b7 shifted
    // right by one, 0x28be60db. Positions before the point read as zeros.
    const auto word = [e](int i) {
      return static_cast<Word>(
          bits_of_inverse_pi(e - unit_exponent - 1 + i * word_bits, word_bits));
    };
    table.rows.push_back({word(1), word(2), word(3)});
  }
  return table;
}

Table four_over_pi_pieces() {
  constexpr int piece_bits = 25;
  constexpr int scale_bits = 200;
  Table table = {"four_over_pi_pieces", "2^200 · 4/π, in pieces of 25 bits"};
  for (int i = 0; i < 50; ++i) {
    // Piece i ends at this bit of 1/π. The factor 4 adds 2 to the exponent, so piece 1, with bits
    // 2 to 26, is scaled by 2^(202 − 26) and starts at 2^200. Piece 0 reaches only bit 1, which is
    // zero. At 25 bits each piece is exact in a double.
    const int last = piece_bits * i + 1;
    table.rows.push_back({round_to<double>(
        ldexp(Real(bits_of_inverse_pi(last, piece_bits)), scale_bits + 2 - last))});
  }
  return table;
}

using Rounding = Real (*)(const Real&);

// On a linear scale, so the switch from 0.5 to 1 comes at 0.75, and the cosine of π/4 gives 0.5.
Real nearest_power_of_two(const Real& x) { return round_to_bits(x, 1); }

// On a logarithmic scale. The rounding of the square makes a tie exact, and it goes to the larger.
Real nearest_power_of_two_by_ratio(const Real& x) {
  // Zero has no logarithm. Otherwise the result is 2^floor(log2|x| + 1/2) with the sign of x: for
  // −√½ the rounded 2x² is exactly 1, which gives −1, where a square slightly below would give
  // −0.5.
  if (x == 0) return x;
  return sgn(x) * exp2(floor(log2(round_to_bits(2 * x * x, working_precision / 2)) / 2));
}

// Cutting goes toward zero, so the result is never larger in magnitude than x.
Real cut_to_24_bits(const Real& x) { return round_to_bits(x, 24, MPFR_RNDZ); }
Real rounded_to_24_bits(const Real& x) { return round_to_bits(x, 24); }

// sin(2πk/rows), with exact zeros, all positive.
Real grid_sine(int k, int rows) {
  return 2 * k % rows == 0 ? Real(0) : sin(2 * mpfr::const_pi() * k / rows);
}

// The two roundings choose how each value is split. The sine is nearest to T in its hi and has the
// short part in its lo; the cosine has the short part, a power of two, in its hi, and its lo
// carries the remaining digits.
template <class T>
Table trig_points(const std::string& name, int rows, Rounding sine_lo, Rounding cosine_hi) {
  Table table = {name,
                 "The sine and the cosine of 2πk/" + std::to_string(rows) + ", each as hi + lo"};
  for (int k = 0; k < rows; ++k) {
    const Real sine = grid_sine(k, rows);
    // The cosine is the sine a quarter turn on, so rows must be a multiple of 4. The index may
    // pass the last row, as the sine is periodic.
    const Real cosine = grid_sine(k + rows / 4, rows);
    const T sine_hi = round_to<T>(sine);
    const Real power = cosine_hi(cosine);
    table.rows.push_back({sine_hi, round_to<T>(sine_lo(sine - sine_hi)), round_to<T>(power),
                          round_to<T>(cosine - power)});
  }
  return table;
}

// Literals compare as text, so the known values need the type of the table's own: the suffix u
// selects hex, where a plain 0 would be written as a decimal int.
std::vector<Table> bit_tables() {
  const Table for_double = inv_two_pi_bits<double, uint64_t>("inv_two_pi_bits");
  for_double.expect_row(886, {0u, 0u, 1u});
  for_double.expect_row(1023, {0x28bu, 0xe60db9391054a7f0u, 0x9d5f47d4d377036du});
  for_double.expect_row(2047, {0x9eeb1faf97c5ecf4u, 0x1ce7de294a4ba9afu, 0xed7ec47e35742158u});

  const Table for_float = inv_two_pi_bits<float, uint32_t>("inv_two_pi_bitsf");
  // The first row that is not all zeros: its third word ends at bit 57 − 150 − 1 + 96 = 2 of 1/π,
  // the highest one set.
  for_float.expect_row(57, {0u, 0u, 1u});
  for_float.expect_row(150, {0x28be60dbu, 0x9391054au, 0x7f09d5f4u});
  for_float.expect_row(255, {0x9a6ee06du, 0xb14acc9eu, 0x21c820ffu});

  const Table pieces = four_over_pi_pieces();
  pieces.expect_row(0, {0.0});
  pieces.expect_row(1, {0x1.45f306p+200});
  pieces.expect_row(16, {0x1.cfe1dp-179});
  pieces.expect_row(49, {0x1.aeafc2p-1001});
  return {for_double, for_float, pieces};
}

std::vector<Table> point_tables() {
  const Table for_double =
      trig_points<double>("trig_points_512", 512, cut_to_24_bits, nearest_power_of_two);
  for_double.expect_row(1, {0x1.921d1fcdec784p-7, 0x1.9878eap-61, 1.0, -0x1.3bd2c8da49511p-14});
  for_double.expect_row(64, {0x1.6a09e667f3bcdp-1, -0x1.bdd34p-55, 0.5, 0x1.a827999fcef32p-3});
  for_double.expect_row(127, {0x1.fff62169b92dbp-1, 0x1.5dda3cp-55, 0x1p-6, -0x1.b78b80c84e1eep-9});
  for_double.expect_row(384, {-1.0, 0.0, 0.0, 0.0});

  const Table for_float = trig_points<float>("trig_pointsf_256", 256, rounded_to_24_bits,
                                             nearest_power_of_two_by_ratio);
  // Rows 31 and 33 lie on either side of π/4, where the cosine's hi changes from 1 to 0.5.
  for_float.expect_row(31, {0x1.610b76p-1f, -0x1.5c5a64p-26f, 1.0f, -0x1.1a5efap-2f});
  for_float.expect_row(33, {0x1.72d084p-1f, -0x1.02000ep-26f, 0.5f, 0x1.842dd6p-3f});
  for_float.expect_row(63, {0x1.ffd886p-1f, 0x1.099a1ap-30f, 0x1p-5f, -0x1.b7aa82p-8f});
  for_float.expect_row(96, {0x1.6a09e6p-1f, 0x1.9fcef4p-27f, -1.0f, 0x1.2bec34p-2f});

  const Table scalar =
      trig_points<double>("trig_points_64", 64, rounded_to_24_bits, nearest_power_of_two);
  // The same angle as row 64 of the 512, but its sine's lo ends in 342 instead of 34, since it is
  // rounded and not cut.
  scalar.expect_row(8, {0x1.6a09e667f3bcdp-1, -0x1.bdd342p-55, 0.5, 0x1.a827999fcef32p-3});
  scalar.expect_row(15, {0x1.fd88da3d12526p-1, -0x1.87df64p-55, 0.125, -0x1.ba1650f592f5p-6});
  scalar.expect_row(63, {-0x1.917a6bc29b42cp-4, 0x1.e2718ep-60, 1.0, -0x1.3b92e176d6d31p-8});
  return {for_double, for_float, scalar};
}

// Both groups name the same folder, so the names of their tables must differ from each other.
const Group bits("trig", bit_tables);
const Group points("trig", point_tables);

}  // namespace
}  // namespace korvex::tools
