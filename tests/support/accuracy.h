// Measures a family's errors against its oracle.
#pragma once

#include "support/profile.h"

namespace korvex::test {

// The error of a result in the given measure: infinite if it is of the wrong kind altogether.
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
