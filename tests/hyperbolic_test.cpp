/*
 * Describes how the hyperbolic functions and their inverses are to be measured, and checks single
 * results and flags. Function templates build one profile per function and precision, with an MPFR
 * oracle, a scalar loop, draws of arguments, landmarks and error bounds; a table then gathers them
 * with their tolerances. The tests below it are independent of the profiles and compare chosen
 * arguments with exact results, which pin down signs, NaN payloads, flags and the ends of the
 * ranges.
 */
#include <cmath>
#include <numbers>

#include "support/cases.h"

namespace korvex::test {
namespace {

// The main paths of cosh and sinh end at the first of these, and the finite results at the second.
template <class T>
constexpr Number handover = by_precision<T>(707.7001953125, 87.3365326);
// Both functions approach e^x / 2, so e^x may reach twice the end of the number range before the
// result overflows. That gives 1025·ln 2 = 710.476 for double and 129·ln 2 = 89.416 for float.
template <class T>
constexpr Number overflow = (Limits<T>::max_exponent + 1) * std::numbers::ln2_v<Number>;

template <class T>
Profile cosh_or_sinh(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                     const std::vector<Bound>& bounds) {
  // The last draw starts just below the handover and ends just beyond overflow, for double from
  // about 707.0 to 711.2, so that lanes fall on both sides of each limit.
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-20, 20),
          .also = {uniform(-overflow<T>, overflow<T>), either_sign(log_uniform(0x1p-60, 4)),
                   uniform(-0.01, 0.01), uniform(-1.1, 1.1),
                   either_sign(uniform(0.999 * handover<T>, 1.001 * overflow<T>))},
          .landmarks = {handover<T>, overflow<T>},
          .bounds = bounds,
          .opencl_bound = "4 ulp"};
}

// The edges of the intervals of either table are among these.
std::vector<Number> tanh_edges() {
  std::vector<Number> edges;
  // Each binade is cut into sixteen equal parts, from 2^−5 up to 31. Exponent −3 with part 17, for
  // example, gives 1.0625 / 8 = 0.1328125, an argument that a test below checks by value.
  for (int exponent = -5; exponent <= 4; ++exponent) {
    for (int part = 16; part < 32; ++part) edges.push_back(std::ldexp(part / 16.0, exponent));
  }
  return edges;
}

template <class T>
Profile hyperbolic_tangent(Tolerance tolerance) {
  // One tolerance holds for both variants here, unlike in the inverse functions below.
  return {.family = family_name<T>("tanh"),
          .exact = mpfr_tanh,
          .scalar = [](T x) { return std::tanh(x); },
          .working = uniform(-5, 5),
          .also = {either_sign(log_uniform(0x1p-6, 24)), either_sign(log_uniform(0x1p-60, 0.125))},
          .landmarks = tanh_edges(),
          .bounds = {{{standard, native}, tolerance}},
          .opencl_bound = "5 ulp"};
}

// Results for which the logarithm's table entry and its series can cancel.
const Draw cancelling_results = log_uniform(5e-5, 4e-3);

template <class T>
Profile inverse_cosh(Tolerance full, Tolerance fast) {
  // Arguments start at 1, where the domain does. The cosh of a chosen result gives the argument
  // that leads back to it, which aims the last draw at the cancelling results.
  return {.family = family_name<T>("acosh"),
          .exact = mpfr_acosh,
          .scalar = [](T x) { return std::acosh(x); },
          .working = uniform(1.01, 100),
          .also = {offset_from(1, log_uniform(0x1p-52, 1)), log_uniform(1, 0x1p34),
                   Draw([](Random& random) { return std::cosh(cancelling_results(random)); })},
          .landmarks = {1, 0x1p30},
          .bounds = {{{standard}, full}, {{native}, fast}},
          .opencl_bound = "4 ulp"};
}

template <class T>
Profile inverse_sinh(Tolerance full, Tolerance fast) {
  // For small x, asinh x is nearly x, so the cancelling results can serve as arguments themselves.
  // The widest draw passes the landmark 2^30, from where on the tests expect ln 2x.
  return {.family = family_name<T>("asinh"),
          .exact = mpfr_asinh,
          .scalar = [](T x) { return std::asinh(x); },
          .working = uniform(-100, 100),
          .also = {either_sign(log_uniform(0x1p-60, 0x1p34)), uniform(-1, 1), cancelling_results},
          .landmarks = {0x1p-31, 0x1p-9, 0x1p-4, 0x1p30},
          .bounds = {{{standard}, full}, {{native}, fast}},
          .opencl_bound = "4 ulp"};
}

