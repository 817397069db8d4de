/*
 * Checks which status the power routines for special arguments return, one direct call per
 * expectation.
 */
#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "pow/special_cases.h"

namespace korvex::test {
namespace {

TEST(PowerRoutines, ReportPolesAndNegativeBasesAsInvalid) {
  EXPECT_EQ(status_of(pow_special_case, -0.0, -3.0), Status::invalid);
  EXPECT_EQ(status_of(powf_special_case, -2.0f, 0.5f), Status::invalid);
  // 2^1024 is past the largest double, yet pow reports ok where powr reports overflow below.
  EXPECT_EQ(status_of(pow_special_case, 2.0, 1024.0), Status::ok);
  EXPECT_EQ(status_of(pownf_special_case, -0.0f, INT32_MIN), Status::invalid);
  EXPECT_EQ(status_of(powr_special_case, -1.0, 2.0), Status::invalid);
  EXPECT_EQ(status_of(powr_special_case, -0.0, -3.0), Status::ok);
  EXPECT_EQ(status_of(powrf_special_case, 0.0f, 0.0f), Status::ok);
  EXPECT_EQ(status_of(rootn_special_case, -8.0, 2), Status::ok);
}

TEST(PowrRoutines, ReportOverflowAndDeepUnderflow) {
  EXPECT_EQ(status_of(powr_special_case, 2.0, 1024.0), Status::overflow);
  // The line for underflow lies ten binades below the smallest normal number: 2^−1032 is 2^−10
  // times 2^−1022 and ok, 2^−1033 is not. For float, 2^−136 and 2^−137 straddle the same line
  // below 2^−126.
  EXPECT_EQ(status_of(powr_special_case, 2.0, -1032.0), Status::ok);
  EXPECT_EQ(status_of(powr_special_case, 2.0, -1033.0), Status::underflow);
  EXPECT_EQ(status_of(powrf_special_case, 2.0f, 5000.0f), Status::overflow);
  EXPECT_EQ(status_of(powrf_special_case, 2.0f, -136.0f), Status::ok);
  EXPECT_EQ(status_of(powrf_special_case, 2.0f, -137.0f), Status::underflow);
  EXPECT_EQ(status_of(powrf_special_case, 0.5f, 5000.0f), Status::underflow);
}

}  // namespace
}  // namespace korvex::test
