// The tables of src/invtrig/atan_tables.h.
#include "table.h"

namespace korvex::tools {
namespace {

// The arguments k/4 are exact, so the only rounding that matters is the last one. Row 4 is atan 1
// = π/4.
Table quarters() {
  Table table = {"atan_quarter", "atan(k/4)"};
  for (int k = 0; k < 32; ++k) table.rows.push_back({round_to<double>(atan(Real(k) / 4))});
  table.expect_row(1, {0x1.f5b75f92c80ddp-3});
  table.expect_row(4, {0x1.921fb54442d18p-1});
  table.expect_row(16, {0x1.5368c951e9cfdp+0});
  table.expect_row(31, {0x1.7145eac2088a4p+0});
  return table;
}

Table breakpoints() {
  Table table = {
      "atan_breakpoint",
      "atan(1.25·2^e) and atan(1.75·2^e) = hi + lo for e = −3 to 53, with 26 bits in hi"};
  for (int exponent = -3; exponent <= 53; ++exponent) {
    // Two rows per exponent put 1.25·2^e in row 2(e + 3) and 1.75·2^e in the row after it. Row 6
    // is thus atan 1.25, and row 113 is the last, for e = 53.
    for (const double significand : {1.25, 1.75}) {
      const Real angle = atan(ldexp(Real(significand), exponent));
      // With 26 bits, `hi` can be multiplied exactly by a factor of up to 27 bits in `double`. It
      // is rounded to nearest, so `lo` can be negative, as in row 6.
      const Real hi = round_to_bits(angle, 26);
      table.rows.push_back({round_to<double>(hi), round_to<double>(angle - hi)});
    }
  }
  table.expect_row(0, {0x1.3d6eee8p-3, 0x1.8cc4d8b0d1d86p-32});
  table.expect_row(1, {0x1.b90d75p-3, 0x1.493051022f622p-30});
  table.expect_row(6, {0x1.cac7c58p-1, -0x1.ee4186f251ec5p-31});
  table.expect_row(7, {0x1.0d38f3p+0, -0x1.d22fb0b7a1b84p-27});
  table.expect_row(54, {0x1.921fb48p+0, -0x1.113f690c68629p-29});
  table.expect_row(55, {0x1.921fb48p+0, 0x1.8fcd679103285p-27});
  table.expect_row(113, {0x1.921fb58p+0, -0x1.dde9740145fccp-27});
  return table;
}

const Group group("invtrig", [] { return std::vector{quarters(), breakpoints()}; });

}  // namespace
}  // namespace korvex::tools