template <class T>
Profile inverse_tanh(Tolerance full, Tolerance fast) {
  // Offsets upwards from −1 approach that pole from inside the domain. The smallest, 2^−53, is the
  // distance from −1 to the next double.
  return {.family = family_name<T>("atanh"),
          .exact = mpfr_atanh,
          .scalar = [](T x) { return std::atanh(x); },
          .working = uniform(-0.99, 0.99),
          .also = {either_sign(log_uniform(0x1p-60, 1)), offset_from(-1, log_uniform(0x1p-53, 1)),
                   cancelling_results},
          .landmarks = {0x1p-970, 0x1p-103, 0x1p-32, 1},
          .bounds = {{{standard}, full}, {{native}, fast}},
          .opencl_bound = "5 ulp"};
}

// Constants of one source file are initialized from top to bottom, and the asinh and atanh
// profiles read cancelling_results while this one is built, so it must stay below that draw. Most
// fast variants have relative bounds: 3.4e-5 is about 285 float ulps just above 1.
const Profiles profiles = {
    cosh_or_sinh<double>("cosh", mpfr_cosh, [](double x) { return std::cosh(x); },
                         {{{standard, native}, ulps(1.55)}}),
    cosh_or_sinh<float>("cosh", mpfr_cosh, [](float x) { return std::cosh(x); },
                        {{{standard}, ulps(1.9)}, {{native}, relative(3.4e-5)}}),
    cosh_or_sinh<double>("sinh", mpfr_sinh, [](double x) { return std::sinh(x); },
                         {{{standard, native}, ulps(2.2)}}),
    cosh_or_sinh<float>("sinh", mpfr_sinh, [](float x) { return std::sinh(x); },
                        {{{standard}, ulps(2.1)}, {{native}, relative(8.5e-5)}}),
    hyperbolic_tangent<double>(ulps(1.4)),
    hyperbolic_tangent<float>(ulps(1.05)),
    inverse_cosh<double>(ulps(3.9), relative(1.3e-9)),
    inverse_cosh<float>(ulps(3.3), relative(1.6e-4)),
    inverse_sinh<double>(ulps(3.8), relative(1.3e-9)),
    inverse_sinh<float>(ulps(2.3), relative(1.6e-4)),
    inverse_tanh<double>(ulps(3.8), relative(1.3e-9)),
    inverse_tanh<float>(ulps(2.2), relative(1.6e-4)),
};

TEST(Hyperbolic, KeepsANan) {
  // A signalling NaN comes back quiet, with its sign and payload kept, and raises invalid.
  expect_cases(every_variant(both_precisions({"cosh", "sinh", "tanh", "acosh", "asinh", "atanh"})),
               {{{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)}});
}

TEST(Hyperbolic, ReturnsTinyArgumentsOfTheOddFunctions) {
  const std::vector<Case> cases = {{{0}, {0}},
                                   {{-0.0}, {-0.0}},
                                   {{-smallest_subnormal}, {-smallest_subnormal}},
                                   {{0x1.234568p-110}, {0x1.234568p-110}}};
  expect_cases(every_variant(both_precisions({"tanh", "asinh", "atanh"})), cases);
  expect_cases({"sinh", "sinh_native", "sinhf"}, cases);
  // The fast float sinh can't join the cases above, because it falls short by 6.4e-5 of a small
  // argument, within the 8.5e-5 its profile allows.
  expect_cases({"sinhf_native"}, {{{-0.0}, {-0.0}}, {{0x1p-20}, {0.999935687f * 0x1p-20f}}});
  expect_cases(every_variant({"atanh"}),
               {{{0x1p-971}, {0x1p-971}, raises(flag::underflow)}, {{-0x1p-970}, {-0x1p-970}}});
}

TEST(CoshAndSinh, SignalOverflow) {
  // These are one step above the acosh of the largest number, which a test below expects as
  // 710.4758600739439 and 89.4159851. A negative argument also shows the symmetry: cosh gives
  // infinity and sinh −infinity.
  const Value first_too_large = double_or_float(710.47586007394398, 89.4159927f);
  constexpr Flags overflows = raises(flag::overflow | flag::inexact);
  expect_cases(every_variant({"cosh", "coshf"}), {{{-first_too_large}, {infinity}, overflows}});
  expect_cases(every_variant({"sinh", "sinhf"}), {{{-first_too_large}, {-infinity}, overflows}});
}

