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

// R and its row. The estimate's error is too small to take it outside the table.
template <class V>
struct RoundedReciprocal {
  V value;
  Ints<V> row;
};

template <const auto& Table, class V>
RoundedReciprocal<V> rounded_reciprocal(V y) {
  const auto rounded = [](auto estimate) -> RoundedReciprocal<V> {
    const auto r = round_to_integral<Rounding::nearest_even>(estimate);
    return {convert<Element<V>>(r), truncate_to_int(r) - Table.lowest_r};
  };
  if constexpr (Table.scale == 1) {
    return rounded(reciprocal_estimate(convert<float>(y)));  // the row needn't wait for widening
  } else {
    return rounded(reciprocal_estimate(y) * Table.scale);
  }
}

// E·log_of_two + row(R), with an exact high part.
template <const auto& Table, class V>
HiLo<V> coarse_log(V x, Ints<V> row) {
  const V e = convert<Element<V>>(biased_exponent(x));
  const auto [hi, lo] = lookup(Table.rows, row);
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
  const auto [reciprocal, row] = rounded_reciprocal<Table>(y);
  const auto [hi, lo] = split_by_mask<by_precision<V>(26, 8)>(y);
  return {coarse_log<Table>(x, row), (hi * reciprocal - Table.scale) + lo * reciprocal};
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
  const auto [reciprocal, row] = rounded_reciprocal<Table>(significand_in(x.hi, Table.unit));
  const auto [r_hi, r_lo] = reduced_parts(x, Table.unit, reciprocal);
  return {coarse_log<Table>(x.hi, row), fast_two_sum(r_hi, r_lo)};
}

// (ln(1 + r) − r) / r² for |r| up to 2^−9.
inline constexpr std::array log_series = {-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2,
                                          -0x1.0000148058ee1p-2, 0x1.9999cacdb4d0ap-3};

}  // namespace korvex
