// One register of lanes through a family: the main path, then the rare path for what it flags.
#pragma once

#include <array>
#include <tuple>

#include "frame/family.h"

namespace korvex::frame {

template <class V>
std::tuple<V> as_tuple(V only) {
  return {only};
}

template <class V, class W>
std::tuple<V, W> as_tuple(std::pair<V, W> both) {
  return both;
}

// A vector in memory, where a routine can address its lanes. Asking for no more than the alignment
// of an element spares every export the realignment of its stack.
template <class V>
struct Slot {
  std::array<Element<V>, V::count> lanes;

  Slot(V vector) { vector.store(lanes.data()); }
  V load() const { return V::load(lanes.data()); }
};

template <class ArgumentTuple, class ResultTuple>
struct SpecialCaseScratch;

template <class... As, class... Rs>
struct SpecialCaseScratch<std::tuple<As...>, std::tuple<Rs...>> {
  std::tuple<Slot<As>...> arguments;
  std::tuple<Slot<Rs>...> results;
};

template <class... Vs>
std::tuple<Vs...> load(const std::tuple<Slot<Vs>...>& slots) {
  return std::apply([](const auto&... slot) { return std::tuple{slot.load()...}; }, slots);
}

template <class V>
void replace_lanes(Slot<V>& slot, uint32_t lane_mask, V values) {
  const Words<V> lane_bits = with_indices<V::count>(
      [](auto... i) { return typename Words<V>::Native{uint32_t{1} << i...}; });
  slot = select((lane_bits & lane_mask) == lane_bits, values, slot.load());
}

// Runs the family's vector stage, if it has one, and returns the lanes left for the routine.
template <class F, class As, class Rs>
uint32_t fix_up_lanes(SpecialCaseScratch<As, Rs>& scratch, uint32_t lane_mask) {
  if constexpr (requires { &F::template fix_up<std::tuple_element_t<0, As>>; }) {
    const auto fixed =
        std::apply([](auto... x) { return F::fix_up(x...); }, load(scratch.arguments));
    const Rs values = as_tuple(fixed.value);
    with_indices<std::tuple_size_v<Rs>>([&](auto... i) {
      (replace_lanes(std::get<i>(scratch.results), lane_mask, std::get<i>(values)), ...);
    });
    return lane_mask & fixed.lane_mask.bits;
  } else {
    return lane_mask;
  }
}

// The rare path. It alone saves every register, so that the exports need save only their own.
template <class F, class As, class Rs>
[[gnu::noinline, gnu::no_caller_saved_registers]] void settle_flagged_lanes(
    SpecialCaseScratch<As, Rs>& scratch, uint32_t lane_mask) {
  lane_mask = fix_up_lanes<F>(scratch, lane_mask);
  if (lane_mask == 0) return;

  _mm256_zeroupper();  // the routines are legacy SSE code, which dirty upper halves slow down
  const auto slots = std::apply(
      [&](const auto&... argument) {
        return std::apply([&](auto&... result) { return std::tie(argument..., result...); },
                          scratch.results);
      },
      scratch.arguments);
  for (; lane_mask != 0; lane_mask &= lane_mask - 1) {
    const int lane = std::countr_zero(lane_mask);
    std::apply([lane](auto&... slot) { F::special_case(slot.lanes[lane]...); }, slots);
  }
}

// The results for one register of arguments, as a tuple. Only the first `LiveLanes` are the
// caller's; the others are copies, which no routine is called for.
template <class F, int LiveLanes, class... Vs>
auto evaluate_register(Vs... arguments) {
  const auto main = F::main_path(arguments...);
  if constexpr (requires { main.lane_mask; }) {
    auto results = as_tuple(main.value);
    if (main.lane_mask.bits != 0) [[unlikely]] {
      SpecialCaseScratch<std::tuple<Vs...>, decltype(results)> special_case_scratch{{arguments...},
                                                                                    results};
      settle_flagged_lanes<F>(special_case_scratch, main.lane_mask.bits & ((1u << LiveLanes) - 1));
      results = load(special_case_scratch.results);
    }
    return results;
  } else {
    return as_tuple(main);
  }
}

}  // namespace korvex::frame
