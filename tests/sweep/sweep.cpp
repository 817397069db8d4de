// The long accuracy sweep: sweep FOLDER [PATTERN]
//
// A family with one 32-bit argument gets all 2^32 inputs, and any other 10^7. Each family whose
// name matches has its rows of the accuracy table written to a file in FOLDER.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <regex>
#include <thread>

#include "support/accuracy.h"
#include "support/batch.h"

namespace korvex::test {
namespace {

using Findings = std::vector<Finding>;

// Runs jobs 0 to count − 1 on all processors, and merges the worst of what they find.
void run_jobs(const std::string& label, size_t count, Findings& worst,
              const std::function<Findings(size_t, const Findings&)>& job) {
  // Hands out job numbers without the lock. A worker stops when it draws one past the end.
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  size_t done = 0;
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      std::unique_lock lock(mutex);
      // A copy, since other threads may change `worst` while this job runs unlocked. It tells the
      // job which records it has to beat.
      const Findings so_far = worst;
      lock.unlock();
      const Findings found = job(i, so_far);
      lock.lock();
      for (size_t f = 0; f < worst.size(); ++f) {
        // Compared with the current record, which other jobs may have raised since the copy was
        // made. Both lists must be in the same order. A tie keeps the finding that was merged
        // first.
        if (found[f].error > worst[f].error) worst[f] = found[f];
      }
      std::cerr << '\r' << label << ' ' << 100 * ++done / count << '%' << std::flush;
    }
  };
  // Declared last, so that the destructors join the threads before the mutex, the counters and
  // `work`, which the threads refer to, are gone.
  std::vector<std::jthread> threads(std::thread::hardware_concurrency());
  for (std::jthread& thread : threads) thread = std::jthread(work);
}

void sample(const std::string& label, const Profile& profile, size_t count, Findings& worst) {
  // `Profile::inputs` drops the remainder when it divides its count into shares, and the extra
  // 1,000 make up for it.
  constexpr size_t job_size = 101'000;  // at least 100,000, however it is shared out
  // The job's number is its seed, so the inputs don't depend on how many threads there are.
  run_jobs(label, count / 100'000, worst, [&](size_t seed, const Findings&) {
    Random random(seed);
    return measure_accuracy(profile, profile.inputs(job_size, random));
  });
}

// Tries consecutive bit patterns. A scalar function screens them, and MPFR judges the suspects: the
// family's own where every result must be exact, and otherwise that of its `double` twin.
class Screen {
 public:
  static constexpr size_t block_size = 1024;

  // The twin is the family whose name lacks this one's last character, and `profile_of` throws if
  // it has no profile. Members are initialised in the order of their declarations, so `family_`
  // and `exact_` must stay declared before `scalar_`.
  Screen(const Profile& profile, Findings findings)
      : profile_(profile),
        family_(family_named(profile.family)),
        exact_(std::ranges::all_of(
            profile.bounds, [](const Bound& b) { return b.tolerance.measure == Measure::exact; })),
        scalar_(exact_ ? profile.scalar
                       : profile_of(family_.name.substr(0, family_.name.size() - 1)).scalar),
        findings_(std::move(findings)) {
    // One batch for each finding's export, at the same index in both vectors.
    for (const Finding& finding : findings_) batches_.emplace_back(finding.entry, block_size);
  }

  void try_block(uint64_t first) {
    for (size_t i = 0; i < block_size; ++i) {
      lanes_[i][0] = first + i;
      // Widening to `double` is exact, so the twin gets the same argument but returns a result
      // with bits to spare.
      if (!exact_) widened_[i][0] = pattern_of<double>(value_of<float>(first + i));
    }
    scalar_(exact_ ? lanes_ : widened_, expected_);
    for (size_t f = 0; f < findings_.size(); ++f) {
      batches_[f].load(lanes_);
      batches_[f].run();
      batches_[f].read(results_);
      judge_suspects(findings_[f]);
    }
  }

  const Findings& findings() const { return findings_; }

 private:
  double screened_error(Measure measure, size_t i, size_t k) const {
    const Type type = family_.results[k];
    const uint64_t result = results_[i][k];
    const uint64_t expected = expected_[i][k];
    if (type == Type::f32) {
      // `error_of` gets the expected value both rounded to `float` and unrounded, so that the
      // twin's extra bits count.
      const double value = exact_ ? value_of<float>(expected) : value_of<double>(expected);
      return error_of(measure, value_of<float>(result), static_cast<float>(value), value);
    }
    // Other types have no near miss: one differing bit makes the result `wrong`.
    return result == expected ? 0 : wrong;
  }

  void judge_suspects(Finding& finding) {
    // Reads the record anew at each call, so one that `judge` has raised counts at once. The
    // margin keeps ties and the screen's own rounding noise away from MPFR: with a record of 0.5,
    // only errors above 0.5000005 pass.
    const auto beats_record = [&](double error) { return error > finding.error * (1 + 1e-6); };
    std::vector<std::pair<double, size_t>> suspects;
    for (size_t k = 0; k < family_.results.size(); ++k) {
      for (size_t i = 0; i < block_size; ++i) {
        const double error = screened_error(finding.bound->tolerance.measure, i, k);
        if (beats_record(error) && finding.covers(lanes_[i])) suspects.emplace_back(error, i);
      }
    }
    // Worst first: once a suspect no longer beats the record, none after it can, and the loop
    // below may stop.
    std::ranges::sort(suspects, std::greater());
    for (const auto& [error, i] : suspects) {
      if (!beats_record(error)) break;
      finding.judge(lanes_[i], results_[i], profile_.exact(family_, lanes_[i]));
    }
  }

