// One call of an export with noise in every register and lane that carries no argument, after which
// every calling rule is checked.
#pragma once

#include <optional>
#include <vector>

#include "support/values.h"

namespace korvex::test {

// The IEEE status flags, as the MXCSR and the x87 status word number them.
namespace flag {
constexpr unsigned invalid = 0x01;
constexpr unsigned division_by_zero = 0x04;
constexpr unsigned overflow = 0x08;
constexpr unsigned underflow = 0x10;
constexpr unsigned inexact = 0x20;
constexpr unsigned any = invalid | division_by_zero | overflow | underflow | inexact;
}  // namespace flag

enum class Direction : uint8_t { nearest, down, up, toward_zero };
enum class X87Precision : uint8_t { bits_24 = 0, bits_53 = 2, bits_64 = 3 };

// By default, what Windows starts a thread with.
struct Environment {
  Direction mxcsr_rounding = Direction::nearest;
  Direction x87_rounding = Direction::nearest;
  X87Precision x87_precision = X87Precision::bits_53;

  uint32_t mxcsr() const;
  uint16_t x87_control_word() const;
};

struct Outcome {
  std::vector<Results> lanes;
  unsigned flags;
  std::string broken_rules;  // empty if there is none
};

// `lanes` has the export's width. In the memory form, the result buffer can be laid over an
// argument.
Outcome checked_call(const Export& entry, std::span<const Arguments> lanes,
                     const Environment& environment = {},
                     std::optional<int> argument_under_buffer = {});

}  // namespace korvex::test
