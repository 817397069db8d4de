/*
 * Checks sin, cos, sinpi and cospi in double and float, against MPFR within bounds and at known
 * values. The radian functions share one set of bounds, split at a handover below which the fast
 * variants have a loose absolute error and above which every variant is nearly correctly rounded.
 * The functions in half turns have no such split. The tests follow the same division: small
 * arguments get separate values for standard and fast variants, and arguments past the handover
 * get one value for them all.
 */
#include "support/circular.h"

namespace korvex::test {
namespace {

// Builds the profile that sine and cosine have in common, so a changed bound applies to both. T
// chooses between the double and float figure of each pair, and the handover stays a parameter
// because sine and cosine differ in it for double.
template <class T>
Profile sine_or_cosine(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                       const Handover& handover) {
  // The fast variants are bound by absolute error below the handover, which promises little
  // relative accuracy near a zero: sinf_half(1e-05f) gives 9.998853e-06, off by 1.1e-9, or about
  // 1.1e-4 of the result. Above it, 0.56 and 0.62 ulp are close to the 0.5 of correct rounding but
  // still leave room for a rare result rounded the other way.
  return in_radians<T>(
      function, exact, scalar, handover,
      {{{standard}, ulps(by_precision<T>(3.9, 3.0)), handover.below()},
       {{half, native, rm}, absolute(by_precision<T>(7e-9, 1.6e-4)), handover.below()},
       {{standard, half, native, rm}, ulps(by_precision<T>(0.56, 0.62)), handover.above()}},
      "4 ulp");
}

// Shared by sinpi and cospi, with no domain because one bound holds over the whole range.
const std::vector<Bound> pi_bounds = {{{standard}, ulps(3.7)}, {{native}, relative(7e-9)}};
// The native bound is nearly used up: 0.707258f for an exact 0.70710678 at 0.25 is a relative
// error of 2.1e-4.
const std::vector<Bound> float_pi_bounds = {{{standard}, ulps(2.4)}, {{native}, relative(2.3e-4)}};

// The parameter type of each lambda picks the double or float overload of the standard function,
// so it must match the template argument.
const Profiles profiles = {
    with_large_row(sine_or_cosine<double>("sin", mpfr_sin, [](double x) { return std::sin(x); },
                                          {0x1p24, "2^24"})),
    with_large_row(sine_or_cosine<float>("sin", mpfr_sin, [](float x) { return std::sin(x); },
                                         {10000, "10000"})),
    sine_or_cosine<double>("cos", mpfr_cos, [](double x) { return std::cos(x); },
                           {8388609.570796328, "2^23 + π/2"}),
    sine_or_cosine<float>("cos", mpfr_cos, [](float x) { return std::cos(x); }, {10000, "10000"}),
    in_half_turns<double>(
        "sinpi", mpfr_sinpi, [](double x) { return scalar_sinpi(x); }, pi_bounds, "4 ulp"),
    in_half_turns<float>(
        "sinpi", mpfr_sinpi, [](float x) { return scalar_sinpi(x); }, float_pi_bounds, "4 ulp"),
    in_half_turns<double>(
        "cospi", mpfr_cospi, [](double x) { return scalar_cospi(x); }, pi_bounds, "4 ulp"),
    in_half_turns<float>(
        "cospi", mpfr_cospi, [](float x) { return scalar_cospi(x); }, float_pi_bounds, "4 ulp"),
};

TEST(SinesAndCosines, GiveNanForInfinitiesAndKeepANan) {
  expect_nan_for_non_finite({"sin", "cos", "sinpi", "cospi"});
}

TEST(Sin, GivesKnownValuesInEachVariant) {
  expect_cases(every_variant({"sin", "sinf"}),
               {{{-0.0}, {-0.0}}, {{smallest_subnormal}, {smallest_subnormal}}});
  // The double nearest to π falls short of it by 1.22e-16, and that gap is the sine. A reduction
  // that held π to double precision alone would return 0 here.
  expect_cases({"sin"}, {{{0.5}, {0.47942553860420295}},
                         {{1.5707963267948966}, {0.9999999999999999}},
                         {{3.141592653589793}, {1.2246467991473532e-16}},
                         {{1e6}, {-0.349993502171293}},
                         {{0x1p24}, {-0.7795636732177779}}});
  expect_cases({"sin_half", "sin_native", "sin_rm"},
               {{{0.5}, {0.4794255417342622}}, {{1.5707963267948966}, {0.9999999999999982}}});
  // The float nearest to π lies above it, unlike the double, so this sine is negative.
  expect_cases({"sinf"}, {{{0.5}, {0.47942555f}},
                          {{1.5707964f}, {0.99999994f}},
                          {{3.1415927f}, {-8.742278e-08f}},
                          {{10000}, {-0.30561438f}}});
  // The handover itself, 10000, still belongs to the fast side, as its result differs from that of
  // sinf.
  expect_cases({"sinf_half", "sinf_native", "sinf_rm"}, {{{1e-05f}, {9.998853e-06f}},
                                                         {{0.5}, {0.47943932f}},
                                                         {{3.1415927f}, {-8.741275e-08f}},
                                                         {{10000}, {-0.30559897f}}});
}

TEST(Cos, GivesKnownValuesInEachVariant) {
  // At 2^-53 every variant gives exactly 1. The next double up, 1.1102230246251568e-16, already
  // takes the fast variants through their approximation, which gives 0.9999999999999982, so the
  // two cases hold that threshold in place.
  expect_cases(every_variant({"cos", "cosf"}), {{{-0.0}, {1}}, {{0x1p-53}, {1}}});
  expect_cases({"cos"}, {{{1}, {0.5403023058681397}},
                         {{1.5707963267948966}, {6.123233995736766e-17}},
                         {{3.141592653589793}, {-0.9999999999999999}},
                         {{8388609.570796328}, {-0.43224820147177384}}});
  expect_cases({"cos_half", "cos_native", "cos_rm"},
               {{{1.1102230246251568e-16}, {0.9999999999999982}}, {{1}, {0.5403023086701383}}});
  expect_cases({"cosf"}, {{{0x1p-24}, {0.99999994f}},
                          {{1.5707964f}, {-4.37113883e-08f}},
                          {{3.1415927f}, {-1}},
                          {{-10000}, {-0.952155352f}}});
  expect_cases({"cosf_half", "cosf_native", "cosf_rm"}, {{{0x1p-24}, {0.999997318f}},
                                                         {{1.5707964f}, {bits(0xb33bb7ab)}},
                                                         {{3.1415927f}, {-0.999997258f}},
                                                         {{-10000}, {bits(0xbf73bb58)}}});
}

// In `double` the fast variants take the routine, which changes its method at 2^30 and its first
// piece of 4/π at 2^55.
TEST(SinAndCos, RoundTheseLargeArgumentsCorrectlyInEveryVariant) {
  // The first argument is the double after the handover of 2^24. The next two lie on either side
  // of 2^30, and 2^54 and 2^55 on either side of the other change, so a fault at one of the joins
  // shows up as a wrong value.
  expect_cases(every_variant({"sin"}), {{{16777216.000000004}, {-0.7795636708845428}},
                                        {{1073741823.9999999}, {-0.617326508828835}},
                                        {{0x1p30}, {-0.6173264150460421}},
                                        {{0x1p54}, {0.8973347529975926}},
                                        {{0x1p55}, {-0.792078440790828}},
                                        {{-1e22}, {0.8522008497671888}},
                                        {{largest}, {0.004961954789184062}}});
  // Cosine has its own handover in double, and the first argument is the double just after it.
  expect_cases(every_variant({"cos"}), {{{8388609.57079633}, {-0.43224819979212487}},
                                        {{-1e22}, {0.523214785395139}},
                                        {{0x1p1000}, {0.9872460775989135}},
                                        {{largest}, {-0.9999876894265599}}});
  // -10000.001f is one float past the handover in magnitude, which shows that the size of the
  // argument decides and not its sign.
  expect_cases(every_variant({"sinf"}), {{{-10000.001f}, {0.3065441f}},
                                         {{10079.665f}, {0.99090266f}},  // halfway between two rows
                                         {{-10079.665f}, {-0.99090266f}},
                                         {{0x1p100}, {-0.8721836f}},
                                         {{largest}, {-0.5218765f}}});
  expect_cases(every_variant({"cosf"}),
               {{{-10000.001f}, {-0.951856434f}}, {{largest}, {0.853021026f}}});
}

TEST(SinpiAndCospi, AreExactAtWholeNumbersAndTheirZeros) {
  // The largest odd number of each type: from 2^53, or 2^24 in float, all values are even, so the
  // parity of the argument no longer matters.
  const Value largest_odd = double_or_float(0x1p53 - 1, 0x1p24 - 1);
  // Converting a huge argument to an integer too narrow for it would raise invalid, even if the
  // result came out right.
  const Flags no_range_error = raises_no(flag::overflow | flag::invalid);
  // A zero of sinpi takes the sign of its argument, at odd and even whole numbers alike.
  expect_cases(every_variant({"sinpi", "sinpif"}), {{{-0.0}, {-0.0}},
                                                    {{1}, {0}},
                                                    {{-1}, {-0.0}},
                                                    {{largest_odd}, {0}},
                                                    {{-largest}, {-0.0}, no_range_error}});
  // The zeros of cospi are +0 on both sides of the origin. In float, 2^22 + 0.5 lies in the last
  // binade that can hold a half.
  expect_cases(every_variant({"cospi", "cospif"}),
               {{{0}, {1}},
                {{1}, {-1}},
                {{-0.5}, {0}},
                {{double_or_float(0x1p43 + 0.5, 0x1p22 + 0.5)}, {0}},
                {{largest_odd}, {-1}},
                {{0x1p47}, {1}, no_range_error},
                {{-largest}, {1}}});
}

TEST(SinpiAndCospi, GiveKnownValuesInEachVariant) {
  expect_cases(every_variant({"sinpi", "sinpif"}), {{{smallest_subnormal}, {bits(3)}}});
  // One step below the exact value of 1, well inside the bound of 3.7 ulp. The other variants
  // reach 1 itself, so they have a line of their own.
  expect_cases({"sinpi"}, {{{0.25}, {0.7071067811865476}}, {{-1.5}, {1 - 0x1p-53}}});
  expect_cases({"sinpi_native", "sinpif", "sinpif_native"}, {{{-1.5}, {1}}});
  // The last digit differs from that of sinpi at the same point: √½ falls between these two
  // neighbouring doubles.
  expect_cases({"cospi"}, {{{0.25}, {0.7071067811865475}}});
  expect_cases({"sinpi_native", "cospi_native"}, {{{0.25}, {0.7071067789050529}}});
  expect_cases({"sinpif", "cospif"}, {{{0.25}, {0.70710677f}}});
  expect_cases({"sinpif_native", "cospif_native"}, {{{0.25}, {0.707258f}}});
}

}  // namespace
}  // namespace korvex::test
