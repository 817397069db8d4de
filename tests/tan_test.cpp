/*
 * Checks tan and tanpi in double and float, first by accuracy bounds and then by single known
 * values. Each profile joins an MPFR function, a scalar function and the error allowed to each
 * group of variants. For tan the bounds split at a handover, because the fast variants change from
 * a loose error to a few ulp there. The tests sample the zeros, the poles and both sides of each
 * handover, so a handover that moves needs new cases.
 */
#include "support/circular.h"

namespace korvex::test {
namespace {

const Handover handover = {128000, "128000"};
const Handover float_handover = {8256, "8256"};

// In double one bound of 3.9 ulp serves all four variants above the handover. In float the
// standard variant keeps to 1.6 ulp there while the others may reach 7, so they need separate
// entries.
const Profiles profiles = {
    with_large_row(in_radians<double>(
        "tan", mpfr_tan, [](double x) { return std::tan(x); }, handover,
        {{{standard}, ulps(3.9), handover.below()},
         {{half, native, rm}, relative(8e-11), handover.below()},
         {{standard, half, native, rm}, ulps(3.9), handover.above()}},
        "5 ulp")),
    with_large_row(in_radians<float>(
        "tan", mpfr_tan, [](float x) { return std::tan(x); }, float_handover,
        {{{standard}, ulps(4.0), float_handover.below()},
         {{standard}, ulps(1.6), float_handover.above()},
         {{half, native, rm}, relative(8.5e-5), float_handover.below()},
         {{half, native, rm}, ulps(7), float_handover.above()}},
        "5 ulp")),
    in_half_turns<double>(
        "tanpi", mpfr_tanpi, [](double x) { return scalar_sinpi(x) / scalar_cospi(x); },
        {{{standard}, ulps(4.2)}, {{native}, relative(1.7e-10)}}, "6 ulp"),
    in_half_turns<float>(
        "tanpi", mpfr_tanpi, [](float x) { return scalar_sinpi(x) / scalar_cospi(x); },
        {{{standard}, ulps(3.7)}, {{native}, relative(4.2e-5)}}, "6 ulp"),
};

TEST(Tangents, GiveNanForInfinitiesAndKeepANan) { expect_nan_for_non_finite({"tan", "tanpi"}); }

TEST(Tan, GivesKnownValuesInEachVariant) {
  expect_cases(every_variant({"tan", "tanf"}), {{{0}, {0}}, {{-0.0}, {-0.0}}});
  expect_cases({"tan"}, {{{1e-10}, {1e-10}}, {{0.7853981633974483}, {1}}});
  // The fast variants' errors are part of these values: 1.0000000000220873e-10 for 1e-10 is off by
  // 2.2e-11 of its size, within the 8e-11 allowed.
  expect_cases({"tan_half", "tan_native", "tan_rm"},
               {{{1e-10}, {1.0000000000220873e-10}},
                {{2}, {-2.1850398632239143}},
                {{-1.5707963267948966}, {-1.633123935283468e+16}},
                {{91553.86390724055}, {4423916292096931.5}},
                {{128000}, {-1.7476771543830079}}});
  // 1.57079625f and 1.57079637f are neighbouring floats on either side of π/2, so the sign flips
  // between them.
  expect_cases({"tanf"}, {{{0.5}, {0.546302438f}},
                          {{1}, {1.55740786f}},
                          {{1.57079625f}, {13245402}},
                          {{1.57079637f}, {-22877334}},
                          {{3.14159274f}, {8.74227766e-08f}},
                          {{8256}, {-0.105886735f}}});
}

TEST(Tan, GivesKnownValuesOfLargeArguments) {
  // The next double after the handover, 2^-36 above it. Here the variants agree, while at 128000
  // itself the fast ones still show their larger error.
  expect_cases(every_variant({"tan"}), {{{128000.00000000001}, {-1.7476771543521328}}});
  expect_cases({"tanf"}, {{{8256.00098f}, {-0.104899317f}},
                          {{-0x1p127}, {-0.797255218f}},
                          {{largest}, {-0.611797929f}}});
}

TEST(Tanpi, GivesItsZerosAndPolesTheirSigns) {
  const Flags pole = raises(flag::division_by_zero);
  const Flags no_pole = raises_no(flag::division_by_zero);
  // Both types are spaced 1/8 apart at these sizes, so the added halves are exact.
  const auto beyond_limit = [](double by) { return double_or_float(0x1p49 + by, 0x1p20 + by); };
  // The signs are those of sinpi(x) / cospi(x): at 1 that is 0 / -1, hence -0, and at 1.5 it is -1
  // / 0, hence -infinity.
  expect_cases(every_variant({"tanpi", "tanpif"}),
               {{{-0.0}, {-0.0}},
                {{1}, {-0.0}},
                {{-1}, {0}},
                {{2}, {0}},
                {{0.5}, {infinity}, pole},
                {{1.5}, {-infinity}, pole},
                {{-1.5}, {infinity}, pole},
                {{beyond_limit(0.5)}, {infinity}, pole},
                {{beyond_limit(511.5)}, {-infinity}, pole},  // reduced to −½
                {{double_or_float(0x1p52 + 1, 0x1p23 + 1)}, {-0.0}, no_pole},
                {{-largest}, {-0.0}, no_pole}});
}

TEST(Tanpi, GivesKnownValuesInEachVariant) {
  // π times the smallest subnormal is 3.14 units of the last place, which rounds to 3.
  expect_cases({"tanpi", "tanpif"},
               {{{0.25}, {1}}, {{0.75}, {-1}}, {{smallest_subnormal}, {bits(3)}}});
  // The last argument is 2^-53 short of the pole, so the result is close to 2^53/π.
  expect_cases({"tanpi"}, {{{0.125}, {0.41421356237309503}},
                           {{0.49}, {31.82051595377393}},
                           {{0.4999999999999999}, {2867080569611329.5}}});
  expect_cases({"tanpi_native"},
               {{{0.125}, {0.41421356233669865}}, {{0.25}, {0.9999999998514193}}});
  expect_cases({"tanpif"}, {{{0.125}, {0.41421357f}}});
  expect_cases({"tanpif_native"}, {{{0.125}, {0.4141997f}}, {{0.25}, {0.99999523f}}});
}

}  // namespace
}  // namespace korvex::test
