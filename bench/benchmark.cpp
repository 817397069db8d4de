// Times every export, and its family's scalar baseline just before it. A row is named
// family/variant/width or family/scalar, so --benchmark_filter='^exp/' picks a family.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "support/batch.h"
#include "support/profile.h"

namespace korvex::test {
namespace {

// A multiple of every width: too many to learn the branches of, and few enough to stay in cache.
constexpr size_t lane_count = 3072;

using Clock = std::chrono::steady_clock;

std::vector<Arguments> draw(const Family& family, const Inputs& inputs) {
  Random random;
  return inputs.draw(family, lane_count, random);
}

// Nanoseconds per element in the fastest pass, which is the one least disturbed by other work.
double time_per_element(benchmark::State& state, const std::function<void()>& pass) {
  auto fastest = Clock::duration::max();
  for ([[maybe_unused]] const auto iteration : state) {
    const auto start = Clock::now();
    pass();
    fastest = std::min(fastest, Clock::now() - start);
  }
  const double time = std::chrono::duration<double, std::nano>(fastest).count() / lane_count;
  state.counters["ns/element"] = time;
  return time;
}

void register_rows(const std::string& prefix, const Family& family, const Inputs& inputs) {
  const auto scalar_time = std::make_shared<double>(0);
  benchmark::RegisterBenchmark(
      (prefix + "/scalar").c_str(), [&, scalar_time](benchmark::State& state) {
        const std::vector<Arguments> lanes = draw(family, inputs);
        std::vector<Results> results(lane_count);
        const ScalarLoop& loop = profile_of(family.name).scalar;
        *scalar_time = time_per_element(state, [&] { loop(lanes, results); });
      });

  for (const Variant variant : family.variants) {
    const std::string variant_name(variant == standard ? "default" : suffix(variant).substr(1));
    for (const int width : exports::widths) {
      const Export entry = {&family, variant, width};
      const std::string name = prefix + '/' + variant_name + '/' + std::to_string(width);
      benchmark::RegisterBenchmark(name.c_str(), [&, entry, scalar_time](benchmark::State& state) {
        Batch batch(entry, lane_count);
        batch.load(draw(family, inputs));
        const double time = time_per_element(state, [&] { batch.run(); });
        if (*scalar_time > 0) state.counters["speedup"] = *scalar_time / time;
      });
    }
  }
}

}  // namespace
}  // namespace korvex::test

int main(int argc, char** argv) {
  using namespace korvex::test;
  for (const Family& family : korvex::exports::families()) {
    const Profile& profile = profile_of(family.name);
    register_rows(family.name, family, profile.working);
    if (profile.large) register_rows(family.name + "/large", family, *profile.large);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
