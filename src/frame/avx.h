// The AVX instructions that C++ has no operator for, each on one 128-bit or 256-bit register of
// either precision. Only operations.h uses them.
#pragma once

#include <immintrin.h>

namespace korvex::avx {

// If either operand is NaN, or both are zeros, the result is b: min(NaN, 1) is 1, but min(1, NaN)
// is NaN. The operands of min and max can't be swapped freely.
inline __m128 min(__m128 a, __m128 b) { return _mm_min_ps(a, b); }
inline __m256 min(__m256 a, __m256 b) { return _mm256_min_ps(a, b); }
inline __m128d min(__m128d a, __m128d b) { return _mm_min_pd(a, b); }
inline __m256d min(__m256d a, __m256d b) { return _mm256_min_pd(a, b); }

inline __m128 max(__m128 a, __m128 b) { return _mm_max_ps(a, b); }
inline __m256 max(__m256 a, __m256 b) { return _mm256_max_ps(a, b); }
inline __m128d max(__m128d a, __m128d b) { return _mm_max_pd(a, b); }
inline __m256d max(__m256d a, __m256d b) { return _mm256_max_pd(a, b); }

inline __m128 sqrt(__m128 x) { return _mm_sqrt_ps(x); }
inline __m256 sqrt(__m256 x) { return _mm256_sqrt_ps(x); }
inline __m128d sqrt(__m128d x) { return _mm_sqrt_pd(x); }
inline __m256d sqrt(__m256d x) { return _mm256_sqrt_pd(x); }

// Like `rsqrt` below, only an estimate, with a relative error of up to 1.5·2^−12. AVX has both for
// floats alone.
inline __m128 rcp(__m128 x) { return _mm_rcp_ps(x); }
inline __m256 rcp(__m256 x) { return _mm256_rcp_ps(x); }

inline __m128 rsqrt(__m128 x) { return _mm_rsqrt_ps(x); }
inline __m256 rsqrt(__m256 x) { return _mm256_rsqrt_ps(x); }

// Takes b where the sign bit of the mask's lane is set, and a elsewhere. The mask's other bits
// don't count.
inline __m128 blend(__m128 a, __m128 b, __m128 mask) { return _mm_blendv_ps(a, b, mask); }
inline __m256 blend(__m256 a, __m256 b, __m256 mask) { return _mm256_blendv_ps(a, b, mask); }
inline __m128d blend(__m128d a, __m128d b, __m128d mask) { return _mm_blendv_pd(a, b, mask); }
inline __m256d blend(__m256d a, __m256d b, __m256d mask) { return _mm256_blendv_pd(a, b, mask); }

inline int sign_bits(__m128 x) { return _mm_movemask_ps(x); }
inline int sign_bits(__m256 x) { return _mm256_movemask_ps(x); }
inline int sign_bits(__m128d x) { return _mm_movemask_pd(x); }
inline int sign_bits(__m256d x) { return _mm256_movemask_pd(x); }

// NaN and values outside the range of int32 come out as 0x80000000.
inline __m128i truncate(__m128 x) { return _mm_cvttps_epi32(x); }
inline __m256i truncate(__m256 x) { return _mm256_cvttps_epi32(x); }
// The two 32-bit results fill the low half of the register, returned as one integer with lane 0 in
// its low bits: {1.5, 2.5} gives 0x0000000200000001.
inline long long truncate(__m128d x) { return _mm_cvttpd_epi32(x)[0]; }
inline __m128i truncate(__m256d x) { return _mm256_cvttpd_epi32(x); }

inline __m128 permute(__m128 entries, __m128 index) {
  return _mm_permutevar_ps(entries, _mm_castps_si128(index));
}
// Each half picks from its own four entries, by the low two bits of the index, so 5 acts as 1. A
// table of four must therefore stand in both halves.
inline __m256 permute(__m256 entries, __m256 index) {
  return _mm256_permutevar_ps(entries, _mm256_castps_si256(index));
}

// The instructions encode the immediate, so it must be a compile-time constant. Its meaning
// depends on the member: 0 is nearest-even for `round` and equality for `compare`.
template <int Immediate>
struct WithImmediate {
  static __m128 round(__m128 x) { return _mm_round_ps(x, Immediate); }
  static __m256 round(__m256 x) { return _mm256_round_ps(x, Immediate); }
  static __m128d round(__m128d x) { return _mm_round_pd(x, Immediate); }
  static __m256d round(__m256d x) { return _mm256_round_pd(x, Immediate); }

  // Each lane becomes all ones or all zeros, which suits `blend` and `sign_bits`.
  static __m128 compare(__m128 a, __m128 b) { return _mm_cmp_ps(a, b, Immediate); }
  static __m256 compare(__m256 a, __m256 b) { return _mm256_cmp_ps(a, b, Immediate); }
  static __m128d compare(__m128d a, __m128d b) { return _mm_cmp_pd(a, b, Immediate); }
  static __m256d compare(__m256d a, __m256d b) { return _mm256_cmp_pd(a, b, Immediate); }
};

}  // namespace korvex::avx
