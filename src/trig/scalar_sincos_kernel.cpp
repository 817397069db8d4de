// The sine from the nearest multiple of π/32 and Taylor's series.
#include <numbers>

#include "frame/round_shifter.h"
#include "trig/scalar_trig.h"
#include "trig/sine_terms.h"

namespace korvex {
namespace {

constexpr size_t rows = scalar_trig_point_table.size();
constexpr double steps_per_radian = 32 * std::numbers::inv_pi;
// π/32, with the first two parts short enough that their multiples are exact.
constexpr std::array step = {0x1.921fb544p-4, 0x1.0b4611a6p-38, 0x1.3198a2e037073p-73};

constexpr std::array sine_tail_series = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880};
constexpr std::array cosine_tail_series = {-1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320};

}  // namespace

double scalar_sincos_kernel(const QuadrantAngle& angle, uint32_t quarter_turns) {
  const auto [k, bits] = round_shifter(angle.r.hi * steps_per_radian);
  const auto [hi, error] = fast_two_sum(angle.r.hi - k * step[0], -(k * step[1]));
  const HiLo<double> r = {hi, (error - k * step[2]) + angle.r.lo};

  const size_t row = (bits + (angle.quarter_turns + quarter_turns) * (rows / 4)) % rows;
  const auto t = sine_terms(scalar_trig_point_table[row],
                            small_angle(r, sine_tail_series, cosine_tail_series));
  return t.leading + ((((t.low + t.first_error) + t.second_error) + t.odd) + t.even);
}

}  // namespace korvex
