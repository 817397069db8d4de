/*
 * Describes how the inverse trigonometric functions, their variants in half turns and the
 * two-argument arctangents are to be measured, and checks exact cases. Templates for arcsines,
 * arctangents and angles of points fill in the draws, landmarks and bounds, and profiles()
 * instantiates them for one precision. The limits of the main paths feed the draws, the landmarks
 * and the region with its own bound, so they must agree with where the code hands lanes over. The
 * tests after the profiles fix single values, signs of zeros, NaNs and flags, and the last one
 * checks those limits from both sides.
 */
#include <cmath>
#include <numbers>

#include "support/cases.h"

namespace korvex::test {
namespace {

// ---- Profiles

// Where the main paths of atanpi, atan2 and atan2pi end.
template <class T>
constexpr Number lowest_operand = by_precision<T>(0x1p-1020, 0x1p-125);
template <class T>
constexpr Number operand_limit = by_precision<T>(0x1p993, 0x1p123);

// Reaches from the smallest subnormal to 60 binades above the lowest operand, so lanes fall on
// both sides of that limit: 2^−1074 to 2^−960 for double.
template <class T>
Draw tiny() {
  return either_sign(log_uniform(Limits<T>::denorm_min(), 0x1p60 * lowest_operand<T>));
}

// The counterpart at the top, from 60 binades below the limit to the largest number, starting at
// 2^933 for double and 2^63 for float.
template <class T>
Draw huge() {
  return either_sign(log_uniform(0x1p-60 * operand_limit<T>, Limits<T>::max()));
}

template <class T>
Profile arcsine(const char* function, const Oracle& exact, const ScalarLoop& scalar, double bound,
                const char* opencl_bound) {
  // The fast variants are bounded by relative error for double but in ulps for float; 700 ulps are
  // about 8.3e-5 just above 1.
  const Tolerance fast = by_precision<T>(relative(2.5e-9), ulps(700));
  // Offsets of up to 0.1 either way around 1 also draw arguments outside the domain. The landmark
  // pi·2^−970 is the argument whose asinpi is 2^−970, which a test below checks by value.
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-0.999, 0.999),
          .also = {either_sign(uniform(0.45, 0.55)), either_sign(log_uniform(0x1p-60, 1)),
                   either_sign(offset_from(1, either_sign(log_uniform(0x1p-54, 0.1)))), tiny<T>()},
          .landmarks = {0.5, 1, std::numbers::pi * 0x1p-970},
          .bounds = {{{standard}, ulps(bound)}, {{native}, fast}},
          .opencl_bound = opencl_bound};
}

template <class T>
std::vector<Bound> arctangent_bounds(double bound) {
  // The standard variant is held to the caller's bound in ulps, the native one to a relative error
  // that depends on the precision alone.
  return {{{standard}, ulps(bound)}, {{native}, relative(by_precision<T>(2.5e-9, 2.3e-4))}};
}

template <class T>
Profile arctangent(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                   double bound) {
  // The landmark 7.875 is 63 eighths, so it sits among the multiples of 0.125. The widest draw
  // goes up to 2^130, past the float limit of 2^123.
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-10, 10),
          .also = {uniform(-1.5, 1.5), either_sign(log_uniform(0x1p-60, 0x1p130)),
                   uniform(0.125, 0.126), multiples(0.125, -64, 64), tiny<T>()},
          .landmarks = {1, 7.875, lowest_operand<T>, operand_limit<T>},
          .bounds = arctangent_bounds<T>(bound),
          .opencl_bound = "5 ulp"};
}

// Where the routines compute the angle, every variant is better than any main path.
template <class T>
Region extreme_operand() {
  // The comparisons decide who owns the limits themselves: 2^−1020 still belongs to the main path,
  // 2^993 already to the routine. Zeros and infinities count as extreme, but a NaN doesn't, since
  // both comparisons are false for it.
  const auto extreme = [](double v) {
    return std::abs(v) < lowest_operand<T> || std::abs(v) >= operand_limit<T>;
  };
  return {sizeof(T) == 8 ? "an operand below 2^−1020 or from 2^993 on"
                         : "an operand below 2^−125 or from 2^123 on",
          [=](double y, double x) { return extreme(y) || extreme(x); }};
}

