// The two units of an angle: radians, and the half-turns of the functions whose names end in "pi".
#pragma once

#include <numbers>

namespace korvex {

template <class T>
struct Radians {
  using Angle = T;
  static constexpr T half_turn = std::numbers::pi_v<T>;
  static constexpr T quarter_turn = half_turn / 2;
};

template <class T>
struct HalfTurns {
  using Angle = T;
  static constexpr T half_turn = 1;
  static constexpr T quarter_turn = half_turn / 2;
  static constexpr T radian = std::numbers::inv_pi_v<T>;
};

}  // namespace korvex
