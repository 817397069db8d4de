/*
 * Checks integer division, floating division, the roots and hypot in two ways. The `Profiles`
 * objects pair a family with its exact result in MPFR numbers, a plain scalar loop, the draws of
 * its arguments and, where given, the error allowed to its variants. The tests then pin what
 * random draws would hardly meet: zero divisors, NaN payloads, flags, subnormals and the ends of
 * the range. The profiles are built during static initialization, from constants defined above
 * them.
 */
#include <xmmintrin.h>

#include <cmath>

#include "support/cases.h"

namespace korvex::test {
namespace {

// ---- Integer division

// A zero divisor and the one overflow have fixed results.
template <class T>
std::pair<Real, Real> exact_division(const Real& a, const Real& b) {
  // Has to come before the division, which would give an infinity or a NaN here. The quotient is
  // INT32_MIN for signed and 0 for unsigned, and the remainder is the dividend.
  if (iszero(b)) return {Limits<T>::min(), a};
  // Cut toward zero as in C, so that the remainder takes the sign of the dividend: −7 / 2 gives −3
  // and −7 + 6 = −1.
  const Real q = trunc(a / b);
  // INT32_MIN / −1 is 2^31, one too many, and is replaced by INT32_MIN. The remainder is still
  // formed with the true q: −2^31 + 2^31 = 0.
  return {q > Limits<T>::max() ? Real(Limits<T>::min()) : q, a - q * b};
}

template <class T>
Profile integer_division(const char* family, const Oracle& exact, const ScalarLoop& scalar) {
  const Number most = Limits<T>::max();
  // Spread evenly over the orders of magnitude. Divisors spread evenly over the values would
  // nearly all be large and the quotients tiny.
  const Draw size = log_uniform(1, most);
  const Draw any = std::is_signed_v<T> ? either_sign(size) : size;
  // A quotient is hardest to truncate where it is whole, or nearly so.
  const Inputs multiples_of_divisor([=](Random& random) {
    // Cut to a whole number first, so that the product below is a multiple of the divisor that is
    // really used. Drawn from 1 up, it doesn't become zero.
    const Number b = std::trunc(any(random));
    // For 100 and b = 7 this is trunc(14.28…) · 7 = 98. A quotient that comes out a hair under 14
    // would be cut to 13.
    return std::array<Number, 3>{std::trunc(uniform(0, most)(random) / b) * b, b};
  });
  return {.family = family,
          .exact = exact,
          .scalar = scalar,
          .working = {integers(0, most), any},
          .also = {multiples_of_divisor, any},
          .opencl_bound = "exact"};
}

template <class T>
std::vector<Profile> integer_divisions(const char* quotient, const char* remainder,
                                       const char* both) {
  // The scalar loops use C's operators, which are undefined for a zero divisor and for INT32_MIN /
  // −1. The draws above keep divisors away from zero and dividends within ±`most`, so neither case
  // arises here. The first two profiles take one half of the oracle's pair each, the third takes
  // both.
  return {
      integer_division<T>(
          quotient, [](const Real& a, const Real& b) { return exact_division<T>(a, b).first; },
          [](T a, T b) { return a / b; }),
      integer_division<T>(
          remainder, [](const Real& a, const Real& b) { return exact_division<T>(a, b).second; },
          [](T a, T b) { return a % b; }),
      integer_division<T>(both, &exact_division<T>,
                          [](T a, T b) { return std::pair{a / b, a % b}; })};
}

const Profiles signed_profiles = integer_divisions<int32_t>("idiv", "irem", "idivrem");
const Profiles unsigned_profiles = integer_divisions<uint32_t>("udiv", "urem", "udivrem");

TEST(IntegerDivision, HasFixedResultsWhereCHasNone) {
  // The dividend comes back as the remainder of a division by zero, with its sign. The second case
  // is the overflow.
  expect_cases({"idivrem"}, {{{-5, 0}, {INT32_MIN, -5}}, {{INT32_MIN, -1}, {INT32_MIN, 0}}});
  expect_cases({"udivrem"}, {{{UINT32_MAX, 0}, {0, UINT32_MAX}}});
}

TEST(IntegerDivision, IsExactInEveryRoundingMode) {
  using enum Direction;
  // The rounding mode must not leak into a quotient, even if it is found in floating point.
  // INT32_MAX − 1 over INT32_MAX is just below 1 and has to give 0 also when rounding goes up.
  for (const Direction direction : {nearest, down, up, toward_zero}) {
    expect_cases({"idivrem"},
                 {{{-7, 2}, {-3, -1}},
                  {{7, -2}, {-3, 1}},
                  {{INT32_MIN, 1}, {INT32_MIN, 0}},
                  {{INT32_MAX, INT32_MAX}, {1, 0}},
                  {{INT32_MAX - 1, INT32_MAX}, {0, INT32_MAX - 1}}},
                 {direction});
    // UINT32_MAX is 3 · 1431655765, a whole quotient. One less must drop to 1431655764, with
    // remainder 2.
    expect_cases({"udivrem"},
                 {{{0, 7}, {0, 0}},
                  {{UINT32_MAX, 1}, {UINT32_MAX, 0}},
                  {{UINT32_MAX, 3}, {1431655765, 0}},
                  {{UINT32_MAX - 1, 3}, {1431655764, 2}},
                  {{UINT32_MAX, UINT32_MAX}, {1, 0}}},
                 {direction});
  }
}

// ---- Floating division and the roots

// What the processor promises of its estimates, and a few roundings.
constexpr Tolerance estimated = relative(1.5 * 0x1p-12 + 0x1p-22);

// What one step leaves of the poorest estimate allowed. A good one gives half of that.
constexpr Tolerance one_newton_step = ulps(5.5);

// rsqrt's residual is exact only with an estimate as short as a processor's. An emulator's isn't.
Tolerance rsqrt_tolerance() {
  // 1/√3 is irrational, so an estimate with more bits would hardly end in a run of zeros by
  // chance.
  const float estimate = _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(3)));
  // A float stores 23 bits of fraction. If the lowest 11 are zero, 12 are left, and 13 with the
  // implicit one.
  const bool has_13_bits = pattern_of(estimate) % (1 << 11) == 0;
  return ulps(has_13_bits ? 0.55 : 1);
}