// Extreme operands of like size reach the table of the routines, and of unlike size their scaling.
template <class T>
Profile angle_of_point(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                       double bound) {
  const Draw moderate = either_sign(log_uniform(0x1p-60, 0x1p60));
  std::vector<Bound> bounds = arctangent_bounds<T>(bound);
  // This bound applies to both variants, but just inside the region. At 0.501 ulps a float result
  // there is almost correctly rounded, even in the native variant, whose usual bound is a relative
  // error of 2.3e-4.
  bounds.push_back({{standard, native}, ulps(by_precision<T>(1, 0.501)), extreme_operand<T>()});
  // The braced pairs give y and x draws of their own: a tiny y over a moderate x, and a moderate y
  // over a huge x, both of which lead to small quotients.
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-10, 10),
          .also = {moderate,
                   either_sign(uniform(1, 1.25)),
                   tiny<T>(),
                   huge<T>(),
                   {tiny<T>(), moderate},
                   {moderate, huge<T>()}},
          .landmarks = {lowest_operand<T>, operand_limit<T>},
          .bounds = bounds,
          .opencl_bound = "6 ulp"};
}

template <class T>
std::vector<Profile> profiles() {
  // The scalar loops for half turns divide by pi as rounded to T. That rounding doesn't touch the
  // measured error, since the exact values come from the MPFR functions for half turns.
  constexpr T pi = std::numbers::pi_v<T>;
  return {
      arcsine<T>(
          "acos", mpfr_acos, [](T x) { return std::acos(x); }, by_precision<T>(2.3, 2.8), "4 ulp"),
      arcsine<T>(
          "asin", mpfr_asin, [](T x) { return std::asin(x); }, by_precision<T>(3.4, 3.9), "4 ulp"),
      arcsine<T>(
          "acospi", mpfr_acospi, [](T x) { return std::acos(x) / pi; }, by_precision<T>(2.7, 2.7),
          "5 ulp"),
      arcsine<T>(
          "asinpi", mpfr_asinpi, [](T x) { return std::asin(x) / pi; }, by_precision<T>(3.2, 3.5),
          "5 ulp"),
      arctangent<T>(
          "atan", mpfr_atan, [](T x) { return std::atan(x); }, by_precision<T>(2.9, 2.9)),
      arctangent<T>(
          "atanpi", mpfr_atanpi, [](T x) { return std::atan(x) / pi; }, by_precision<T>(3.7, 4.1)),
      angle_of_point<T>(
          "atan2", mpfr_atan2, [](T y, T x) { return std::atan2(y, x); }, by_precision<T>(3.9, 4)),
      angle_of_point<T>(
          "atan2pi", mpfr_atan2pi, [](T y, T x) { return std::atan2(y, x) / pi; },
          by_precision<T>(4.4, 3.6)),
  };
}

// Each call instantiates the same eight functions, so a new function in profiles() is measured in
// both precisions.
const Profiles double_profiles = profiles<double>();
const Profiles float_profiles = profiles<float>();

// ---- Exact cases

Value times_pi(double factor) {
  // The float is rounded from the double product rather than computed in float, which keeps a
  // factor such as 0.75 from adding a float rounding of its own.
  return double_or_float(factor * std::numbers::pi, static_cast<float>(factor * std::numbers::pi));
}

// The next number after 1 in each precision, 1 + 2^−52 and 1 + 2^−23, and so the first argument
// outside the domain of the arcsines.
const Value above_one = double_or_float(0x1.0000000000001p0, 0x1.000002p0);

TEST(Arcsines, AreExactAtZeroAndAtTheEnds) {
  // The ends ±1 are the last valid arguments, so a domain check that is one step too strict would
  // show up as this flag.
  const Flags valid = raises_no(flag::invalid);
  expect_cases(every_variant({"acos", "acosf"}),
               {{{1}, {0}, valid}, {{-1}, {times_pi(1)}, valid}, {{-0.0}, {times_pi(0.5)}}});
  expect_cases(every_variant({"asin", "asinf"}),
               {{{1}, {times_pi(0.5)}, valid}, {{-1}, {times_pi(-0.5)}, valid}, {{-0.0}, {-0.0}}});
  expect_cases(every_variant({"acospi", "acospif"}),
               {{{1}, {0}, valid}, {{-1}, {1}, valid}, {{-0.0}, {0.5}}});
  expect_cases(every_variant({"asinpi", "asinpif"}),
               {{{1}, {0.5}, valid}, {{-1}, {-0.5}, valid}, {{-0.0}, {-0.0}}});
}

