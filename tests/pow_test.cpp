#include <algorithm>
#include <cmath>

#include "support/cases.h"

namespace korvex::test {
namespace {

constexpr int32_t int_min = Limits<int32_t>::min();
constexpr int32_t int_max = Limits<int32_t>::max();

// Each base with the exponent that gives a power of the drawn log2.
Inputs aimed(const Draw& base, const Draw& log2_power, bool integer_exponent) {
  return Inputs([=](Random& random) {
    const Number x = base(random);
    const Number y = log2_power(random) / std::log2(std::abs(x));
    const Number n = std::clamp<Number>(std::round(y), int_min, int_max);
    return std::array<Number, 3>{x, integer_exponent ? n : y};
  });
}

template <class T>
Draw any_magnitude() {
  return log_uniform(Limits<T>::denorm_min(), Limits<T>::max());
}

// Powers over the whole range and at its ends. Bases near 1 magnify the logarithm's error the most.
template <class T>
std::vector<Inputs> hard_powers(bool integer_exponent) {
  const Number end = Limits<T>::max_exponent;
  const Draw anywhere = uniform(-end, end);
  const Draw near_one = offset_from(1, either_sign(log_uniform(Limits<T>::epsilon(), 0.05)));
  const Draw ends = either_sign(uniform(0.96 * end, end + Limits<T>::digits + 2));
  return {aimed(any_magnitude<T>(), anywhere, integer_exponent),
          aimed(uniform(0.5, 2), anywhere, integer_exponent),
          aimed(near_one, anywhere, integer_exponent),
          aimed(uniform(0.97, 1.04), anywhere, integer_exponent),
          aimed(uniform(0.9, 1.1), ends, integer_exponent),
          aimed(uniform(-1.1, -0.9), anywhere, true)};
}

template <class T>
Profile real_power(const char* function, const Oracle& exact, const std::vector<Bound>& bounds) {
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = [](T x, T y) { return std::pow(x, y); },
          .working = {log_uniform(0.01, 100), uniform(-10, 10)},
          .also = hard_powers<T>(false),
          .bounds = bounds,
          .opencl_bound = "16 ulp"};
}

template <class T>
Profile integer_power(const std::vector<Bound>& bounds) {
  return {.family = family_name<T>("pown"),
          .exact = mpfr_pow,
          .scalar = [](T x, int32_t n) { return std::pow(x, static_cast<T>(n)); },
          .working = {either_sign(log_uniform(0.01, 100)), integers(-10, 10)},
          .also = hard_powers<T>(true),
          .bounds = bounds,
          .opencl_bound = "16 ulp"};
}

// MPFR has powr(1, NaN) = 1, where OpenCL C has a NaN.
Real exact_powr(const Real& x, const Real& y) {
  Real power;
  if (isnan(y)) return power.setNan();
  mpfr_powr(power.mpfr_ptr(), x.mpfr_srcptr(), y.mpfr_srcptr(), MPFR_RNDN);
  return power;
}

Real exact_root(const Real& x, const Real& n) {
  Real root;
  mpfr_rootn_si(root.mpfr_ptr(), x.mpfr_srcptr(), n.toLong(), MPFR_RNDN);
  return root;
}

template <class T>
Profile nth_root(const std::vector<Bound>& bounds) {
  const Draw any_base = either_sign(any_magnitude<T>());
  const Draw near_largest = log_uniform(Limits<T>::max() / 8, Limits<T>::max());
  const Draw near_smallest = uniform(0, 4 * Limits<T>::min());
  return {.family = family_name<T>("rootn"),
          .exact = exact_root,
          .scalar = [](T x, int32_t n) { return std::pow(x, 1 / static_cast<T>(n)); },
          .working = {log_uniform(1e-10, 1e10), either_sign(integers(2, 10))},
          .also = {{any_base, integers(-4, 4)},
                   {any_base, integers(-200, 200)},
                   {uniform(0.5, 2), integers(-4, 4)},
                   {near_largest, integers(-2, 2)},
                   {near_smallest, integers(-2, 2)}},
          .bounds = bounds,
          .opencl_bound = "16 ulp"};
}

bool is_plain_float(double x) {
  return x >= std::numeric_limits<float>::min() && x < std::numeric_limits<float>::max();
}

const Region plain_base = {"x positive, normal and not the largest",
                           [](double x, double) { return is_plain_float(x); }};
const Region other_base = {"any other x", [](double x, double) { return !is_plain_float(x); }};

// In powf, a base near 1 and a result near the end of the range add 0.5 ulp from the logarithm's
// cubic to the half ulp of the rounding and the 0.12 of the chord.
const Profiles profiles = {
    real_power<double>("pow", mpfr_pow,
                       {{{standard}, ulps(1.35)}, {{native, rm}, relative(1.6e-8)}}),
    real_power<float>("pow", mpfr_pow,
                      {{{standard}, ulps(1.15), plain_base},
                       {{standard}, ulps(1.4), other_base},
                       {{native, rm}, relative(1.9e-4)}}),
    real_power<double>("powr", exact_powr,
                       {{{standard}, ulps(1.35)}, {{half, native}, relative(1.6e-8)}}),
    real_power<float>("powr", exact_powr,
                      {{{standard}, ulps(3.2)}, {{half, native}, relative(1.9e-4)}}),
    integer_power<double>({{{standard}, ulps(1.35)}, {{native}, relative(2.5e-7)}}),
    integer_power<float>({{{standard}, ulps(12.5)}, {{native}, relative(3.3e-4)}}),
    nth_root<double>({{{standard}, ulps(0.52)}, {{native}, relative(7.3e-9)}}),
    nth_root<float>({{{standard}, ulps(5.8)}, {{native}, relative(1.3e-4)}}),
};

std::vector<std::string> every_form(const std::vector<std::string>& functions) {
  return every_variant(both_precisions(functions));
}

TEST(Powers, SignalPolesAndTheEndsOfTheRange) {
  expect_cases(every_form({"pow", "powr", "pown", "rootn"}),
               {{{0, -3}, {infinity}, raises(flag::division_by_zero)},
                {{smallest_subnormal, -1}, {infinity}, raises(flag::overflow)},
                {{smallest_subnormal, 1}, {smallest_subnormal}, raises(flag::underflow)}});
  expect_cases(every_form({"pow", "pown"}),
               {{{-0.0, -3}, {-infinity}, raises(flag::division_by_zero)},
                {{-2, 1025}, {-infinity}, raises(flag::overflow)},
                {{-2, -1075}, {-0.0}, raises(flag::underflow)},
                {{-2, -5001}, {-0.0}, raises(flag::underflow)}});
}

TEST(Powers, KeepANanOrGiveTheDefaultOne) {
  expect_cases(every_form({"pow"}), {{{quiet_nan(5), signalling_nan(6)}, {quiet_nan(5)}},
                                     {{2, -signalling_nan(6)}, {-quiet_nan(6)}},
                                     {{1, signalling_nan()}, {1}, raises(flag::invalid)},
                                     {{-8, 0.5}, {default_nan}, raises(flag::invalid)}});
  expect_cases(every_form({"powr"}), {{{quiet_nan(5), 2}, {default_nan}},
                                      {{0, quiet_nan(6)}, {quiet_nan(6)}},
                                      {{-0.0, quiet_nan(6)}, {default_nan}},
                                      {{1, quiet_nan(6)}, {default_nan}},
                                      {{0, 0}, {default_nan}, raises(flag::invalid)}});
  expect_cases(every_form({"pown", "rootn"}),
               {{{-signalling_nan(5), 3}, {-quiet_nan(5)}, raises(flag::invalid)}});
  expect_cases(every_form({"rootn"}),
               {{{quiet_nan(5), 2}, {quiet_nan(5)}},
                {{-quiet_nan(5), 2}, {default_nan}},
                {{8, 0}, {default_nan}, raises(flag::invalid | flag::division_by_zero)}});
}

TEST(Pow, GivesKnownValuesInEachVariant) {
  expect_cases(every_form({"pow", "powr"}),
               {{{3, -0.0}, {1}}, {{1, 0x1p100}, {1}}, {{1, largest}, {1}}, {{0.5, -1}, {2}}});
  expect_cases({"pow", "powr"}, {{{2, 999.5}, {0x1.6a09e667f3bcdp999}}, {{2, 1000}, {0x1p1000}}});
  expect_cases({"pow_native", "pow_rm", "powr_half", "powr_native"},
               {{{2, 3}, {7.999999942715841}},
                {{2, 0.5}, {1.4142135522465913}},
                {{2, 3 + 0x1p-12}, {8.001354032210727}},
                {{2, -1021}, {0x1p-1021}},
                {{2, -1022}, {0x1p-1022}},
                {{0x1p-1074, 0.5}, {0x1p-537}}});
  expect_cases({"powf", "powrf"}, {{{2, 3}, {8}}, {{2, 94}, {0x1p94}}, {{2, -140}, {0x1p-140}}});
  expect_cases({"powf"}, {{{2, 0.5}, {bits(0x3fb504f3)}},
                          {{2, 128}, {infinity}, raises(flag::overflow)},
                          {{2, -149}, {smallest_subnormal}},
                          {{2, -150}, {0}},
                          {{10, -38}, {bits(0x006ce3ee)}},
                          {{bits(0x7f7ffffe), 0.5}, {bits(0x5f7fffff)}},
                          {{largest, 0.5}, {bits(0x5f7fffff)}}});
  expect_cases({"powf_native", "powf_rm", "powrf_half", "powrf_native"},
               {{{2, 3}, {8}},
                {{2, 0.5}, {bits(0x3fb4fe07)}},
                {{10, 2}, {bits(0x42c80476)}},
                {{2, 125.9f}, {bits(0x7e6edbf3)}},
                {{2, -125.9f}, {bits(0x0089309f)}},
                {{2, -126}, {0x1p-126}}});
}

TEST(Pown, IsExactlyOneForAZeroExponentOrAUnitBase) {
  expect_cases({"pown", "pownf"}, {{{5, 0}, {1}},
                                   {{-5, 0}, {1}},
                                   {{1, 77}, {1}},
                                   {{-1, 3}, {-1}},
                                   {{-1, int_max}, {-1}, raises_no(flag::invalid)},
                                   {{-1, int_min}, {1}}});
}

TEST(Pown, GivesKnownValuesInEachVariant) {
  expect_cases({"pown"}, {{{-2, 3}, {-8}}, {{-0.5, -3}, {-8}}, {{2, -989}, {0x1p-989}}});
  expect_cases({"pown_native"}, {{{-2, 3}, {-7.999999942715841}},
                                 {{-2, 2}, {3.999999971357922}},
                                 {{-5, 0}, {0.9999999928394805}},
                                 {{2, 1022}, {0x1p1022}}});
  expect_cases({"pownf"}, {{{2, 3}, {bits(0x41000001)}}});
  expect_cases(
      {"pownf_native"},
      {{{5, 0}, {bits(0x3f7ffb0d)}}, {{-2, 3}, {bits(0xc0fffb0d)}}, {{-2, 2}, {bits(0x407ffb0d)}}});
}

TEST(Pownf, LeavesResultsJustBelowTheNormalRangeToTheRoutine) {
  EXPECT_NEAR(result_of("pownf", {0x1.fbf2ep-1, 10994}), 0x1.ff817cp-127, 0x1p-149);
}

TEST(Pownf, UsesTheBitsOfNThatAFloatLacks) {
  constexpr int32_t n = 1 << 29;  // n + 31 rounds to it
  for (const double x : {1 + 0x1p-23, 1 - 0x1p-23}) {
    const double ratio = result_of("pownf", {x, n + 31}) / result_of("pownf", {x, n});
    EXPECT_NEAR(ratio, std::pow(x, 31), 1e-6);
  }
}

TEST(Rootn, GivesKnownValuesInEachVariant) {
  expect_cases({"rootn", "rootnf"}, {{{8, 3}, {2}}, {{-8, 3}, {-2}}, {{1, int_min}, {1}}});
  expect_cases({"rootn"},
               {{{27, 3}, {3}}, {{1024, 10}, {2}}, {{-8, -3}, {-0.5}}, {{1e300, 1}, {1e300}}});
  expect_cases({"rootn_native"}, {{{-8, 3}, {-1.9999999856789608}},
                                  {{16, 4}, {1.999999985678961}},
                                  {{-8, -3}, {-0.4999999964197403}},
                                  {{1, 7}, {0.9999999928394805}}});
  expect_cases(
      {"rootnf_native"},
      {{{-8, 3}, {bits(0xbffffb0d)}}, {{4, -2}, {bits(0x3efffb0d)}}, {{1, 7}, {bits(0x3f7ffb0d)}}});
}

}  // namespace
}  // namespace korvex::test
