/*
 * Calls an entry point with noise in the registers and around the operands, then checks that only
 * what the calling form allows has changed. checked_call puts the operands into a Machine and a
 * Memory, makes the call on a copy of the Machine and collects the results. broken_register_rules
 * compares the two machines; stray writes to memory show up once the old bytes are put back under
 * the results. Breaches are gathered as text in the Outcome, so one call can report several.
 */
#include "support/checked_call.h"

#include <algorithm>
#include <random>

#include "support/calling_form.h"
#include "support/library.h"

namespace korvex::test {
namespace {

// The order matters: rcx, rdx, r8 and r9 stand in argument order, so that `rcx + index` finds an
// argument register, and the preserved registers start at index 7.
constexpr std::array general_names = {"rax", "rcx", "rdx", "r8",  "r9",  "r10", "r11", "rbx",
                                      "rbp", "rsi", "r12", "r13", "r14", "r15", "rdi"};
constexpr int rax = 0;
constexpr int rcx = 1;
constexpr int first_preserved_general = 7;
constexpr int first_preserved_vector = 6;

// call_with_machine works on this layout, so the two must change together. noise fills it in
// 8-byte words, so its size must stay a multiple of 8.
struct Machine {
  std::array<uint64_t, 16> general;  // in the order of their names above
  std::array<std::array<uint64_t, 4>, 16> ymm;
  std::array<uint64_t, 8> stack;  // what lies above the return address
  uint32_t mxcsr;
  struct {
    uint32_t control, status, tags;
    std::array<uint32_t, 4> pointers;
  } x87;
};

extern "C" void call_with_machine(Machine* machine, const void* entry_point);

// Room for an operand behind each of the four argument registers, and noise around them.
constexpr size_t area_size = 384;
using Memory = std::array<char, 4 * area_size>;

// Random bits, of which every third word is a signalling NaN in either precision: a stray lane that
// took part in the arithmetic would raise invalid.
template <class T>
T noise() {
  // Seeded by default, so a thread that makes the same calls in the same order sees the same
  // noise.
  thread_local std::mt19937_64 random;
  std::array<uint64_t, sizeof(T) / 8> words;
  for (uint64_t& word : words) word = random() % 3 == 0 ? 0x7ff00001'7f800001 : random();
  return std::bit_cast<T>(words);
}

char* locate(const Place& place, Machine& machine, bool is_result) {
  void* start = &machine.ymm[place.index];
  if (place.kind == Place::Kind::general)
    start = &machine.general[is_result ? rax : rcx + place.index];
  if (place.kind == Place::Kind::memory)
    start = value_of<void*>(machine.general[rcx + place.index]);
  return static_cast<char*>(start) + place.offset;
}

std::string broken_register_rules(const CallingForm& form, const Machine& before,
                                  const Machine& after) {
  std::string broken;
  const auto require = [&](bool holds, const std::string& complaint) {
    if (!holds) broken += complaint + "; ";
  };
  for (size_t r = first_preserved_general; r < general_names.size(); ++r) {
    require(after.general[r] == before.general[r], std::string(general_names[r]) + " changed");
  }
  for (int r = 0; r < 16; ++r) {
    // A volatile register is compared with itself, so only an upper half that should be zero can
    // fail. A preserved one must hold its old value, except that an ordinary function returns its
    // upper half as zero.
    auto expected = r < first_preserved_vector ? after.ymm[r] : before.ymm[r];
    if (r < first_preserved_vector ? form.clears_upper_halves : form.ordinary_function) {
      expected[2] = expected[3] = 0;
    }
    require(after.ymm[r] == expected, "ymm" + std::to_string(r) + " is wrong");
  }
  if (form.memory_form) require(after.general[rax] == before.general[rcx], "rax is not the buffer");
  // Two results that share rax use its upper half, so only a single one is checked.
  if (form.results.back().kind == Place::Kind::general && form.results.size() == 1) {
    const uint64_t result = after.general[rax];
    require(result == cut_to(form.results[0].type, result), "the upper half of rax is not zero");
  }
  constexpr uint32_t mxcsr_flags = 0x3f;
  require(after.stack == before.stack, "written above the return address");
  // The six status flags may change. They are clear in `before`, so only the new value needs the
  // mask.
  require((after.mxcsr & ~mxcsr_flags) == before.mxcsr, "the MXCSR's controls changed");
  require((after.x87.control & 0xffff) == before.x87.control, "the x87 control word changed");
  // Each of the eight x87 registers has a two-bit tag, and 11 means empty.
  require((after.x87.tags & 0xffff) == 0xffff, "the x87 stack is not empty");
  return broken;
}

}  // namespace

uint32_t Environment::mxcsr() const {
  constexpr uint32_t exceptions_masked = 0x1f80;
  // The status flags start at zero, so those found set afterwards were raised by the call.
  return exceptions_masked | static_cast<uint32_t>(mxcsr_rounding) << 13;
}

uint16_t Environment::x87_control_word() const {
  constexpr int exceptions_masked = 0x7f;
  // A precision field of 3 and a rounding field of 0 give 0x37f.
  return exceptions_masked | static_cast<int>(x87_precision) << 8 |
         static_cast<int>(x87_rounding) << 10;
}

Outcome checked_call(const Export& entry, std::span<const Arguments> lanes,
                     const Environment& environment, std::optional<int> argument_under_buffer) {
  const CallingForm form(entry);
  alignas(32) auto memory = noise<Memory>();
  auto before = noise<Machine>();
  before.mxcsr = environment.mxcsr();
  before.x87.control = environment.x87_control_word();

  for (const auto& places : {form.arguments, form.results}) {
    for (const Place& place : places) {
      constexpr size_t misalignment = 33;
      if (place.kind != Place::Kind::memory) continue;
      // The memory is aligned to 32 bytes and 384 is a multiple of 32, so each pointer is 1 past
      // such a boundary and an instruction that demands alignment would fault. The 33 bytes of
      // noise in front also reveal a write before the operand.
      before.general[rcx + place.index] =
          pattern_of(&memory[place.index * area_size + misalignment]);
    }
  }
  if (argument_under_buffer) {
    // Points the result buffer at an argument, so the call writes its results over its own input.
    before.general[rcx] = before.general[rcx + form.arguments.at(*argument_under_buffer).index];
  }
  for (size_t k = 0; k < form.arguments.size(); ++k) {
    const size_t size = size_of(form.arguments[k].type);
    char* vector = locate(form.arguments[k], before, false);
    // Elements beyond the given lanes keep their noise, such as the fourth one at width 3.
    for (size_t i = 0; i < lanes.size(); ++i) std::memcpy(vector + i * size, &lanes[i][k], size);
  }

  // Taken after the arguments are stored, so a callee that changes an argument in place is caught
  // as well.
  const Memory memory_before = memory;
  Machine after = before;
  call_with_machine(&after, Library::get().entry_point(entry.name()));

  Outcome outcome{std::vector<Results>(lanes.size()), (after.mxcsr | after.x87.status) & flag::any,
                  broken_register_rules(form, before, after)};
  for (size_t k = 0; k < form.results.size(); ++k) {
    const Place& place = form.results[k];
    const size_t size = size_of(place.type);
    const bool in_memory = place.kind == Place::Kind::memory;
    // Memory results are found through the old registers, because the callee may change the
    // argument registers.
    char* vector = locate(place, in_memory ? before : after, true);
    for (size_t i = 0; i < lanes.size(); ++i) {
      std::memcpy(&outcome.lanes[i][k], vector + i * size, size);
    }
    if (!in_memory) continue;
    const char* old = &memory_before[vector - memory.data()];
    // At width 3 the whole vector of four must be stored. A fourth element that still has its old
    // bits counts as not written.
    if (entry.width == 3 && std::memcmp(vector + 3 * size, old + 3 * size, size) == 0) {
      outcome.broken_rules += "the fourth element is not written; ";
    }
    // With the old bytes back under the results, the comparison below sees only stray writes.
    std::copy_n(old, form.size_of_vector(place.type), vector);
  }
  if (memory != memory_before) outcome.broken_rules += "written outside the results; ";
  return outcome;
}

}  // namespace korvex::test