// Far from both ends of either type: quotients stay within 2^±40 and squares too, so nothing
// overflows or becomes subnormal, even in float.
const Draw moderate = log_uniform(0x1p-20, 0x1p20);

template <class T>
Profile algebraic(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                  const Inputs& working, const std::vector<Bound>& bounds,
                  const char* opencl_bound) {
  // The draw from 1 to 8 covers three successive powers of two, and so each remainder of the
  // exponent modulo 2 and modulo 3, on which square and cube roots depend. The other two draws
  // cover the subnormals with the lowest normals, and the top of the range. They are all positive,
  // so that the square roots can share them.
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = working,
          .also = {uniform(1, 8), log_uniform(Limits<T>::denorm_min(), 0x1p60 * Limits<T>::min()),
                   log_uniform(Limits<T>::max() / 16, Limits<T>::max())},
          .landmarks = {Limits<T>::min(), 1, Limits<T>::max() / 4},
          .bounds = bounds,
          .opencl_bound = opencl_bound};
}

Real exact_inv(const Real& x) { return 1 / x; }
// The root of −0 is −0, and so the quotient is −∞, as the test of poles below demands.
Real exact_rsqrt(const Real& x) { return 1 / sqrt(x); }  // MPFR's own gives +∞ for −0
Real exact_rcbrt(const Real& x) { return 1 / cbrt(x); }

// Doubles are held to correct rounding even in the half and native variants.
const std::vector<Bound> true_division = {{{standard, half, native, rm}, correctly_rounded}};
// In floats those two may be off by the processor's estimate, about 3.7e-4 relative, against 6e-8
// for a correctly rounded quotient.
const std::vector<Bound> float_division = {{{standard, rm}, correctly_rounded},
                                           {{half, native}, estimated}};

