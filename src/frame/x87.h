// The control word of the x87 unit.
#pragma once

#include <cstdint>

namespace korvex {

inline uint16_t x87_control_word() {
  uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void set_x87_control_word(uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

enum class X87Rounding : uint8_t { nearest_even, down, up, toward_zero };

inline X87Rounding x87_rounding() { return static_cast<X87Rounding>(x87_control_word() >> 10 & 3); }

}  // namespace korvex
