// What the main paths of the powers share, whichever kernel they run.
#pragma once

#include "frame/operations.h"

namespace korvex {

// A kernel's x^y, which holds only if the family finds z = y·log x in range.
template <class V>
struct KernelPower {
  V value;
  V z;
};

// Up to this |y·ln x|, which is a little less than 126·ln 2, a `float` power is normal.
inline constexpr float powf_normal_limit = 87.30078125f;

// Every kernel needs a positive normal base. The largest `float` is left to the routine as well.
template <class V>
MaskOf<V> is_unfit_base(V x) {
  return outside(x, Format<V>::smallest_normal,
                 by_precision<V>(Format<double>::infinity, Format<float>::largest));
}

// The sign of x^n and of the n-th root: that of x where n is odd, and +0 elsewhere.
template <class V>
V sign_if_odd(V x, Ints<V> n) {
  const Words<V> odd = as_unsigned(n) << 31;
  if constexpr (std::same_as<Element<V>, double>) {
    return keep_bits(x, from_words(odd, Words<V>(0)));
  } else {
    return keep_bits(x, odd);
  }
}

}  // namespace korvex
