/*
 * Finds, for each variant under each bound of a profile, the input with the largest error.
 * measure_accuracy first evaluates the findings' exports on the whole list of inputs, then asks
 * the oracle once for each input and offers its exact values to the findings whose region covers
 * it. judge replaces the stored call only when the error grows, and describe asks the oracle again
 * for that one call.
 */
#include "support/accuracy.h"

#include <sstream>

#include "support/batch.h"

namespace korvex::test {

double error_of(Measure measure, Type type, uint64_t result, const Real& exact) {
  const Number wide = exact.toLDouble();
  if (type == Type::f32) return error_of(measure, value_of<float>(result), exact.toFloat(), wide);
  if (type == Type::f64) return error_of(measure, value_of<double>(result), exact.toDouble(), wide);
  // Other types have no tolerance: the decoded result equals the exact value or counts as wrong.
  return decode(type, result) == wide ? 0 : wrong;
}

bool Finding::covers(const Arguments& lane) const {
  if (!bound->region) return true;
  const std::vector<Type>& types = entry.family->arguments;
  const auto argument = [&](size_t k) -> double {
    // A missing second argument counts as 0, so a family of one argument asks its region about (x,
    // 0).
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
    // The error starts at -1, so the first input judged is stored even if its error is 0. A later
    // tie keeps the earlier input.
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
      // Findings point into the profile's bounds, so the profile must outlive them.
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