TEST(Cosh, IsOneNearZero) {
  // cosh x is about 1 + x²/2. At 1.9375·2^−27 the second term is 0.47 of the step above 1, so the
  // sum still rounds to 1.
  expect_cases(every_variant({"cosh", "coshf"}),
               {{{-0.0}, {1}}, {{double_or_float(0x1.fp-27, 0x1.fp-13)}, {1}}});
}

TEST(Tanh, SettlesAtOne) {
  // 1 − tanh x is about 2·e^(−2x), which at 20 is 8.5e-18, far less than half the step below 1.
  // Huge arguments must get there without an exponential that overflows.
  expect_cases(every_variant({"tanh", "tanhf"}),
               {{{double_or_float(20, 10)}, {1}},
                {{-double_or_float(0x1p1023, 0x1p127)}, {-1}, raises_no(flag::overflow)},
                {{-largest}, {-1}, raises_no(flag::overflow)}});
  expect_cases(every_variant({"tanh"}), {{{0.1328125}, {0.13203707039220292}},
                                         {{18.530773732699249}, {0.99999999999999978}}});
}

TEST(InverseHyperbolic, SignalsPolesAndDomainErrors) {
  expect_cases(every_variant({"acosh", "acoshf"}),
               {{{1}, {0}}, {{0.5}, {default_nan}, raises(flag::invalid)}});
  expect_cases(every_variant({"atanh", "atanhf"}),
               {{{-1}, {-infinity}, raises(flag::division_by_zero)},
                {{1.5}, {default_nan}, raises(flag::invalid)},
                {{-infinity}, {default_nan}, raises(flag::invalid)}});
}

TEST(InverseHyperbolic, TakesTheLogarithmOfTwiceALargeArgument) {
  // Both functions approach ln 2x, which is 31·ln 2 at 2^30. For the largest number 2x itself
  // would be infinite, while its logarithm, about 1025·ln 2, is finite.
  expect_cases(every_variant(both_precisions({"acosh", "asinh"})),
               {{{0x1p30}, {double_or_float(21.487562597358306, 21.4875622f)}},
                {{largest}, {double_or_float(710.4758600739439, 89.4159851f)}}});
}

// These don't depend on the processor's estimates.
TEST(InverseHyperbolic, GivesKnownValuesInEachVariant) {
  // Just above 1, acosh(1 + d) is about the square root of 2d: for d = 2^−52 that is 2^−25.5, or
  // 2.107e-8.
  expect_cases({"acosh"}, {{{1 + 0x1p-52}, {2.1073424255447017e-08}},
                           {{2}, {1.3169578969248166}},
                           {{0x1p30 - 1}, {21.487562596426983}}});
  expect_cases(every_variant({"asinh"}), {{{0x1p-9}, {0.0019531237582386988}}});
  // atanh is half the logarithm of (1 + x) / (1 − x). One step below 1 the quotient is 2^54 − 1,
  // which gives 27·ln 2.
  expect_cases(every_variant({"atanh"}), {{{1 - 0x1p-53}, {18.714973875118524}}});

  expect_cases({"acoshf"},
               {{{1 + 0x1p-23}, {4.88281221e-04f}}, {{2}, {1.31695795f}}, {{10}, {2.99322295f}}});
  expect_cases({"acoshf_native"}, {{{2}, {1.31693721f}}, {{10}, {2.99318886f}}});
  expect_cases({"asinhf"},
               {{{0.0625}, {0.0624593757f}}, {{1}, {0.881373584f}}, {{-100}, {-5.29834223f}}});
  expect_cases({"asinhf_native"},
               {{{0.0625}, {0.062458992f}}, {{1}, {0.881356478f}}, {{-100}, {-5.29831982f}}});
  expect_cases({"atanhf"}, {{{0.25}, {0.255412817f}},
                            {{-0.5}, {-0.549306154f}},
                            {{0.9f}, {1.47221935f}},
                            {{1 - 0x1p-24}, {8.66434002f}}});
  expect_cases({"atanhf_native"}, {{{0.25}, {0.255407929f}},
                                   {{-0.5}, {-0.54929179f}},
                                   {{0.9f}, {1.47221255f}},
                                   {{1 - 0x1p-24}, {8.66434002f}}});
}

}  // namespace
}  // namespace korvex::test
