/*
 * Derives from an export's family, variant and width where each operand travels and which
 * registers the callee must clear or preserve. The constructor counts the vector registers first,
 * uses the counts to choose between registers and memory, and only then hands out places. The
 * memory form sets both counts back to zero, so the choice has to come before that.
 */
#include "support/calling_form.h"

#include <algorithm>

namespace korvex::test {
namespace {

bool has_only_integers(const Family& family) {
  return std::ranges::none_of(family.arguments, is_floating) &&
         std::ranges::none_of(family.results, is_floating);
}

// Its operands fit 128-bit registers, but it computes on 256-bit ones.
bool widens(const Export& entry) {
  const Family& family = *entry.family;
  if (has_only_integers(family)) return true;
  return entry.width >= 3 &&
         (family.name == "tanhf" || (family.name == "powf" && entry.variant == Variant::standard));
}

}  // namespace

CallingForm::CallingForm(const Export& entry) : stored_lanes(entry.width == 3 ? 4 : entry.width) {
  using enum Place::Kind;
  const Family& family = *entry.family;
  const auto is_scalar_integer = [&](Type type) { return entry.width == 1 && !is_floating(type); };
  const auto registers = [&](Type type) {
    // Rounds up to whole 32-byte registers: eight doubles are 64 bytes and take 2, one float takes
    // 1. A scalar integer takes none, as it travels in a general register.
    return is_scalar_integer(type) ? 0 : (size_of_vector(type) + 31) / 32;
  };
  const Type first = family.results.front();
  const Type second = family.results.back();
  const bool returns_two = family.results.size() == 2 && !family.second_by_pointer;

  for (const Type type : family.arguments) argument_registers += registers(type);
  result_registers = registers(first) * (returns_two && entry.width > 1 ? 2 : 1);
  memory_form = argument_registers > 4 || result_registers > 4;
  ordinary_function = memory_form || (entry.width == 1 && has_only_integers(family));
  clears_upper_halves =
      ordinary_function ||
      (size_of_vector(first) <= 16 && (size_of_vector(family.arguments[0]) == 32 || widens(entry)));

  int next_general = 0;
  if (memory_form) {
    argument_registers = result_registers = 0;
    // The result buffer takes the first general register, rcx, and the arguments' pointers follow
    // it.
    results.push_back({memory, next_general++, first});
    for (const Type type : family.arguments) arguments.push_back({memory, next_general++, type});
  } else {
    results.push_back({is_scalar_integer(first) ? general : vector, 0, first});
    int next_vector = 0;
    for (const Type type : family.arguments) {
      arguments.push_back(is_scalar_integer(type) ? Place{general, next_general++, type}
                                                  : Place{vector, next_vector, type});
      next_vector += registers(type);
    }
  }

  if (family.second_by_pointer) {
    results.push_back({memory, next_general, second});
  } else if (returns_two && (memory_form || entry.width == 1)) {
    // The second result starts where the first one's vector ends: at byte 8 of the register for
    // two scalar doubles.
    results.push_back({results[0].kind, 0, second, size_of_vector(first)});
  } else if (returns_two) {
    results.push_back({vector, registers(first), second});
  }
}

int full_width(const Family& family) {
  return size_of(family.arguments[0]) == 8 || size_of(family.results[0]) == 8 ? 4 : 8;
}

}  // namespace korvex::test
