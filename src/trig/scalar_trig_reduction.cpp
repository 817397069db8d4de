// Reduction of one large `double` modulo π/2. Both methods count octants, and round the count to
// an even one.
#include <array>
#include <numbers>

#include "frame/routine.h"
#include "trig/scalar_trig.h"

namespace korvex {
namespace {

// sum + term, with the rounding error gathered in the low part.
HiLo<double> plus(HiLo<double> sum, double term) {
  const auto [hi, error] = fast_two_sum(sum.hi, term);
  return {hi, error + sum.lo};
}

// ---- Below 2^30: subtracting a multiple of π/4

QuadrantAngle reduce_by_parts(double a) {
  constexpr double octants_per_radian = 4 * std::numbers::inv_pi;
  // π/4. All parts but the last have at most 21 bits, so that their multiples are exact.
  constexpr std::array octant = {0x1.921fap-1, 0x1.54443p-21, -0x1.73dcap-44, -0x1.3b39ap-64,
                                 0x1.45c06e0e68948p-87};

  const uint32_t quarter_turns = (static_cast<uint32_t>(a * octants_per_radian) + 1) / 2;
  const double minus_octants = -2.0 * quarter_turns;
  const auto part = [&](int i) { return minus_octants * octant[i]; };

  const HiLo<double> coarse = plus(fast_two_sum(a + part(0), part(1)), part(2));
  const HiLo<double> fine = plus(fast_two_sum(coarse.hi, coarse.lo), part(3));
  return {quarter_turns, fast_two_sum(fine.hi, fine.lo + part(4))};
}

// ---- From 2^30 on: multiplying by just those bits of 4/π that matter

constexpr int lowest_exponent = 30;
constexpr int piece_bits = 25;
constexpr double piece_scale = 0x1p200;  // keeps the last pieces normal

// A zero, and then 4/π · `piece_scale` in pieces of `piece_bits` bits.
constexpr std::array four_over_pi_pieces = {
#include "trig/generated/four_over_pi_pieces.inc"
};

// The exact products whose sum is a · 4/π, but for whole turns. The head of a times piece i + 1 is
// of about the size of its tail times piece i.
class OctantProducts {
 public:
  OctantProducts(double a, int first_piece)
      : a_(split_by_mask<27>(a / piece_scale)), pieces_(&four_over_pi_pieces[first_piece]) {}

  double head(int i) const { return a_.hi * pieces_[i]; }
  double tail(int i) const { return a_.lo * pieces_[i]; }

 private:
  HiLo<double> a_;
  const double* pieces_;
};

// The sum of the four largest products, less its bits from about 2^11 up, which are whole turns.
// The sum doubles with each binade that a lies above the lowest one that uses the same pieces.
HiLo<double> leading_octants(const OctantProducts& p, int binades_above) {
  constexpr int low_bits_at_lowest = 37;  // of the sum, below those turns
  const auto [hi, lo] = fast_two_sum(p.tail(0), p.head(1));
  const double whole_turns =
      keep_bits(hi + lo, ~uint64_t{0} << (low_bits_at_lowest - binades_above));
  return plus(plus({hi - whole_turns, lo}, p.tail(1)), p.head(2));
}

// (octants + last_term) · π/4
HiLo<double> octants_to_radians(HiLo<double> octants, double last_term) {
  constexpr HiLo<double> octant = {0x1.921fb4p-1, 0x1.4442d18469899p-25};  // 23 bits in hi
  const double sum = octants.hi + last_term;
  const double shifter = sum * 0x1.8p26;
  const double head = (sum + shifter) - shifter;  // about 26 bits
  const double rest = ((octants.hi - head) + last_term) + octants.lo;
  return fast_two_sum(head * octant.hi, rest * octant.hi + (rest + head) * octant.lo);
}

QuadrantAngle reduce_by_pieces(double a) {
  const int binades = biased_exponent(a) - Format<double>::bias - lowest_exponent;
  const OctantProducts p(a, binades / piece_bits);
  const HiLo<double> leading = leading_octants(p, binades % piece_bits);
  const auto whole = static_cast<int64_t>(((leading.hi + leading.lo) + p.tail(2)) + p.head(3));

  // What remains beyond the even count lies in [−1, 1), and takes up the smaller products.
  HiLo<double> octants = fast_two_sum(leading.hi - static_cast<double>(whole), leading.lo);
  octants.hi -= static_cast<double>(whole % 2);
  for (const double term : {p.tail(2), p.head(3), p.tail(3), p.head(4), p.tail(4), p.head(5),
                            p.tail(5) + p.head(6), p.tail(6) + p.head(7)}) {
    octants = plus(octants, term);
  }
  return {static_cast<uint32_t>((whole + 1) / 2),
          octants_to_radians(octants, p.tail(7) + p.head(8))};
}

}  // namespace

QuadrantAngle scalar_trig_reduction(double x) {
  const double a = abs(x);
  const QuadrantAngle angle =
      a < power_of_two<double>(lowest_exponent) ? reduce_by_parts(a) : reduce_by_pieces(a);
  if (!is_negative(x)) return angle;
  return {-angle.quarter_turns, {-angle.r.hi, -angle.r.lo}};
}

}  // namespace korvex
