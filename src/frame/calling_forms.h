// The entry points: how operands get from the caller to `evaluate` and back. docs/calling.md gives
// the same rules from the caller's side.
#pragma once

#include "frame/widths.h"

namespace korvex::frame {

using Ymm = Lanes<double, 4>;

template <int Count>
struct VectorRegisters {
  Ymm::Native ymm[Count];
};

template <class T, int Width>
constexpr bool in_general_register = Width == 1 && std::integral<T>;

template <class T, int Width>
constexpr int storage_size = sizeof(T) * stored_lanes(Width);

// The vector registers that these operands take together.
template <int Width, class... Ts>
constexpr int register_count =
    (0 + ... + (in_general_register<Ts, Width> ? 0 : (storage_size<Ts, Width> + 31) / 32));

// The arguments of the `register_form`, handed out in order.
class ArgumentRegisters {
 public:
  ArgumentRegisters(std::array<uint64_t, 2> general, const VectorRegisters<4>& vector)
      : general_(general), vector_(vector) {}

  template <class T, int Width>
  auto take() {
    if constexpr (in_general_register<T, Width>) {
      return Lanes<T, 4>(static_cast<T>(general_[next_general_++]));
    } else {
      const int first = std::exchange(next_vector_, next_vector_ + register_count<Width, T>);
      return with_indices<register_count<Width, T>>(
          [&](auto... i) { return reinterpret<T>(join(Ymm(vector_.ymm[first + i])...)); });
    }
  }

  template <class T>
  T* take_pointer() {
    return std::bit_cast<T*>(general_[next_general_++]);
  }

 private:
  std::array<uint64_t, 2> general_;
  VectorRegisters<4> vector_;
  int next_general_ = 0;
  int next_vector_ = 0;
};

// The registers that a result fills, as a tuple. What lies beyond its lanes is unspecified.
template <class T, int N>
auto to_registers(Lanes<T, N> result) {
  constexpr int per_register = 32 / sizeof(T);
  const auto one = [result](auto r) {
    return with_indices<per_register>([&](auto... i) {
      return reinterpret<double>(shuffle<(i < N ? r * per_register + i : -1)...>(result, result));
    });
  };
  return with_indices<(N + per_register - 1) / per_register>(
      [&](auto... r) { return std::tuple{one(r)...}; });
}

// Leaves the upper halves of ymm0 to ymm5 zero. That is all a caller could see of a `vzeroupper`
// followed by a reload of ymm6 to ymm15, and it spares saving those ten.
inline VectorRegisters<4> with_upper_halves_cleared(Ymm first, Ymm second = 0) {
  using Xmm = Lanes<double, 2>;
  Xmm a = low_half(first);
  Xmm b = low_half(second);
  // The results pass through the statement so that no 256-bit work can move behind it.
  asm volatile("vxorps %%xmm4, %%xmm4, %%xmm4\n\tvxorps %%xmm5, %%xmm5, %%xmm5"
               : "+x"(a.native), "+x"(b.native)
               :
               : "xmm4", "xmm5");
  return {{join(a, Xmm(0)).native, join(b, Xmm(0)).native}};
}

// What an entry point returns for these results: rax, or vector registers from ymm0 on.
template <int Width, bool UsedUpperHalves, class V, class... More>
auto returned(V first, More... more) {
  using T = Element<V>;
  if constexpr (Width == 1 && sizeof...(More) == 1) {
    const auto both = shuffle<0, V::count>(first, more...);  // they share one register
    if constexpr (std::integral<T>) {
      return std::bit_cast<uint64_t>(both);
    } else {
      return returned<2, UsedUpperHalves>(both);
    }
  } else if constexpr (in_general_register<T, Width>) {
    return uint64_t{as_unsigned(first[0])};
  } else {
    const auto registers = std::tuple_cat(to_registers(first), to_registers(more)...);
    return std::apply(
        [](auto... ymm) {
          if constexpr (UsedUpperHalves && storage_size<T, Width> <= 16) {
            return with_upper_halves_cleared(ymm...);
          } else {
            return VectorRegisters<sizeof...(ymm)>{{ymm.native...}};
          }
        },
        registers);
  }
}

// The entry point of family F at one width. Variants that run the same code differ in `Name`, which
// gives each an address of its own.
template <class F, int Width, class Name, class = typename F::Arguments,
          class = typename F::Results>
class Entry;

template <class F, int Width, class Name, class... As, class R, class... Second>
class Entry<F, Width, Name, TypeList<As...>, TypeList<R, Second...>> {
 public:
  static constexpr auto address() {
    constexpr int result_registers =
        register_count<Width, R> + (F::second_by_pointer ? 0 : register_count<Width, Second...>);
    if constexpr (register_count<Width, As...> > 4 || result_registers > 4) {
      return &memory_form;
    } else if constexpr (register_count<Width, As..., R> == 0) {
      return &integer_form;
    } else {
      return &register_form;
    }
  }

 private:
  static auto evaluate_registers(ArgumentRegisters registers) {
    constexpr bool wide = F::works_in_double || (... || (storage_size<As, Width> > 16));
    const std::tuple arguments{registers.take<As, Width>()...};
    const auto results = std::apply([](auto... x) { return evaluate<F, Width>(x...); }, arguments);
    if constexpr (F::second_by_pointer) {
      std::get<1>(results).store(registers.take_pointer<Second...>(), stored_lanes(Width));
      return returned<Width, wide>(std::get<0>(results));
    } else {
      return std::apply([](auto... r) { return returned<Width, wide>(r...); }, results);
    }
  }

  // The attribute saves, in full, just the registers that the body uses. Naming r8, r9, ymm4 and
  // ymm5 as parameters keeps them volatile, and leaves ymm0 to ymm3 for the last parameter.
  [[gnu::no_caller_saved_registers]] static auto __vectorcall register_form(
      uint64_t rcx, uint64_t rdx, uint64_t /*r8*/, uint64_t /*r9*/, Ymm::Native /*ymm4*/,
      Ymm::Native /*ymm5*/, VectorRegisters<4> ymm0_to_ymm3) {
    return evaluate_registers({{rcx, rdx}, ymm0_to_ymm3});
  }

  // With integers alone, at width 1, an export is an ordinary function.
  static uint64_t integer_form(uint64_t rcx, uint64_t rdx) {
    uint64_t result = evaluate_registers({{rcx, rdx}, {}});
    asm volatile("vzeroupper" : "+r"(result));
    return result;
  }

  // An ordinary function too. Its last parameter is a second result's pointer, if there is one.
  static R* memory_form(R* buffer, const As*... arguments, [[maybe_unused]] Second*... pointer) {
    const auto results = evaluate<F, Width>(arguments...);
    if constexpr (F::second_by_pointer) {
      std::get<1>(results).store(pointer...);
    } else if constexpr (sizeof...(Second) == 1) {
      std::get<1>(results).store(buffer + Width);
    }
    std::get<0>(results).store(buffer);
    asm volatile("vzeroupper" : : : "memory");
    return buffer;
  }
};

}  // namespace korvex::frame
