/*
 * Checks that a tangent routine reports invalid for an infinity but ok for the value of
 * invalid<float>().
 */
#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "tan/special_cases.h"

namespace korvex::test {
namespace {

TEST(TangentRoutines, ReportInvalidForInfinitiesAlone) {
  EXPECT_EQ(status_of(tan_special_case, -Format<double>::infinity), Status::invalid);
  EXPECT_EQ(status_of(tanpif_special_case, invalid<float>()), Status::ok);
}

}  // namespace
}  // namespace korvex::test
