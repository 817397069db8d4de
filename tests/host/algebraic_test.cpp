#include <gtest/gtest.h>

#include "algebraic/special_cases.h"
#include "host/status_cases.h"

namespace korvex::test {
namespace {

TEST(AlgebraicRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(div_special_case, 0.0, -0.0), Status::division_by_zero);
  EXPECT_EQ(status_of(div_special_case, 1.0, 0x1p-1074), Status::ok);
  EXPECT_EQ(status_of(invf_special_case, 0.0f), Status::division_by_zero);
  EXPECT_EQ(status_of(sqrtf_special_case, -0.0f), Status::ok);
  EXPECT_EQ(status_of(sqrtf_special_case, -Format<float>::infinity), Status::invalid);
  EXPECT_EQ(status_of(rsqrt_special_case, -0.0), Status::division_by_zero);
  EXPECT_EQ(status_of(rsqrtf_special_case, -0x1p-149f), Status::invalid);
  EXPECT_EQ(status_of(hypot_special_case, 0x1.fp1023, 0x1.fp1023), Status::ok);
  EXPECT_EQ(status_of(cbrt_special_case, 0.0), Status::ok);
  EXPECT_EQ(status_of(rcbrtf_special_case, -0.0f), Status::division_by_zero);
}

}  // namespace
}  // namespace korvex::test
