/*
 * Turns variant names and tables of values into checked calls at each width, and reports what
 * differs as test failures. expect_cases resolves a name to an export; check then encodes the
 * values for the family's types, gives every lane the same arguments and compares results, flags
 * and calling rules. A Value holds a function from a type to a bit pattern, so one table can serve
 * families of different precision.
 */
#include "support/cases.h"

#include <algorithm>
#include <sstream>

namespace korvex::test {
namespace {

Export export_named(const std::string& name, int width) {
  // Without an underscore, find returns npos and the whole name is the family, with an empty
  // suffix. "expf_native" splits into "expf" and "_native".
  const size_t end = std::min(name.find('_'), name.size());
  const Family& family = family_named(name.substr(0, end));
  const auto variant = std::ranges::find(family.variants, name.substr(end), exports::suffix);
  if (variant == family.variants.end()) throw std::invalid_argument("no variant " + name);
  return {&family, *variant, width};
}

template <class Lane>
Lane patterns(const std::vector<Type>& types, const std::vector<Value>& values) {
  Lane lane = {};
  // A second result that was left out stays zero here, and check does not compare it. More values
  // than the family has operands make `at` throw.
  for (size_t k = 0; k < values.size(); ++k) lane.at(k) = values[k].as(types.at(k));
  return lane;
}

// What is wrong, or nothing.
std::string check(const Export& entry, const Case& c, const Environment& environment) {
  const Family& family = *entry.family;
  const auto arguments = patterns<Arguments>(family.arguments, c.arguments);
  const auto expected = patterns<Results>(family.results, c.results);
  const std::span types(family.results.data(), c.results.size());
  const Outcome outcome = checked_call(entry, std::vector(entry.width, arguments), environment);

  std::ostringstream fault;
  fault << outcome.broken_rules;
  const auto wrong_lane = std::ranges::find_if(outcome.lanes, [&](const Results& lane) {
    // Compares bit patterns, so the sign of a zero and the payload of a NaN count.
    return !std::equal(lane.begin(), lane.begin() + types.size(), expected.begin());
  });
  if (wrong_lane != outcome.lanes.end()) {
    fault << "gives " << describe(types, *wrong_lane) << ", not " << describe(types, expected);
  }
  // At width 3 the pad lane is computed too, and is seldom exact.
  const unsigned clear = entry.width == 3 ? c.flags.clear & ~flag::inexact : c.flags.clear;
  // The mask drops the flags that the case doesn't mention. With raised 0x08 and clear 0x10, an
  // outcome of 0x28 passes, since 0x28 & 0x18 is 0x08, but 0x18 fails.
  if ((outcome.flags & (c.flags.raised | clear)) != c.flags.raised) {
    fault << " raises the flags 0x" << std::hex << outcome.flags;
  }
  return fault.view().empty() ? "" : describe_call(entry, arguments) + ' ' + fault.str();
}

}  // namespace

uint64_t Value::exactly(Type type, Number number) {
  const uint64_t pattern = encode(type, number);
  // 0.1 for an f32 operand throws, because the nearest float is another number. A NaN throws too,
  // as it equals nothing; quiet_nan and signalling_nan make those.
  if (decode(type, pattern) != number) {
    throw std::invalid_argument("a case has a number that only rounds to " +
                                describe(type, pattern));
  }
  return pattern;
}

Value Value::operator-() const {
  // Flips the top bit, 31 or 63, without arithmetic, so it also works on zeros and NaNs. The
  // lambda holds a copy of the value and may outlive it.
  return Value([*this](Type type) { return as(type) ^ uint64_t { 1 } << (8 * size_of(type) - 1); });
}

Value bits(uint64_t pattern) {
  return Value([pattern](Type) { return pattern; });
}

Value double_or_float(const Value& for_double, const Value& for_float) {
  return Value([=](Type type) { return (size_of(type) == 8 ? for_double : for_float).as(type); });
}

Value quiet_nan(uint32_t payload) {
  return double_or_float(bits(0x7ff8000000000000 | payload), bits(0x7fc00000 | payload));
}

Value signalling_nan(uint32_t payload) {
  // The payload must not be zero, or the pattern would be an infinity, and must stay below
  // 0x400000, the float's quiet bit.
  return double_or_float(bits(0x7ff0000000000000 | payload), bits(0x7f800000 | payload));
}

void expect_cases(const std::vector<std::string>& names, const std::vector<Case>& cases,
                  const Environment& environment) {
  for (const std::string& name : names) {
    for (const Case& c : cases) {
      for (const int width : exports::widths) {
        const std::string fault = check(export_named(name, width), c, environment);
        if (fault.empty()) continue;
        ADD_FAILURE() << fault;
        // One failure is enough for a name and a case, so the remaining widths are skipped.
        break;
      }
    }
  }
}

double result_of(const std::string& name, const std::vector<Value>& arguments) {
  const Export entry = export_named(name, 1);
  const std::array<Arguments, 1> lanes = {patterns<Arguments>(entry.family->arguments, arguments)};
  return static_cast<double>(
      decode(entry.family->results[0], checked_call(entry, lanes).lanes[0][0]));
}

std::vector<std::string> every_variant(const std::vector<std::string>& families) {
  std::vector<std::string> names;
  for (const std::string& family : families) {
    for (const Variant variant : family_named(family).variants) {
      names.push_back(family + std::string(exports::suffix(variant)));
    }
  }
  return names;
}

std::vector<std::string> both_precisions(const std::vector<std::string>& functions) {
  std::vector<std::string> names = functions;
  for (const std::string& function : functions) names.push_back(family_name<float>(function));
  return names;
}

}  // namespace korvex::test
