// Many calls of one export, laid out in advance so that `run` does no more than a compiled kernel
// would: load the argument registers, call, and store the result registers.
#pragma once

#include <vector>

#include "support/calling_form.h"

namespace korvex::test {

class Batch {
 public:
  Batch(const Export& entry, size_t lane_count);

  void load(std::span<const Arguments> lanes);
  void run();
  void read(std::span<Results> lanes) const;

 private:
  // A call's record: the vector arguments, the vector results, and then, if it needs them, the four
  // general argument registers, rax, and the operands in memory.
  struct alignas(32) Block {
    std::array<char, 32> bytes;
  };

  char* record(size_t call) { return records_[call * record_blocks_].bytes.data(); }
  size_t offset_of(const Place& place, bool is_result) const;
  template <class Lane, class Copy>
  void for_each_element(std::span<Lane> lanes, bool results, Copy copy) const;

  CallingForm form_;
  const void* entry_point_;
  size_t width_;
  size_t calls_;
  bool uses_general_registers_;
  std::array<size_t, 4> memory_offsets_ = {};
  size_t record_blocks_;
  std::vector<Block> records_;
};

std::vector<Results> evaluate(const Export& entry, std::span<const Arguments> lanes);

}  // namespace korvex::test
