#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "invtrig/special_cases.h"

namespace korvex::test {
namespace {

TEST(InverseTrigonometricRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(acos_special_case, 1.0000000000000002), Status::invalid);
  EXPECT_EQ(status_of(acosf_special_case, std::numeric_limits<float>::quiet_NaN()), Status::ok);
  EXPECT_EQ(status_of(asinf_special_case, -Format<float>::infinity), Status::invalid);
  EXPECT_EQ(status_of(acospi_special_case, -1.0), Status::ok);
  EXPECT_EQ(status_of(asinpi_special_case, 0x1p-1074), Status::ok);
  EXPECT_EQ(status_of(asinpif_special_case, -2.0f), Status::invalid);
  EXPECT_EQ(status_of(atanpi_special_case, Format<double>::infinity), Status::ok);
  EXPECT_EQ(status_of(atan2pi_special_case, 0.0, -0.0), Status::invalid);
  EXPECT_EQ(status_of(atan2pi_special_case, 0.0, 1.0), Status::ok);
  EXPECT_EQ(status_of(atan2pif_special_case, -0.0f, 0.0f), Status::invalid);
}

}  // namespace
}  // namespace korvex::test
