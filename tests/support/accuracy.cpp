#include "support/accuracy.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "support/batch.h"

namespace korvex::test {
namespace {

constexpr double wrong = std::numeric_limits<double>::infinity();

template <class T>
double floating_error(Measure measure, T result, const Real& exact) {
  using Limits = std::numeric_limits<T>;
  const T nearest = sizeof(T) == 4 ? exact.toFloat() : exact.toDouble();
  if (std::isnan(nearest) || std::isnan(result)) {
    return std::isnan(nearest) == std::isnan(result) ? 0 : wrong;
  }
  if (result == 0 && nearest == 0 && std::signbit(result) != std::signbit(nearest)) return wrong;
  if (result == nearest && (measure == Measure::exact || std::isinf(result))) return 0;
  if (measure == Measure::exact || isinf(exact)) return wrong;

  // Beside a finite number, an infinity counts as the power of two after the largest one.
  const Real value = std::isinf(result)
                         ? ldexp(Real(std::copysign(1.0, result)), Limits::max_exponent)
                         : Real(result);
  const Real difference = abs(value - exact);
  const Real scale = max(abs(exact), Real(Limits::min()));
  if (measure == Measure::absolute) return difference.toDouble();
  if (measure == Measure::relative) return (difference / scale).toDouble();
  const auto exponent = std::min<mp_exp_t>(mpfr_get_exp(scale.mpfr_srcptr()), Limits::max_exponent);
  return ldexp(difference, Limits::digits - exponent).toDouble();
}

}  // namespace

double error_of(Measure measure, Type type, uint64_t result, const Real& exact) {
  if (type == Type::f32) return floating_error(measure, value_of<float>(result), exact);
  if (type == Type::f64) return floating_error(measure, value_of<double>(result), exact);
  return decode(type, result) == exact.toLDouble() ? 0 : wrong;
}

bool Finding::covers(const Arguments& lane) const {
  if (!bound->region) return true;
  const std::vector<Type>& types = entry.family->arguments;
  const auto argument = [&](size_t k) -> double {
    if (k >= types.size()) return 0;
    if (types[k] == Type::f32) return value_of<float>(lane.at(k));  // spares the sweep the x87 unit
    return static_cast<double>(decode(types[k], lane.at(k)));
  };
  return bound->region->contains(argument(0), argument(1));
}

void Finding::judge(const Arguments& lane, const Results& lane_results,
                    const Oracle::Values& exact) {
  const std::vector<Type>& types = entry.family->results;
  for (size_t k = 0; k < types.size(); ++k) {
    const double e = error_of(bound->tolerance.measure, types[k], lane_results.at(k), exact.at(k));
    if (e <= error) continue;
    error = e;
    arguments = lane;
    results = lane_results;
  }
}

std::string Finding::describe() const {
  if (error < 0) return "no input of " + entry.name() + " lies in the region of a bound";
  const Family& family = *entry.family;
  const Oracle::Values exact = profile_of(family.name).exact(family, arguments);
  std::ostringstream text;
  text << describe_call(entry, arguments) << " gives " << test::describe(family.results, results)
       << "; exact:";
  for (size_t k = 0; k < family.results.size(); ++k) text << ' ' << exact.at(k).toString("%.18Ra");
  text << "; error " << error << ", bound " << bound->tolerance.limit;
  return text.str();
}

std::vector<Finding> blank_findings(const Profile& profile) {
  const Family& family = family_named(profile.family);
  std::vector<Finding> findings;
  for (const Bound& bound : profile.bounds) {
    for (const Variant variant : bound.variants) {
      findings.push_back({{&family, variant, full_width(family)}, &bound});
    }
  }
  return findings;
}

std::vector<Finding> measure_accuracy(const Profile& profile, std::span<const Arguments> lanes) {
  std::vector<Finding> findings = blank_findings(profile);
  std::vector<std::vector<Results>> results;
  results.reserve(findings.size());
  for (const Finding& finding : findings) results.push_back(evaluate(finding.entry, lanes));

  const Family& family = family_named(profile.family);
  for (size_t i = 0; i < lanes.size(); ++i) {
    const Oracle::Values exact = profile.exact(family, lanes[i]);
    for (size_t f = 0; f < findings.size(); ++f) {
      if (findings[f].covers(lanes[i])) findings[f].judge(lanes[i], results[f][i], exact);
    }
  }
  return findings;
}

}  // namespace korvex::test
