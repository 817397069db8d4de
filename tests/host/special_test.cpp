/*
 * Checks the status of the erfc and gamma routines on either side of the limits where it changes.
 */
#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "special/special_cases.h"

namespace korvex::test {
namespace {

TEST(ErfcRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(erfc_special_case, 27.226017111108366), Status::underflow);
  EXPECT_EQ(status_of(erfc_special_case, Format<double>::infinity), Status::ok);
  // Floats near 10 are 2^−20 apart, so this argument and the next are neighbours.
  EXPECT_EQ(status_of(erfcf_special_case, 10.0541945f), Status::ok);
  EXPECT_EQ(status_of(erfcf_special_case, 10.0541954f), Status::underflow);
}

TEST(GammaRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(tgamma_special_case, -0.0), Status::division_by_zero);
  EXPECT_EQ(status_of(tgamma_special_case, -Format<double>::infinity), Status::invalid);
  // Near 0 the gamma function is about 1/x, here 2^1024, just past the largest double.
  EXPECT_EQ(status_of(tgamma_special_case, 0x1p-1024), Status::overflow);
  EXPECT_EQ(status_of(tgamma_special_case, -185.5), Status::ok);
  EXPECT_EQ(status_of(tgammaf_special_case, -42.5f), Status::ok);
  EXPECT_EQ(status_of(tgammaf_special_case, -43.5f), Status::underflow);
  EXPECT_EQ(status_of(lgamma_special_case, -Format<double>::infinity), Status::ok);
  EXPECT_EQ(status_of(lgammar_special_case, -1.0), Status::division_by_zero);
  // For large x the result is about x·(ln x − 1), here 3.4028e38, at the very end of the float
  // range.
  EXPECT_EQ(status_of(lgammaf_special_case, 4.08500343e36f), Status::overflow);
}

}  // namespace
}  // namespace korvex::test
