// The tables of src/exp/pow2_table.h.
#include "rules.h"

namespace korvex::tools {
namespace {

// Here lo is the error of hi divided by hi, so a user multiplies by 1 + lo instead of adding lo.
template <class T>
Table relative(const std::string& name, int rows) {
  Table table = {name, "2^(j/" + std::to_string(rows) + ") = hi·(1 + lo)"};
  for (int j = 0; j < rows; ++j) {
    // The conversion to Real comes before the division, as j / rows in integers would be 0 in
    // every row.
    const Real power = exp2(Real(j) / rows);
    // Rounding to nearest can put hi above the power, and lo is then negative, as in row 3 of
    // relative_pow2f_4.
    const T hi = round_to<T>(power);
    table.rows.push_back({hi, round_to<T>((power - hi) / hi)});
  }
  return table;
}

const Group group("exp", [] {
  const Table relative_float = relative<float>("relative_pow2f_4", 4);
  relative_float.expect_row(1, {0x1.306fep+0f, 0x1.125002p-25f});
  relative_float.expect_row(2, {0x1.6a09e6p+0f, 0x1.26055cp-26f});
  relative_float.expect_row(3, {0x1.ae89fap+0f, -0x1.f9c304p-27f});

  const Table short_double = pow2_table<double>("short_pow2_128", 128, 26);
  short_double.expect_row(1, {0x1.0163da8p+0, 0x1.fb33356d84a67p-28});
  short_double.expect_row(64, {0x1.6a09e68p+0, -0x1.80c4336f74d05p-28});
  short_double.expect_row(127, {0x1.fd3c228p+0, 0x1.c7b8f884badd2p-27});

  // In these rows lo is a plain difference: in row 63, hi is 1.978515625 for a power of 1.978456,
  // which leaves -5.96e-5.
  const Table short_float = pow2_table<float>("short_pow2f_64", 64, 12);
  short_float.expect_row(1, {0x1.02cp+0f, 0x1.347cfp-13f});
  short_float.expect_row(63, {0x1.fa8p+0f, -0x1.f3f30cp-15f});

  return std::vector{pow2_table<double>("pow2_64", 64),
                     pow2_table<double>("pow2_128", 128),
                     pow2_table<float>("pow2f_64", 64),
                     pow2_table<float>("pow2f_128", 128),
                     relative<double>("relative_pow2_64", 64),
                     relative_float,
                     short_double,
                     short_float};
});

}  // namespace
}  // namespace korvex::tools
