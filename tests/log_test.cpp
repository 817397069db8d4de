#include <cmath>

#include "support/cases.h"

namespace korvex::test {
namespace {

// The logarithm of x + offset.
template <class T>
Profile logarithm(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                  const std::vector<Bound>& bounds, int offset = 0) {
  const Number one = 1 - offset;
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = log_uniform(1e-3, 1e6),
          .also = {uniform(one - 1, one + 3), uniform(one - 0.01, one + 0.01),
                   offset_from(one, either_sign(log_uniform(0x1p-60, 1))),
                   log_uniform(Limits<T>::denorm_min(), Limits<T>::min()),
                   log_uniform(Limits<T>::max() / 0x1p14, Limits<T>::max())},
          .landmarks = {1, 2.0 / 3, 4.0 / 3, 1024 / 724.5, 0x1p-31, 0x1p-12},
          .bounds = bounds,
          .opencl_bound = offset == 0 ? "3 ulp" : "2 ulp"};
}

// How close `double` log and log1p come depends on the processor's reciprocal estimate: 0.75 ulp
// with a good one, and 2.2 with the worst that is permitted.
const Profiles profiles = {
    logarithm<double>("log", mpfr_log, [](double x) { return std::log(x); },
                      {{{standard}, ulps(2.2)}, {{half, native, rm}, relative(1.5e-9)}}),
    logarithm<float>("log", mpfr_log, [](float x) { return std::log(x); },
                     {{{standard, rm}, ulps(1.05)}, {{half}, ulps(4)}, {{native}, ulps(1600)}}),
    logarithm<double>("log2", mpfr_log2, [](double x) { return std::log2(x); },
                      {{{standard}, ulps(0.6)}, {{half, native, rm}, relative(1.5e-9)}}),
    logarithm<float>("log2", mpfr_log2, [](float x) { return std::log2(x); },
                     {{{standard, rm}, ulps(0.8)}, {{half, native}, ulps(1600)}}),
    logarithm<double>("log10", mpfr_log10, [](double x) { return std::log10(x); },
                      {{{standard}, ulps(0.6)}, {{half, native}, relative(1.5e-9)}}),
    logarithm<float>("log10", mpfr_log10, [](float x) { return std::log10(x); },
                     {{{standard}, ulps(0.8)}, {{half, native}, ulps(1600)}}),
    logarithm<double>(
        "log1p", mpfr_log1p, [](double x) { return std::log1p(x); },
        {{{standard}, ulps(2)}, {{native}, relative(1.5e-9)}}, 1),
    logarithm<float>(
        "log1p", mpfr_log1p, [](float x) { return std::log1p(x); },
        {{{standard}, ulps(0.72)}, {{native}, ulps(1600)}}, 1),
};

TEST(Logarithms, SignalThePoleAndTheDomain) {
  expect_cases(every_variant(both_precisions({"log", "log2", "log10"})),
               {{{1}, {0}}, {{-0.0}, {-infinity}, raises(flag::division_by_zero)}});
  expect_cases(every_variant({"log1p", "log1pf"}),
               {{{-1}, {-infinity}, raises(flag::division_by_zero)}});
  expect_cases(every_variant(both_precisions({"log", "log2", "log10", "log1p"})),
               {{{-2}, {default_nan}, raises(flag::invalid)},
                {{-infinity}, {default_nan}, raises(flag::invalid)},
                {{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)}});
}

TEST(Logarithms, ReachBothEndsOfTheRange) {
  expect_cases({"log"}, {{{smallest_subnormal}, {-744.4400719213812}},
                         {{smallest_normal}, {-708.3964185322641}},
                         {{largest}, {709.782712893384}}});
  expect_cases({"log2", "log2f"}, {{{largest}, {double_or_float(1024, 128)}}});
  expect_cases({"log10", "log10f"},
               {{{smallest_normal}, {double_or_float(-307.6526555685888, -37.929779052734375)}},
                {{largest}, {double_or_float(308.25471555991675, 38.53184127807617)}}});
  expect_cases({"log1p"}, {{{-0.9999999999999999}, {-36.7368005696771}},
                           {{8.77779851006591e+304}, {702.1580939072242}}});
  expect_cases({"log1pf"},
               {{{-0.9999999403953552}, {-16.63553237915039}}, {{0x1p118}, {81.79136657714844}}});
  expect_cases({"log1pf_native"}, {{{0x1p126}, {87.3365478515625}}});
}

TEST(Log2, IsExactAtEveryPowerOfTwo) {
  for (int k = -1074; k <= 1023; ++k) {
    const std::vector<Case> power = {{{std::ldexp(1.0, k)}, {k}}};
    expect_cases(every_variant({"log2"}), power);
    if (k >= -149 && k <= 127) expect_cases(every_variant({"log2f"}), power);
  }
}

TEST(Log10, IsExactAtPowersOfTenInTheDefaultVariant) {
  double power = 1;
  for (int k = 0; k <= 22; ++k, power *= 10) {
    expect_cases({"log10"}, {{{power}, {k}}});
    if (k <= 10) expect_cases({"log10f"}, {{{power}, {k}}});
  }
  expect_cases({"log10f_half", "log10f_native"}, {{{10}, {0.999994695186615}}});
}

TEST(Log1p, KeepsTinyArguments) {
  expect_cases(every_variant({"log1p", "log1pf"}),
               {{{-0.0}, {-0.0}}, {{-smallest_subnormal}, {-smallest_subnormal}}});
  expect_cases(every_variant({"log1p"}),
               {{{1}, {0.6931471805599453}}, {{-0.5}, {-0.6931471805599453}}});
}

}  // namespace
}  // namespace korvex::test
