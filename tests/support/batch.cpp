/*
 * Lays out the operands of many calls as records of equal size, runs an assembly loop over them
 * and copies the results out. The constructor fixes the layout and stores the pointers to operands
 * in memory; after it, load, run and read must follow in this order. load and read share
 * for_each_element, which turns a lane number into a record and a position within a vector. run
 * picks its loop by the registers that the calling form uses.
 */
#include "support/batch.h"

#include <algorithm>
#include <utility>

#include "frame/x87.h"
#include "support/checked_call.h"
#include "support/library.h"

namespace korvex::test {
namespace {

// The end is tested after the call, so there must be at least one record. The assembler resolves
// the conditions, which leaves only the moves that the form needs. With In = 2 and Out = 1, rcx is
// loaded from byte 96 of the record and rax is stored at byte 128.
template <int In, int Out, int General>
void call_each(const void* entry_point, char* record, const char* end, size_t stride) {
  // The old stack pointer waits in rbx, which the callee must preserve. The clobber list keeps the
  // operands out of the registers that a call may change, so the record pointer, the end and the
  // stride survive each call.
  asm volatile(
      "mov %%rsp, %%rbx\n"
      "sub $256, %%rsp\n"  // past the red zone
      "and $-16, %%rsp\n"
      ".p2align 6\n"
      "1:\n"
      ".irp n, 0, 1, 2, 3\n"
      "  .if \\n < %c[in]; vmovaps 32 * \\n(%[record]), %%ymm\\n; .endif\n"
      ".endr\n"
      ".if %c[general]\n"
      "  mov %c[rcx](%[record]), %%rcx\n"
      "  mov %c[rcx] + 8(%[record]), %%rdx\n"
      "  mov %c[rcx] + 16(%[record]), %%r8\n"
      "  mov %c[rcx] + 24(%[record]), %%r9\n"
      ".endif\n"
      "call *%[entry_point]\n"
      ".irp n, 0, 1, 2, 3\n"
      "  .if \\n < %c[out]; vmovaps %%ymm\\n, 32 * (%c[in] + \\n)(%[record]); .endif\n"
      ".endr\n"
      ".if %c[general]; mov %%rax, %c[rcx] + 32(%[record]); .endif\n"
      "add %[stride], %[record]\n"
      "cmp %[end], %[record]\n"
      "jb 1b\n"
      "vzeroupper\n"
      "mov %%rbx, %%rsp"
      : [record] "+&r"(record)
      : [entry_point] "r"(entry_point), [end] "r"(end), [stride] "r"(stride), [in] "i"(In),
        [out] "i"(Out), [general] "i"(General), [rcx] "i"(32 * (In + Out))
      : "rax", "rbx", "rcx", "rdx", "r8", "r9", "r10", "r11", "xmm0", "xmm1", "xmm2", "xmm3",
        "xmm4", "xmm5", "memory", "cc");
}

// Indexed by 10·In + 2·Out + General.
constexpr auto loops = []<int... I>(std::integer_sequence<int, I...>) {
  // Index 47 gives In = 4, Out = 3 and General = 1: 47 / 10 is 4, 47 / 2 % 5 is 3 and 47 % 2 is 1.
  return std::array{call_each<I / 10, I / 2 % 5, I % 2>...};
}(std::make_integer_sequence<int, 50>());

}  // namespace

Batch::Batch(const Export& entry, size_t lane_count)
    : form_(entry),
      entry_point_(Library::get().entry_point(entry.name())),
      width_(entry.width),
      calls_((lane_count + width_ - 1) / width_) {
  std::vector<Place> places = form_.arguments;
  places.insert(places.end(), form_.results.begin(), form_.results.end());
  uses_general_registers_ =
      std::ranges::any_of(places, [](const Place& p) { return p.kind != Place::Kind::vector; });

  const size_t general_block = form_.argument_registers + form_.result_registers;
  // Four argument registers and rax take 40 bytes, hence two blocks of 32.
  record_blocks_ = general_block + (uses_general_registers_ ? 2 : 0);
  for (const Place& place : places) {
    if (place.kind != Place::Kind::memory) continue;
    // A second result with an offset shares the first one's pointer and lies right behind it, so
    // it only adds blocks. Memory operands come after the general registers' blocks, which leaves
    // offset 0 free to mean that there is none.
    if (place.offset == 0) memory_offsets_.at(place.index) = record_blocks_ * sizeof(Block);
    record_blocks_ += (form_.size_of_vector(place.type) + sizeof(Block) - 1) / sizeof(Block);
  }

  records_.resize(calls_ * record_blocks_);
  for (size_t call = 0; call < calls_; ++call) {
    for (int index = 0; index < 4; ++index) {
      if (memory_offsets_.at(index) == 0) continue;
      // The records hold addresses into records_ itself, so its storage must not move from here
      // on.
      const uint64_t pointer = pattern_of(record(call) + memory_offsets_.at(index));
      std::memcpy(record(call) + offset_of({Place::Kind::general, index, Type::u64}, false),
                  &pointer, sizeof pointer);
    }
  }
}

size_t Batch::offset_of(const Place& place, bool is_result) const {
  const size_t first_result = form_.argument_registers * sizeof(Block);
  const size_t rcx = first_result + form_.result_registers * sizeof(Block);
  const size_t index = place.index;
  if (place.kind == Place::Kind::memory) return memory_offsets_.at(index) + place.offset;
  if (place.kind == Place::Kind::general) return rcx + 8 * (is_result ? 4 : index) + place.offset;
  return (is_result ? first_result : 0) + index * sizeof(Block) + place.offset;
}

// Calls `copy` with each operand of each lane, its offset into the records, and a zero of its size.
template <class Lane, class Copy>
void Batch::for_each_element(std::span<Lane> lanes, bool results, Copy copy) const {
  const std::vector<Place>& places = results ? form_.results : form_.arguments;
  const size_t width = width_;
  const size_t stride = record_blocks_ * sizeof(Block);
  for (size_t k = 0; k < places.size(); ++k) {
    const auto copy_all = [&](auto element) {
      size_t vector = offset_of(places[k], results);
      for (size_t first = 0; first < lanes.size(); first += width, vector += stride) {
        // With width 4, lane 6 is element 2 of the second record. The bound stops a partly filled
        // last call at its last real lane.
        for (size_t i = 0; i < std::min(width, lanes.size() - first); ++i) {
          copy(lanes[first + i][k], vector + i * sizeof element, element);
        }
      }
    };
    size_of(places[k].type) == 4 ? copy_all(uint32_t{}) : copy_all(uint64_t{});
  }
}

void Batch::load(std::span<const Arguments> lanes) {
  for_each_element(lanes, false, [start = record(0)](uint64_t bits, size_t offset, auto element) {
    std::memcpy(start + offset, &bits, sizeof element);
  });
}

void Batch::read(std::span<Results> lanes) const {
  const char* start = records_[0].bytes.data();
  for_each_element(lanes, true, [start](uint64_t& bits, size_t offset, auto element) {
    std::memcpy(&element, start + offset, sizeof element);
    // A 4-byte element is zero-extended, so the upper half of its pattern is 0.
    bits = element;
  });
}

void Batch::run() {
  const uint16_t host_control_word = x87_control_word();
  set_x87_control_word(Environment().x87_control_word());
  const size_t stride = record_blocks_ * sizeof(Block);
  loops.at(10 * form_.argument_registers + 2 * form_.result_registers + uses_general_registers_)(
      entry_point_, record(0), record(0) + calls_ * stride, stride);
  set_x87_control_word(host_control_word);
}

std::vector<Results> evaluate(const Export& entry, std::span<const Arguments> lanes) {
  Batch batch(entry, lanes.size());
  batch.load(lanes);
  batch.run();
  std::vector<Results> results(lanes.size());
  batch.read(results);
  return results;
}

}  // namespace korvex::test
