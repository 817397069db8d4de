// Lane values of any type, held as bit patterns so that one test bench serves every family.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "exports/families.h"
#include "frame/format.h"

namespace korvex::test {

using exports::Export;
using exports::Family;
using exports::family_name;
using exports::Type;
using exports::Variant;

template <class T>
using Limits = std::numeric_limits<T>;

// The operands of one lane. A 32-bit value lies in the low half, and what is unused is zero.
using Arguments = std::array<uint64_t, 3>;
using Results = std::array<uint64_t, 2>;

// It holds every value of every lane type exactly.
using Number = long double;

constexpr int size_of(Type type) {
  return type == Type::f32 || type == Type::i32 || type == Type::u32 ? 4 : 8;
}

constexpr bool is_floating(Type type) { return type == Type::f32 || type == Type::f64; }

template <class T>
uint64_t pattern_of(T value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

template <class T>
T value_of(uint64_t bits) {
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The low `size_of(type)` bytes.
constexpr uint64_t cut_to(Type type, uint64_t bits) {
  return size_of(type) == 4 ? bits & UINT32_MAX : bits;
}

Number decode(Type type, uint64_t bits);

// The nearest value of the type.
uint64_t encode(Type type, Number value);

// For messages: "0x1.8p+0 [0x3ff8000000000000]", or several of those.
std::string describe(Type type, uint64_t bits);
std::string describe(std::span<const Type> types, std::span<const uint64_t> bits);

// "__korvex_exp4(0x1p+0 [0x3ff0000000000000])"
std::string describe_call(const Export& entry, const Arguments& arguments);

}  // namespace korvex::test
