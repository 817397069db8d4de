// What atan, atanpi, atan2 and atan2pi share: each brings its argument to a quotient t in [−1, 1],
// and adds a series for atan t to a base angle.
#pragma once

#include "frame/family.h"
#include "frame/polynomial.h"
#include "invtrig/angle_units.h"

namespace korvex {

// ---- From a point to a quotient, and back

// v is too near either end of the exponent range for a refined reciprocal, or is a NaN.
template <class V>
MaskOf<V> exponent_range_flag(V v) {
  return outside(abs(v), by_precision<V>(0x1p-1020, 0x1p-125f), by_precision<V>(0x1p993, 0x1p123f));
}

// The angle is base + atan(n/d).
template <class V>
struct OctantReduction {
  V n;
  V d;
  V base;
};

// The angle of a point in the first quadrant is atan(y/x) where it lies below the diagonal, and
// π/2 + atan(−x/y) above. Either serves on the diagonal, so the caller says which.
template <class Unit, class V>
OctantReduction<V> octant_reduction(V y, V x, MaskOf<V> below) {
  return {select(below, y, -x), select(below, x, y), only_where(!below, V(Unit::quarter_turn))};
}

// From the angle of (|x|, |y|) to that of (x, y).
template <class Unit, class V>
Flagged<V> place_in_quadrant(V angle, V y, V x) {
  const V upper_half = or_sign(angle, sign_of(x)) + only_where(x <= 0, V(Unit::half_turn));
  return {or_sign(upper_half, sign_of(y)), exponent_range_flag(y) | exponent_range_flag(x)};
}

// ---- atan t in radians. Every series is that of atan(t) / t, in t².

inline constexpr std::array arctangentf_series = {1.0f,           -0x1.555492p-2f, 0x1.996f3ep-3f,
                                                  -0x1.22c3fp-3f, 0x1.b2c8e8p-4f,  -0x1.30ec52p-4f,
                                                  0x1.578708p-5f, -0x1.fe4c62p-7f, 0x1.64598p-9f};

template <class V>
V fast_arctangent(V t) {
  constexpr auto series =
      by_precision<V>(std::array{0x1.ffffffeb5a845p-1, -0x1.55553391ce4c9p-2, 0x1.999069c08617cp-3,
                                 -0x1.2414862594647p-3, 0x1.c0236e7018ba7p-4, -0x1.56fcd7489159ap-4,
                                 0x1.d6ee2dace07afp-5, -0x1.f791909cb44c4p-6, 0x1.5e36a8ced7474p-7,
                                 -0x1.c95b5ab286a02p-10},
                      std::array{0x1.ffe28ap-1f, -0x1.4d5146p-2f, 0x1.3c9036p-3f, -0x1.64904p-5f});
  return even_odd(t * t, series) * t;
}

// ---- atan t in half-turns. The factor 1/π is folded into the series.

template <class V>
V arctangent_pi(V t) {
  constexpr auto series = by_precision<V>(
      std::array{0x1.45f306dc9c883p-2,  -0x1.b2995e7b7b5edp-4,  0x1.04c26be3af8d5p-4,
                 -0x1.7483758df91cfp-5, 0x1.21bb94433ed0ap-5,   -0x1.da1baa68634ecp-6,
                 0x1.912af904b4dd1p-6,  -0x1.5bac83a460e3ep-6,  0x1.32bc4f824f7c6p-6,
                 -0x1.124120821ba9dp-6, 0x1.eea5306d0465fp-7,   -0x1.be48c140df0c8p-7,
                 0x1.8ca8ee19b9723p-7,  -0x1.5278cbef8b02ep-7,  0x1.0bad5cf20a9edp-7,
                 -0x1.78ac56b6fecf2p-8, 0x1.c3a72776ac84dp-9,   -0x1.b8ddb0f1cd2c5p-10,
                 0x1.4c3c0c907686fp-11, -0x1.6798a20dc9977p-13, 0x1.ee969b7db1149p-16,
                 -0x1.435d571d7fb69p-19},
      std::array{0x1.45f306p-2f, -0x1.b29866p-4f, 0x1.04a774p-4f, -0x1.7236c8p-5f, 0x1.14cae8p-5f,
                 -0x1.843d7cp-6f, 0x1.b5648cp-7f, -0x1.44ddb4p-8f, 0x1.c5b7eap-11f});
  return horner(t * t, series) * t;
}

template <class V>
V fast_arctangent_pi(V t) {
  constexpr auto series =
      by_precision<V>(std::array{0x1.45f306cf77b05p-2, -0x1.b299337e33714p-4, 0x1.04bc92a8107f5p-4,
                                 -0x1.73e3559d3a6f6p-5, 0x1.1d4b346c946cdp-5, -0x1.b4b49880fa76p-6,
                                 0x1.2bcdb8589ee51p-6, -0x1.4094eca14a044p-7, 0x1.bde7db93e8b55p-9,
                                 -0x1.2329940f01541p-11},
                      std::array{0x1.45e046p-2f, -0x1.a8649ap-4f, 0x1.930f9ap-5f, -0x1.c5fdap-7f});
  return even_odd(t * t, series) * t;
}

}  // namespace korvex
