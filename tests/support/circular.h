// What the tests of the sines, cosines and tangents share.
#pragma once

#include <cmath>
#include <numbers>

#include "support/cases.h"

namespace korvex::test {

// Where a main path hands over, with the text for the accuracy table.
struct Handover {
  double limit;
  std::string text;

  Region below() const {
    return {"|x| ≤ " + text, [*this](double x, double) { return std::abs(x) <= limit; }};
  }
  Region above() const {
    return {"|x| > " + text, [*this](double x, double) { return !(std::abs(x) <= limit); }};
  }
};

// A function of an angle in radians. Its hardest arguments lie beside the multiples of π/2.
template <class T>
Profile in_radians(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                   const Handover& handover, const std::vector<Bound>& bounds,
                   const char* opencl_bound) {
  constexpr Number half_pi = std::numbers::pi_v<Number> / 2;
  // Of all numbers of the type, the one that loses most bits in the reduction.
  constexpr Number nearest_to_a_multiple = by_precision<T>(0x1.6ac5b262ca1ffp849, 0x1.f37c8ap95);
  const Number limit = handover.limit;
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-100, 100),
          .also = {uniform(-limit, limit), either_sign(log_uniform(0x1p-60, 4)),
                   either_sign(log_uniform(limit, 0x1p60)), multiples(half_pi, -200, 200),
                   multiples(half_pi, -limit, limit), multiples(half_pi, -0x1p31, 0x1p31)},
          .landmarks = {half_pi / 2, limit, 0x1p30, 0x1p55, nearest_to_a_multiple},
          .bounds = bounds,
          .opencl_bound = opencl_bound};
}

// Adds the benchmark's row for arguments beyond every main path.
inline Profile with_large_row(Profile profile) {
  profile.large = either_sign(log_uniform(0x1p25, 0x1p127));
  return profile;
}

// A function of an angle in half turns.
template <class T>
Profile in_half_turns(const char* function, const Oracle& exact, const ScalarLoop& scalar,
                      const std::vector<Bound>& bounds, const char* opencl_bound) {
  constexpr Number all_integers = 1 / Limits<T>::epsilon();
  return {.family = family_name<T>(function),
          .exact = exact,
          .scalar = scalar,
          .working = uniform(-100, 100),
          .also = {uniform(-1, 1), either_sign(log_uniform(0x1p-60, 1)), multiples(0.25, -400, 400),
                   either_sign(log_uniform(all_integers / 1024, all_integers * 1024))},
          .landmarks = {all_integers / 512, all_integers / 8, all_integers / 2, all_integers,
                        all_integers * 128, all_integers * 256},
          .bounds = bounds,
          .opencl_bound = opencl_bound};
}

// The C library has neither of these. They reduce exactly, and then call its sine.
template <class T>
T scalar_sinpi(T x) {
  const T r = std::abs(x) - 2 * std::rint(std::abs(x) / 2);
  const T folded = std::abs(r) <= T{0.5} ? r : std::copysign(T{1}, r) - r;
  return std::copysign(T{1}, x) * std::sin(std::numbers::pi_v<T> * folded);
}

template <class T>
T scalar_cospi(T x) {
  return std::sin(std::numbers::pi_v<T> * (T{0.5} - std::abs(x - 2 * std::rint(x / 2))));
}

inline void expect_nan_for_non_finite(const std::vector<std::string>& functions) {
  expect_cases(every_variant(both_precisions(functions)),
               {{{infinity}, {default_nan}, raises(flag::invalid)},
                {{-infinity}, {default_nan}, raises(flag::invalid)},
                {{quiet_nan(5)}, {quiet_nan(5)}},
                {{-signalling_nan(5)}, {-quiet_nan(5)}, raises(flag::invalid)}});
}

}  // namespace korvex::test