  const Profile& profile_;
  const Family& family_;
  bool exact_;
  const ScalarLoop& scalar_;
  Findings findings_;
  std::vector<Batch> batches_;
  std::array<Arguments, block_size> lanes_ = {};
  std::array<Arguments, block_size> widened_ = {};
  std::array<Results, block_size> expected_ = {};
  std::array<Results, block_size> results_ = {};
};

void try_every_input(const std::string& label, const Profile& profile, Findings& worst) {
  // This makes 256 jobs of 16,384 blocks each, and job 3 starts at pattern 0x03000000. The size
  // must stay a multiple of the block size and a divisor of 2^32, or some patterns would be tried
  // twice or left out.
  constexpr uint64_t job_size = 1 << 24;
  run_jobs(label, (uint64_t{1} << 32) / job_size, worst, [&](size_t job, const Findings& so_far) {
    Screen screen(profile, so_far);
    for (uint64_t i = 0; i < job_size; i += Screen::block_size)
      screen.try_block(job * job_size + i);
    return screen.findings();
  });
}

std::string error_text(const Finding& finding) {
  std::ostringstream text;
  // Three digits would print 1234.5 as 1.23e+03, while five keep it as 1234.5.
  text << std::setprecision(finding.error < 100 ? 3 : 5);
  switch (finding.bound->tolerance.measure) {
    case Measure::exact: return finding.error == 0 ? "correctly rounded" : "wrong";
    case Measure::ulps: text << finding.error << " ulp"; break;
    case Measure::relative:
      text << std::scientific << std::setprecision(2) << finding.error << " relative";
      break;
    case Measure::absolute:
      text << std::scientific << std::setprecision(2) << finding.error << " absolute";
      break;
  }
  return text.str();
}

std::string worst_input_text(const Finding& finding) {
  if (finding.error == 0) return "";
  // Strips what `describe` adds in brackets: "0x1.8p+0 [0x3ff8000000000000]" becomes "0x1.8p+0".
  const std::regex bit_pattern(R"( \[\w+\])");
  return '`' +
         std::regex_replace(describe(finding.entry.family->arguments, finding.arguments),
                            bit_pattern, "") +
         '`';
}

// Variants that did alike under one bound share a row.
std::string table_rows(const Profile& profile, const Findings& findings, const char* inputs) {
  std::string rows;
  for (auto finding = findings.begin(); finding != findings.end();) {
    const Finding& first = *finding;
    std::string variants;
    // Merges neighbours only, so variants must be adjacent in `findings` to share a row.
    for (; finding != findings.end() && finding->bound == first.bound &&
           finding->error == first.error;
         ++finding) {
      const std::string suffix(exports::suffix(finding->entry.variant));
      variants +=
          (variants.empty() ? "" : ", ") + (suffix.empty() ? "default" : '`' + suffix + '`');
    }
    if (first.bound->region) {
      // A bare bar would end the table's cell, so |x| is written as \|x\|.
      variants +=
          "; " + std::regex_replace(first.bound->region->description, std::regex(R"(\|)"), R"(\|)");
    }
    // OpenCL's bound belongs to the default variant, so it appears only where that variant leads
    // the row.
    rows += "| `" + profile.family + "` | " + variants + " | " + error_text(first) + " | " +
            worst_input_text(first) + " | " +
            (first.entry.variant == standard ? profile.opencl_bound : "") + " | " + inputs + " |\n";
  }
  return rows;
}

// Whether every variant kept its bounds.
bool sweep(const Family& family, const std::string& label, const std::filesystem::path& folder) {
  const Profile& profile = profile_of(family.name);
  const bool exhaustive = family.arguments.size() == 1 && size_of(family.arguments[0]) == 4;
  const auto start = std::chrono::steady_clock::now();

  // A sample comes first in any case: its records leave the screen few suspects.
  Findings findings = blank_findings(profile);
  // Two sampling jobs if the exhaustive run follows, and a hundred if the sample is all there is.
  sample(label, profile, exhaustive ? 200'000 : 10'000'000, findings);
  if (exhaustive) try_every_input(label, profile, findings);

  const auto time = std::chrono::steady_clock::now() - start;
  std::cerr << " in " << std::chrono::ceil<std::chrono::seconds>(time).count() << " s\n";
  // Written before the bounds are checked, so a family that breaks them still gets its rows.
  std::ofstream(folder / (family.name + ".md"))
      << table_rows(profile, findings, exhaustive ? "all" : "10⁷");
  for (const Finding& finding : findings) {
    if (!finding.within_bound()) std::cerr << "  OUT OF BOUNDS: " << finding.describe() << '\n';
  }
  return std::ranges::all_of(findings, &Finding::within_bound);
}

}  // namespace
}  // namespace korvex::test

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: sweep FOLDER [PATTERN]\n";
    return 2;
  }
  const std::regex pattern(argc > 2 ? argv[2] : "");
  std::vector<const korvex::exports::Family*> chosen;
  for (const auto& family : korvex::exports::families()) {
    if (std::regex_search(family.name, pattern)) chosen.push_back(&family);
  }

  std::filesystem::create_directories(argv[1]);
  size_t passed = 0;
  for (size_t i = 0; i < chosen.size(); ++i) {
    const std::string label =
        '[' + std::to_string(i + 1) + '/' + std::to_string(chosen.size()) + "] " + chosen[i]->name;
    passed += korvex::test::sweep(*chosen[i], label, argv[1]);
  }
  std::cerr << passed << " of " << chosen.size() << " families kept their bounds\n";
  // A pattern that matches no family leaves 0 of 0, which the second test turns into a failure.
  return passed == chosen.size() && passed > 0 ? 0 : 1;
}