// The initializers read `moderate` and the lists of bounds and run `rsqrt_tolerance`. Objects in
// one source file are initialized in the order of their definitions, so those have to stay above
// this one. Square roots draw positive arguments, since a negative one gives a NaN. Cube roots are
// odd functions and take either sign.
const Profiles profiles = {
    algebraic<double>(
        "div", mpfr_div, [](double x, double y) { return x / y; }, either_sign(moderate),
        true_division, "correctly rounded"),
    algebraic<float>(
        "div", mpfr_div, [](float x, float y) { return x / y; }, either_sign(moderate),
        float_division, "2.5 ulp"),
    algebraic<double>(
        "inv", &exact_inv, [](double x) { return 1 / x; }, either_sign(moderate), true_division,
        "correctly rounded"),
    algebraic<float>(
        "inv", &exact_inv, [](float x) { return 1 / x; }, either_sign(moderate), float_division,
        "2.5 ulp"),
    algebraic<double>(
        "sqrt", mpfr_sqrt, [](double x) { return std::sqrt(x); }, moderate,
        {{{standard, half, native}, correctly_rounded}}, "correctly rounded"),
    algebraic<float>(
        "sqrt", mpfr_sqrt, [](float x) { return std::sqrt(x); }, moderate,
        {{{standard}, correctly_rounded}, {{half, native}, estimated}}, "3 ulp"),
    algebraic<double>(
        "rsqrt", &exact_rsqrt, [](double x) { return 1 / std::sqrt(x); }, moderate,
        {{{standard}, rsqrt_tolerance()}, {{half, native}, relative(3.5e-11)}}, "2 ulp"),
    algebraic<float>(
        "rsqrt", &exact_rsqrt, [](float x) { return 1 / std::sqrt(x); }, moderate,
        {{{standard}, ulps(1)}, {{half, native}, one_newton_step}}, "2 ulp"),
    algebraic<double>(
        "hypot", mpfr_hypot, [](double x, double y) { return std::hypot(x, y); },
        either_sign(moderate), {{{standard}, ulps(2.3)}, {{native}, relative(1.3e-10)}}, "4 ulp"),
    algebraic<float>(
        "hypot", mpfr_hypot, [](float x, float y) { return std::hypot(x, y); },
        either_sign(moderate), {{{standard}, ulps(1.5)}, {{native}, estimated}}, "4 ulp"),
    algebraic<double>(
        "cbrt", mpfr_cbrt, [](double x) { return std::cbrt(x); }, either_sign(moderate),
        {{{standard}, ulps(0.55)}, {{native}, relative(2.4e-9)}}, "2 ulp"),
    algebraic<float>(
        "cbrt", mpfr_cbrt, [](float x) { return std::cbrt(x); }, either_sign(moderate),
        {{{standard}, ulps(0.55)}, {{native}, relative(2.7e-5)}}, "2 ulp"),
    algebraic<double>(
        "rcbrt", &exact_rcbrt, [](double x) { return 1 / std::cbrt(x); }, either_sign(moderate),
        {{{standard}, ulps(0.55)}, {{native}, relative(1.1e-10)}}, "none"),
    algebraic<float>(
        "rcbrt", &exact_rcbrt, [](float x) { return 1 / std::cbrt(x); }, either_sign(moderate),
        {{{standard}, ulps(0.55)}, {{native}, relative(5.4e-5)}}, "none"),
};

TEST(Roots, KeepANanAndSignalPolesAndNegativeArguments) {
  // A signalling NaN comes back quiet with its sign and payload kept, and raises invalid. A quiet
  // one passes without that flag.
  expect_cases(every_variant(both_precisions({"inv", "sqrt", "rsqrt", "cbrt", "rcbrt"})),
               {{{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)},
                {{quiet_nan(5)}, {quiet_nan(5)}, raises_no(flag::invalid)}});
  // The sign of the zero decides the sign of the infinity, so a variant can't drop it on the way.
  expect_cases(every_variant(both_precisions({"inv", "rsqrt", "rcbrt"})),
               {{{-0.0}, {-infinity}, raises(flag::division_by_zero)}, {{infinity}, {0}}});
  // Were the negative subnormal flushed to zero, sqrt would return −0 and rsqrt −∞ in place of a
  // NaN.
  expect_cases(every_variant(both_precisions({"sqrt", "rsqrt"})),
               {{{-smallest_subnormal}, {default_nan}, raises(flag::invalid)},
                {{-infinity}, {default_nan}, raises(flag::invalid)}});
}

