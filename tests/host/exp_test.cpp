#include <gtest/gtest.h>

#include "exp/special_cases.h"
#include "host/status_cases.h"

namespace korvex::test {
namespace {

TEST(ExponentialRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(exp_special_case, -708.3964185322641), Status::ok);
  EXPECT_EQ(status_of(exp_special_case, -708.3964185322642), Status::underflow);
  EXPECT_EQ(status_of(exp_special_case, -Format<double>::infinity), Status::ok);
  EXPECT_EQ(status_of(expf_special_case, 88.72283935546875f), Status::overflow);
  EXPECT_EQ(status_of(exp2_special_case, 1024.0), Status::overflow);
  EXPECT_EQ(status_of(exp2f_special_case, -126.0f), Status::ok);
  EXPECT_EQ(status_of(exp10f_special_case, 38.53184127807617f), Status::ok);
  EXPECT_EQ(status_of(exp10f_special_case, -37.92978286743164f), Status::underflow);
  EXPECT_EQ(status_of(expm1_special_case, -1000.0), Status::ok);
}

}  // namespace
}  // namespace korvex::test
