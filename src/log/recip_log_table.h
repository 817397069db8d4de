// The tables of the `recip_reduction`. The significand of x is moved to y in [unit, 2·unit), and R
// is the integer nearest to scale/y. With E the biased exponent of x, and r = y·R − scale,
//
//   log x = E·log_of_two + row(R) + log(1 + r/scale).
//
// A scale close to the logarithm of e makes that last term close to r itself.
#pragma once

#include <array>

#include "frame/hi_lo.h"

namespace korvex {

template <class T, int LowestR>
struct RecipLogTable {
  static constexpr int lowest_r = LowestR;

  T unit;
  T scale;
  HiLo<T> log_of_two;
  // From `lowest_r` to twice that. The high parts are short: E·log_of_two.hi + hi is exact.
  std::array<HiLo<T>, LowestR + 1> rows;
};

// clang-format off
inline constexpr RecipLogTable<double, 512> recip_log_table = {
    0x1p-10, 1, {0x1.62e42fefap-1, 0x1.cf79abc9ep-40}, {{
#include "log/generated/recip_log.inc"
}}};

inline constexpr RecipLogTable<float, 128> recip_logf_table = {
    0x1p-8f, 1, {0x1.62e4p-1f, 0x1.7f7cp-20f}, {{
#include "log/generated/recip_logf.inc"
}}};

inline constexpr RecipLogTable<double, 369> scaled_recip_log2_table = {
    0x1p-9, 369.0 / 256, {1, 0}, {{
#include "log/generated/recip_log2.inc"
}}};

inline constexpr RecipLogTable<float, 92> scaled_recip_log2f_table = {
    0x1p-7f, 23.0f / 16, {1, 0}, {{
#include "log/generated/recip_log2f.inc"
}}};

inline constexpr RecipLogTable<double, 222> scaled_recip_log10_table = {
    0x1p-10, 111.0 / 256, {0x1.34413509fp-2, 0x1.e7fbcc47cp-40}, {{
#include "log/generated/recip_log10.inc"
}}};

inline constexpr RecipLogTable<float, 111> scaled_recip_log10f_table = {
    0x1p-9f, 111.0f / 256, {0x1.3442p-2f, -0x1.95ecp-19f}, {{
#include "log/generated/recip_log10f.inc"
}}};
// clang-format on

}  // namespace korvex
