// The logarithms' routines, but for that of log2 in `double`. Each computes in its own precision:
//
//   log x = e·log 2 + log(scale/recip) + log(1 + r/scale), for x = 2^e·m and r = m·recip − scale.
//
// Close to 1 the table is left out, and r is (x − 1)·scale.
#include <numbers>

#include "frame/polynomial.h"
#include "frame/round_shifter.h"
#include "log/ln2_parts.h"
#include "log/recip_triple_table.h"
#include "log/special_cases.h"

namespace korvex {
namespace {

template <class T>
struct Reduction {
  T e;
  RecipTriple<T> row;
  HiLo<T> r;  // the shares of the leading bits of m and of the rest
};

// `GridBits` says how many fraction bits of m count as leading.
template <int GridBits, class T>
Reduction<T> reduce(T x, const RecipTripleTable<T>& table) {
  const Unpacked<T> parts = unpack(x);
  const T m = parts.m();
  const RecipTriple<T> row = table[shifter_bits<6, -64>(m) % 128];
  const T m_hi = round_shifter<GridBits>(m).rounded;
  return {static_cast<T>(parts.exponent),
          row,
          {m_hi * row.recip - table[0].recip, row.recip * (m - m_hi)}};
}

// ln(1 + r) = r + r²·P(r), with a scale of 1.
template <class T>
struct Natural {
  static constexpr auto& table = *by_precision<T>(&log_triple_table, &logf_triple_table);
  static constexpr int grid_bits = by_precision<T>(31, 10);
  static constexpr T near_one_limit = 0x1.4p-7;
  static constexpr auto series = by_precision<T>(
      std::array{-0.5, 0x1.5555555555613p-2, -0x1.0000000000262p-2, 0x1.9999997b36c81p-3,
                 -0x1.555555228b38fp-3, 0x1.249c02481059dp-3, -0x1.000b405a2836dp-3},
      std::array{-0.5f, 0x1.555556p-2f, -0.25f, 0x1.99999ap-3f, -0x1.555556p-3f, 0x1.249c02p-3f,
                 -0x1.000b4p-3f});

  static T tail(T r) { return horner(r, series) * r * r; }

  static T near_one(T d) { return d + tail(d); }

  static T by_table(T x) {
    const auto [e, row, r] = reduce<grid_bits>(x, table);
    const HiLo<T> coarse = {e * ln2_parts<T>.hi + row.log_hi, e * ln2_parts<T>.lo + row.log_lo};
    return (r.hi + coarse.hi) + ((r.lo + coarse.lo) + tail(r.hi + r.lo));
  }
};

// The same, with the rounding errors of the sums added back.
struct CompensatedNatural : Natural<float> {
  static float by_table(float x) {
    const auto [e, row, r] = reduce<grid_bits>(x, table);
    const HiLo<float> ln2 =
        is_subnormal(x) ? HiLo<float>{std::numbers::ln2_v<float>, 0} : ln2_parts<float>;
    const HiLo<float> coarse = fast_two_sum(e * ln2.hi, row.log_hi);
    const HiLo<float> low = fast_two_sum(coarse.lo + (e * ln2.lo + row.log_lo), r.lo);
    const HiLo<float> sum = fast_two_sum(r.hi + coarse.hi, low.hi);
    return sum.hi + ((low.lo + tail(r.hi + r.lo)) + sum.lo);
  }
};

// log(1 + r/scale) = r + r·P(r), in the base that the constants are for.
template <class T>
struct BaseConstants {
  const RecipTripleTable<T>& table;
  int grid_bits;
  HiLo<T> log_of_two;
  std::array<T, 8> series;
};

template <class T, const BaseConstants<T>& Base>
struct Scaled {
  static constexpr T near_one_limit = 0x1.8p-8;

  static T near_one(T d) {
    const T r = d * Base.table[0].recip;
    return r + horner(r, Base.series) * r;
  }

  static T by_table(T x) {
    const auto [e, row, r] = reduce<Base.grid_bits>(x, Base.table);
    const HiLo<T> coarse = {e * Base.log_of_two.hi + row.log_hi,
                            e * Base.log_of_two.lo + row.log_lo};
    const T p = horner(r.hi + r.lo, Base.series);
    return (coarse.hi + r.hi) + ((r.lo + (coarse.lo + r.lo * p)) + r.hi * p);
  }
};

constexpr BaseConstants<double> base_10 = {
    .table = log10_triple_table,
    .grid_bits = 29,
    .log_of_two = {0x1.34413509f8p-2, -0x1.80433b83b532ap-44},
    .series = {0x1.a7a6cbf2e4107p-10, -0x1.27af2dc77b115p+0, 0x1.c6a02dc963a31p+0,
               -0x1.8930964d42479p+1, 0x1.6ab9f7b1efe5cp+2, -0x1.5c90e698cfb68p+3,
               0x1.58992e1b1aa78p+4, -0x1.5b3214e75eea2p+5}};

// In `float` the scales are 256 times too large, and r + r·P(r) cancels 8 bits. That doesn't show
// beside the exponent of a subnormal, but it would in a result near zero.
constexpr BaseConstants<float> base_10f = {
    .table = log10f_triple_table,
    .grid_bits = 10,
    .log_of_two = {0x1.34p-2f, 0x1.04d428p-12f},
    .series = {-0x1.fep-1f, -0x1.26bab4p-16f, 0x1.c46cccp-24f, -0x1.86a772p-31f, 0x1.67ce02p-38f,
               -0x1.593316p-45f, 0x1.54b7fap-52f, -0x1.56bb5cp-59f}};

constexpr BaseConstants<float> base_2f = {
    .table = log2f_triple_table,
    .grid_bits = 10,
    .log_of_two = {1, 0},
    .series = {-0x1.fep-1f, -0x1.62e41ep-18f, 0x1.47fd26p-27f, -0x1.550446p-36f, 0x1.7a331p-45f,
               -0x1.b4e9b8p-54f, 0x1.039b3ap-62f, -0x1.3b0cbcp-71f}};

template <class Method, class T>
Status logarithm(T x, T& result) {
  if (!is_positive_finite(x)) return exceptional_log(x, result);
  const T d = x - 1;
  return deliver(result,
                 abs(d) <= Method::near_one_limit ? Method::near_one(d) : Method::by_table(x));
}

}  // namespace

Status log_special_case(const double& x, double& result) {
  return logarithm<Natural<double>>(x, result);
}

Status logf_special_case(const float& x, float& result) {
  return logarithm<Natural<float>>(x, result);
}

Status log2f_special_case(const float& x, float& result) {
  return logarithm<Scaled<float, base_2f>>(x, result);
}

Status log10_special_case(const double& x, double& result) {
  return logarithm<Scaled<double, base_10>>(x, result);
}

Status log10f_special_case(const float& x, float& result) {
  return logarithm<Scaled<float, base_10f>>(x, result);
}

// The finite arguments that the exports leave to these two are so large that rounding x + 1 is
// harmless.
Status log1p_special_case(const double& x, double& result) {
  return logarithm<Natural<double>>(x + 1.0, result);
}

Status log1pf_special_case(const float& x, float& result) {
  return logarithm<CompensatedNatural>(x + 1.0f, result);
}

}  // namespace korvex
