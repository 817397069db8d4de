// A vector of any of the six widths through a family, one register of lanes at a time.
#pragma once

#include <algorithm>

#include "frame/special_case_loop.h"

namespace korvex::frame {

// A vector of width 3 has the storage of one of width 4.
constexpr int stored_lanes(int width) { return width == 3 ? 4 : width; }

// The lanes that a main path gets at once: a 128-bit or 256-bit register of its largest element.
// A register of arguments stays whole where the results are wider, since its size decides whether
// a comparison signals.
template <class... As, class... Rs>
constexpr int lanes_per_step(int width, TypeList<As...> /*arguments*/,
                             TypeList<Rs...> /*results*/) {
  constexpr int element_size = std::max({sizeof(As)..., sizeof(Rs)...});
  constexpr int argument_size = std::max({sizeof(As)...});
  return std::clamp(stored_lanes(width), 16 / element_size, 32 / argument_size);
}

// Makes sure that what the caller left beside its lanes can neither be flagged nor raise a flag:
// widths 1 and 2 are repeated across the register, and width 3 gets the `pad_lane`.
template <class F, int Width, class T, int N>
Lanes<T, N> without_stray_lanes(Lanes<T, N> x) {
  if constexpr (Width == 3) {
    constexpr T filler = static_cast<T>(std::integral<T> ? F::integer_pad_lane : F::pad_lane);
    return shuffle<0, 1, 2, 7>(x, Lanes<T, N>(filler));
  } else {
    return with_indices<N>([x](auto... i) { return shuffle<(i % Width)...>(x, x); });
  }
}

// An argument is in registers or in memory. Memory is read only when its lanes are needed, which
// keeps registers free; the caller can't tell, as nothing is written before the last read.
template <int First, int Count, class T, int N>
Lanes<T, Count> read_lanes(Lanes<T, N> argument) {
  return slice<First, Count>(argument);
}

template <int First, int Count, class T>
Lanes<T, Count> read_lanes(const T* argument) {
  return Lanes<T, Count>::load(argument + First);
}

// The tuple of whole result vectors. Lanes are taken in ascending order.
template <class F, int Width>
auto evaluate(auto... arguments) {
  constexpr int step = lanes_per_step(Width, typename F::Arguments(), typename F::Results());
  constexpr int live = std::min(stored_lanes(Width), step);
  const auto evaluate_step = [&](auto i) {
    return evaluate_register<F, live>(
        without_stray_lanes<F, Width>(read_lanes<i * step, step>(arguments))...);
  };
  return with_indices<stored_lanes(Width) / live>([&](auto... i) {
    const std::array steps{evaluate_step(i)...};
    const auto whole = [&](auto result) { return join(std::get<result>(steps[i])...); };
    return with_indices<F::Results::size>([&](auto... r) { return std::tuple{whole(r)...}; });
  });
}

}  // namespace korvex::frame
