/*
 * Calls the routines that return sine and cosine together, first for their status and then for
 * their accuracy against MPFR on fixed and random arguments.
 */
#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "sincos/special_cases.h"
#include "support/accuracy.h"

namespace korvex::test {
namespace {

TEST(SincosRoutines, ReportInvalidForInfinitiesAlone) {
  EXPECT_EQ(status_of(sincos_special_case, Format<double>::infinity), Status::invalid);
  EXPECT_EQ(status_of(sincosf_special_case, invalid<float>()), Status::ok);
  EXPECT_EQ(status_of(sincosf_special_case, 1.0f), Status::ok);
}

template <class T>
void expect_within_an_ulp(Status (*routine)(const T&, T&, T&), T x) {
  T sine = 0;
  T cosine = 0;
  routine(x, sine, cosine);
  // The exact values are those of x after its conversion to T, so the rounding of a double to
  // float doesn't count as an error of the routine.
  const Real exact_x(x, Oracle::oracle_precision);
  constexpr Type type = exports::type_of<T>;
  EXPECT_LT(error_of(Measure::ulps, type, pattern_of(sine), sin(exact_x)), 1) << x;
  EXPECT_LT(error_of(Measure::ulps, type, pattern_of(cosine), cos(exact_x)), 1) << x;
}

// No export hands these over.
TEST(SincosRoutines, ServeSmallAndModerateArgumentsToo) {
  std::vector<double> arguments = {-0.0, 0x1p-1074, -1e-300, 0x1p-252, 0x1p17};
  Random random;
  const Draw draw = either_sign(log_uniform(0x1p-10, 0x1p35));
  for (int i = 0; i < 2000; ++i) arguments.push_back(static_cast<double>(draw(random)));
  for (const double x : arguments) {
    expect_within_an_ulp(sincos_special_case, x);
    // The smallest fixed arguments are below the float range and arrive here as zeros: −1e-300
    // turns into −0.
    expect_within_an_ulp(sincosf_special_case, static_cast<float>(x));
  }
}

}  // namespace
}  // namespace korvex::test
