// Times every export, and its family's scalar baseline just before it. A row is named
// family/variant/width or family/scalar, so --benchmark_filter='^exp/' picks a family. With
// --table=FILE the times are also written as a Markdown table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <iomanip>
#include <map>

#include "support/batch.h"
#include "support/profile.h"

namespace korvex::test {
namespace {

// A multiple of every width: too many to learn the branches of, and few enough to stay in cache.
constexpr size_t lane_count = 3072;

// Nanoseconds per element in the fastest pass, which is the one least disturbed by other work.
double time_per_element(benchmark::State& state, const std::function<void()>& pass) {
  using Clock = std::chrono::steady_clock;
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

// A row's times, one for each repetition.
using Times = std::vector<double>;

// Zero for a row that hasn't run.
double median(Times times) {
  std::ranges::sort(times);
  return times.empty() ? 0 : times[times.size() / 2];
}

std::string name_of(Variant variant) {
  return std::string(variant == standard ? "default" : suffix(variant).substr(1));
}

// A family on one set of inputs: its rows, and the times they gave.
class Comparison {
 public:
  Comparison(std::string name, const Family& family, const Inputs& inputs)
      : name_(std::move(name)), family_(family), inputs_(inputs) {
    benchmark::RegisterBenchmark((name_ + "/scalar").c_str(),
                                 [this](benchmark::State& state) { time_scalar(state); });
    for (const Variant variant : family.variants) {
      for (const int width : exports::widths) {
        const std::string row = name_ + '/' + name_of(variant) + '/' + std::to_string(width);
        const Export entry = {&family, variant, width};
        benchmark::RegisterBenchmark(
            row.c_str(), [this, entry](benchmark::State& state) { time_export(state, entry); });
      }
    }
  }

  void write_rows(std::ostream& table) {
    for (auto& [variant, by_width] : times_) {
      table << "| `" << name_ << "` | " << name_of(variant) << " | " << std::setprecision(2)
            << median(scalar_times_);
      for (const int width : exports::widths) table << " | " << median(by_width[width]);
      table << " | " << median(scalar_times_) / median(by_width[full_width(family_)]) << " |\n";
    }
  }

 private:
  std::vector<Arguments> lanes() const {
    Random random;
    return inputs_.draw(family_, lane_count, random);
  }

  void time_scalar(benchmark::State& state) {
    const std::vector<Arguments> arguments = lanes();
    std::vector<Results> results(lane_count);
    const ScalarLoop& loop = profile_of(family_.name).scalar;
    scalar_times_.push_back(time_per_element(state, [&] { loop(arguments, results); }));
  }

  void time_export(benchmark::State& state, const Export& entry) {
    Batch batch(entry, lane_count);
    batch.load(lanes());
    const double time = time_per_element(state, [&] { batch.run(); });
    times_[entry.variant][entry.width].push_back(time);
    if (!scalar_times_.empty()) state.counters["speedup"] = median(scalar_times_) / time;
  }

  std::string name_;
  const Family& family_;
  const Inputs& inputs_;
  Times scalar_times_;
  std::map<Variant, std::map<int, Times>> times_;
};

std::deque<Comparison> register_comparisons() {
  std::vector<std::string> names;
  for (const Family& family : exports::families()) names.push_back(family.name);
  std::ranges::sort(names);

  std::deque<Comparison> comparisons;  // a deque never moves them, and their rows point at them
  for (const std::string& name : names) {
    const Profile& profile = profile_of(name);
    comparisons.emplace_back(name, family_named(name), profile.working);
    if (profile.large)
      comparisons.emplace_back(name + "/large", family_named(name), *profile.large);
  }
  return comparisons;
}

}  // namespace
}  // namespace korvex::test

int main(int argc, char** argv) {
  auto comparisons = korvex::test::register_comparisons();
  benchmark::Initialize(&argc, argv);
  std::ofstream table;
  if (const std::string option = "--table="; std::string(argv[argc - 1]).starts_with(option)) {
    table.open(argv[--argc] + option.size());
  }
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  benchmark::RunSpecifiedBenchmarks();
  for (auto& comparison : comparisons) comparison.write_rows(table << std::fixed);
}
