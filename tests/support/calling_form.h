// Where an export's operands go. The rules are written here afresh, from the caller's side, so that
// the tests don't inherit a mistake of the frame.
#pragma once

#include <vector>

#include "support/values.h"

namespace korvex::test {

struct Place {
  enum class Kind : uint8_t {
    general,  // an argument in rcx, rdx, r8 or r9 (`index` 0 to 3), or a result in rax
    vector,   // from ymm`index` on
    memory,   // at the address in rcx, rdx, r8 or r9
  };

  Kind kind;
  int index;
  Type type;
  int offset = 0;  // in bytes, of a second result that shares the first one's place
};

struct CallingForm {
  explicit CallingForm(const Export& entry);

  int size_of_vector(Type type) const { return stored_lanes * size_of(type); }

  int stored_lanes;
  std::vector<Place> arguments;
  std::vector<Place> results;
  int argument_registers = 0;  // vector registers
  int result_registers = 0;
  bool memory_form = false;
  // The platform's convention: xmm6 to xmm15 are preserved, and every upper half comes back zero.
  bool ordinary_function = false;
  // The upper halves of ymm0 to ymm5 come back zero.
  bool clears_upper_halves = false;
};

// The smallest width that fills a 256-bit register.
int full_width(const Family& family);

}  // namespace korvex::test
