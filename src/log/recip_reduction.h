// The exact table-driven reduction of the default logarithms; recip_log_table.h has the identity.
// x must be positive and normal. Any other lane gets a meaningless value, but a row that exists.
#pragma once

#include "frame/lookup.h"
#include "log/recip_log_table.h"

namespace korvex {

// The lanes that the logarithms leave to their routines.
template <class V>
MaskOf<V> not_positive_normal(V x) {
  return (x < Format<V>::smallest_normal) | !(x <= Format<V>::largest);
}

// R. The estimate's error is too small to take it outside the table.
template <const auto& Table, class V>
V rounded_reciprocal(V y) {
  if constexpr (Table.scale == 1) {
    return round_to_integral<Rounding::nearest_even>(reciprocal_estimate(y));
  } else {
    return round_to_integral<Rounding::nearest_even>(reciprocal_estimate(y) * Table.scale);
  }
}

// The row of R in a table that begins at `lowest_r`.
template <class V>
auto row_of(const auto& rows, int lowest_r, V reciprocal) {
  return lookup(rows, as_unsigned(truncate_to_int(reciprocal) - lowest_r));
}

// E·log_of_two + row(R), with an exact high part.
template <const auto& Table, class V>
HiLo<V> coarse_log(V x, V reciprocal) {
  const V e = convert<Element<V>>(biased_exponent(x));
  const auto [hi, lo] = row_of(Table.rows, Table.lowest_r, reciprocal);
  if constexpr (Table.log_of_two.hi == 1) {
    return {e + hi, lo};
  } else {
    return {e * Table.log_of_two.hi + hi, e * Table.log_of_two.lo + lo};
  }
}

template <class V, class R = V>
struct RecipReduction {
  HiLo<V> coarse;
  R r;
};

// y is split so that its products with R are exact, and r is rounded only once.
template <const auto& Table, class V>
RecipReduction<V> recip_reduction(V x) {
  const V y = significand_in(x, Table.unit);
  const V reciprocal = rounded_reciprocal<Table>(y);
  const auto [hi, lo] = split_by_mask<by_precision<V>(26, 8)>(y);
  return {coarse_log<Table>(x, reciprocal), (hi * reciprocal - Table.scale) + lo * reciprocal};
}

// y·R − 1 for an argument in two parts, as the share of each. That of x.hi is exact if x.hi is
// short.
template <class V>
HiLo<V> reduced_parts(HiLo<V> x, Element<V> unit, V reciprocal) {
  const V to_unit = from_bits(to_bits(V(unit)) + to_bits(V(1)) - to_bits(binade(x.hi)));
  return {significand_in(x.hi, unit) * reciprocal - 1, x.lo * (to_unit * reciprocal)};
}

// The natural logarithm's reduction for such an argument. r comes with its rounding error.
template <const auto& Table, class V>
RecipReduction<V, HiLo<V>> recip_reduction(HiLo<V> x) {
  const V reciprocal = rounded_reciprocal<Table>(significand_in(x.hi, Table.unit));
  const auto [r_hi, r_lo] = reduced_parts(x, Table.unit, reciprocal);
  return {coarse_log<Table>(x.hi, reciprocal), fast_two_sum(r_hi, r_lo)};
}

// (ln(1 + r) − r) / r² for |r| up to 2^−9.
inline constexpr std::array log_series = {-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2,
                                          -0x1.0000148058ee1p-2, 0x1.9999cacdb4d0ap-3};

}  // namespace korvex
