// What every family must do, driven by the list of families and their profiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "support/accuracy.h"
#include "support/batch.h"
#include "support/checked_call.h"

namespace korvex::test {
namespace {

class EveryFamily : public testing::TestWithParam<std::string> {
 protected:
  std::vector<Export> family_exports() const {
    std::vector<Export> list;
    for (const Variant variant : family.variants) {
      for (const int width : exports::widths) list.push_back({&family, variant, width});
    }
    return list;
  }

  // Ordinary and exceptional lanes side by side.
  std::vector<Arguments> shuffled_inputs(size_t count) {
    std::vector<Arguments> lanes = profile.inputs(count, random);
    std::ranges::shuffle(lanes, random);
    return lanes;
  }

  const Family& family = family_named(GetParam());
  const Profile& profile = profile_of(GetParam());
  Random random;
};

void expect_rules_kept(const Export& entry, std::span<const Arguments> lanes) {
  const std::vector<Results> expected = evaluate(entry, lanes);
  std::vector<std::optional<int>> buffers = {std::nullopt};
  if (CallingForm(entry).memory_form) {
    for (size_t k = 0; k < entry.family->arguments.size(); ++k) buffers.emplace_back(k);
  }
  for (const std::optional<int> argument_under_buffer : buffers) {
    const Outcome outcome = checked_call(entry, lanes, {}, argument_under_buffer);
    ASSERT_EQ(outcome.broken_rules, "") << describe_call(entry, lanes[0]);
    ASSERT_EQ(outcome.lanes, expected) << describe_call(entry, lanes[0]);
  }
}

TEST_P(EveryFamily, KeepsTheCallingRules) {
  const std::vector<Arguments> mixed = shuffled_inputs(256);
  for (const Export& entry : family_exports()) {
    const size_t width = entry.width;
    const std::vector<Arguments> ordinary = profile.working.draw(family, width, random);
    ASSERT_NO_FATAL_FAILURE(expect_rules_kept(entry, ordinary));
    EXPECT_EQ(checked_call(entry, ordinary).flags & flag::invalid, 0)
        << entry.name() << " computes with what lies beside its lanes";
    for (size_t first = 0; first < std::min<size_t>(32 * width, 240); first += width) {
      ASSERT_NO_FATAL_FAILURE(expect_rules_kept(entry, std::span(mixed).subspan(first, width)));
    }
  }
}

TEST_P(EveryFamily, GivesAtEveryWidthWhatWidthOneGives) {
  const std::vector<Arguments> lanes = shuffled_inputs(20'000);
  std::vector<Results> expected;
  for (const Export& entry : family_exports()) {
    const std::vector<Results> results = evaluate(entry, lanes);
    if (entry.width == 1) expected = results;
    const size_t i = std::ranges::mismatch(results, expected).in1 - results.begin();
    ASSERT_EQ(i, lanes.size()) << describe_call(entry, lanes[i]) << " gives "
                               << describe(family.results, results[i]) << ", but width 1 "
                               << describe(family.results, expected[i]);
  }
}

// KORVEX_SAMPLES sets another number of inputs, and has the worst errors printed.
TEST_P(EveryFamily, StaysWithinItsErrorBounds) {
  const char* samples = std::getenv("KORVEX_SAMPLES");
  const std::vector<Finding> findings =
      measure_accuracy(profile, profile.inputs(samples ? std::stoul(samples) : 40'000, random));
  for (const Finding& finding : findings) {
    EXPECT_TRUE(finding.within_bound()) << finding.describe();
    if (samples) std::cout << finding.describe() << '\n';
  }
  for (const Variant variant : family.variants) {
    EXPECT_TRUE(std::ranges::any_of(findings, [&](auto& f) { return f.entry.variant == variant; }))
        << family.name << exports::suffix(variant) << " has no bound";
  }
}

std::vector<std::string> family_names() {
  std::vector<std::string> names;
  for (const Family& family : exports::families()) names.push_back(family.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(, EveryFamily, testing::ValuesIn(family_names()),
                         [](const auto& test) { return test.param; });

TEST(Threads, CallingAtOnceGetWhatOneThreadGets) {
  Random random;
  for (const Family& family : exports::families()) {
    const std::vector<Arguments> lanes = profile_of(family.name).inputs(4'000, random);
    for (const Variant variant : family.variants) {
      const Export entry = {&family, variant, 16};
      const std::vector<Results> expected = evaluate(entry, lanes);
      std::array<std::jthread, 4> threads;
      for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
          for (int round = 0; round < 4; ++round) {
            EXPECT_TRUE(evaluate(entry, lanes) == expected) << entry.name();
          }
        });
      }
    }
  }
}

}  // namespace
}  // namespace korvex::test
