// The tables of the scalar logarithms. Row j serves the significands m nearest to 1 + j/64.
#pragma once

#include <array>

namespace korvex {

template <class T>
struct RecipTriple {
  T recip;   // close to scale/m, where the scale is that of row 0
  T log_hi;  // the logarithm of scale/recip, on a grid that keeps its sum with the exponent's exact
  T log_lo;
};

template <class T>
using RecipTripleTable = std::array<RecipTriple<T>, 65>;

inline constexpr RecipTripleTable<double> log_triple_table = {{
#include "log/generated/log_triples.inc"
}};

inline constexpr RecipTripleTable<float> logf_triple_table = {{
#include "log/generated/logf_triples.inc"
}};

inline constexpr RecipTripleTable<double> log10_triple_table = {{
#include "log/generated/log10_triples.inc"
}};

inline constexpr RecipTripleTable<float> log10f_triple_table = {{
#include "log/generated/log10f_triples.inc"
}};

inline constexpr RecipTripleTable<float> log2f_triple_table = {{
#include "log/generated/log2f_triples.inc"
}};

}  // namespace korvex
