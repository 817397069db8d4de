#include <gtest/gtest.h>

#include "elementwise/special_cases.h"
#include "host/status_cases.h"

namespace korvex::test {
namespace {

TEST(ElementwiseRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(fmod_special_case, 1.0, 0.0), Status::division_by_zero);
  EXPECT_EQ(status_of(ilogb_special_case, 0.0), Status::invalid);
  EXPECT_EQ(status_of(logbf_special_case, 0.0f), Status::invalid);
  EXPECT_EQ(status_of(ldexp_special_case, 1.0, INT32_MAX), Status::overflow);
  EXPECT_EQ(status_of(ldexp_special_case, 1.0, -1075), Status::underflow);
  EXPECT_EQ(status_of(ldexp_special_case, 1.5, -1075), Status::ok);
  EXPECT_EQ(status_of(nextafter_special_case, 0.0, 1.0), Status::underflow);
  EXPECT_EQ(status_of(nextafterf_special_case, Format<float>::largest, Format<float>::infinity),
            Status::overflow);
}

}  // namespace
}  // namespace korvex::test
