// rsqrt: 1/√x = y · (1 − e)^(−1/2), where y is the processor's estimate and e = 1 − x·y².
#include "algebraic/special_cases.h"
#include "frame/export.h"

namespace korvex {
namespace {

template <class T>
struct RsqrtFamily : Unary<T> {
  // From 2^1022 on, a `double` y² is subnormal.
  static constexpr T main_path_limit = by_precision<T>(0x1p1022, Format<float>::infinity);
  static constexpr auto special_case = by_precision<T>(rsqrt_special_case, rsqrtf_special_case);
};

// The estimate for a `double` of any size: x = 4^k · z, with z in [1, 4) and cut to a `float`.
template <class V>
V full_range_estimate(V x) {
  using Double = Format<double>;
  using Float = Format<float>;
  // The top of the fraction and the exponent's last bit, where a `float` has them. The bias is odd,
  // so that bit is clear where z ≥ 2.
  const Words<V> top = low_word(to_bits(x) >> (Double::fraction_bits - Float::fraction_bits));
  const Words<V> above_one =
      (top & (Float::implicit_bit | Float::fraction_mask)) ^ Float::implicit_bit;
  const auto z = from_bits(to_bits(1.0f) + above_one);
  const Ints<V> k = (biased_exponent(x) - Double::bias) >> 1;
  return convert<double>(rsqrt_estimate(z)) * from_biased_exponent<V>(Double::bias - k);
}

// x is split so that the larger part of e is exact, given an estimate of at most 13 bits. Worst
// error 0.53 ulp; with an emulator's longer estimate, 1 ulp.
struct Rsqrt : RsqrtFamily<double> {
  static constexpr double lowest = 0x1p-970;  // below this the low part of x could be subnormal
  // ((1 − e)^(−1/2) − 1) / e
  static constexpr std::array series = {0x1.ffffffffffe71p-2, 0x1.80000000000f6p-2,
                                        0x1.40000b13001d9p-2, 0x1.1800032338cbbp-2};

  template <class V>
  static Flagged<V> main_path(V x) {
    const V y = full_range_estimate(x);
    const V square = y * y;
    const auto [hi, lo] = split_by_mask<low_half_bits<V>>(x);
    const V e = (1 - square * hi) - square * lo;
    return {horner(e, series) * e * y + y, outside(x, lowest, main_path_limit)};
  }
};

// Relative error 3.1e−11.
struct FastRsqrt : RsqrtFamily<double> {
  static constexpr double lowest = 0x1p-1020;
  // (1 − e)^(−1/2)
  static constexpr std::array series = {0x1.fffffffffff4fp-1, 0x1.000004379adb7p-1,
                                        0x1.80000c4cd9197p-2};

  template <class V>
  static Flagged<V> main_path(V x) {
    const V y = full_range_estimate(x);
    return {horner(1 - y * y * x, series) * y, outside(x, lowest, main_path_limit)};
  }
};

// y is cut to 9 bits, so that its square is exact, and d = −e. Worst error 0.99 ulp.
struct Rsqrtf : RsqrtFamily<float> {
  // ((1 + d)^(−1/2) − 1) / d
  static constexpr std::array series = {-1.0f / 2, 3.0f / 8, -5.0f / 16};

  template <class V>
  static Flagged<V> main_path(V x) {
    const V y = clear_low_bits<15>(rsqrt_estimate(x));
    const V d = y * y * x - 1;
    return {horner(d, series) * d * y + y, outside(x, Format<V>::smallest_normal, main_path_limit)};
  }
};

// One Newton step. Worst error 2.7 ulp, and twice that with the poorest estimate allowed.
struct FastRsqrtf : RsqrtFamily<float> {
  template <class V>
  static Flagged<V> main_path(V x) {
    const V y = rsqrt_estimate(x);
    return {(y * -0.5) * (y * x * y - 3), outside(x, Format<V>::smallest_normal, main_path_limit)};
  }
};

KORVEX_EXPORT(rsqrt, , Rsqrt);
KORVEX_EXPORT(rsqrt, _half, FastRsqrt);
KORVEX_EXPORT(rsqrt, _native, FastRsqrt);
KORVEX_EXPORT(rsqrtf, , Rsqrtf);
KORVEX_EXPORT(rsqrtf, _half, FastRsqrtf);
KORVEX_EXPORT(rsqrtf, _native, FastRsqrtf);

}  // namespace
}  // namespace korvex
