#include "fit.h"

#include <algorithm>

namespace korvex::tools {
namespace {

struct Sample {
  Real x;
  Real f;
  Real scale;

  Real error_of(const Real& value) const { return (value - f) / scale; }
};

// Chebyshev points, which crowd toward the ends as the extremes of an error curve do.
std::vector<Sample> sample(const Target& target, size_t count) {
  std::vector<Sample> samples;
  for (size_t i = 0; i < count; ++i) {
    const Real position = (1 - cos(mpfr::const_pi() * (2 * i + 1) / (2 * count))) / 2;
    const Real x = target.low + (target.high - target.low) * position;
    const Real f = target.f(x);
    samples.push_back({x, f, abs(target.scale ? target.scale(x) : f)});
  }
  return samples;
}

// Gauss-Jordan elimination. Each row ends in its right-hand side.
std::vector<Real> solve(std::vector<std::vector<Real>> rows) {
  const size_t n = rows.size();
  for (size_t column = 0; column < n; ++column) {
    const auto size = [column](const std::vector<Real>& row) { return abs(row[column]); };
    std::swap(rows[column], *std::ranges::max_element(rows.begin() + column, rows.end(), {}, size));
    for (size_t r = 0; r < n; ++r) {
      if (r == column) continue;
      const Real factor = rows[r][column] / rows[column][column];
      for (size_t c = column; c <= n; ++c) rows[r][c] -= factor * rows[column][c];
    }
  }
  std::vector<Real> solution(n);
  for (size_t r = 0; r < n; ++r) solution[r] = rows[r][n] / rows[r][r];
  return solution;
}

// The polynomial whose error has one size and alternating signs at the reference points.
Polynomial levelled(const std::vector<Sample>& samples, const std::vector<size_t>& reference) {
  std::vector<std::vector<Real>> rows;
  for (const size_t index : reference) {
    const auto& [x, f, scale] = samples[index];
    std::vector<Real> row = {1};
    while (row.size() < reference.size() - 1) row.push_back(row.back() * x);
    row.push_back(rows.size() % 2 == 0 ? scale : -scale);
    row.push_back(f);
    rows.push_back(row);
  }
  Polynomial p = solve(rows);
  p.pop_back();  // the size of the error
  return p;
}

// Where the error peaks between its changes of sign: at most `count` peaks, the greatest among
// them.
std::vector<size_t> peaks(const std::vector<Real>& errors, size_t count) {
  const auto smaller = [&](size_t a, size_t b) { return abs(errors[a]) < abs(errors[b]); };
  std::vector<size_t> found = {0};
  for (size_t i = 1; i < errors.size(); ++i) {
    if (signbit(errors[i]) != signbit(errors[found.back()])) {
      found.push_back(i);
    } else if (smaller(found.back(), i)) {
      found.back() = i;
    }
  }
  while (found.size() > count) {
    found.erase(smaller(found.front(), found.back()) ? found.begin() : found.end() - 1);
  }
  return found;
}

}  // namespace

Real evaluate(const Polynomial& p, const Real& x) {
  Real sum = 0;
  for (size_t k = p.size(); k-- > 0;) sum = sum * x + p[k];
  return sum;
}

Polynomial fit(const Target& target, int degree) {
  constexpr size_t samples_per_peak = 32;
  constexpr int most_exchanges = 30;
  const size_t points = degree + 2;
  const std::vector<Sample> samples = sample(target, samples_per_peak * points);

  // The start is a little lopsided, or an even or odd function would level to an error of zero.
  std::vector<size_t> reference(points);
  for (size_t i = 0; i < points; ++i) reference[i] = i * (samples.size() - 4) / (points - 1);

  Polynomial p;
  for (int exchange = 0; exchange < most_exchanges; ++exchange) {
    p = levelled(samples, reference);
    std::vector<Real> errors;
    errors.reserve(samples.size());
    for (const Sample& s : samples) errors.push_back(s.error_of(evaluate(p, s.x)));
    const std::vector<size_t> next = peaks(errors, points);
    if (next == reference || next.size() < points) break;
    reference = next;
  }
  return p;
}

void require_within(const Target& target, const Function& approximation, double limit,
                    const Table& table) {
  constexpr size_t sample_count = 500;
  for (const Sample& s : sample(target, sample_count)) {
    require(abs(s.error_of(approximation(s.x))) <= limit,
            table.name + " misses its target in row " + std::to_string(table.rows.size()));
  }
}

}  // namespace korvex::tools
