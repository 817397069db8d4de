// Seeded inputs: the same on every run.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "support/values.h"

namespace korvex::test {

using Random = std::mt19937_64;

// Draws one number. It is rounded to the argument's type later.
using Draw = std::function<Number(Random&)>;

Draw uniform(Number low, Number high);
Draw log_uniform(Number low, Number high);  // every binade alike; both bounds positive
Draw integers(Number low, Number high);
Draw multiples(Number step, Number low_count, Number high_count);
Draw either_sign(const Draw& magnitude);
Draw offset_from(Number centre, const Draw& offset);

// Draws all the arguments of a lane.
class Inputs {
 public:
  using Joint = std::function<std::array<Number, 3>(Random&)>;

  // Independent arguments. The last draw given serves the rest as well.
  Inputs(const Draw& x) : Inputs(x, x) {}
  Inputs(const Draw& x, const Draw& y) : Inputs(x, y, y) {}
  Inputs(const Draw& x, const Draw& y, const Draw& z);

  explicit Inputs(Joint joint) : joint_(std::move(joint)) {}

  std::vector<Arguments> draw(const Family& family, size_t count, Random& random) const;

 private:
  Joint joint_;
};

std::vector<Arguments> random_patterns(const Family& family, size_t count, Random& random);

// Every combination of zeros, ones, infinities, NaNs and the ends of each range.
std::vector<Arguments> special_values(const Family& family);

// The value `steps` bit patterns away.
constexpr uint64_t nudged(Type type, uint64_t bits, int steps) {
  return cut_to(type, bits + steps);
}

}  // namespace korvex::test
