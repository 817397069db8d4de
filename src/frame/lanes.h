// Lane vectors: the values that main paths compute with.
#pragma once

#include <cstring>
#include <utility>

#include "frame/format.h"

namespace korvex {

template <class T, int N>
using NativeVector [[gnu::vector_size(N * sizeof(T))]] = T;

// Calls `body` once with the indices 0 to N − 1, as a pack of compile-time constants.
template <int N>
constexpr decltype(auto) with_indices(auto body) {
  return [&]<int... I>(std::integer_sequence<int, I...>) -> decltype(auto) {
    return body(std::integral_constant<int, I>()...);
  }(std::make_integer_sequence<int, N>());
}

// A truth value per lane, as a comparison of `Size`-byte elements leaves it: all ones or all zeros.
template <size_t Size, int N>
struct Mask {
  using Native = NativeVector<std::make_signed_t<UnsignedOfSize<Size>>, N>;
  Native native;

  // The same truth values for elements of another size.
  template <size_t OtherSize>
  Mask<OtherSize, N> resized() const {
    return {__builtin_convertvector(native, typename Mask<OtherSize, N>::Native)};
  }

  friend Mask operator!(Mask a) { return {~a.native}; }
  friend Mask operator&(Mask a, Mask b) { return {a.native & b.native}; }
  friend Mask operator|(Mask a, Mask b) { return {a.native | b.native}; }
  friend Mask operator^(Mask a, Mask b) { return {a.native ^ b.native}; }
};

enum class Relation : uint8_t { equal, not_equal, less, less_equal };

// N lanes of type T. Every operator is one operation per lane, rounded once; integers wrap.
template <class T, int N>
struct Lanes {
  using Native = NativeVector<T, N>;
  using Truth = Mask<sizeof(T), N>;
  static constexpr int count = N;

  Native native;

  Lanes() = default;
  constexpr Lanes(Native lanes) : native(lanes) {}

  // A scalar stands for that value in every lane.
  constexpr Lanes(std::same_as<T> auto value)
      : native(with_indices<N>([value](auto... i) { return Native{(void(i), value)...}; })) {}

  // So does a constant of another type, if T holds it exactly: `x + 1` and `x * 0.5` serve both
  // precisions. It is converted here because strict floating point would convert it at run time.
  template <Scalar U>
    requires(!std::same_as<U, T>)
  consteval Lanes(U constant) : Lanes(static_cast<T>(constant)) {
    if (static_cast<U>(static_cast<T>(constant)) != constant) __builtin_unreachable();
  }

  // Memory needs no alignment.
  static Lanes load(const T* source) {
    Lanes lanes;
    std::memcpy(&lanes, source, sizeof lanes);
    return lanes;
  }
  void store(T* target, int stored_lanes = N) const {
    std::memcpy(target, this, stored_lanes * sizeof(T));
  }

  T operator[](int lane) const { return native[lane]; }

  friend Lanes operator-(Lanes a) { return -a.native; }
  friend Lanes operator+(Lanes a, Lanes b) { return a.native + b.native; }
  friend Lanes operator-(Lanes a, Lanes b) { return a.native - b.native; }
  friend Lanes operator*(Lanes a, Lanes b) { return a.native * b.native; }
  friend Lanes operator/(Lanes a, Lanes b) { return a.native / b.native; }

  friend Lanes operator~(Lanes a) { return ~a.native; }
  friend Lanes operator&(Lanes a, Lanes b) { return a.native & b.native; }
  friend Lanes operator|(Lanes a, Lanes b) { return a.native | b.native; }
  friend Lanes operator^(Lanes a, Lanes b) { return a.native ^ b.native; }
  friend Lanes operator<<(Lanes a, int shift) { return a.native << shift; }
  friend Lanes operator>>(Lanes a, int shift) { return a.native >> shift; }

  // As in C, only != holds for a NaN. See `compare` in operations.h for the flags.
  friend Truth operator==(Lanes a, Lanes b) { return compare(a, relation<Relation::equal>, b); }
  friend Truth operator!=(Lanes a, Lanes b) { return compare(a, relation<Relation::not_equal>, b); }
  friend Truth operator<(Lanes a, Lanes b) { return compare(a, relation<Relation::less>, b); }
  friend Truth operator<=(Lanes a, Lanes b) {
    return compare(a, relation<Relation::less_equal>, b);
  }
  friend Truth operator>(Lanes a, Lanes b) { return b < a; }
  friend Truth operator>=(Lanes a, Lanes b) { return b <= a; }

  template <size_t Size>
  friend Lanes select(Mask<Size, N> mask, Lanes where_true, Lanes where_false) {
    return blend(mask.template resized<sizeof(T)>(), where_true, where_false);
  }

 private:
  template <Relation R>
  static constexpr std::integral_constant<Relation, R> relation = {};
};

template <class T, int N>
struct LaneTraits<Lanes<T, N>> {
  using Element = T;
  template <class U>
  using With = Lanes<U, N>;
};

template <class V>
using MaskOf = typename V::Truth;

// Each lane shifted by a count of its own, which is taken modulo 64.
template <int N>
Lanes<uint64_t, N> shift_left(Lanes<uint64_t, N> x, Lanes<uint64_t, N> counts) {
  return x.native << (counts & 63).native;
}

// The given lanes of a followed by b. An index of −1 leaves that lane unspecified.
template <int... Index, class T, int N>
Lanes<T, sizeof...(Index)> shuffle(Lanes<T, N> a, Lanes<T, N> b) {
  return __builtin_shufflevector(a.native, b.native, Index...);
}

// `Count` lanes of x, from lane `First` on.
template <int First, int Count, class T, int N>
Lanes<T, Count> slice(Lanes<T, N> x) {
  return with_indices<Count>([x](auto... i) { return shuffle<(First + i)...>(x, x); });
}

template <class T, int N>
Lanes<T, N / 2> low_half(Lanes<T, N> x) {
  return slice<0, N / 2>(x);
}

template <class T, int N>
Lanes<T, N / 2> high_half(Lanes<T, N> x) {
  return slice<N / 2, N / 2>(x);
}

// The lanes of one, two or four vectors, in order.
template <class T, int N>
Lanes<T, N> join(Lanes<T, N> only) {
  return only;
}

template <class T, int N>
Lanes<T, 2 * N> join(Lanes<T, N> low, Lanes<T, N> high) {
  return with_indices<2 * N>([=](auto... i) { return shuffle<i...>(low, high); });
}

template <class T, int N>
Lanes<T, 4 * N> join(Lanes<T, N> a, Lanes<T, N> b, Lanes<T, N> c, Lanes<T, N> d) {
  return join(join(a, b), join(c, d));
}

// The same bytes as lanes of type U.
template <class U, class T, int N>
auto reinterpret(Lanes<T, N> x) {
  return std::bit_cast<Lanes<U, N * sizeof(T) / sizeof(U)>>(x);
}

}  // namespace korvex