TEST(Arcsines, AreInvalidOutsideTheirDomainAndKeepANan) {
  // A domain error gives the default NaN, whereas a NaN argument keeps its sign and payload and is
  // merely made quiet.
  expect_cases(every_variant(both_precisions({"acos", "asin", "acospi", "asinpi"})),
               {{{above_one}, {default_nan}, raises(flag::invalid)},
                {{-above_one}, {default_nan}, raises(flag::invalid)},
                {{infinity}, {default_nan}, raises(flag::invalid)},
                {{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)}});
}

TEST(Arcsines, GiveKnownValues) {
  // acos x is about pi/2 − x here, and doubles near pi/2 are 2^−52 apart. Taking away 2^−53 still
  // rounds to pi/2, while 2^−52 leads to the next double below.
  expect_cases({"acos"}, {{{0x1p-53}, {times_pi(0.5)}}, {{0x1p-52}, {1.5707963267948963}}});
  expect_cases({"acosf"}, {{{0x1p-24}, {bits(0x3fc90fda)}}, {{-0x1p-24}, {bits(0x3fc90fdc)}}});
  expect_cases({"asin", "asin_native", "asinf"},
               {{{0x1p-26}, {0x1p-26}}, {{-smallest_subnormal}, {-smallest_subnormal}}});
  expect_cases({"acospi"}, {{{0.5}, {0.33333333333333337}}, {{-0.5}, {0.6666666666666666}}});
  expect_cases({"asinpi"}, {{{-0.5}, {-0.16666666666666666}}});
  // Known values are what the code returns, not always the nearest float: at 0.5 it gives the
  // float just below 1/3.
  expect_cases({"acospif"}, {{{0.5}, {std::nextafter(1.0f / 3, 0.0f)}},
                             {{-0.5}, {2.0f / 3}},
                             {{0x1p-24}, {bits(0x3effffff)}},
                             {{-0x1p-24}, {0.5}}});
  expect_cases({"asinpif"}, {{{0.5}, {std::nextafter(1.0f / 6, 1.0f)}},
                             {{0x1p-25}, {0x1p-25f * std::numbers::inv_pi_v<float>}}});
}

TEST(HalfTurns, OfATinyArgumentAreItsQuotientByPi) {
  const Flags underflows = raises(flag::underflow | flag::inexact);
  // The smallest subnormal divided by pi is 0.32 of a unit and rounds to a zero that keeps the
  // sign. The other cases here have subnormal results with fewer bits.
  expect_cases(every_variant({"asinpi", "atanpi"}), {{{-smallest_subnormal}, {-0.0}, underflows},
                                                     {{-1e-310}, {bits(0x800005dc0cb0402f)}},
                                                     {{0x1p-1022}, {bits(0x000517cc1b727221)}}});
  expect_cases(every_variant({"asinpi"}), {{{-1e-300}, {bits(0x818b49266db89b9e)}},
                                           {{std::numbers::pi * 0x1p-970}, {0x1p-970}}});
  // In units of 2^−149, 2^−126 is 2^23. Divided by pi that is 2670176.9, which rounds to 0x28be61.
  expect_cases(every_variant({"atanpif"}), {{{-smallest_subnormal}, {-0.0}, underflows},
                                            {{bits(0x800116c2)}, {bits(0x800058bb)}},
                                            {{0x1p-126}, {bits(0x0028be61)}},
                                            {{bits(0x00ffffff)}, {bits(0x00517cc1)}}});
}

TEST(Atan, GivesKnownValuesInEachVariant) {
  expect_cases(every_variant({"atan", "atanf"}), {{{-0.0}, {-0.0}},
                                                  {{0x1p54}, {times_pi(0.5)}},
                                                  {{-largest}, {times_pi(-0.5)}},
                                                  {{-infinity}, {times_pi(-0.5)}}});
  expect_cases({"atan"}, {{{1}, {times_pi(0.25)}}, {{0x1p53}, {times_pi(0.5)}}});
  expect_cases({"atan", "atanf"},
               {{{0x1p-28}, {0x1p-28}}, {{smallest_subnormal}, {smallest_subnormal}}});
  // For small arguments the fast series fall short by a fixed share: 2.4e-9 here and 2.25e-4 for
  // float, just within the relative bounds of 2.5e-9 and 2.3e-4.
  expect_cases({"atan_native"}, {{{0x1p-28}, {0.99999999759644054 * 0x1p-28}}});
  expect_cases({"atanf_native"}, {{{0x1p-28}, {0.999775231f * 0x1p-28f}}});
}