TEST(Div, FollowsIeeeForSpecialOperands) {
  // Of two NaNs the first is returned. The last case fails if subnormal operands are taken as
  // zeros, since 0/0 is a NaN.
  expect_cases(every_variant({"div", "divf"}),
               {{{5, -0.0}, {-infinity}, raises(flag::division_by_zero)},
                {{0, 0}, {default_nan}, raises(flag::invalid)},
                {{quiet_nan(1), quiet_nan(2)}, {quiet_nan(1)}},
                {{smallest_subnormal, smallest_subnormal}, {1}}});
}

TEST(Divf, DividesExactlyWhereTheEstimateCouldBeFlushed) {
  // The reciprocal of `first` is about 1.000366 · 2^−126, barely a normal number. An estimate that
  // is too low by 1.5 · 2^−12, or 0.000366, falls under 2^−126, where the processor may flush it
  // to zero. From there up to `last`, just below 2^126, the reciprocal comes closer still to that
  // limit.
  constexpr float first = 0x1.ffd002p125f;
  constexpr float last = 0x1.fffffep125f;
  expect_cases(every_variant({"divf"}), {{{first, first}, {1}}, {{last, -last}, {-1}}});
  // The reciprocal of 2^127 is itself subnormal, yet exactly representable.
  expect_cases(every_variant({"invf"}), {{{first}, {1 / first}}, {{0x1p127}, {0x1p-127}}});
}

TEST(Sqrtf, IsCorrectlyRoundedAtTheEndsInEveryVariant) {
  // The root of `largest` is a hair under 2^64 · (1 − 2^−25), the midpoint between 0x1.fffffep63
  // and 2^64, so it has to round down. The smallest subnormal is 2 · 2^−150, with the root √2 ·
  // 2^−75.
  expect_cases(every_variant({"sqrtf"}), {{{0}, {0}},
                                          {{-0.0}, {-0.0}},
                                          {{smallest_subnormal}, {0x1.6a09e6p-75}},
                                          {{0x1.ffe002p127}, {0x1.fffp63}},
                                          {{largest}, {0x1.fffffep63}},
                                          {{infinity}, {infinity}}});
}

TEST(Rsqrt, GivesKnownValues) {
  expect_cases({"rsqrt", "rsqrtf"},
               {{{4}, {0.5}}, {{2}, {double_or_float(0x1.6a09e667f3bcdp-1, 0x1.6a09e6p-1)}}});
  // The smallest subnormal is 2^−1074, so the result is 2^537 exactly.
  expect_cases(every_variant({"rsqrt"}), {{{0x1p1022}, {0x1p-511}},
                                          {{1e-310}, {0x1.dd55745cbb7fap514}},
                                          {{smallest_subnormal}, {0x1p537}}});
  // Here the exponent is odd: 2^−149 gives 2^74.5, which is √2 · 2^74.
  expect_cases(every_variant({"rsqrtf"}), {{{smallest_subnormal}, {0x1.6a09e6p74}}});
}

TEST(Hypot, IsExactBesideAZero) {
  // The square of 0.9 has to be rounded, and its root need not lead back to 0.9. The square of
  // 0.9e200 would overflow.
  expect_cases({"hypot"}, {{{0.9, 0}, {0.9}}, {{-0.0, -0.9}, {0.9}}, {{-0.9e200, 0}, {0.9e200}}});
  expect_cases({"hypotf"}, {{{0x1.6bd7dp0, 0}, {0x1.6bd7dp0}}, {{0, -0x1.6bd7dp0}, {0x1.6bd7dp0}}});
}

TEST(Hypot, PrefersInfinityToNanAndScalesExtremeOperands) {
  // An infinite side makes the result infinite whatever the other is, even a NaN. In floats the
  // squares of 3 · 2^100 and 4 · 2^100 overflow though the result, 5 · 2^100, doesn't. For two
  // smallest subnormals, √2 units round to one.
  expect_cases(every_variant({"hypot", "hypotf"}),
               {{{quiet_nan(), -infinity}, {infinity}},
                {{1, -signalling_nan(2)}, {-quiet_nan(2)}, raises(flag::invalid)},
                {{quiet_nan(1), quiet_nan(2)}, {quiet_nan(1)}, raises_no(flag::invalid)},
                {{-0.0, -0.0}, {0}},
                {{smallest_subnormal, smallest_subnormal}, {smallest_subnormal}},
                {{0x3p100, 0x4p100}, {0x5p100}},
                {{largest, largest}, {infinity}, raises(flag::overflow)}});
  // The sum of these squares is far out of range, but 1.41e308 is still below the largest double.
  expect_cases(every_variant({"hypot"}),
               {{{1e308, 1e308}, {1.4142135623730951e308}}, {{0x1p-34, 0}, {0x1p-34}}});
  // A root computed as s · (1/√s) would meet 0 · ∞ here, give a NaN and raise invalid.
  expect_cases({"hypotf_native"}, {{{0, 0}, {0}, raises_no(flag::invalid)}});
}

