#include <cmath>
#include <numbers>

#include "support/cases.h"

namespace korvex::test {
namespace {

// b^x for a base with this log2. Its thresholds are where the result leaves the normal numbers,
// overflows, or rounds to zero.
template <class T>
Profile exponential(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                    Number log2_base, const std::vector<Bound>& bounds) {
  const Number normal = (1 - Limits<T>::min_exponent) / log2_base;
  const Number overflow = Limits<T>::max_exponent / log2_base;
  const Number zero = (1 - Limits<T>::min_exponent + Limits<T>::digits) / log2_base;
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-0.7 * normal, 0.7 * normal),
          .also = {uniform(-zero, zero), either_sign(log_uniform(0x1p-60, 4)), uniform(-0.05, 0.05),
                   either_sign(uniform(0.99 * normal, 1.01 * zero))},
          .landmarks = {normal - 1 / log2_base, normal, overflow, zero},
          .bounds = bounds,
          .opencl_bound = "3 ulp"};
}

constexpr Number log2_e = std::numbers::log2e_v<Number>;
const Number log2_10 = std::log2(Number{10});
const Region normal_exp2 = {"x ≥ −1022", [](double x, double) { return !(x < -1022); }};
const Region subnormal_exp2 = {"x < −1022", [](double x, double) { return x < -1022; }};

const Profiles profiles = {
    exponential<double>("exp", mpfr_exp, [](double x) { return std::exp(x); }, log2_e,
                        {{{standard}, ulps(0.54)}, {{half, native, rm}, relative(4.5e-9)}}),
    exponential<float>("exp", mpfr_exp, [](float x) { return std::exp(x); }, log2_e,
                       {{{standard, rm}, ulps(0.82)}, {{half, native}, relative(1.9e-4)}}),
    exponential<double>("exp2", mpfr_exp2, [](double x) { return std::exp2(x); }, 1,
                        {{{standard}, ulps(0.54), normal_exp2},
                         {{standard}, ulps(0.77), subnormal_exp2},
                         {{half, native, rm}, relative(4.5e-9)}}),
    exponential<float>("exp2", mpfr_exp2, [](float x) { return std::exp2(x); }, 1,
                       {{{standard, rm}, ulps(0.63)}, {{half, native}, relative(1.9e-4)}}),
    exponential<double>("exp10", mpfr_exp10, [](double x) { return ::exp10(x); }, log2_10,
                        {{{standard}, ulps(0.53)}, {{half, native, rm}, relative(4.5e-9)}}),
    exponential<float>("exp10", mpfr_exp10, [](float x) { return ::exp10f(x); }, log2_10,
                       {{{standard}, ulps(0.57)}, {{half, native, rm}, relative(1.9e-4)}}),
    exponential<double>("expm1", mpfr_expm1, [](double x) { return std::expm1(x); }, log2_e,
                        {{{standard}, ulps(0.63)}, {{native}, relative(4.5e-9)}}),
    exponential<float>("expm1", mpfr_expm1, [](float x) { return std::expm1(x); }, log2_e,
                       {{{standard}, ulps(0.58)}, {{native}, relative(1.9e-4)}}),
};

TEST(Exponentials, KeepANanAndSignalTheEndsOfTheRange) {
  expect_cases(every_variant(both_precisions({"exp", "exp2", "exp10", "expm1"})),
               {{{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)}});
  expect_cases(every_variant(both_precisions({"exp2", "exp10", "expm1"})),
               {{{2000}, {infinity}, raises(flag::overflow | flag::inexact)}});
  expect_cases(every_variant(both_precisions({"exp2", "exp10"})),
               {{{-2000}, {0}, raises(flag::underflow | flag::inexact)}});
}

TEST(Exp, GivesKnownValuesInEachVariant) {
  expect_cases(every_variant({"exp", "expf"}), {{{0}, {1}}, {{-0.0}, {1}}});
  expect_cases({"exp"}, {{{1}, {2.718281828459045}},
                         {{708.3959960937499}, {4.492334701064626e307}},
                         {{-708.3959960937499}, {2.226014013966975e-308}}});
  expect_cases({"exp_half", "exp_native", "exp_rm"},
               {{{1}, {2.7182818311600885}},
                {{708.3959960937499}, {4.4923347011204754e307}},
                {{-708.3959960937499}, {2.2260140139385907e-308}}});
  expect_cases({"expf", "expf_rm"},
               {{{1}, {2.7182817459106445}}, {{87.33654022216797}, {8.507020636445215e37}}});
  expect_cases({"expf_half", "expf_native"},
               {{{1}, {2.718229293823242}}, {{87.33654022216797}, {8.507014044662093e37}}});
}