TEST(Atan, NegatesANanThatGoesThroughTheReciprocal) {
  // The payload survives in each variant, but the sign doesn't: atan keeps it here, while both
  // variants of atanf and atan_native flip it.
  expect_cases({"atan"}, {{{-signalling_nan(5)}, {-quiet_nan(5)}}});
  expect_cases(every_variant({"atanf"}), {{{-signalling_nan(5)}, {quiet_nan(5)}}});
  expect_cases({"atan_native"}, {{{quiet_nan()}, {-quiet_nan()}}});
}

TEST(Atanpi, GivesKnownValues) {
  expect_cases(every_variant({"atanpi", "atanpif"}), {{{-0.0}, {-0.0}},
                                                      {{0x1p54}, {0.5}},
                                                      {{largest}, {0.5}},
                                                      {{-infinity}, {-0.5}},
                                                      {{-signalling_nan(5)}, {-quiet_nan(5)}}});
  // Just below 0.5 doubles are 2^−54 apart. At 2^53 the result is 2^−53 / pi short of 0.5, which
  // is 0.64 of such a step and rounds down; at 2^54 it is 0.32 of a step and gives 0.5.
  expect_cases({"atanpi"}, {{{-1}, {-0.25}}, {{0x1p53}, {0.49999999999999994}}});
}

TEST(Atan2, FollowsCAtZerosAndInfinities) {
  struct Point {
    Value y;
    Value x;
    double half_turns;
  };
  // One table in half turns serves both functions, scaled by pi for atan2. Each row is also run
  // with y negated and must give the negated angle; for an angle of 0 that is −0, so the signs of
  // zeros are checked too.
  for (const auto& [y, x, half_turns] : std::vector<Point>{{0, 0, 0},
                                                           {0, -0.0, 1},
                                                           {0, 3, 0},
                                                           {0, -3, 1},
                                                           {0, -infinity, 1},
                                                           {3, -0.0, 0.5},
                                                           {infinity, 0, 0.5},
                                                           {infinity, -3, 0.5},
                                                           {3, infinity, 0},
                                                           {3, -infinity, 1},
                                                           {infinity, infinity, 0.25},
                                                           {infinity, -infinity, 0.75}}) {
    expect_cases(every_variant({"atan2", "atan2f"}),
                 {{{y, x}, {times_pi(half_turns)}}, {{-y, x}, {-times_pi(half_turns)}}});
    expect_cases(every_variant({"atan2pi", "atan2pif"}),
                 {{{y, x}, {half_turns}}, {{-y, x}, {-half_turns}}});
  }
}

TEST(Atan2, KeepsTheFirstNanEvenBesideAZero) {
  // With two NaNs the first operand's is returned, yet a signalling second one still raises
  // invalid. A zero in the other operand must not lead to an ordinary angle.
  expect_cases(every_variant(both_precisions({"atan2", "atan2pi"})),
               {{{quiet_nan(5), 0}, {quiet_nan(5)}},
                {{0, -quiet_nan(5)}, {-quiet_nan(5)}},
                {{quiet_nan(5), signalling_nan(6)}, {quiet_nan(5)}, raises(flag::invalid)}});
}

TEST(Atan2, GivesKnownValuesInEachQuadrant) {
  expect_cases({"atan2"}, {{{1, 1}, {bits(0x3fe921fb54442d18)}},
                           {{-1, -1}, {bits(0xc002d97c7f3321d2)}},
                           {{1, 2}, {bits(0x3fddac670561bb50)}},
                           {{1, -2}, {bits(0x40056c6e7397f5ae)}},
                           {{-3, 0.5}, {bits(0xbff67d8863bc99bc)}}});
  expect_cases({"atan2f"}, {{{1, 1}, {bits(0x3f490fda)}},
                            {{1, 2}, {bits(0x3eed6339)}},
                            {{-3, 0.5}, {bits(0xbfb3ec43)}}});
  // In the last case both operands are within the limits of the main path, but their quotient,
  // 2^−1990, is far below the smallest subnormal, so the angle is 0.
  expect_cases({"atan2pi"}, {{{1, 1}, {0.25}}, {{-1, -1}, {-0.75}}, {{0x1p-1000, 0x1p990}, {0}}});
  // The float result for equal operands is one step below 0.25, again the value the code gives
  // rather than the nearest one.
  expect_cases({"atan2pif"}, {{{1, 1}, {bits(0x3e7fffff)}},
                              {{-1, -1}, {-0.75}},
                              {{1, 2}, {bits(0x3e172029)}},
                              {{1, -2}, {bits(0x3f5a37f6)}},
                              {{-3, 0.5}, {bits(0xbee515bf)}},
                              {{0.5, 0.25}, {bits(0x3eb46fec)}}});
}

