// The bits of 1/(2π) that matter in each binade.
#pragma once

#include <array>

#include "frame/format.h"

namespace korvex {

// The first three words after the binary point of u/(2π), where u is a unit in the last place of
// the binade. What lies before the point would add only whole turns.
template <class Word>
struct TurnsPerUlp {
  Word high;
  Word middle;
  Word low;
};

// A row for each biased exponent.
template <class T>
using InvTwoPiBits = std::array<TurnsPerUlp<Bits<T>>, Format<T>::infinite_exponent + 1>;

template <class T>
extern const InvTwoPiBits<T> inv_two_pi_bits;

template <>
inline constexpr InvTwoPiBits<double> inv_two_pi_bits<double> = {{
#include "trig/generated/inv_two_pi_bits.inc"
}};

template <>
inline constexpr InvTwoPiBits<float> inv_two_pi_bits<float> = {{
#include "trig/generated/inv_two_pi_bitsf.inc"
}};

}  // namespace korvex