TEST(Cbrt, GivesKnownValuesInEachVariant) {
  // A bound of 0.55 ulp alone would let a perfect cube miss its root by a rounding.
  expect_cases({"cbrt", "cbrtf"}, {{{1}, {1}}, {{8}, {2}}, {{-27}, {-3}}, {{1000}, {10}}});
  expect_cases({"cbrt"}, {{{0.001}, {0.1}},
                          {{1e300}, {1e100}},
                          {{largest}, {5.643803094122362e102}},
                          {{smallest_normal}, {2.812644285236262e-103}}});
  expect_cases({"cbrtf"},
               {{{1e30f}, {1e10f}}, {{largest}, {6981463572480}}, {{smallest_normal}, {0x1p-42}}});
  // These values carry the error of the native formula, 2.34e-9 relative, just inside the 2.4e-9
  // of the profile. It is the same for 8 and 1, which differ by a power of 8 and so only in the
  // exponent of the root.
  expect_cases({"cbrt_native"}, {{{8}, {2.000000004687548}}, {{1}, {1.000000002343774}}});
  expect_cases({"cbrtf_native"}, {{{8}, {2.0000534057617188}}, {{1}, {1.0000267028808594}}});
}

TEST(Rcbrt, GivesKnownValuesInEachVariant) {
  expect_cases({"rcbrt"}, {{{8}, {0.5}},
                           {{-27}, {-1.0 / 3}},
                           {{1000}, {0.1}},
                           {{0.001}, {10}},
                           {{smallest_normal}, {3.55537315987329e102}}});
  expect_cases(
      {"rcbrtf"},
      {{{8}, {0.5}}, {{-27}, {-1.0f / 3}}, {{0.001f}, {10}}, {{smallest_normal}, {0x1p42}}});
  // The error varies with the argument: 1.09e-10 for 8, near the bound of 1.1e-10, but almost
  // nothing for 1000.
  expect_cases({"rcbrt_native"}, {{{8}, {0.4999999999457432}}, {{1000}, {0.09999999999999999}}});
  expect_cases({"rcbrtf_native"}, {{{8}, {0.49997350573539734}}, {{1000}, {0.09999999403953552}}});
}

TEST(CubeRoots, OfSubnormalsAreAccurateInEveryVariant) {
  // In units of 2^−1074 the arguments are 1, −27 and the largest subnormal. As 1074 = 3 · 358, the
  // first two have exact roots.
  expect_cases(every_variant({"cbrt"}), {{{smallest_subnormal}, {0x1p-358}},
                                         {{-bits(27)}, {-0x3p-358}},
                                         {{bits(0x000fffffffffffff)}, {2.8126442852362615e-103}}});
  // 149 is no multiple of 3, so the smallest float has no exact root, unlike the smallest double.
  expect_cases(every_variant({"cbrtf"}), {{{smallest_subnormal}, {1.119034708375443e-15}},
                                          {{bits(0x007fffff)}, {2.273736618907049e-13}}});
  expect_cases(every_variant({"rcbrt"}), {{{smallest_subnormal}, {0x1p358}},
                                          {{-bits(27)}, {-0x1p358 / 3}},
                                          {{bits(0x000fffffffffffff)}, {3.5553731598732904e102}}});
  // The largest subnormal is 2^−126 · (1 − 2^−23). Its result exceeds 2^42 by a third of an ulp
  // and rounds to it.
  expect_cases(every_variant({"rcbrtf"}),
               {{{smallest_subnormal}, {893627337277440}}, {{bits(0x007fffff)}, {0x1p42}}});
}

}  // namespace
}  // namespace korvex::test
