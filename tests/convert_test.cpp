/*
 * Checks the conversions between integers and floating point, and from double to float, in each of
 * four rounding directions. Templates over the types, the direction and saturation build a profile
 * from an MPFR oracle and a scalar loop, and `conversions` collects them for the `Profiles` object
 * and for the test that compares them with the library. The other tests go through `expect_rows`,
 * which runs a row once for each direction. The tables of names, of MPFR modes and of results all
 * rely on one order, that of `Direction`.
 */
#include <algorithm>
#include <cmath>

#include "support/batch.h"
#include "support/cases.h"

namespace korvex::test {
namespace {

// In the order of `Direction`.
constexpr std::array mode_names = {"rte", "rtn", "rtp", "rtz"};
// Indexed by the value of a `Direction`, like the names above. MPFR's nearest mode breaks ties to
// even.
constexpr std::array mpfr_modes = {MPFR_RNDN, MPFR_RNDD, MPFR_RNDU, MPFR_RNDZ};

template <Direction D>
constexpr const char* mode_name = mode_names[static_cast<int>(D)];

template <Direction D>
constexpr mpfr_rnd_t mpfr_mode = mpfr_modes[static_cast<int>(D)];

// ---- To integers

template <class I>
constexpr I top_bit = I{1} << (8 * sizeof(I) - 1);

template <class I, Direction D, bool Saturate>
Real exact_integer(const Real& x) {
  const Real lowest = Limits<I>::min();
  const Real highest = Limits<I>::max();
  Real r = rint(x, mpfr_mode<D>);
  // The NaN is dealt with first, as std::clamp would hand it back: both its comparisons are false.
  if (Saturate) return isnan(r) ? 0 : std::clamp(r, lowest, highest);
  // The sign is dropped after rounding, not before: −1.5 rounded down is −2 and gives 2, rounded
  // up it gives 1.
  if (std::is_unsigned_v<I>) r = abs(r);
  // A NaN fails both comparisons and so gets the top bit as well.
  return lowest <= r && r <= highest ? r : top_bit<I>;
}

template <class I, Direction D, bool Saturate, class T>
I scalar_integer(T x) {
  // A power of two, and so exact in T. The maximum itself isn't: 2^31 − 1 has 31 bits and a float
  // holds 24.
  constexpr T range_end = Number{Limits<I>::max()} + 1;
  // std::rint follows the current rounding mode, so the loop for nearest needs the default one.
  const T r = D == Direction::nearest ? std::rint(x)
              : D == Direction::down  ? std::floor(x)
              : D == Direction::up    ? std::ceil(x)
                                      : x;  // the cast cuts toward zero
  if (Saturate) {
    // A cast of a number out of range is undefined, so the limits are tested before it.
    if (r >= range_end) return Limits<I>::max();
    // Strictly greater, so the lowest value itself falls through to the next line, which returns
    // the same number.
    if (r > static_cast<T>(Limits<I>::min())) return static_cast<I>(r);
    // What is left is a NaN or something at or below the minimum.
    return std::isnan(r) ? 0 : Limits<I>::min();
  }
  // Written as a negation so that a NaN, for which the comparison is false, is caught too.
  // INT32_MIN also lands here, and its pattern is the top bit anyway.
  if (!(std::abs(r) < range_end)) return top_bit<I>;
  // A negative number can't be cast to an unsigned type with a defined result, so the sign goes
  // first.
  return static_cast<I>(std::is_signed_v<I> ? r : std::abs(r));
}

template <class T, class I, Direction D, bool Saturate>
Profile to_integer(const std::string& stem) {
  const Number end = Number{Limits<I>::max()} + 1;
  // 2^52 for double and 2^23 for float: from there on T has no fractions, and rounding has nothing
  // to do.
  const Number all_integral = 1 / Limits<T>::epsilon();
  // The landmarks lie where a result changes its kind: `end` is the first number too large, and
  // `end / 2` the first that an unsigned type holds but its signed counterpart doesn't. The
  // multiples of 0.5 supply ties.
  return {.family = family_name<T>(stem + mode_name<D> + (Saturate ? "sat" : "nosat")),
          .exact = [](const Real& x) { return exact_integer<I, D, Saturate>(x); },
          .scalar = [](T x) { return scalar_integer<I, D, Saturate>(x); },
          .working = uniform(std::is_signed_v<I> ? -1e6 : 0, 1e6),
          .also = {either_sign(log_uniform(0x1p-4, 4 * end)), multiples(0.5, -1000, 1000)},
          .landmarks = {all_integral, end / 2 - 0.5, end / 2, end - 1, end - 0.5, end, end + 0.5,
                        end + 1}};
}

// ---- To floating point

// The cast, and then a step if that rounded the wrong way.
template <class T, Direction D, class Source>
T scalar_floating(Source x) {
  using Wide = std::conditional_t<(Limits<Source>::digits > 53), long double, double>;
  const T y = static_cast<T>(x);
  // Nothing was rounded if T has room for all digits of the source, as with int32_t to double.
  if (Limits<Source>::digits <= Limits<T>::digits) return y;
  // Both sides are compared in a type that holds x exactly. 64-bit integers need long double for
  // this, since a double would round `wanted` as well and hide the difference.
  const Wide got = y;
  const Wide wanted = x;
  // For −16777217 the cast to float gives −16777216, a tie that goes to even. That is above x, so
  // the result steps down to −16777218.
  if (D == Direction::down && got > wanted) return std::nextafter(y, -Limits<T>::infinity());
  if (D == Direction::up && got < wanted) return std::nextafter(y, Limits<T>::infinity());
  // The cast turns 16777219 into 16777220, and the step toward zero gives 16777218.
  if (D == Direction::toward_zero && std::abs(got) > std::abs(wanted))
    return std::nextafter(y, T{0});
  return y;
}

// The nearest number that is a T or a tie between two.
template <class T>
Draw values_and_ties(const Draw& draw) {
  return [=](Random& random) {
    const Number x = draw(random);
    // The exponent of half an ulp of T at x. Below the normals the spacing no longer shrinks,
    // hence the maximum: for float the result is never under −150, half of 2^−149.
    const int half_ulp = std::max(std::ilogb(x), Limits<T>::min_exponent - 1) - Limits<T>::digits;
    // Even multiples of half an ulp are numbers of type T and odd ones are ties. Near 2^24 half a
    // float's ulp is 1, so 16777217 comes out as a tie.
    return std::ldexp(std::rint(std::ldexp(x, -half_ulp)), half_ulp);
  };
}

template <class Source, class T, Direction D>
Profile to_floating(const std::string& family, Number low, Number high) {
  const Draw magnitude = log_uniform(low, high);
  const Draw any_size = std::is_signed_v<Source> ? either_sign(magnitude) : magnitude;
  return {.family = family,
          .exact =
              [](const Real& x) {
                // Rounded once, directly to the target type. A float that came by way of a double
                // could be rounded twice.
                return Real(sizeof(T) == 4 ? x.toFloat(mpfr_mode<D>) : x.toDouble(mpfr_mode<D>));
              },
          .scalar = [](Source x) { return scalar_floating<T, D>(x); },
          .working = uniform(std::is_signed_v<Source> ? -high / 8 : 0, high / 8),
          .also = {any_size, values_and_ties<T>(any_size)}};
}

// ---- All hundred

template <class T, class I, Direction D>
void add_both_ways(std::vector<Profile>& rows, const std::string& integer) {
  rows.push_back(to_integer<T, I, D, false>("cvtfpto" + integer));
  rows.push_back(to_integer<T, I, D, true>("cvtfpto" + integer));
  rows.push_back(to_floating<I, T, D>(family_name<T>("cvt" + integer + "tofp" + mode_name<D>), 1,
                                      Limits<I>::max()));
}

template <Direction D>
void add_mode(std::vector<Profile>& rows) {
  // The first parameter has no name because it only carries the type I.
  const auto add_integer = [&]<class I>(I, const std::string& integer) {
    add_both_ways<double, I, D>(rows, integer);
    add_both_ways<float, I, D>(rows, integer);
  };
  add_integer(int32_t{}, "i32");
  add_integer(uint32_t{}, "u32");
  add_integer(int64_t{}, "i64");
  add_integer(uint64_t{}, "u64");
  // From below half of the smallest subnormal float, 2^−150, to beyond 2^128, so that results
  // underflow and overflow too.
  rows.push_back(to_floating<double, float, D>(std::string("cvtfp64tofp32") + mode_name<D>,
                                               0x1p-152, 0x1p130));
}

std::vector<Profile> conversions() {
  std::vector<Profile> rows;
  // Each direction adds three profiles for each of four integer types and two precisions, and one
  // from double to float: 4 · 2 · 3 + 1 = 25.
  add_mode<Direction::nearest>(rows);
  add_mode<Direction::down>(rows);
  add_mode<Direction::up>(rows);
  add_mode<Direction::toward_zero>(rows);
  return rows;
}

const Profiles profiles = conversions();

// An argument and its results in rte, rtn, rtp and rtz, or one result for all four.
struct Row {
  Value x;
  // Must not be empty, since its size is a divisor in `expect_rows`.
  std::vector<Value> results;
};

// A name has a * in place of the mode.
void expect_rows(const std::vector<std::string>& names, const std::vector<Row>& rows,
                 const Environment& environment = {}) {
  for (size_t mode = 0; mode < mode_names.size(); ++mode) {
    for (std::string name : names) {
      // Works on a copy, so the pattern is still there for the next mode. A name without a * makes
      // `replace` throw.
      name.replace(name.find('*'), 1, mode_names[mode]);
      for (const auto& [x, results] : rows) {
        // With one result the index is always 0, with four it is the mode.
        expect_cases({name}, {{{x}, {results[mode % results.size()]}}}, environment);
      }
    }
  }
}

// Which also shows that the benchmark compares like with like.
TEST(Conversions, AgreeWithTheirScalarLoopsBitForBit) {
  Random random;
  for (const Profile& profile : conversions()) {
    const Export entry = {&family_named(profile.family), standard, 8};
    const std::vector<Arguments> lanes = profile.inputs(4'000, random);
    std::vector<Results> expected(lanes.size());
    profile.scalar(lanes, expected);
    // Whole vectors are compared, so a failure names the family but not the lane.
    EXPECT_TRUE(evaluate(entry, lanes) == expected) << profile.family;
  }
}

TEST(ToInteger, RoundsAsItsNameSaysWhateverTheMxcsr) {
  for (const Direction mxcsr : {Direction::nearest, Direction::down, Direction::up}) {
    // The direction is part of the name and must win over the MXCSR. 8388607.5 is the largest
    // float that isn't whole, and −smallest_subnormal still has to reach −1 when rounded down.
    expect_rows(both_precisions(
                    {"cvtfptoi32*nosat", "cvtfptoi32*sat", "cvtfptoi64*nosat", "cvtfptoi64*sat"}),
                {{1.5, {2, 1, 2, 1}},
                 {-2.5, {-2, -3, -2, -2}},
                 {-smallest_subnormal, {0, -1, 0, 0}},
                 {8388607.5, {8388608, 8388607, 8388608, 8388607}}},
                {mxcsr});
  }
}

TEST(ToInteger, GivesTheTopBitForWhatDoesNotFitAndDropsTheSignOfUnsigned) {
  const Value top = double_or_float(bits(0x8000000000000000), bits(0x80000000));
  expect_rows(both_precisions(
                  {"cvtfptoi32*nosat", "cvtfptou32*nosat", "cvtfptoi64*nosat", "cvtfptou64*nosat"}),
              {{quiet_nan(), {top}}, {-infinity, {top}}, {0x1p64, {top}}});
  // −1.5 becomes −2, −2, −1, −1 in the four modes and then loses its sign. −3e9 fits as
  // 3000000000, which is 0xb2d05e00.
  expect_rows(both_precisions({"cvtfptou32*nosat", "cvtfptou64*nosat"}),
              {{-1.5, {2, 2, 1, 1}}, {-3e9, {0xb2d05e00}}});
  // Whether it fits is decided after rounding. 2^31 − 0.5 ties to 2^31, which is too large, but
  // downward or toward zero it is INT32_MAX.
  expect_rows({"cvtfptoi32*nosat"}, {{0x1p31 - 0.5, {top, INT32_MAX, top, INT32_MAX}}});
  expect_rows({"cvtfptou32*nosat"}, {{0.5 - 0x1p32, {top, top, UINT32_MAX, UINT32_MAX}}});
}

TEST(ToInteger, SaturatesAtItsLimitsAndGivesZeroForANan) {
  const auto expect_limits = [](const char* name, const Value& lowest, const Value& highest) {
    // −2^63 is the minimum of int64_t itself and below that of the other types. Unlike in the
    // variants without saturation, a negative number gives 0 for unsigned.
    expect_rows(both_precisions({name}), {{-infinity, {lowest}},
                                          {-0x1p63, {lowest}},
                                          {0x1p64, {highest}},
                                          {quiet_nan(), {0}},
                                          {-signalling_nan(), {0}}});
  };
  expect_limits("cvtfptoi32*sat", INT32_MIN, INT32_MAX);
  expect_limits("cvtfptou32*sat", 0, UINT32_MAX);
  expect_limits("cvtfptoi64*sat", INT64_MIN, INT64_MAX);
  expect_limits("cvtfptou64*sat", 0, UINT64_MAX);
}

TEST(ToInteger, SignalsAQuietNanOnlyInA128BitArgument) {
  for (const int width : exports::widths) {
    const Export entry = {&family_named("cvtfptoi64rtesatf"), standard, width};
    const std::vector<Arguments> lanes(width, {quiet_nan().as(Type::f32)});
    // Four floats fill 128 bits, even though four 64-bit results need twice that. The mask keeps
    // other flags out of the comparison.
    EXPECT_EQ(checked_call(entry, lanes).flags & flag::invalid, width <= 4 ? flag::invalid : 0)
        << entry.name();
  }
}

TEST(FromInteger, StepsAcrossAPowerOfTwo) {
  // Floats are 128 apart just below 2^31 and 256 apart above it, so a step back from the power of
  // two must be the smaller one.
  expect_rows({"cvti32tofp*f"},
              {{INT32_MIN + 1, {-0x1p31, -0x1p31, -0x1.fffffep30, -0x1.fffffep30}}});
  expect_rows({"cvtu32tofp*f"}, {{UINT32_MAX, {0x1p32, 0x1.fffffep31, 0x1p32, 0x1.fffffep31}}});
  expect_rows({"cvti64tofp*"}, {{INT64_MAX, {0x1p63, 0x1p63 - 1024, 0x1p63, 0x1p63 - 1024}}});
  // 2^64 − 1024 is halfway between 2^64 − 2048 and 2^64, and the tie goes to the latter.
  expect_rows({"cvtu64tofp*"}, {{0x1p64L - 1024, {0x1p64, 0x1p64 - 2048, 0x1p64, 0x1p64 - 2048}}});
}

TEST(FromInteger, RoundsOnlyOnceWhereTheLowestBitTipsATie) {
  expect_rows({"cvti64tofp*f"},
              {{0x1p47 + 0x1p23, {0x1p47, 0x1p47, 0x1.000002p47, 0x1p47}},
               {-(0x1p47 + 0x1p23 + 1), {-0x1.000002p47, -0x1.000002p47, -0x1p47, -0x1p47}}});
  // At 2^63 a double can't hold the final 1. Going through it would leave 2^63 + 2^39, a tie that
  // goes to even, 2^63, where the single rounding goes up. In the second row the lost 1 would
  // likewise turn a number just below a tie into the tie, and give 2^64.
  expect_rows({"cvtu64tofp*f"},
              {{0x1p63L + 0x1p39 + 1, {0x1.000002p63, 0x1p63, 0x1.000002p63, 0x1p63}},
               {0x1p64L - 0x1p39 - 1, {0x1.fffffep63, 0x1.fffffep63, 0x1p64, 0x1.fffffep63}}});
}

TEST(DoubleToFloat, StepsToAndFromInfinityAndZero) {
  // Stands for the smallest subnormal of the type in its place: as the argument a double's, far
  // too small for a float, and as a result a float's.
  const Value tiny = smallest_subnormal;
  // The second argument is halfway between the largest float and 2^128, and the third halfway
  // below the smallest normal. In the last row a signalling NaN becomes quiet and keeps its sign
  // and the top of its payload.
  expect_rows({"cvtfp64tofp32*"}, {{0x1.fffffe0000001p127, {largest, largest, infinity, largest}},
                                   {-0x1.ffffffp127, {-infinity, -infinity, -largest, -largest}},
                                   {0x1p-126 - 0x1p-150,
                                    {0x1p-126, 0x1p-126 - 0x1p-149, 0x1p-126, 0x1p-126 - 0x1p-149}},
                                   {0x1.8p-150, {tiny, 0, tiny, 0}},
                                   {-tiny, {-0.0, -tiny, -0.0, -0.0}},
                                   {bits(0xfff4000000000000), {bits(0xffe00000)}}});
}

TEST(DirectedRounding, MendsWhicheverWayTheMxcsrRounded) {
  for (const Direction mxcsr : {Direction::down, Direction::up, Direction::toward_zero}) {
    const auto expect_rounded = [mxcsr](const char* name, const Value& x, const Value& y) {
      expect_cases({name}, {{{x}, {y}}}, {mxcsr});
    };
    // −16777217 lies between the floats −16777216 and −16777218. If the MXCSR rounds up or toward
    // zero, a step down is needed. If it already rounds down, a further step would be wrong.
    expect_rounded("cvti32tofprtnf", -16777217, -16777218);
    expect_rounded("cvtu32tofprtzf", 16777219, 16777218);
    expect_rounded("cvti64tofprtp", -(0x1p53L + 1), -0x1p53);
    expect_rounded("cvtfp64tofp32rtp", 1 + 0x1p-24, 1 + 0x1p-23);
  }
}

}  // namespace
}  // namespace korvex::test
