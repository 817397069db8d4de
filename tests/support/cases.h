// Tables of exact cases. Each case runs at all six widths, with the calling rules checked:
//
//   expect_cases({"exp", "expf_native"}, {
//       {{0}, {1}},
//       {{1000}, {infinity}, raises(flag::overflow)},
//   });
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "support/checked_call.h"
#include "support/profile.h"

namespace korvex::test {

// An operand of whichever type the family has there.
class Value {
 public:
  // The type must hold the number exactly.
  template <class T>
    requires std::is_arithmetic_v<T>
  Value(T number) : Value([number](Type type) { return exactly(type, number); }) {}

  explicit Value(std::function<uint64_t(Type)> pattern) : pattern_(std::move(pattern)) {}

  uint64_t as(Type type) const { return pattern_(type); }
  Value operator-() const;

 private:
  static uint64_t exactly(Type type, Number number);

  std::function<uint64_t(Type)> pattern_;
};

Value bits(uint64_t pattern);
Value double_or_float(const Value& for_double, const Value& for_float);
Value quiet_nan(uint32_t payload = 0);
Value signalling_nan(uint32_t payload = 1);

inline const Value infinity = std::numeric_limits<double>::infinity();
inline const Value default_nan = -quiet_nan();
inline const Value largest = double_or_float(0x1.fffffffffffffp1023, 0x1.fffffep127);
inline const Value smallest_normal = double_or_float(0x1p-1022, 0x1p-126);
inline const Value smallest_subnormal = bits(1);

struct Flags {
  unsigned raised = 0;
  unsigned clear = 0;
};

constexpr Flags raises(unsigned flags) { return {flags, 0}; }
constexpr Flags raises_no(unsigned flags) { return {0, flags}; }

struct Case {
  std::vector<Value> arguments;
  std::vector<Value> results;  // a second result may be left out
  Flags flags = {};
};

// A name is a family's with the variant's suffix, if any: "exp2f_native".
void expect_cases(const std::vector<std::string>& names, const std::vector<Case>& cases,
                  const Environment& environment = {});

// The first result at width 1, for what a table of bits can't say.
double result_of(const std::string& name, const std::vector<Value>& arguments);

// The names of every variant of the given families.
std::vector<std::string> every_variant(const std::vector<std::string>& families);

// The default variants of the given functions, in `double` and in `float`.
std::vector<std::string> both_precisions(const std::vector<std::string>& functions);

}  // namespace korvex::test