TEST(Atan2, GivesKnownValuesForExtremeOperands) {
  expect_cases(every_variant({"atan2", "atan2f"}),
               {{{smallest_subnormal, 1}, {smallest_subnormal}, raises(flag::underflow)},
                {{-smallest_subnormal, -1}, {times_pi(-1)}},
                {{1, smallest_subnormal}, {times_pi(0.5)}}});
  // Operands whose quotient is moderate still need care here: 2^−1021 over 3·2^−1022 is simply
  // 2/3, though both are below the main path's limit. In 2^−1074 over 1.1·2^−1022 both operands
  // are at the bottom of the range, yet the angle, about 2.0e-16, is a normal number.
  expect_cases(every_variant({"atan2"}),
               {{{infinity, infinity}, {times_pi(0.25)}, raises(flag::inexact)},
                {{0x1p1000, -0x1p940}, {times_pi(0.5)}},
                {{0x1p-1021, 0x3p-1022}, {bits(0x3fe2d0ead6066395)}},
                {{1e300, -1e300}, {times_pi(0.75)}},
                {{0x1p-1074, 1.1 * 0x1p-1022}, {bits(0x3cad1745d1745d17)}},
                {{0x1.8p1023, 0x1p1000}, {bits(0x3ff921fb3eeed7c3)}},
                {{0x1p-1022, 0x1p-1074}, {bits(0x3ff921fb54442d17)}},
                {{0x1p-1000, -0x1p-1074}, {bits(0x3ff921fb54442d19)}}});
  expect_cases(every_variant({"atan2f"}), {{{0x1p-126, 0x3p-127}, {bits(0x3f168757)}},
                                           {{0x1p-130, 1e-30f}, {bits(0x3049f2ca)}}});
  // Division by pi can push a result out of the range: 2^−1074 is a valid angle for atan2 above,
  // but in half turns it rounds to 0.
  expect_cases(every_variant({"atan2pi"}),
               {{{0x1p-1074, 1}, {0}},
                {{0x1p-1074, -1}, {1}},
                {{0x1p900, 0x1p1000}, {0x1p-100 * std::numbers::inv_pi}},
                {{0x1p1000, 0x1p940}, {0.5}},
                {{0x1p-1021, 0x3p-1022}, {bits(0x3fc7f516f1bbd0a3)}},
                {{0x1p-1022, 0x1p-1074}, {0.49999999999999994}}});
  // 2^−140 is 512 units of 2^−149, and 512 / pi = 162.97 rounds to 163, or 0xa3.
  expect_cases(every_variant({"atan2pif"}),
               {{{0x1p-140, 1}, {bits(0xa3)}}, {{1, 0x1p-149}, {0.5}}});
}

// The fast series fall short at 0 by a known amount, which shows who computed a lane.
TEST(Arctangents, HandOverAtTheEndsOfTheExponentRange) {
  // Exact results show that the routine took these lanes: the last number below 2^−1020, and 2^993
  // itself.
  expect_cases({"atan2_native"}, {{{0x1.fffffffffffffp-1021, 1}, {0x1.fffffffffffffp-1021}},
                                  {{1, 0x1p993}, {0x1p-993}}});
  expect_cases({"atan2f_native"},
               {{{0x1.fffffep-126, 1}, {0x1.fffffep-126}}, {{1, 0x1p123}, {0x1p-123}}});
  // One step further in, the main path takes over and its shortfall appears. The factors ask for
  // less than the known shortfalls, 1e-9 against 2.4e-9 and 1e-4 against 2.25e-4, but for far more
  // than a routine's rounding error. Moving either limit of the main path breaks one side of this
  // test.
  EXPECT_LT(result_of("atan2_native", {0x1p-1020, 1}), 0x1p-1020 * (1 - 1e-9));
  EXPECT_LT(result_of("atan2_native", {1, 0x1.fffffffffffffp992}), 0x1p-993 * (1 - 1e-9));
  EXPECT_LT(result_of("atan2f_native", {0x1p-125, 1}), 0x1p-125 * (1 - 1e-4));
  EXPECT_LT(result_of("atan2f_native", {1, 0x1.fffffep122}), 0x1p-123 * (1 - 1e-4));
}

}  // namespace
}  // namespace korvex::test