TEST(Exp, HandsOverAtItsThresholds) {
  expect_cases(every_variant({"exp"}),
               {{{708.39599609375}, {4.4923347010651367e307}},
                {{-708.39599609375}, {2.2260140139667223e-308}},
                {{709.782712893384}, {1.7976931348622732e308}},
                {{709.7827128933841}, {infinity}, raises_no(flag::overflow)},
                {{-708.3964185322641}, {2.2250738585072626e-308}},
                {{-708.3964185322642}, {2.2250738585070097e-308}, raises(flag::underflow)},
                {{-745.1332191019411}, {smallest_subnormal}},
                {{-745.1332191019412}, {0}, raises_no(flag::underflow)}});
  expect_cases(every_variant({"expf"}), {{{87.3365478515625}, {8.507085540155946e37}},
                                         {{-87.3365478515625}, {1.1754907074462803e-38}},
                                         {{88.72283172607422}, {3.402798519021476e38}},
                                         {{88.72283935546875}, {infinity}},
                                         {{-103.97207641601562}, {smallest_subnormal}},
                                         {{-103.97208404541016}, {0}}});
}

TEST(Exp2, GivesKnownValuesInEachVariant) {
  expect_cases({"exp2", "exp2f", "exp2f_rm"}, {{{0}, {1}}, {{-1}, {0.5}}, {{-126}, {0x1p-126}}});
  expect_cases({"exp2"}, {{{1021.5}, {0x1.6a09e667f3bcdp1021}},
                          {{0x1.fefffffffffffp9}, {4.4942328371554355e307}},
                          {{-0x1.fefffffffffffp9}, {2.225073858507377e-308}}});
  expect_cases({"exp2_half", "exp2_native", "exp2_rm"}, {{{0}, {1.0000000005541665}}});
  expect_cases({"exp2f_half", "exp2f_native"},
               {{{0}, {0.9999280571937561}}, {{-126}, {bits(0x007ffb49)}}});
}

TEST(Exp2, HandsOverAtItsThresholds) {
  expect_cases(every_variant({"exp2"}), {{{0x1.fffffffffffffp9}, {1.7976931348621742e308}},
                                         {{-1022}, {smallest_normal}},
                                         {{-0x1.ff00000000001p9}, {2.225073858507026e-308}},
                                         {{-1074.5}, {smallest_subnormal}},
                                         {{-1075}, {0}}});
  expect_cases(every_variant({"exp2f"}), {{{127.99999237060547}, {3.4028056178648374e38}},
                                          {{-126.00000762939453}, {1.1754881851090445e-38}},
                                          {{-149.5}, {smallest_subnormal}},
                                          {{-150}, {0}}});
}

TEST(Exp10, GivesPowersOfTen) {
  expect_cases(every_variant({"exp10", "exp10f"}), {{{0}, {1}}});
  expect_cases({"exp10"},
               {{{1}, {10}}, {{3}, {1000}}, {{-1}, {0.1}}, {{22}, {1e22}}, {{23}, {1e23}}});
  expect_cases({"exp10f"}, {{{1}, {10}}, {{10}, {1e10f}}, {{-1}, {0.1f}}});
}

TEST(Exp10, HandsOverAtItsThresholds) {
  expect_cases(every_variant({"exp10"}), {{{308}, {1e308}},
                                          {{308.2547155599167}, {1.7976931348620926e308}},
                                          {{-307.6526555685887}, {2.2250738585074786e-308}},
                                          {{-320}, {1e-320}},
                                          {{-323.60724533877976}, {smallest_subnormal}}});
  expect_cases(every_variant({"exp10f"}),
               {{{38.531837463378906}, {3.40280805175399e38}},
                {{38.53184127807617}, {infinity}, raises(flag::overflow)},
                {{-37.92978286743164}, {1.175485102252423e-38}},
                {{-45.15449905395508}, {smallest_subnormal}},
                {{-45.154502868652344}, {0}}});
}

TEST(Expm1, KeepsTinyArgumentsAndSettlesAtMinusOne) {
  expect_cases(every_variant({"expm1", "expm1f"}), {{{-0.0}, {-0.0}},
                                                    {{-smallest_subnormal}, {-smallest_subnormal}},
                                                    {{-80}, {-1}},
                                                    {{-infinity}, {-1}}});
  expect_cases(every_variant({"expm1"}), {{{707.7032713517042}, {2.247116418577957e307}}});
  expect_cases(every_variant({"expm1f"}), {{{86.64340209960938}, {4.253548854800854e37}}});
}

}  // namespace
}  // namespace korvex::test
