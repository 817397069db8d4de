/*
 * Checks the functions that round, split, compare or scale single numbers, along with the
 * remainders, nextafter and fma. Helper oracles supply exact results where MPFR has no function
 * with the wanted definition, and `profiles` joins oracles, scalar loops and draws into one table,
 * made once for double and once for float. The tests after it cover payloads, signs of zeros,
 * flags and rounding modes. Most of them run the same rows in both precisions, with operands that
 * adapt to the type.
 */
#include <cmath>

#include "support/cases.h"

namespace korvex::test {
namespace {

// ---- Oracles for what MPFR lacks or defines otherwise

template <class T>
T narrow(const Real& x) {
  // Exact as long as x holds a value of type T. Nextafter relies on this, as a rounded operand
  // would make it step from the wrong number.
  return static_cast<T>(x.toDouble());
}

// y where the operands are equal, and the other operand where one is a NaN.
template <class N>
N larger(const N& x, const N& y) {
  using std::isnan;
  // A NaN in x makes the comparison false and so yields y. The using-declaration lets the same
  // body serve Real, whose isnan is found through its argument, and the built-in types.
  return x > y || isnan(y) ? x : y;
}

template <class N>
N smaller(const N& x, const N& y) {
  using std::isnan;
  return x < y || isnan(y) ? x : y;
}

template <class N>
N larger_magnitude(const N& x, const N& y) {
  using std::abs;
  // Equal magnitudes and NaNs reach the last call: 3 and −3 give 3. The operands are swapped
  // there, so that equal ones give x and not y.
  return abs(x) > abs(y) ? x : abs(y) > abs(x) ? y : larger(y, x);
}

template <class N>
N smaller_magnitude(const N& x, const N& y) {
  using std::abs;
  // Here 3 and −3 give −3.
  return abs(x) < abs(y) ? x : abs(y) < abs(x) ? y : smaller(y, x);
}

Real exact_fma(const Real& x, const Real& y, const Real& z) {
  constexpr int whole_range = 4400;  // bits from the largest product to the smallest
  // The bits of a double's product lie between 2^−2148 and 2^2048, and z lies within that range.
  // The sum therefore fits without rounding, and is rounded just once, to the type under test.
  Real result(0, whole_range);
  mpfr_fma(result.mpfr_ptr(), x.mpfr_srcptr(), y.mpfr_srcptr(), z.mpfr_srcptr(), MPFR_RNDN);
  return result;
}

std::pair<Real, Real> exact_remquo(const Real& x, const Real& y) {
  long quotient = 0;
  Real r;
  mpfr_remquo(r.mpfr_ptr(), &quotient, x.mpfr_srcptr(), y.mpfr_srcptr(), MPFR_RNDN);
  // C's % keeps the sign of the quotient, so this leaves its low 31 bits with that sign. The shift
  // needs a long of more than 32 bits. Without a remainder the quotient counts as 0.
  return {r, isnan(r) ? 0 : quotient % (1L << 31)};
}

std::pair<Real, Real> exact_frexp(const Real& x) {
  mpfr_exp_t exponent = 0;
  const Real mantissa = frexp(x, &exponent);
  // A regular number is neither zero, infinite nor a NaN. C leaves the exponent of infinities and
  // NaNs open, so it is fixed at 0 here.
  return {mantissa, isregular(x) ? exponent : 0};
}

// frexp has its mantissa in [1/2, 1) but logb counts from [1, 2), hence the 1: 8 is 0.5 · 2^4 and
// gives 3. For the rest, log2 supplies −∞ for a zero, +∞ for an infinity, and a NaN.
Real exact_logb(const Real& x) { return isregular(x) ? exact_frexp(x).second - 1 : log2(abs(x)); }

Real exact_ilogb(const Real& x) {
  // Zero gives the least integer, an infinity or a NaN the greatest.
  return isregular(x) ? exact_logb(x) : Real(iszero(x) ? INT32_MIN : INT32_MAX);
}

std::pair<Real, Real> exact_modf(const Real& x) {
  // ∞ − ∞ would be a NaN, so an infinity gets the fraction 0 outright. copysign then restores the
  // sign that a difference of zero loses: −3 gives −0 and −3.
  return {copysign(isinf(x) ? Real(0) : x - trunc(x), x), trunc(x)};
}

template <class T>
std::pair<Real, Real> exact_fract(const Real& x) {
  // For a zero, an infinity or a NaN the results are those of modf, including the sign of the
  // zero.
  if (!isregular(x)) return exact_modf(x);
  // For a tiny negative x the fraction is 1 less almost nothing and would round to 1. The minimum
  // holds it at the largest T below 1.
  return {min(x - floor(x), Real(std::nextafter(T{1}, T{0}))), floor(x)};
}

// ---- Profiles. Every result is exact or correctly rounded.

template <class T>
std::vector<Profile> profiles() {
  const auto name = family_name<T>;
  const Draw ordinary = uniform(-1000, 1000);
  const Draw divisors = either_sign(uniform(1, 100));
  const Draw halves = multiples(0.5, -1000, 1000);
  // Subnormals and the lowest normals, up to 2^52 times the smallest normal for double and 2^23
  // times for float.
  const Draw tiny =
      either_sign(log_uniform(Limits<T>::denorm_min(), Limits<T>::min() / Limits<T>::epsilon()));
  const Draw huge =
      either_sign(log_uniform(Limits<T>::max() * Limits<T>::epsilon(), Limits<T>::max()));
  // Reaches past both ends of the exponents at which a number can have a whole part and a
  // fraction. For double it runs from 2^−55 to 2^55, and from 2^52 on all numbers are whole.
  const Draw fractional =
      either_sign(log_uniform(Limits<T>::epsilon() / 8, 8 / Limits<T>::epsilon()));

  const auto unary = [&](const char* function, const Oracle& exact, const ScalarLoop& scalar) {
    // The halves supply ties, on which rint and round differ: 2.5 gives 2 and 3.
    return Profile{name(function), exact, scalar, ordinary, {halves, fractional, tiny, huge}};
  };
  const auto binary = [&](const char* function, const Oracle& exact, const ScalarLoop& scalar) {
    // Small integers often make the operands equal, opposite or zero.
    return Profile{name(function), exact, scalar, ordinary, {integers(-3, 3), tiny, huge}};
  };

  // x next to a multiple of y/2, where the rounded quotient misleads.
  const Inputs near_multiples([=](Random& random) {
    // Brought to type T first, so that x is built from the very divisor that the function will
    // see.
    const Number y = static_cast<T>(divisors(random));
    // An odd multiple of y/2 ties the quotient of remainder and remquo: 7.5 over 3 is 2.5, which
    // goes to 2 and leaves 1.5. An even one puts fmod at the jump between nearly y and 0.
    return std::array<Number, 3>{y / 2 * std::floor(log_uniform(1, 0x1p30)(random)), y};
  });
  const auto division = [&](const char* function, const Oracle& exact, const ScalarLoop& scalar) {
    return Profile{name(function),
                   exact,
                   scalar,
                   {ordinary, divisors},
                   {near_multiples, integers(-20, 20), tiny, huge}};
  };

  const auto cancelling = [](const Draw& x, const Draw& y) {
    return Inputs([=](Random& random) {
      // Both factors must be of type T already, or z wouldn't belong to their product.
      const T a = x(random);
      const T b = y(random);
      // The product is rounded here, so the exact x·y + z is just its rounding error. Rounding the
      // product before the addition would lose that and give 0.
      return std::array<Number, 3>{a, b, -a * b};
    });
  };
  // For double the factors go up to 2^28 and their products to 2^56, three bits more than fit. The
  // few surplus bits are often exactly half an ulp, and a small z then decides the direction.
  const Draw short_factors =
      integers(1, 4 / std::sqrt(Limits<T>::epsilon()));  // their products tie
  const Draw small = uniform(-2, 2);

  // The last draw of ldexp shifts by up to twice the largest exponent, 2048 for double, which
  // carries arguments near 1 past both ends of the range. In the rows of fma a single draw serves
  // all three operands, and a list gives each its own.
  return {
      unary("ceil", mpfr_rint_ceil, [](T x) { return std::ceil(x); }),
      unary("floor", mpfr_rint_floor, [](T x) { return std::floor(x); }),
      unary("trunc", mpfr_rint_trunc, [](T x) { return std::trunc(x); }),
      unary("rint", mpfr_rint, [](T x) { return std::rint(x); }),
      unary("nearbyint", mpfr_rint, [](T x) { return std::nearbyint(x); }),
      unary("round", mpfr_rint_round, [](T x) { return std::round(x); }),
      unary("fabs", mpfr_abs, [](T x) { return std::fabs(x); }),
      unary("logb", exact_logb, [](T x) { return std::logb(x); }),
      unary("ilogb", exact_ilogb, [](T x) { return std::ilogb(x); }),
      unary("frexp", exact_frexp,
            [](T x) {
              int exponent = 0;
              // Braces evaluate from left to right, so the exponent is read after std::frexp has
              // stored it. Parentheses wouldn't promise that order.
              return std::pair{std::frexp(x, &exponent), +exponent};
            }),
      unary("modf", exact_modf,
            [](T x) {
              T integral = 0;
              return std::pair{std::modf(x, &integral), +integral};
            }),
      unary("fract", exact_fract<T>,
            [](T x) {
              const T floor = std::floor(x);
              // std::min returns its first argument if that is a NaN, so the difference has to
              // stand first.
              return std::pair{std::min(x - floor, 1 - Limits<T>::epsilon() / 2), floor};
            }),
      binary("copysign", mpfr_copysign, [](T x, T y) { return std::copysign(x, y); }),
      binary("fdim", mpfr_dim, [](T x, T y) { return std::fdim(x, y); }),
      binary("fmax", larger<Real>, [](T x, T y) { return std::fmax(x, y); }),
      binary("fmin", smaller<Real>, [](T x, T y) { return std::fmin(x, y); }),
      binary("maxmag", larger_magnitude<Real>, [](T x, T y) { return larger_magnitude(x, y); }),
      binary("minmag", smaller_magnitude<Real>, [](T x, T y) { return smaller_magnitude(x, y); }),
      binary(
          "nextafter",
          [](const Real& x, const Real& y) {
            // The step depends on the spacing of T, which a Real with a precision of its own
            // doesn't have.
            return Real(std::nextafter(narrow<T>(x), narrow<T>(y)));
          },
          [](T x, T y) { return std::nextafter(x, y); }),
      division("fmod", mpfr_fmod, [](T x, T y) { return std::fmod(x, y); }),
      division("remainder", mpfr_remainder, [](T x, T y) { return std::remainder(x, y); }),
      division("remquo", exact_remquo,
               [](T x, T y) {
                 int quotient = 0;
                 // As with frexp, the order within the braces matters.
                 return std::pair{std::remquo(x, y, &quotient), +quotient};
               }),
      {.family = name("nan"),
       .exact = [](const Real&) { return Real().setNan(); },
       .scalar =
           [](Bits<T> payload) {
             // The payload fills the low bits below the exponent and the quiet bit: 77 gives
             // 0x7fc0004d in float.
             return value_of<T>(payload | pattern_of(Limits<T>::quiet_NaN()));
           },
       .working = integers(0, 1000)},
      {.family = name("ldexp"),
       .exact = [](const Real& x, const Real& n) { return ldexp(x, n.toLong()); },
       .scalar = [](T x, int n) { return std::ldexp(x, n); },
       .working = {ordinary, integers(-50, 50)},
       .also = {{tiny, integers(-60, 60)},
                {huge, integers(-60, 60)},
                {fractional, integers(-2 * Limits<T>::max_exponent, 2 * Limits<T>::max_exponent)}}},
      {.family = name("fma"),
       .exact = exact_fma,
       .scalar = [](T x, T y, T z) { return std::fma(x, y, z); },
       .working = ordinary,
       .also = {cancelling(ordinary, ordinary),
                cancelling(tiny, fractional),
                fractional,
                {short_factors, short_factors, either_sign(log_uniform(0x1p-120, 4))},
                {short_factors, short_factors, halves},
                {tiny, small, tiny},
                {huge, small, huge}},
       .bounds = {{{standard, rm}, correctly_rounded}}},
  };
}

const Profiles double_profiles = profiles<double>();
const Profiles float_profiles = profiles<float>();

// ---- What the oracles don't show: NaN payloads, flags, and other rounding modes

TEST(Rounding, SignalsInexactExceptInNearbyint) {
  // The first row names no result, because ceil gives 3 where floor gives 2. What the five
  // functions share there is the flag.
  expect_cases(both_precisions({"ceil", "floor", "trunc", "rint", "round"}),
               {{{2.25}, {}, raises(flag::inexact)},
                {{-3}, {-3}, raises_no(flag::any)},
                {{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)}});
  expect_cases(both_precisions({"nearbyint"}), {{{2.5}, {2}, raises_no(flag::any)}});
}

TEST(Rounding, FollowsTheCurrentModeOnlyInRintAndNearbyint) {
  const Environment upward = {.mxcsr_rounding = Direction::up};
  expect_cases(both_precisions({"rint", "nearbyint"}), {{{2.125}, {3}}}, upward);
  // 2.125 is near enough to 2 that all three give 2, so a 3 would betray the upward mode.
  expect_cases(both_precisions({"floor", "trunc", "round"}), {{{2.125}, {2}}}, upward);
}

TEST(Sign, TouchesOnlyTheBitsItMust) {
  const Flags none = raises_no(flag::any);
  // Any arithmetic would make the NaN quiet and raise invalid. Changing the sign bit alone does
  // neither.
  expect_cases(both_precisions({"fabs"}), {{{-signalling_nan(5)}, {signalling_nan(5)}, none}});
  expect_cases(both_precisions({"copysign"}),
               {{{signalling_nan(5), -1}, {-signalling_nan(5)}, none}});
  // The argument is a bit pattern, not a number, and its top bit becomes the sign of the NaN.
  expect_cases(
      both_precisions({"nan"}),
      {{{0}, {quiet_nan()}, none}, {{77}, {quiet_nan(77)}}, {{-bits(77)}, {-quiet_nan(77)}}});
}

TEST(MinMax, ReturnsTheSecondOfTwoNans) {
  // The second NaN signals and comes back quiet, with its payload.
  expect_cases(both_precisions({"fdim", "fmax", "fmin", "maxmag", "minmag"}),
               {{{quiet_nan(1), signalling_nan(2)}, {quiet_nan(2)}, raises(flag::invalid)}});
  expect_cases(both_precisions({"fdim"}), {{{signalling_nan(1), 1}, {quiet_nan(1)}}});
}

TEST(Comparisons, SignalForAQuietNanOnlyIn128BitRegisters) {
  for (const int width : exports::widths) {
    const Export entry = {&family_named("fdim"), standard, width};
    const std::vector lanes(width, Arguments{quiet_nan().as(Type::f64), 0});
    // Two doubles fill 128 bits. Here all flags are compared, so wider calls must raise none
    // whatsoever.
    EXPECT_EQ(checked_call(entry, lanes).flags, width <= 2 ? flag::invalid : 0) << entry.name();
  }
}

TEST(Fma, ReturnsTheFirstNan) {
  // The order of the arguments decides, not which NaN signals. A NaN in z also takes precedence
  // over the invalid product ∞ · 0, which by itself gives the default NaN.
  expect_cases(
      every_variant({"fma", "fmaf"}),
      {{{quiet_nan(1), signalling_nan(2), quiet_nan(3)}, {quiet_nan(1)}, raises(flag::invalid)},
       {{1, quiet_nan(2), quiet_nan(3)}, {quiet_nan(2)}},
       {{infinity, 0, quiet_nan(3)}, {quiet_nan(3)}},
       {{infinity, 0, 1}, {default_nan}, raises(flag::invalid)}});
}

TEST(Fma, KeepsTheSignOfAProductThatUnderflows) {
  // The exact sum is −2^−1200, which rounds to −0. A product rounded beforehand would be −0 too,
  // but −0 + 0 is +0.
  expect_cases({"fma"}, {{{-0x1p-600, 0x1p-600, 0.0}, {-0.0}, raises(flag::underflow)}});
  expect_cases({"fmaf"}, {{{-0x1p-100, 0x1p-100, 0.0}, {-0.0}, raises(flag::underflow)}});
}

TEST(Fma, RoundsAsTheX87ControlWordSays) {
  using enum Direction;
  // For double x·x is 1 + 2^−25 + 2^−52, and z adds half an ulp to it. For float the bits that
  // matter come half from the product and half from z.
  const Value x = double_or_float(1 + 0x1p-26, 1 + 0x1p-12);
  const Value z = double_or_float(0x1p-53, 0x1p-23);  // x·x + z is a tie
  // The neighbours on either side of the tie. The last bit of this one is odd, so rounding to even
  // chooses `above`.
  const Value below = double_or_float(1 + 0x1p-25 + 0x1p-52, 1 + 0x1p-11 + 0x1p-23);
  const Value above = double_or_float(1 + 0x1p-25 + 0x1p-51, 1 + 0x1p-11 + 0x1p-22);
  for (const Direction direction : {Direction::nearest, down, up, toward_zero}) {
    const bool to_even = direction == Direction::nearest;
    // The negated row exchanges the roles of up and down. An exact sum of zero, as in 2 · 3 − 6,
    // is −0 when rounding down and +0 otherwise.
    expect_cases(both_precisions({"fma"}),
                 {{{x, x, z}, {to_even || direction == up ? above : below}, raises(flag::inexact)},
                  {{-x, x, -z}, {to_even || direction == down ? -above : -below}},
                  {{2, 3, -6}, {direction == down ? -0.0 : 0.0}},
                  {{1, 1, smallest_normal}, {1}},  // these two round by the MXCSR
                  {{largest, 2, largest}, {infinity}, raises(flag::overflow)}},
                 {.x87_rounding = direction});
  }
}

TEST(Fma, SignalsUnderflowOnlyForAnInexactResult) {
  // The first sum is exactly 4 units and raises nothing, though it is subnormal. The second is 3.5
  // units, a tie that goes to 4, and so is inexact.
  expect_cases(
      both_precisions({"fma"}),
      {{{smallest_subnormal, 3, smallest_subnormal}, {bits(4)}, raises_no(flag::any)},
       {{smallest_subnormal, 2.5, smallest_subnormal}, {bits(4)}, raises(flag::underflow)}});
}

TEST(Remainders, ReturnTheFirstNanOrTheDefaultOne) {
  // A NaN operand is returned with its payload. An infinite x or a zero divisor has no remainder
  // and gives the default NaN.
  expect_cases(both_precisions({"fmod", "remainder", "remquo"}),
               {{{signalling_nan(1), quiet_nan(2)}, {quiet_nan(1)}, raises(flag::invalid)},
                {{quiet_nan(1), largest}, {quiet_nan(1)}},
                {{1, quiet_nan(2)}, {quiet_nan(2)}},
                {{1, 0}, {default_nan}, raises(flag::invalid)},
                {{infinity, 1}, {default_nan}, raises(flag::invalid)},
                {{-infinity, largest}, {default_nan}, raises(flag::invalid)}});
}

TEST(Remquo, KeepsTheSignAndTheLow31BitsOfTheQuotient) {
  // 2^100 is 3 · 0x5…5 + 1, so the remainder is −1 and the low 31 bits of the quotient are
  // 0x55555555. 7/2 ties at 3.5 and goes to the even 4, leaving −1.
  expect_cases(both_precisions({"remquo"}),
               {{{-0x1p100, 3}, {-1, -0x55555555}}, {{7, 2}, {-1, 4}}});
}

TEST(ExponentFunctions, RaiseTheirFlagsAndQuietNans) {
  // Half of 3 units is a tie that rounds to 2 and underflows. Half of 4 is exactly 2, and raises
  // nothing even though it is subnormal.
  expect_cases(both_precisions({"ldexp"}),
               {{{-1, INT32_MAX}, {-infinity}, raises(flag::overflow | flag::inexact)},
                {{-1, INT32_MIN}, {-0.0}, raises(flag::underflow | flag::inexact)},
                {{bits(3), -1}, {bits(2)}, raises(flag::underflow | flag::inexact)},
                {{bits(4), -1}, {bits(2)}, raises_no(flag::any)},
                {{signalling_nan(5), 1}, {quiet_nan(5)}}});
  // logb drops the sign of a NaN, in contrast to frexp below.
  expect_cases(both_precisions({"logb"}), {{{-0.0}, {-infinity}, raises(flag::division_by_zero)},
                                           {{-signalling_nan(5)}, {quiet_nan(5)}}});
  expect_cases(both_precisions({"frexp"}), {{{-signalling_nan(5)}, {-quiet_nan(5), 0}}});
}

TEST(Fractions, QuietANanInModfButNotInFract) {
  const Value nan = signalling_nan(5);
  expect_cases(both_precisions({"modf"}), {{{nan}, {quiet_nan(5), quiet_nan(5)}}});
  // Both results are the argument unchanged, still signalling.
  expect_cases(both_precisions({"fract"}), {{{nan}, {nan, nan}}});
}

TEST(Nextafter, SignalsAStepOutOfTheNormals) {
  // Equal operands return the second, which shows for zeros of different signs. The step from
  // infinity down to `largest` raises no flag, but the one up from `largest` counts as an
  // overflow.
  expect_cases(both_precisions({"nextafter"}),
               {{{0, -1}, {-smallest_subnormal}, raises(flag::underflow | flag::inexact)},
                {{smallest_normal, 0}, {}, raises(flag::underflow | flag::inexact)},
                {{largest, infinity}, {infinity}, raises(flag::overflow | flag::inexact)},
                {{infinity, 0}, {largest}, raises_no(flag::any)},
                {{0.0, -0.0}, {-0.0}, raises_no(flag::any)},
                {{quiet_nan(), 1}, {quiet_nan()}, raises_no(flag::any)},
                {{quiet_nan(1), quiet_nan(2)}, {quiet_nan(1)}}});
}

}  // namespace
}  // namespace korvex::test
