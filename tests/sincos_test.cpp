#include "support/circular.h"

namespace korvex::test {
namespace {

template <class T>
Profile sine_and_cosine(const char* function, std::vector<Variant> variants,
                        const char* opencl_bound) {
  constexpr bool is_double = sizeof(T) == 8;
  const Handover handover = is_double ? Handover{0x1p23, "2^23"} : Handover{10000, "10000"};
  const auto exact = [](const Real& x) { return std::pair{sin(x), cos(x)}; };
  const auto scalar = [](T x) {
    std::pair<T, T> both;
    if constexpr (is_double) {
      ::sincos(x, &both.first, &both.second);
    } else {
      ::sincosf(x, &both.first, &both.second);
    }
    return both;
  };
  const std::vector fast(variants.begin() + 1, variants.end());
  return in_radians<T>(function, exact, scalar, handover,
                       {{{standard}, ulps(by_precision<T>(3.9, 3.0)), handover.below()},
                        {fast, absolute(by_precision<T>(7e-9, 1.6e-4)), handover.below()},
                        {variants, ulps(by_precision<T>(0.56, 0.62)), handover.above()}},
                       opencl_bound);
}

const Profiles profiles = {
    sine_and_cosine<double>("sincos", {standard, native, rm}, "4 ulp"),
    sine_and_cosine<float>("sincos", {standard, native, rm}, "4 ulp"),
    sine_and_cosine<double>("sincosreg", {standard, native}, "none"),
    sine_and_cosine<float>("sincosreg", {standard, native}, "none"),
};

TEST(Sincos, GivesBothResultsOfZerosInfinitiesAndNans) {
  expect_cases(every_variant(both_precisions({"sincos", "sincosreg"})),
               {{{0}, {0, 1}},
                {{-0.0}, {-0.0, 1}},
                {{-infinity}, {default_nan, default_nan}, raises(flag::invalid)},
                {{-signalling_nan(5)}, {-quiet_nan(5), -quiet_nan(5)}, raises(flag::invalid)}});
}

TEST(Sincos, GivesKnownValuesInEachVariant) {
  constexpr double pi = std::numbers::pi;
  expect_cases({"sincos", "sincosreg"}, {{{0x1p-53}, {0x1p-53, 1 - 0x1p-53}},
                                         {{0x1.0000000000001p-53}, {0x1.0000000000001p-53, 1}},
                                         {{-pi / 2}, {-0.9999999999999999, 6.123233995736766e-17}},
                                         {{pi}, {1.2246467991473532e-16, -1}},
                                         {{2 * pi}, {-2.4492935982947064e-16, 1}}});
  expect_cases({"sincos_native", "sincos_rm", "sincosreg_native"},
               {{{1e-300}, {1e-300, 1 - 0x1p-49}}, {{pi / 2}, {1 - 0x1p-49}}});
  expect_cases({"sincosf", "sincosregf"}, {{{0x1p-25}, {0x1p-25, 0.99999994f}},
                                           {{3.1415927f}, {-8.742278e-08f, -1}},
                                           {{-10000}, {0.30561438f, -0.952155352f}}});
  expect_cases({"sincosf_native", "sincosf_rm", "sincosregf_native"},
               {{{smallest_subnormal}, {smallest_subnormal, 1 - 30 * 0x1p-24}},
                {{1.5707964f}, {1 - 30 * 0x1p-24}}});
}

TEST(Sincos, RoundsTheseLargeArgumentsCorrectlyInEveryVariant) {
  expect_cases(every_variant({"sincos", "sincosreg"}),
               {{{0x1p30}, {-0.6173264150460421, 0.7867071229411882}},
                {{-1e22}, {0.8522008497671888, 0.523214785395139}},
                {{largest}, {0.004961954789184062, -0.9999876894265599}}});
  expect_cases(
      every_variant({"sincosf", "sincosregf"}),
      {{{-10000.001f}, {0.3065441f, -0.951856434f}}, {{largest}, {-0.5218765f, 0.853021026f}}});
}

}  // namespace
}  // namespace korvex::test
