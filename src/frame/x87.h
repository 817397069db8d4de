// The x87 unit: its control word and its 80-bit numbers.
#pragma once

#include <cstdint>

#include "frame/routine.h"

namespace korvex {

inline uint16_t x87_control_word() {
  uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void set_x87_control_word(uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

enum class X87Rounding : uint8_t { nearest_even, down, up, toward_zero };

inline X87Rounding x87_rounding() { return static_cast<X87Rounding>(x87_control_word() >> 10 & 3); }

using Extended = long double;

// An `Extended` in memory. Its significand has 64 bits, the leading one among them.
struct ExtendedFields {
  static constexpr int bias = 16383;

  uint64_t significand;
  uint16_t sign_and_exponent;
};

// The same value in the next wider precision.
constexpr double widen(float x) { return static_cast<double>(x); }
constexpr Extended widen(double x) { return static_cast<Extended>(x); }

// While it lives, the x87 unit rounds to all 64 bits. Windows starts a thread at 53.
class FullX87Precision {
 public:
  FullX87Precision() {
    if (must_change()) set_x87_control_word(callers_word_ | precision_field);
  }
  ~FullX87Precision() {
    if (must_change()) set_x87_control_word(callers_word_);
  }
  FullX87Precision(const FullX87Precision&) = delete;
  FullX87Precision& operator=(const FullX87Precision&) = delete;

 private:
  static constexpr uint16_t precision_field = 0x0300;

  bool must_change() const { return (callers_word_ & precision_field) != precision_field; }

  uint16_t callers_word_ = x87_control_word();
};

// f(x) at that precision, rounded to `double`. The compiler would move arithmetic across a change
// of the control word; `opaque` keeps all that lies between x and the result inside the scope.
inline double in_extended_precision(Extended (*f)(double), double x) {
  const FullX87Precision scope;
  return opaque(static_cast<double>(f(opaque(x))));
}

}  // namespace korvex
