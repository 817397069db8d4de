// atan2 and atan2pi in full, since beside one extreme operand the other can be anything. All four
// routines compute in pairs of `double`, for the point (x, |y|), and put the sign of y on last.
#include <algorithm>
#include <optional>

#include "frame/polynomial.h"
#include "invtrig/angle_units.h"
#include "invtrig/atan_tables.h"
#include "invtrig/limit_angles.h"
#include "invtrig/special_cases.h"
#include "trig/tiny_scaled_product.h"

namespace korvex {
namespace {

using Pair = HiLo<double>;

// ---- Arithmetic on pairs. One is short if it is `in_halves`.

Pair scaled(Pair v, double factor) { return {v.hi * factor, v.lo * factor}; }

// Short, of a short d.
Pair reciprocal(Pair d) {
  const double r = in_halves(1.0 / d.hi).hi;
  const double e = (1.0 - d.hi * r) - d.lo * r;
  return {r, (e + 1.0) * e * r};
}

// Of short factors. hi is the rounded product.
Pair product(Pair a, Pair b) {
  const auto [hi, lo] = split_product(a, b);
  return fast_two_sum(hi, lo);
}

// u + v·b as a short pair, for a b of few bits.
Pair plus_multiple(double u, double v, double b) {
  const Pair parts = scaled(in_halves(v), b);
  const Pair multiple = fast_two_sum(parts.hi, parts.lo);
  const Pair sum = two_sum(u, multiple.hi);
  return in_halves(Pair{sum.hi, multiple.lo + sum.lo});
}

// ---- The arctangent of y/x, for positive operands of moderate size

// atan t, for a short t of at most about 1/8. The series needs only its rounded value.
Pair small_arctangent(Pair t, double rounded_t) {
  // (atan t − t) / t³, in t²
  constexpr std::array series = {
      -0x1.5555555555555p-2, 0x1.99999999991bbp-3, -0x1.2492492382a27p-3, 0x1.c71c6f9b157d3p-4,
      -0x1.745be69cca475p-4, 0x1.3ab7c1048afd1p-4, -0x1.029bd34239994p-4};
  const double t2 = rounded_t * rounded_t;
  const Pair tail = split_product(in_halves(horner(t2, series) * t2), t);
  const Pair sum = two_sum(tail.hi, t.hi);
  return {sum.hi, tail.lo + (t.lo + sum.lo)};
}

// From 1/8 on, atan(y/x) = atan b + atan((y − x·b) / (x + y·b)), where the breakpoint b is the
// middle of the half binade that holds y/x.
Pair reduced_arctangent(double y, double x) {
  constexpr double table_start = 0.125;
  const double q = y / x;
  if (q < table_start) {
    return small_arctangent(in_halves(product(in_halves(y), reciprocal(in_halves(x)))), q);
  }

  constexpr int bits_within_row = Format<double>::fraction_bits - 1;
  constexpr uint64_t half_row = uint64_t{1} << (bits_within_row - 1);
  const double b = from_bits(to_bits(clear_low_bits<bits_within_row>(q)) | half_row);
  const size_t row = (to_bits(q) - to_bits(table_start)) >> bits_within_row;
  // A subnormal x can take q past the last row, whose angle is already within 2^−53 of π/2.
  const Pair atan_b = atan_breakpoint_table[std::min(row, atan_breakpoint_table.size() - 1)];

  const Pair t = product(plus_multiple(y, x, -b), reciprocal(plus_multiple(x, y, b)));
  const Pair atan_t = small_arctangent(in_halves(t), t.hi);
  const Pair sum = two_sum(atan_t.hi, atan_b.hi);
  return {sum.hi, (atan_t.lo + sum.lo) + atan_b.lo};
}

// ---- The angle of (x, y) for y ≥ 0, by how far apart the exponents are

int exponent_gap(double y, double x) { return biased_exponent(y) - biased_exponent(x); }

// So near an axis that the tangent of the angle between them serves for that angle.
constexpr int near_axis_gap = 54;
bool is_flat(double y, double x) { return exponent_gap(y, x) <= -near_axis_gap; }
bool is_steep(double y, double x) { return exponent_gap(y, x) >= near_axis_gap; }

// The bearing that the angle rounds to, where that is plain without dividing.
std::optional<Bearing> plain_bearing(double y, double x) {
  constexpr int vertical_gap = 74;
  const bool leftward = is_negative(x);
  if (is_infinite(y) && is_infinite(x)) return leftward ? Bearing::up_left : Bearing::up_right;
  if (is_zero(y) || is_infinite(x)) return leftward ? Bearing::left : Bearing::right;
  if (is_infinite(y) || is_zero(x) || exponent_gap(y, x) >= vertical_gap) return Bearing::up;
  if (leftward && is_flat(y, x)) return Bearing::left;
  return std::nullopt;
}

Pair steep_angle(double y, double x) {
  const auto [hi, lo] = radians_of(Bearing::up);
  return {hi, lo - x / y};
}

// Neither flat nor steep, so one power of two brings both operands to a moderate size.
Pair slanted_angle(double y, double x) {
  constexpr int bias = Format<double>::bias;
  const auto scale =
      power_of_two<double>(std::clamp(bias - biased_exponent(y), 1 - bias, bias - 1));
  const auto [hi, lo] = reduced_arctangent(y * scale, abs(x) * scale);

  const bool leftward = is_negative(x);
  const Pair base = radians_of(leftward ? Bearing::left : Bearing::right);
  const Pair sum = two_sum(negate_if(leftward, hi), base.hi);
  return {sum.hi, base.lo + (sum.lo + negate_if(leftward, lo))};
}

// For a result of type T.
template <class T>
double angle_in_radians(double y, double x) {
  if (const auto bearing = plain_bearing(y, x)) return rounded(radians_of(*bearing));
  if (is_flat(y, x)) return tiny_arctangent<T>(y / x);
  return rounded(is_steep(y, x) ? steep_angle(y, x) : slanted_angle(y, x));
}

// y / (π·x). Whatever would be too large to split, or too small to keep a low part, is scaled.
double flat_angle_in_half_turns(double y, double x) {
  constexpr double up = 0x1p82;
  constexpr double down = 0x1p-82;
  const bool tiny_y = y < 0x1p-969;
  const bool huge_x = x >= 0x1p994;

  const Pair n = in_halves(y * (tiny_y ? up : 1.0));
  const Pair c = scaled(short_inverse_pi, tiny_y ? down : 1.0);
  const double last_scale = huge_x ? down : 1.0;
  const Pair r = reciprocal(in_halves(x * last_scale));

  const bool tiny_result = product(n, r).hi * last_scale * c.hi < 0x1p-962;
  const Pair q = in_halves(product(n, scaled(r, tiny_result ? up : 1.0)));
  return rounded(split_product(q, c)) * (tiny_result ? down : 1.0) * last_scale;
}

double angle_in_half_turns(double y, double x) {
  if (const auto bearing = plain_bearing(y, x)) return half_turns_of(*bearing);
  if (is_flat(y, x)) return flat_angle_in_half_turns(y, x);
  const Pair angle = is_steep(y, x) ? steep_angle(y, x) : in_halves(slanted_angle(y, x));
  return rounded(split_product(angle, short_inverse_pi));
}

// A `float` has no use for the low parts.
double float_angle_in_half_turns(double y, double x) {
  return angle_in_radians<float>(y, x) * HalfTurns<double>::radian;
}

// ---- The whole plane

template <auto UpperAngle, class T>
T signed_angle(T y, T x) {
  if (is_nan(y) || is_nan(x)) return first_nan(y, x);
  const double angle = UpperAngle(static_cast<double>(abs(y)), static_cast<double>(x));
  return copy_sign(static_cast<T>(angle), y);
}

template <class T>
Status invalid_at_origin(T y, T x) {
  return is_zero(y) && is_zero(x) ? Status::invalid : Status::ok;
}

}  // namespace

Status atan2_special_case(const double& y, const double& x, double& result) {
  return deliver(result, signed_angle<angle_in_radians<double>>(y, x));
}

Status atan2f_special_case(const float& y, const float& x, float& result) {
  return deliver(result, signed_angle<angle_in_radians<float>>(y, x));
}

Status atan2pi_special_case(const double& y, const double& x, double& result) {
  return deliver(result, signed_angle<angle_in_half_turns>(y, x), invalid_at_origin(y, x));
}

Status atan2pif_special_case(const float& y, const float& x, float& result) {
  return deliver(result, signed_angle<float_angle_in_half_turns>(y, x), invalid_at_origin(y, x));
}

}  // namespace korvex
