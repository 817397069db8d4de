/*
 * Calls the logarithm routines for special arguments directly. One test checks the status they
 * return at poles and infinities. The other feeds each routine random arguments around 1 and holds
 * its worst error against MPFR, in ulps, below a bound.
 */
#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "log/special_cases.h"
#include "support/accuracy.h"

namespace korvex::test {
namespace {

TEST(LogarithmRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(log_special_case, -0.0), Status::division_by_zero);
  EXPECT_EQ(status_of(log2_special_case, -Format<double>::infinity), Status::invalid);
  EXPECT_EQ(status_of(log10f_special_case, Format<float>::infinity), Status::ok);
  EXPECT_EQ(status_of(log1pf_special_case, -1.0f), Status::division_by_zero);
}

template <class T>
double worst_ulps_around_one(Status (*routine)(const T&, T&), const Oracle& exact) {
  // The family is that of log whatever the base, since the base enters through the routine and the
  // oracle passed in.
  const Family& family = family_named(family_name<T>("log"));
  // With offsets of at most 0.9 either way, arguments stay between 0.1 and 1.9 and so inside the
  // domain.
  const Inputs inputs = offset_from(1, either_sign(log_uniform(0x1p-40, 0.9)));
  Random random;
  double worst = 0;
  for (const Arguments& lane : inputs.draw(family, 20'000, random)) {
    T result = 0;
    routine(value_of<T>(lane[0]), result);
    worst = std::max(worst, error_of(Measure::ulps, family.results[0], pattern_of(result),
                                     exact(family, lane)[0]));
  }
  return worst;
}

// No export sends these arguments, so nothing else runs the windows around 1.
TEST(LogarithmRoutines, AreAccurateAroundOne) {
  EXPECT_LT(worst_ulps_around_one(log_special_case, mpfr_log), 1);
  EXPECT_LT(worst_ulps_around_one(logf_special_case, mpfr_log), 1);
  EXPECT_LT(worst_ulps_around_one(log2_special_case, mpfr_log2), 1);
  EXPECT_LT(worst_ulps_around_one(log10_special_case, mpfr_log10), 1);
  // These two have scales 256 times the logarithm of e, so r + r·P(r) cancels 8 bits.
  EXPECT_LT(worst_ulps_around_one(log10f_special_case, mpfr_log10), 2 * 256);
  EXPECT_LT(worst_ulps_around_one(log2f_special_case, mpfr_log2), 2 * 256);
}

}  // namespace
}  // namespace korvex::test
