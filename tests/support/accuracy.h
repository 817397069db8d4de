// Measures a family's errors against its oracle.
#pragma once

#include <algorithm>
#include <cmath>

#include "support/profile.h"

namespace korvex::test {

// The error of a result that is of the wrong kind altogether.
constexpr double wrong = Format<double>::infinity;

// The true value comes twice: rounded to the result's type, and in a wider one.
template <class T, class Wide>
double error_of(Measure measure, T result, T nearest, Wide exact) {
  if (std::isnan(nearest) || std::isnan(result)) {
    return std::isnan(nearest) == std::isnan(result) ? 0 : wrong;
  }
  if (result == 0 && nearest == 0 && to_bits(result) != to_bits(nearest)) return wrong;
  if (result == nearest && (measure == Measure::exact || std::isinf(result))) return 0;
  if (measure == Measure::exact || std::isinf(exact)) return wrong;

  // Beside a finite number, an infinity counts as the power of two after the largest one.
  constexpr Wide top_binade = binade(Format<T>::largest);
  const Wide value = std::isinf(result) ? 2 * top_binade * copy_sign(T{1}, result) : result;
  const Wide difference = std::abs(value - exact);
  const Wide size = std::max<Wide>(std::abs(exact), Format<T>::smallest_normal);
  if (measure == Measure::absolute) return difference;
  if (measure == Measure::relative) return difference / size;
  const Wide power =
      binade(std::clamp(abs(nearest), Format<T>::smallest_normal, Format<T>::largest));
  return difference / ((power > size ? power / 2 : power) * Limits<T>::epsilon());
}

double error_of(Measure measure, Type type, uint64_t result, const Real& exact);

// The worst that one variant did under one bound.
struct Finding {
  Export entry;
  const Bound* bound;
  double error = -1;  // negative until an input has been judged
  Arguments arguments = {};
  Results results = {};

  bool covers(const Arguments& lane) const;
  void judge(const Arguments& lane, const Results& lane_results, const Oracle::Values& exact);
  bool within_bound() const { return error >= 0 && error <= bound->tolerance.limit; }

  // The call, its results and the true ones.
  std::string describe() const;
};

// One for each variant of each bound, with nothing judged yet.
std::vector<Finding> blank_findings(const Profile& profile);

std::vector<Finding> measure_accuracy(const Profile& profile, std::span<const Arguments> lanes);

}  // namespace korvex::test
