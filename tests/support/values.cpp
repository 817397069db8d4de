/*
 * Converts between numbers, bit patterns and text for lane types known only at run time.
 * `with_type` turns a `Type` into a C++ type in one place, and the other functions hand it generic
 * lambdas.
 */
#include "support/values.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvex::test {
namespace {

// Calls `body` with a zero of the C++ type.
auto with_type(Type type, auto body) {
  // The return type is deduced, so `body` must return the same type in every case.
  switch (type) {
    case Type::f32: return body(float{});
    case Type::f64: return body(double{});
    case Type::i32: return body(int32_t{});
    case Type::u32: return body(uint32_t{});
    case Type::i64: return body(int64_t{});
    case Type::u64: break;
  }
  return body(uint64_t{});
}

}  // namespace

Number decode(Type type, uint64_t bits) {
  return with_type(type, [bits]<class T>(T) { return static_cast<Number>(value_of<T>(bits)); });
}

uint64_t encode(Type type, Number value) {
  return with_type(type, [value]<class T>(T) {
    if constexpr (std::is_floating_point_v<T>) {
      return pattern_of(static_cast<T>(value));
    } else {
      // Clamping must come before the cast, which is undefined out of range: 3e9 becomes
      // 2147483647 as an `i32`.
      return pattern_of(
          static_cast<T>(std::clamp<Number>(std::rint(value), Limits<T>::min(), Limits<T>::max())));
    }
  });
}

std::string describe(Type type, uint64_t bits) {
  std::ostringstream text;
  // `hexfloat` leaves integers decimal, and `hex` must wait until the value is out: an `i32` of −1
  // reads "-1 [0xffffffff]".
  text << std::hexfloat;
  with_type(type, [&]<class T>(T) { text << value_of<T>(bits); });
  text << " [0x" << std::hex << bits << ']';
  return text.str();
}

std::string describe(std::span<const Type> types, std::span<const uint64_t> bits) {
  std::string text;
  for (size_t i = 0; i < types.size(); ++i) {
    text += (i == 0 ? "" : ", ") + describe(types[i], bits[i]);
  }
  return text;
}

std::string describe_call(const Export& entry, const Arguments& arguments) {
  return entry.name() + '(' + describe(entry.family->arguments, arguments) + ')';
}

}  // namespace korvex::test
