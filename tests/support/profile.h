// A family joins the test bench, the benchmark and the sweep with one row: its `Profile`.
#pragma once

#include <mpreal.h>

#include <optional>

#include "support/inputs.h"

namespace korvex::test {

using Real = mpfr::mpreal;
using enum Variant;

namespace detail {

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

}  // namespace detail

// The true results, from arguments that are held exactly in `oracle_precision` bits. It is one of
// MPFR's functions, or a callable that takes `const Real&`s and gives a `Real` or a pair of them.
class Oracle {
 public:
  static constexpr int oracle_precision = 128;
  using Operands = std::array<Real, 3>;
  using Values = std::array<Real, 2>;

  Oracle(int (*unary)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
  Oracle(int (*binary)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t));

  template <class F>
    requires(!std::same_as<F, Oracle>)
  Oracle(F f)
      : function_([f](const Operands& x) {
          if constexpr (std::invocable<F, Real>) {
            return values(f(x[0]));
          } else if constexpr (std::invocable<F, Real, Real>) {
            return values(f(x[0], x[1]));
          } else {
            return values(f(x[0], x[1], x[2]));
          }
        }) {}

  Values operator()(const Family& family, const Arguments& arguments) const;

 private:
  static Values values(const Real& only) { return {only}; }
  static Values values(const std::pair<Real, Real>& both) { return {both.first, both.second}; }

  std::function<Values(const Operands&)> function_;
};

// A plain loop over the host's scalar C function, or over what a C programmer would write for want
// of one. It is the benchmark's baseline, and screens the sweep's inputs.
class ScalarLoop {
 public:
  // A lambda with the family's own argument types. Two results come as a pair.
  template <class F>
    requires(!std::same_as<F, ScalarLoop>)
  ScalarLoop(F f) : loop_(make_loop(f, &F::operator())) {}

  void operator()(std::span<const Arguments> lanes, std::span<Results> results) const {
    loop_(lanes, results);
  }

 private:
  using Loop = std::function<void(std::span<const Arguments>, std::span<Results>)>;

  template <class F, class R, class... As>
  static Loop make_loop(F f, R (F::* /*call*/)(As...) const) {
    return [f](std::span<const Arguments> lanes, std::span<Results> results) {
      for (size_t i = 0; i < lanes.size(); ++i) {
        const R result = [&]<size_t... K>(std::index_sequence<K...>) {
          return f(value_of<As>(lanes[i][K])...);
        }(std::index_sequence_for<As...>());
        if constexpr (detail::IsPair<R>::value) {
          results[i] = {pattern_of(result.first), pattern_of(result.second)};
        } else {
          results[i][0] = pattern_of(result);
        }
      }
    };
  }

  Loop loop_;
};

enum class Measure : uint8_t { exact, ulps, relative, absolute };

// How far a floating result may lie from the true one. Whatever the measure, NaNs must be NaNs,
// zeros must have the right sign, and integer results must be exact.
struct Tolerance {
  Measure measure;
  double limit;
};

constexpr Tolerance correctly_rounded = {Measure::exact, 0};
constexpr Tolerance ulps(double limit) { return {Measure::ulps, limit}; }
constexpr Tolerance absolute(double limit) { return {Measure::absolute, limit}; }
// Of a subnormal result, relative to the smallest normal.
constexpr Tolerance relative(double limit) { return {Measure::relative, limit}; }

// The arguments that a bound holds for. The description is printed in the accuracy table.
struct Region {
  std::string description;
  std::function<bool(double x, double y)> contains;
};

struct Bound {
  std::vector<Variant> variants;
  Tolerance tolerance;
  std::optional<Region> region = {};  // none: every input
};

struct Profile {
  std::string family;
  Oracle exact;
  ScalarLoop scalar;
  // Typical arguments, none of which the main path flags. The benchmark times these.
  Inputs working;
  // Other arguments worth dense sampling. Half of those drawn are moved by a bit pattern or two.
  std::vector<Inputs> also = {};
  // Thresholds of the first argument. Each is tried with its neighbours and in both signs.
  std::vector<Number> landmarks = {};
  std::vector<Bound> bounds = {{{standard}, correctly_rounded}};
  // OpenCL C's bound for the default variant, where it isn't "correctly rounded".
  std::string opencl_bound = "correctly rounded";
  // A second row in the benchmark, for arguments that take another path.
  std::optional<Inputs> large = {};

  // About `count` lanes from all of the above, random bit patterns and special values.
  std::vector<Arguments> inputs(size_t count, Random& random) const;
};

// A group's test file has one of these at namespace scope.
struct Profiles {
  Profiles(const std::vector<Profile>& rows);
  Profiles(std::initializer_list<Profile> rows) : Profiles(std::vector(rows)) {}
};

// Both throw if there is none.
const Profile& profile_of(const std::string& family);
const Family& family_named(const std::string& name);

}  // namespace korvex::test
