// Included ahead of every main-path source in the host build. In place of entry points, each
// KORVEX_EXPORT then registers a plain function that the sanitized tests can call.
#pragma once

#include "frame/widths.h"
#include "host/host_exports.h"

#define KORVEX_EXPORT(family, suffix, ...)                                       \
  const bool registered_##family##suffix = ::korvex::test::register_host_export( \
      #family #suffix, ::korvex::test::run_on_host<__VA_ARGS__>)

namespace korvex::test {

template <class F>
void run_on_host(const Arguments* lanes, Results* results) {
  constexpr int width = host_width;
  const auto argument = [lanes]<class T>(int k, T) {
    Lanes<T, width> vector;
    for (int i = 0; i < width; ++i) vector.native[i] = value_of<T>(lanes[i][k]);
    return vector;
  };
  const auto vectors = [&]<class... As>(TypeList<As...>) {
    return with_indices<sizeof...(As)>(
        [&](auto... k) { return frame::evaluate<F, width>(argument(k, As())...); });
  }(typename F::Arguments());
  for (int i = 0; i < width; ++i) {
    results[i] =
        std::apply([i](auto... vector) { return Results{pattern_of(vector[i])...}; }, vectors);
  }
}

}  // namespace korvex::test
