// Table reads with an index per lane. The index must be in range in every lane, flagged or not.
#pragma once

#include <algorithm>
#include <array>
#include <tuple>

#include "frame/hi_lo.h"
#include "frame/operations.h"

namespace korvex {

// The lanes of an index in general registers. The way there is slow, so two lanes go in each move.
template <class I, int N>
std::array<uint32_t, N> row_numbers(Lanes<I, N> index) {
  static_assert(sizeof(I) == 4);
  std::array<uint32_t, N> rows;
#pragma unroll
  for (int i = 0; i < N; i += 2) {
    auto pair = reinterpret<uint64_t>(index)[i / 2];
    asm("" : "+r"(pair));  // or the compiler goes back to one move a lane
    rows[i] = static_cast<uint32_t>(pair);
    rows[i + 1] = static_cast<uint32_t>(pair >> 32);
  }
  return rows;
}

// The entry of each lane.
template <Scalar T, size_t Size, class I, int N>
Lanes<T, N> lookup(const std::array<T, Size>& table, Lanes<I, N> index) {
  const auto at = row_numbers(index);
  return with_indices<N>([&](auto... i) { return NativeVector<T, N>{table[at[i]]...}; });
}

// Row `index` mod 4 of a table whose columns fit in a register each: no lane reads memory.
template <int N>
HiLo<Lanes<float, N>> lookup_in_registers(const std::array<HiLo<float>, 4>& table,
                                          Lanes<uint32_t, N> index) {
  const auto pick = [&](float HiLo<float>::* field) {
    const Lanes<float, N> column =
        with_indices<N>([&](auto... i) { return NativeVector<float, N>{table[i % 4].*field...}; });
    return per_register<float>([](auto... r) { return avx::permute(r...); }, column,
                               from_bits(index));
  };
  return {pick(&HiLo<float>::hi), pick(&HiLo<float>::lo)};
}

namespace detail {

// Reads columns `First` to `First + Count − 1` of N rows with one load a row, and transposes them.
// Rows are dealt to `Count` vectors so that no shuffle crosses a 128-bit half.
template <int First, int Count, class T, int N>
void read_columns(const T* const (&rows)[N], Lanes<T, N>* columns) {
  constexpr int per_half = 16 / sizeof(T);
  constexpr int rows_per_load = per_half / Count;
  const auto vectors = with_indices<Count>([&](auto... v) {
    const auto deal = [&](int vector) {
      return with_indices<N / Count>([&](auto... k) {
        return join(Lanes<T, Count>::load(
            rows[k / rows_per_load * per_half + vector * rows_per_load + k % rows_per_load] +
            First)...);
      });
    };
    return std::array{deal(v)...};
  });
  // Separates the even from the odd elements of a and b, in each half.
  const auto unzip = [](Lanes<T, N> a, Lanes<T, N> b) {
    return with_indices<N>([=](auto... i) {
      constexpr auto even = [](int lane) {
        const int position = 2 * (lane % per_half);
        return lane / per_half * per_half + position % per_half + position / per_half * N;
      };
      return std::pair{shuffle<even(i)...>(a, b), shuffle<(even(i) + 1)...>(a, b)};
    });
  };
  Lanes<T, N>* out = columns + First;
  if constexpr (Count == 2) {
    std::tie(out[0], out[1]) = unzip(vectors[0], vectors[1]);
  } else {
    const auto [even_low, odd_low] = unzip(vectors[0], vectors[1]);
    const auto [even_high, odd_high] = unzip(vectors[2], vectors[3]);
    std::tie(out[0], out[2]) = unzip(even_low, even_high);
    std::tie(out[1], out[3]) = unzip(odd_low, odd_high);
  }
}

template <int First, int End, class T, int N>
void read_remaining_columns(const T* const (&rows)[N], Lanes<T, N>* columns) {
  if constexpr (First < End) {
    constexpr int count =
        sizeof(T) * N < 16 ? 1 : std::bit_floor(std::min<size_t>(End - First, 16 / sizeof(T)));
    if constexpr (count == 1) {
      columns[First] =
          with_indices<N>([&](auto... i) { return NativeVector<T, N>{rows[i][First]...}; });
    } else {
      read_columns<First, count>(rows, columns);
    }
    read_remaining_columns<First + count, End>(rows, columns);
  }
}

// The rows' fields as columns, one register of lanes at a time.
template <class T, int Fields, class I, int N>
std::array<Lanes<T, N>, Fields> read_rows(const auto& table, Lanes<I, N> index) {
  if constexpr (sizeof(Lanes<T, N>) > 32) {
    const auto low = read_rows<T, Fields>(table, low_half(index));
    const auto high = read_rows<T, Fields>(table, high_half(index));
    return with_indices<Fields>([&](auto... f) { return std::array{join(low[f], high[f])...}; });
  } else {
    std::array<Lanes<T, N>, Fields> columns;
    const auto at = row_numbers(index);
    with_indices<N>([&](auto... i) {
      const T* const rows[] = {reinterpret_cast<const T*>(&table[at[i]])...};
      read_remaining_columns<0, Fields>(rows, columns.data());
    });
    return columns;
  }
}

}  // namespace detail

// The row of each lane. A row is a struct template whose fields are all T or arrays of T; the
// result is the same struct with a vector in each field. Fields that go unused cost nothing.
template <template <class> class Row, class T, size_t Size, class I, int N>
Row<Lanes<T, N>> lookup(const std::array<Row<T>, Size>& table, Lanes<I, N> index) {
  constexpr int field_count = sizeof(Row<T>) / sizeof(T);
  return std::bit_cast<Row<Lanes<T, N>>>(detail::read_rows<T, field_count>(table, index));
}

}  // namespace korvex
