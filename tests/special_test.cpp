#include <cmath>

#include "support/cases.h"

namespace korvex::test {
namespace {

template <class T>
constexpr bool is_double = std::is_same_v<T, double>;

template <class T>
Profile erf_profile(const std::vector<Bound>& bounds) {
  return {.family = family_name<T>("erf"),
          .exact = mpfr_erf,
          .scalar = [](T x) { return std::erf(x); },
          .working = uniform(-4, 4),
          .also = {uniform(-6.5, 6.5), either_sign(log_uniform(0x1p-40, 1)),
                   multiples(0x1p-8, -1540, 1540)},
          .landmarks = {0x1p-256, 0x1p-32, 503.0 / 128, 767.0 / 128},
          .bounds = bounds,
          .opencl_bound = "16 ulp"};
}

// `limit` is where erfc rounds to zero.
template <class T>
Profile erfc_profile(Number limit, const std::vector<Bound>& bounds) {
  return {.family = family_name<T>("erfc"),
          .exact = mpfr_erfc,
          .scalar = [](T x) { return std::erfc(x); },
          .working = uniform(-3, 9),
          .also = {uniform(-6, 1.01 * limit), either_sign(log_uniform(0x1p-60, 2)),
                   uniform(0.9 * limit, limit), multiples(0x1p-8, 0, 256 * limit)},
          .landmarks = {0x1p-128, 0x1p-48, limit, 10.0625, 27.234375, 27.2421875},
          .bounds = bounds,
          .opencl_bound = "16 ulp"};
}

// On either side of the poles from −1 to −`last`, at every scale of distance.
template <class T>
Draw beside_poles(Number last) {
  return [pole = integers(-last, -1),
          distance = either_sign(log_uniform(Limits<T>::epsilon(), 0.5))](Random& random) {
    return pole(random) + distance(random);
  };
}

// Γ overflows from `highest` up, and rounds to zero below `lowest`.
template <class T>
Profile tgamma_profile(Number lowest, Number highest, double bound) {
  return {.family = family_name<T>("tgamma"),
          .exact = mpfr_gamma,
          .scalar = [](T x) { return std::tgamma(x); },
          .working = uniform(0.1, 30),
          .also = {uniform(lowest - 2, highest + 1), uniform(-3, 3),
                   either_sign(log_uniform(0x1p-70, 1)), beside_poles<T>(-lowest)},
          .landmarks = {1 / Number{Limits<T>::max()}, 1.25, 1.5, 1.75, 2, 8, 16, 40, 176, highest,
                        lowest},
          .bounds = {{{standard}, ulps(bound)}},
          .opencl_bound = "16 ulp"};
}

std::pair<Real, Real> exact_lgammar(const Real& x) {
  int sign = 1;
  const Real value = lgamma(x, &sign);
  const bool has_no_sign = !isfinite(x) || (x < 0 && isint(x));
  return {value, has_no_sign ? 1 : sign};
}

template <class T>
std::pair<T, int32_t> scalar_lgammar(T x) {
  int sign = 1;
  const T value = is_double<T> ? ::lgamma_r(x, &sign) : ::lgammaf_r(x, &sign);
  return {value, sign};
}

// In and around the windows of the zeros of ln |Γ|, which lie about 1/n! to either side of −n.
Number beside_a_zero(Random& random) {
  const Number n = integers(2, 17)(random);
  return either_sign(uniform(0.5, 1.5))(random) / std::tgamma(n + 1) - n;
}

bool is_next_to_1_or_2(double x, double /*y*/) {
  return std::abs(x - 1) < 0x1p-12 || std::abs(x - 2) < 0x1p-12;
}

const std::vector<Bound> lgamma_bounds = {{{standard}, ulps(0.54)}};
const std::vector<Bound> lgammaf_bounds = {
    {{standard}, ulps(1.1), Region{"x within 2^−12 of 1 or 2", is_next_to_1_or_2}},
    {{standard}, ulps(0.52), Region{"other x", std::not_fn(is_next_to_1_or_2)}}};

template <class T>
Profile lgamma_profile(const char* function, const Oracle& exact, const ScalarLoop& scalar) {
  const Number highest = by_precision<T>(2.5599833278516383e305, 4.08500343e36);
  const Number last_fraction = 1 / Limits<T>::epsilon();
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(0.1, 30),
          .also = {uniform(-4, 4), uniform(-20, 0), either_sign(log_uniform(4, 0x1p14)),
                   either_sign(log_uniform(0x1p-70, last_fraction)), beside_poles<T>(20),
                   Draw(beside_a_zero), offset_from(1, either_sign(log_uniform(0x1p-53, 0.1))),
                   offset_from(2, either_sign(log_uniform(0x1p-53, 0.1)))},
          .landmarks = {0.875,
                        1,
                        1.25,
                        1.5,
                        1.75,
                        2,
                        2.25,
                        2.4570247382208006,
                        2.7476826467274127,
                        3.1435808883499798,
                        3.9552942848585979,
                        4,
                        9,
                        15,
                        17,
                        512,
                        8192,
                        last_fraction / 2,
                        last_fraction,
                        highest},
          .bounds = is_double<T> ? lgamma_bounds : lgammaf_bounds,
          .opencl_bound = "none"};
}

template <class T>
Profile lgamma_profile() {
  return lgamma_profile<T>(
      "lgamma", [](const Real& x) { return exact_lgammar(x).first; },
      [](T x) { return scalar_lgammar(x).first; });
}

template <class T>
Profile lgammar_profile() {
  return lgamma_profile<T>("lgammar", exact_lgammar, [](T x) { return scalar_lgammar(x); });
}

const Profiles profiles = {
    erf_profile<double>({{{standard}, ulps(2.7)}, {{native}, relative(5e-11)}}),
    erf_profile<float>({{{standard}, ulps(1.95)}, {{native}, relative(2.6e-5)}}),
    erfc_profile<double>(27.226017111108366,
                         {{{standard}, ulps(2.2)}, {{native}, relative(7.8e-10)}}),
    erfc_profile<float>(10.0541945, {{{standard}, ulps(1.8)}, {{native}, relative(2.5e-5)}}),
    tgamma_profile<double>(-185, 171.62437695630274, 0.52),
    tgamma_profile<float>(-43, 35.04010009765625, 0.52),
    lgamma_profile<double>(),
    lgamma_profile<float>(),
    lgammar_profile<double>(),
    lgammar_profile<float>(),
};

TEST(SpecialFunctions, KeepANan) {
  expect_cases(every_variant(both_precisions({"erf", "erfc", "tgamma", "lgamma", "lgammar"})),
               {{{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)},
                {{quiet_nan(5)}, {quiet_nan(5)}}});
}

TEST(Erf, IsExactAtBothEndsAndDoesNotUnderflowEarly) {
  expect_cases(every_variant({"erf", "erff"}),
               {{{-0.0}, {-0.0}},
                {{smallest_subnormal}, {smallest_subnormal}},
                {{smallest_normal},
                 {double_or_float(0x1.20dd750429b6dp-1022, 0x1.20dd76p-126)},
                 raises_no(flag::underflow)},
                {{double_or_float(6, 4)}, {1}},
                {{-infinity}, {-1}}});
}

TEST(Erfc, SettlesAtOneTwoAndZero) {
  const Value last_nonzero = double_or_float(bits(0x403b39dc41e48bfc), bits(0x4120ddfb));
  const Value first_zero = double_or_float(bits(0x403b39dc41e48bfd), bits(0x4120ddfc));
  expect_cases(every_variant({"erfc", "erfcf"}),
               {{{-0.0}, {1}},
                {{smallest_normal}, {1}, raises_no(flag::underflow)},
                {{double_or_float(-6, -4)}, {2}},
                {{-infinity}, {2}},
                {{last_nonzero}, {smallest_subnormal}, raises(flag::underflow)},
                {{first_zero}, {0}, raises(flag::underflow | flag::inexact)},
                {{infinity}, {0}, raises_no(flag::underflow)}});
  expect_cases({"erfcf"}, {{{bits(0x4120ddfa)}, {smallest_subnormal}}});
  expect_cases({"erfcf_native"}, {{{bits(0x4120ddfa)}, {0}}});
}

TEST(Tgamma, GivesFactorialsExactly) {
  double factorial = 1;
  for (int n = 1; n <= 23; factorial *= n++) expect_cases({"tgamma"}, {{{n}, {factorial}}});
}

TEST(Tgamma, SignalsPolesAndTheEndsOfTheRange) {
  expect_cases(both_precisions({"tgamma"}),
               {{{-0.0}, {-infinity}, raises(flag::division_by_zero)},
                {{-1}, {default_nan}, raises(flag::invalid)},
                {{-largest}, {default_nan}, raises(flag::invalid)},
                {{-infinity}, {default_nan}, raises(flag::invalid)},
                {{infinity}, {infinity}, raises_no(flag::any)},
                {{-double_or_float(0x1p-1024, 0x1p-128)}, {-infinity}, raises(flag::overflow)},
                {{double_or_float(171.62437695630274, 35.04010009765625)},
                 {infinity},
                 raises(flag::overflow)},
                {{-185.5}, {0}, raises(flag::underflow)},
                {{-186.5}, {-0.0}, raises(flag::underflow)}});
  expect_cases({"tgamma"}, {{{bits(0x0004000000000001)}, {bits(0x7feffffffffffff8)}},
                            {{bits(0x406573fae561f647)}, {bits(0x7feffffffffffe51)}},
                            {{-175.5}, {bits(0xa6a0)}},
                            {{-176.5}, {-bits(0xf2)}, raises(flag::underflow)},
                            {{-177.5}, {smallest_subnormal}},
                            {{-184.5}, {-0.0}}});
  expect_cases({"tgammaf"}, {{{bits(0x00200001)}, {bits(0x7f7ffff8)}},
                             {{bits(0x420c290f)}, {bits(0x7f7fff81)}},
                             {{-38.5}, {-smallest_subnormal}},
                             {{bits(0xc223ffff)}, {-bits(6)}, raises(flag::underflow)}});
}

TEST(Lgamma, SignalsPolesAndOverflowAndGivesEachASign) {
  const Value too_large = double_or_float(bits(0x7f5754d9278b51a8), bits(0x7c44af8e));
  expect_cases(both_precisions({"lgammar"}),
               {{{1}, {0, 1}},
                {{2}, {0, 1}},
                {{0}, {infinity, 1}, raises(flag::division_by_zero)},
                {{-0.0}, {infinity, -1}, raises(flag::division_by_zero)},
                {{-2}, {infinity, 1}, raises(flag::division_by_zero)},
                {{-0x1p60}, {infinity, 1}, raises(flag::division_by_zero)},
                {{-infinity}, {infinity, 1}, raises_no(flag::division_by_zero)},
                {{-quiet_nan()}, {-quiet_nan(), 1}, raises_no(flag::invalid)},
                {{too_large}, {infinity, 1}, raises(flag::overflow)}});
}

TEST(Gamma, GivesKnownValuesInFloat) {
  expect_cases({"tgammaf"}, {{{0.5}, {bits(0x3fe2dfc5)}},
                             {{-0.5}, {bits(0xc062dfc5)}},
                             {{1.5}, {bits(0x3f62dfc5)}},
                             {{-1.5}, {bits(0x40173fd8)}},
                             {{34}, {bits(0x7cd10b14)}}});
  expect_cases(
      {"lgammarf"},
      {{{-0.5}, {1.26551211f, -1}}, {{-1.5}, {0.860047042f, 1}}, {{-2.5}, {-0.0562437177f, -1}}});
}

// Every call here also checks that the caller gets its control word back.
TEST(Gamma, GivesKnownValuesInDoubleAtAnyX87Precision) {
  using enum X87Precision;
  for (const X87Precision precision : {bits_24, bits_53, bits_64}) {
    expect_cases({"tgamma"},
                 {{{0.5}, {1.772453850905516}},
                  {{-0.5}, {-3.544907701811032}},
                  {{1.5}, {0.886226925452758}},
                  {{-1.5}, {2.363271801207355}},
                  {{24}, {2.585201673888498e22}}},
                 {.x87_precision = precision});
    expect_cases({"lgammar"},
                 {{{smallest_subnormal}, {744.44007192138126, 1}},
                  {{3}, {0.69314718055994531, 1}},
                  {{4}, {1.7917594692280550, 1}},
                  {{-0.5}, {1.2655121234846454, -1}},
                  {{-1.5}, {0.8600470153764810, 1}},
                  {{-2.5}, {-0.056243716497674054, -1}},
                  {{-2.7476826467274127}, {1.7335092440245009e-16, -1}}},
                 {.x87_precision = precision});
  }
}

}  // namespace
}  // namespace korvex::test
