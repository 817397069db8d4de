// What acos, asin, acospi and asinpi share. With a = |x| and y = (1 − a)/2, one series in s ≤ 1/4
// gives both
//
//   asin a = a·A(a²)      for a < 1/2, and
//   acos a = 2·√y·A(y)    for the other a, where A(s) = asin(√s) / √s.
//
// A kernel is one unit, precision and variant of this: `twice_root(y)` is 2·√y, and `angle(v, s)`
// is v·A(s). Its `series` is that of (A(s) − A(0)) / s, unless it says otherwise.
#pragma once

#include "invtrig/angle_units.h"
#include "invtrig/rsqrt_refined_sqrt.h"

namespace korvex {

// v·A(s) is −asin a where a is small, and acos a elsewhere.
template <class V>
struct ArcsineReduction {
  MaskOf<V> small;
  V v;
  V s;
};

template <class Kernel, class V>
ArcsineReduction<V> arcsine_reduction(V x) {
  const V a = abs(x);
  const V y = 0.5 - a * 0.5;
  const auto small = a < 0.5;
  return {small, select(small, -a, Kernel::twice_root(y)), min(a * a, y)};
}

// A(s) − A(0), from a kernel's series.
template <int N>
Lanes<double, N> arcsine_tail(Lanes<double, N> s, const auto& series) {
  return estrin_then_horner<2>(s * s, linear_pairs(s, series)) * s;
}

template <int N>
Lanes<float, N> arcsine_tail(Lanes<float, N> s, const auto& series) {
  return estrin_then_horner<1>(s, series) * s;
}

// ---- Kernels in radians

template <class T>
struct Arcsine : Radians<T> {
  static constexpr auto series = by_precision<T>(
      std::array{0x1.555555555529cp-3, 0x1.333333337e0dep-4, 0x1.6db6db3b445f8p-5,
                 0x1.f1c72e13ad8bep-6, 0x1.6e89cebdefaddp-6, 0x1.1c6dcf538ad2ep-6,
                 0x1.c6dbbcb88bd57p-7, 0x1.8f8dc2afccad6p-7, 0x1.a583395d45ed5p-8,
                 0x1.43f44bfbc3baep-6, -0x1.0fb17f7dbb0edp-6, 0x1.07520c70eb909p-5},
      std::array{0x1.5555fep-3f, 0x1.32f824p-4f, 0x1.753568p-5f, 0x1.8654d6p-6f, 0x1.5db80ep-5f});

  static auto twice_root(auto y) { return rsqrt_refined_sqrt(y); }
  static auto angle(auto v, auto s) { return arcsine_tail(s, series) * v + v; }
};

struct FastArcsine : Radians<double> {
  static constexpr std::array series = {0x1.5555480c83a45p-3, 0x1.33399ebf85b6ap-4,
                                        0x1.6c8ed2a4cce54p-5, 0x1.056b4151fa155p-5,
                                        0x1.ce147ea9e9282p-7, 0x1.36c5af645a11ep-5};

  static auto twice_root(auto y) { return fast_rsqrt_refined_sqrt(y); }
  static auto angle(auto v, auto s) { return arcsine_tail(s, series) * v + v; }
};

struct FastArcsinef : Radians<float> {
  // A(s) − 1, which this fit leaves at 3.2e−5 for s = 0.
  static constexpr std::array series = {0x1.0ac346p-15f, 0x1.50ed64p-3f, 0x1.898d5cp-4f};

  static auto twice_root(auto y) { return fast_rsqrt_refined_sqrt(y); }
  static auto angle(auto v, auto s) { return horner(s, series) * v + v; }
};

// ---- Kernels in half-turns. The factor 1/π is folded into A.

template <class V>
V twice_sqrt(V y) {
  const V root = sqrt(y);
  return root + root;
}

template <class T>
struct ArcsinePi : HalfTurns<T> {
  static constexpr auto series = by_precision<T>(
      std::array{0x1.b2995e7b7b28bp-5, 0x1.8723a1d5e7f21p-6, 0x1.d1a452b1c8f4ep-7,
                 0x1.3ce53573ad4f4p-7, 0x1.d2b0ea1978f74p-8, 0x1.6a256c108aaedp-8,
                 0x1.219262adc70a8p-8, 0x1.fcba466ea069bp-9, 0x1.0c57df579794ap-9,
                 0x1.9c78ae09a5457p-8, -0x1.59ee439eee799p-8, 0x1.4f4523bc020d8p-7},
      std::array{0x1.b29a36p-5f, 0x1.86d86ep-6f, 0x1.db2f18p-7f, 0x1.f0fc4p-8f, 0x1.bd46aap-7f});

  static auto twice_root(auto y) { return twice_sqrt(y); }
  static auto angle(auto v, auto s) { return (arcsine_tail(s, series) + ArcsinePi::radian) * v; }
};

struct FastArcsinePi : HalfTurns<double> {
  static constexpr std::array series = {0x1.b2994d916cb05p-5, 0x1.872bce76efa44p-6,
                                        0x1.d02b66c2ad236p-7, 0x1.4cd955bdded9fp-7,
                                        0x1.262b57524fb3bp-8, 0x1.8baffda4549fp-7};

  static auto twice_root(auto y) { return fast_rsqrt_refined_sqrt(y); }
  static auto angle(auto v, auto s) { return (arcsine_tail(s, series) + radian) * v; }
};

struct FastArcsinePif : HalfTurns<float> {
  // A(s)
  static constexpr std::array series = {0x1.45f5aep-2f, 0x1.acfd3ap-5f, 0x1.f51612p-6f};

  static auto twice_root(auto y) { return twice_sqrt(y); }
  static auto angle(auto v, auto s) { return horner(s, series) * v; }
};

}  // namespace korvex
