// The list of families: the one source of the export table, and what the tests and the benchmark
// iterate over. It is compiled for the host, and is no part of the DLL.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvex::exports {

inline constexpr std::array widths = {1, 2, 3, 4, 8, 16};

enum class Type : uint8_t { f32, f64, i32, u32, i64, u64 };

template <class T>
constexpr Type type_of = std::is_floating_point_v<T> ? (sizeof(T) == 4 ? Type::f32 : Type::f64)
                         : std::is_signed_v<T>       ? (sizeof(T) == 4 ? Type::i32 : Type::i64)
                                                     : (sizeof(T) == 4 ? Type::u32 : Type::u64);

enum class Variant : uint8_t { standard, half, native, rm };

// "" for the default variant, "_half" and so on for the others.
std::string_view suffix(Variant variant);

// A function in one precision.
struct Family {
  std::string name;
  std::vector<Type> arguments;
  std::vector<Type> results;
  bool second_by_pointer;
  std::vector<Variant> variants;
};

struct Export {
  const Family* family;
  Variant variant;
  int width;

  std::string name() const;

  // The name that its code is defined under: its own, unless it shares another's entry point.
  std::string entry_point() const;
};

const std::vector<Family>& families();

// In the byte order of their names, which is also the order of their ordinals.
const std::vector<Export>& all_exports();

// The name of the `double` or the `float` family of a function: "exp" or "expf".
template <class T>
std::string family_name(std::string_view function) {
  return std::string(function) + (std::is_same_v<T, float> ? "f" : "");
}

}  // namespace korvex::exports
