/*
 * Builds lanes of test arguments in two ways: from distributions of numbers, composed as closures
 * that pull from one seeded generator, and straight from bit patterns, random or chosen. Numbers
 * stay `long double` until `Inputs::draw` encodes them in each argument's type. Lanes start as
 * zeros, so the slots beyond a family's arguments stay zero.
 */
#include "support/inputs.h"

#include <cmath>

namespace korvex::test {
namespace {

template <class T>
std::vector<uint64_t> special_floating_values() {
  const T largest_subnormal = Limits<T>::min() - Limits<T>::denorm_min();
  // The largest odd integer of the type: 2^24 − 1 for `float`, 2^53 − 1 for `double`.
  const T largest_odd = 2 / Limits<T>::epsilon() - 1;
  std::vector<uint64_t> values;
  for (const T x : {T{0}, Limits<T>::denorm_min(), largest_subnormal, Limits<T>::min(), T{0.5},
                    T{1}, T{2}, T{2.5}, T{3}, largest_odd, Limits<T>::max(), Limits<T>::infinity(),
                    Limits<T>::quiet_NaN(), Limits<T>::signaling_NaN()}) {
    values.push_back(pattern_of(x));
    values.push_back(pattern_of(-x));
  }
  return values;
}

std::vector<uint64_t> special_values_of(Type type) {
  if (type == Type::f32) return special_floating_values<float>();
  if (type == Type::f64) return special_floating_values<double>();
  const uint64_t top_bit = uint64_t{1} << (8 * size_of(type) - 1);
  std::vector<uint64_t> values;
  // Steps wrap at the ends of the range. For 32 bits, three below 0 is 0xfffffffd, which is −3 if
  // signed and the maximum less 2 if unsigned.
  for (int steps = -3; steps <= 3; ++steps) {
    values.push_back(nudged(type, 0, steps));
    values.push_back(nudged(type, top_bit, steps));
  }
  return values;
}

}  // namespace

Draw uniform(Number low, Number high) {
  return [=](Random& random) { return low + (high - low) * (random() * 0x1p-64L); };
}

Draw log_uniform(Number low, Number high) {
  return [exponent = uniform(std::log2(low), std::log2(high))](Random& random) {
    return std::exp2(exponent(random));
  };
}

Draw integers(Number low, Number high) {
  // Rounding down needs the extra 1 to give `high` its share: for 0 to 2, numbers from 0 up to 3
  // fall to 0, 1 or 2.
  return [number = uniform(low, high + 1)](Random& random) { return std::floor(number(random)); };
}

Draw multiples(Number step, Number low_count, Number high_count) {
  return [step, count = integers(low_count, high_count)](Random& random) {
    return step * count(random);
  };
}

Draw either_sign(const Draw& magnitude) {
  return [=](Random& random) { return random() % 2 == 0 ? magnitude(random) : -magnitude(random); };
}

Draw offset_from(Number centre, const Draw& offset) {
  return [=](Random& random) { return centre + offset(random); };
}

// The braces fix the order of the draws as x, y, z, which the arguments of a plain function call
// would not.
Inputs::Inputs(const Draw& x, const Draw& y, const Draw& z)
    : joint_([=](Random& random) { return std::array{x(random), y(random), z(random)}; }) {}

std::vector<Arguments> Inputs::draw(const Family& family, size_t count, Random& random) const {
  std::vector<Arguments> lanes(count);
  for (Arguments& lane : lanes) {
    const std::array numbers = joint_(random);
    for (size_t k = 0; k < family.arguments.size(); ++k) {
      lane.at(k) = encode(family.arguments[k], numbers.at(k));
    }
  }
  return lanes;
}

std::vector<Arguments> random_patterns(const Family& family, size_t count, Random& random) {
  std::vector<Arguments> lanes(count);
  for (Arguments& lane : lanes) {
    for (size_t k = 0; k < family.arguments.size(); ++k) {
      lane.at(k) = cut_to(family.arguments[k], random());
    }
  }
  return lanes;
}

std::vector<Arguments> special_values(const Family& family) {
  // One lane of zeros grows into all combinations, argument by argument: two `float`s give 28 × 28
  // = 784 lanes.
  std::vector<Arguments> lanes(1);
  for (size_t k = 0; k < family.arguments.size(); ++k) {
    std::vector<Arguments> longer;
    for (const uint64_t value : special_values_of(family.arguments[k])) {
      for (Arguments lane : lanes) {
        lane.at(k) = value;
        longer.push_back(lane);
      }
    }
    lanes = std::move(longer);
  }
  return lanes;
}

}  // namespace korvex::test
