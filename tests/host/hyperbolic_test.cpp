#include <gtest/gtest.h>

#include "host/status_cases.h"
#include "hyperbolic/scalar_functions.h"
#include "hyperbolic/special_cases.h"
#include "support/accuracy.h"

namespace korvex::test {
namespace {

constexpr float infinity = Format<float>::infinity;

TEST(HyperbolicRoutines, ReportTheirStatus) {
  EXPECT_EQ(status_of(cosh_special_case, -710.47586007394398), Status::overflow);
  EXPECT_EQ(status_of(sinh_special_case, -710.4758600739439), Status::ok);
  EXPECT_EQ(status_of(coshf_special_case, -infinity), Status::ok);
  EXPECT_EQ(status_of(sinhf_special_case, 89.4159927f), Status::overflow);
  EXPECT_EQ(status_of(acosh_special_case, 1.0), Status::ok);
  EXPECT_EQ(status_of(acoshf_special_case, -infinity), Status::invalid);
  EXPECT_EQ(status_of(atanh_special_case, -1.0), Status::division_by_zero);
  EXPECT_EQ(status_of(atanhf_special_case, infinity), Status::invalid);
}

// The worst error in ulps over a sample of arguments.
double worst_error(float (*function)(float), const Oracle& exact, const Draw& draw) {
  const Family& unary_float = family_named("acoshf");
  Random random;
  double worst = 0;
  for (int i = 0; i < 20'000; ++i) {
    const auto x = static_cast<float>(draw(random));
    const Real truth = exact(unary_float, {to_bits(x)})[0];
    worst = std::max(worst, error_of(Measure::ulps, Type::f32, to_bits(function(x)), truth));
  }
  return worst;
}

TEST(ScalarFunctions, StayWithinTheirErrorBounds) {
  EXPECT_LE(worst_error(acoshf_scalar, mpfr_acosh, offset_from(1, log_uniform(0x1p-23, 4))), 0.7);
  EXPECT_LE(worst_error(acoshf_scalar, mpfr_acosh, log_uniform(1, 0x1p127)), 0.7);
  EXPECT_LE(worst_error(asinhf_scalar, mpfr_asinh, either_sign(log_uniform(0x1p-30, 4))), 0.7);
  EXPECT_LE(worst_error(asinhf_scalar, mpfr_asinh, log_uniform(1, 0x1p127)), 0.7);
  EXPECT_LE(worst_error(exp2f_scalar, mpfr_exp2, uniform(-149.9, 127.9)), 2.5);
}

TEST(ScalarFunctions, GiveKnownValues) {
  struct Case {
    float (*function)(float);
    float argument;
    float result;
  };
  const float out_of_domain = from_bits(0x7fffffffu);
  const float signalling_nan = from_bits(0x7f800005u);
  for (const auto& [function, argument, result] :
       std::initializer_list<Case>{{acoshf_scalar, 1, 0},
                                   {acoshf_scalar, 2, 1.31695795f},
                                   {acoshf_scalar, infinity, infinity},
                                   {acoshf_scalar, 0.5, out_of_domain},
                                   {acoshf_scalar, signalling_nan, signalling_nan},
                                   {acoshf_scalar, -signalling_nan, out_of_domain},
                                   {asinhf_scalar, -0.0, -0.0},
                                   {asinhf_scalar, signalling_nan, signalling_nan},
                                   {exp2f_scalar, 0x1p-149, 1},
                                   {exp2f_scalar, 0.5, 1.41421354f},
                                   {exp2f_scalar, 10, 1024},
                                   {exp2f_scalar, -126, 0x1p-126},
                                   {exp2f_scalar, -149, 0x1p-149},
                                   {exp2f_scalar, -150, 0},
                                   {exp2f_scalar, 128, infinity},
                                   {exp2f_scalar, -signalling_nan, -signalling_nan}}) {
    EXPECT_EQ(to_bits(function(argument)), to_bits(result)) << argument;
  }
}

TEST(ScalarFunctions, TakeAsinhOfFourLanes) {
  constexpr std::array<float, 4> arguments = {-1, 0x1p-29, -infinity, 1};
  std::array<float, 4> results;
  asinhf_scalar_x4(Lanes<float, 4>::load(arguments.data())).store(results.data());
  EXPECT_EQ(results, (std::array{-0.881373584f, 0x1p-29f, -infinity, 0.881373584f}));
}

}  // namespace
}  // namespace korvex::test
