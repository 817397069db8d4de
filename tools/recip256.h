// The rule of `recip256_table`, for the tables that hold logarithms of its entries.
#pragma once

#include "real.h"

namespace korvex::tools {

inline Real recip256_seed(int j) { return round_to_grid(1 / (1 + (j + Real(0.5)) / 256), -11); }

}  // namespace korvex::tools
