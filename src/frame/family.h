// What a family gives the frame. It is a struct that derives from `Family` and has:
//
//   main_path(arguments...)   The formula, on one register of lanes. It returns a vector or a
//                             std::pair of two; wrapped in `Flagged` if it leaves some lanes out.
//   special_case              If lanes can be flagged: the scalar routine that computes them.
//   fix_up(arguments...)      Optional: a vector stage between the two, which runs only when a lane
//                             is flagged. It returns values for the flagged lanes, and flags again
//                             those that it leaves to the routine. Its other lanes are ignored.
#pragma once

#include "frame/operations.h"
#include "frame/prototype.h"

namespace korvex {

template <class Function>
struct Family : Prototype<Function> {
  // What replaces lane 3 at width 3. A family whose main path would flag these names its own.
  static constexpr double pad_lane = 0.75;
  static constexpr int integer_pad_lane = 1;

  // Set by a family of 32-bit operands that widens them, and so needs 256-bit registers for four.
  static constexpr bool works_in_double = false;
};

template <class T>
using Unary = Family<T(T)>;

template <class T>
using Binary = Family<T(T, T)>;

// The `lane_mask`: bit i is set when lane i is flagged.
struct LaneMask {
  uint32_t bits;

  constexpr explicit LaneMask(uint32_t mask_bits) : bits(mask_bits) {}

  template <size_t Size, int N>
  LaneMask(Mask<Size, N> mask)
      : bits(sign_bits(from_bits(std::bit_cast<Lanes<UnsignedOfSize<Size>, N>>(mask)))) {}

  // Joins lane tests made on elements of different sizes.
  friend LaneMask operator|(LaneMask a, LaneMask b) { return LaneMask(a.bits | b.bits); }

 private:
  template <class V>
  static uint32_t sign_bits(V x) {
    if constexpr (sizeof(V) > 32) {
      return sign_bits(low_half(x)) | sign_bits(high_half(x)) << V::count / 2;
    } else if constexpr (sizeof(V) < 16) {
      return sign_bits(join(x, x));  // the frame drops the bits of the copies
    } else {
      // A compiler that knows x for a mask packs it into bytes first, which takes four steps more.
      asm("" : "+x"(x.native));
      return static_cast<uint32_t>(avx::sign_bits(x.native));
    }
  }
};

inline constexpr LaneMask every_lane{~0u};

template <class Result>
struct Flagged {
  Result value;
  LaneMask lane_mask;
};

}  // namespace korvex
