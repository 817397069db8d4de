// Rules that the tables of more than one group follow.
#pragma once

#include "table.h"

namespace korvex::tools {

template <class T>
Table pow2_table(const std::string& name, int rows, int hi_bits = std::numeric_limits<T>::digits,
                 mpfr_rnd_t lo_direction = MPFR_RNDN) {
  Table table = {name, "2^(j/" + std::to_string(rows) + ") = hi + lo, with " +
                           std::to_string(hi_bits) + " bits in hi"};
  for (int j = 0; j < rows; ++j) {
    const Real power = exp2(Real(j) / rows);
    const Real hi = round_to_bits(power, hi_bits);
    table.rows.push_back({round_to<T>(hi), round_to<T>(power - hi, lo_direction)});
  }
  return table;
}

// Entry j of the `recip256_table`.
inline Real recip256_seed(int j) { return round_to_grid(1 / (1 + (j + Real(0.5)) / 256), -11); }

}  // namespace korvex::tools
