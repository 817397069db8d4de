// The first steps of the routines' square and cube roots: the exponent divided by the root's
// degree, and the row of a table that has so many rows for each residue.
#pragma once

#include "frame/round_shifter.h"
#include "frame/routine.h"

namespace korvex {

// |x| = 2^(degree·k) · a, where a = 2^residue · m and 1 ≤ m < 2.
template <class T>
struct RootReduction {
  int k;
  int residue;
  T m;

  T a() const { return m * power_of_two<T>(residue); }

  // With each binade of a cut into 2^StepBits intervals, the one that a lies in.
  template <int StepBits>
  size_t interval() const {
    return (residue << StepBits) + leading_fraction_bits<StepBits>(m);
  }

  // The end of an interval that is nearest to a. There is one more of these than of intervals.
  template <int StepBits>
  size_t nearest_point() const {
    const auto step = static_cast<uint32_t>(shifter_bits<StepBits>(m - T{1}));
    return (residue << StepBits) + step;
  }
};

// x is finite and not zero. It may be subnormal.
template <int Degree, class T>
RootReduction<T> root_reduction(T x) {
  const Unpacked<T> parts = unpack(x);
  const int residue = (parts.exponent % Degree + Degree) % Degree;
  return {(parts.exponent - residue) / Degree, residue, parts.m()};
}

}  // namespace korvex
