// sincos and sincosreg: the sine and the cosine together. The first writes the cosine through a
// pointer, and the second returns both. The main paths cover |x| ≤ 2^23 (10000).
#include <numbers>

#include "frame/export.h"
#include "sincos/special_cases.h"
#include "trig/large_argument_sine.h"
#include "trig/odd_polynomial.h"
#include "trig/pi_reduction.h"
#include "trig/sine_series.h"

namespace korvex {
namespace {

template <class V>
using SincosPair = std::pair<V, V>;

template <class T>
using ByPointer = Family<T(T, T*)>;

template <class T>
using Returned = Family<SincosPair<T>(T)>;

// Two angles in [−π/2, π/2] whose sines are sin a and cos a. The first is ±(a − nπ), and the second
// is taken from the nearer of (n ± ½)·π.
template <const auto& Pi, class V>
SincosPair<V> cos_shifted_reduction(V a) {
  const auto [n, bits] = round_shifter(a * std::numbers::inv_pi_v<Element<V>>);
  const V odd = parity_sign(bits);
  const V coarse = minus_multiple(a, n, leading<2>(Pi));
  const V side = sign_of(coarse);
  const V for_sine = minus_multiple<2>(coarse, n, Pi);
  const V for_cosine = minus_multiple(a, n + or_sign(V(0.5), side), Pi);
  return {xor_sign(for_sine, odd), xor_sign(for_cosine, xor_sign(-side, odd))};
}

template <class V>
V sum_of_sincos_terms(const SineTerms<V>& t) {
  if constexpr (std::same_as<Element<V>, double>) {
    return t.leading + ((t.even + ((t.odd + t.low) + t.second_error)) + t.first_error);
  } else {
    return t.leading + ((t.odd + (t.even + t.low)) + (t.second_error + t.first_error));
  }
}

// One reduction, and two rows a quarter turn apart. Worst error 0.51 ulp (0.60 ulp).
template <class V>
Flagged<SincosPair<V>> sincos_large_stage(V x) {
  const auto [k, r] = trig_large_reduction(abs(x));
  const SmallAngle<V> angle = small_angle_on_grid(r);
  const V sine = sum_of_sincos_terms(sine_terms(trig_point<Element<V>>(k, 0), angle));
  const V cosine = sum_of_sincos_terms(sine_terms(trig_point<Element<V>>(k, 1), angle));
  return {{xor_sign(sine, sign_of(x)), cosine}, is_infinite_or_nan(x)};
}

template <class T, template <class> class Delivery, const auto& Pi, const auto& Series>
struct SincosFamily : Delivery<T> {
  static constexpr T main_path_limit = by_precision<T>(0x1p23, 10000.0f);
  static constexpr auto special_case = by_precision<T>(sincos_special_case, sincosf_special_case);

  template <class V>
  static Flagged<SincosPair<V>> main_path(V x) {
    const auto [for_sine, for_cosine] = cos_shifted_reduction<Pi>(abs(x));
    const V sine = xor_sign(odd_polynomial<Series>(for_sine), sign_of(x));
    // At zero the polynomial falls just short of 1.
    const V cosine = select(x == 0, V(1), odd_polynomial<Series>(for_cosine));
    return {{sine, cosine}, !(abs(x) <= main_path_limit)};
  }
};

// sin r
template <class T>
constexpr auto series = by_precision<T>(
    std::array{1.0, -0x1.55555555554a7p-3, 0x1.111111110a4a6p-7, -0x1.a01a019a5b86dp-13,
               0x1.71de38030feap-19, -0x1.ae63546002231p-26, 0x1.60e6857a2f22p-33,
               -0x1.9f0d60811aac8p-41},
    std::array{1.0f, -0x1.55554ep-3f, 0x1.110ed4p-7f, -0x1.9f6ffep-13f, 0x1.5dbdfp-19f});

// Worst error 3.7 ulp (2.9 ulp).
template <class T, template <class> class Delivery>
struct Sincos : SincosFamily<T, Delivery, pi_in_four_parts<T>, series<T>> {
  template <class V>
  static Flagged<SincosPair<V>> fix_up(V x) {
    return sincos_large_stage(x);
  }
};

// Absolute error 6.9e−9. Large arguments go to the routine.
template <template <class> class Delivery>
struct FastSincos
    : SincosFamily<double, Delivery, pi_in_three_parts<double>, fast_sine_series<double>> {};

// Absolute error 1.6e−4.
template <template <class> class Delivery>
struct FastSincosf
    : SincosFamily<float, Delivery, pi_in_three_parts<float>, fast_sine_series<float>> {
  template <class V>
  static Flagged<SincosPair<V>> fix_up(V x) {
    return sincos_large_stage(x);
  }
};

KORVEX_EXPORT(sincos, , Sincos<double, ByPointer>);
KORVEX_EXPORT(sincos, _native, FastSincos<ByPointer>);
KORVEX_EXPORT(sincos, _rm, FastSincos<ByPointer>);
KORVEX_EXPORT(sincosf, , Sincos<float, ByPointer>);
KORVEX_EXPORT(sincosf, _native, FastSincosf<ByPointer>);
KORVEX_EXPORT(sincosf, _rm, FastSincosf<ByPointer>);
KORVEX_EXPORT(sincosreg, , Sincos<double, Returned>);
KORVEX_EXPORT(sincosreg, _native, FastSincos<Returned>);
KORVEX_EXPORT(sincosregf, , Sincos<float, Returned>);
KORVEX_EXPORT(sincosregf, _native, FastSincosf<Returned>);

}  // namespace
}  // namespace korvex
