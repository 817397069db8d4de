/*
 * Checks that the sine and cosine routines report invalid for an infinity, but ok for the largest
 * double and for the value of invalid<double>().
 */
#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "trig/special_cases.h"

namespace korvex::test {
namespace {

TEST(SineAndCosineRoutines, ReportInvalidForInfinitiesAlone) {
  EXPECT_EQ(status_of(sin_special_case, -Format<double>::infinity), Status::invalid);
  EXPECT_EQ(status_of(cos_special_case, Format<double>::largest), Status::ok);
  EXPECT_EQ(status_of(cosf_special_case, Format<float>::infinity), Status::invalid);
  EXPECT_EQ(status_of(sinpi_special_case, invalid<double>()), Status::ok);
}

}  // namespace
}  // namespace korvex::test
