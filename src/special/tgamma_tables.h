// The polynomials of tgamma. Those for `double` results are in extended precision, and those for
// `float` results in `double`.
#pragma once

#include "frame/x87.h"
#include "special/factored_polynomial.h"

namespace korvex {

// Γ(y) as a polynomial in y − origin, from y = `start` to the start of the next piece.
template <class T, size_t Terms>
struct GammaPiece {
  // The rows must be in ascending order of `start`, and the first must start at 1, because
  // `gamma_from_1_to_2` walks back from the last row until `start` is no longer above y. A piece
  // has no stored end: it reaches to the next row's start, and the last one reaches to 2
  // inclusive.
  T start;
  // The origin need not lie within the piece. The pieces from 1.5 upwards have it at 1, so their
  // variable y − origin runs from 0.5 or 0.75 up to 1, while in the piece from 1.25 it takes both
  // signs. `start` and `origin` can therefore not be exchanged for each other.
  T origin;
  // The constant term comes first. Where the origin is 1 and the piece starts there, the series
  // begins close to Γ(1) = 1 and Γ′(1) = −0.5772. Where the origin is the minimum of Γ, the
  // constant term is about 0.8856 and the linear one nearly zero, because the slope vanishes
  // there.
  std::array<T, Terms> series;
};

// The pieces of [1, 2). The second has its origin where Γ is least.
inline constexpr std::array<GammaPiece<Extended, 16>, 3> tgamma_pieces = {{
    {1.0L,
     1.0L,
     {1.0L, -0x1.2788cfc6fb618a6cp-1L, 0x1.fa658c23b15103ap-1L, -0x1.d0a118f32141b58p-1L,
      0x1.f6a5105412b63148p-1L, -0x1.f6c80e99da4cb1f6p-1L, 0x1.fc7e05cbdb6d023cp-1L,
      -0x1.fdf395dc596b6a66p-1L, 0x1.ff02a77a85ce349ep-1L, -0x1.ff4bde72b2113d28p-1L,
      0x1.fe2e76fccdfa3ac2p-1L, -0x1.f6e7a62f260d08c6p-1L, 0x1.d9efbbbfa4f92446p-1L,
      -0x1.89bdae38f05eed9p-1L, 0x1.eb6a827f2bc38504p-2L, -0x1.480aa6160cfd9a78p-3L}},
    {1.25L,
     0x1.762d86356be3f8p+0L,
     {0x1.c56dc82a74aee8d8p-1L, 0x1.e9f1f78f8193a62ep-57L, 0x1.b6c53f7377b8389cp-2L,
      -0x1.0bae9f40c7d028ecp-3L, 0x1.4981175e14ab28f2p-3L, -0x1.79f77aaf0ca6fd34p-4L,
      0x1.1e97bd11064646c8p-4L, -0x1.8071cdc64c2ad1f2p-5L, 0x1.0b44c58df1fddee2p-5L,
      -0x1.6df2396b86e22ef6p-6L, 0x1.f628021f66d2ef0ap-7L, -0x1.591fabc23eddd5bp-7L,
      0x1.c6cdb65f64f6fd9ap-8L, -0x1.8a7f06c8ba8b2ff8p-8L, 0x1.d4dbd24bcdd7191ep-12L,
      -0x1.a070124800c32ceep-8L}},
    {1.5L,
     1.0L,
     {0x1.ffffe2f03fb7dd08p-1L, -0x1.27861fb2f03b751p-1L, 0x1.fa479b2e8368c17p-1L,
      -0x1.cfd05a18c2751bc8p-1L, 0x1.f2a6a04f8363ef2ap-1L, -0x1.e8262550ae5da68cp-1L,
      0x1.d2c4a94480f4bd58p-1L, -0x1.9eaf26255afd5ae4p-1L, 0x1.4cc0be4e43ef0f9cp-1L,
      -0x1.cfe46dd7f73eee9cp-2L, 0x1.0e88a46be8d1198ap-2L, -0x1.fb09e6b6e19b35c4p-4L,
      0x1.6babd3ca209f532ap-5L, -0x1.74ab5343f9106a46p-7L, 0x1.e3eeba78ac39775ep-10L,
      -0x1.2a67f3a6e4768918p-13L}},
}};

// Eight terms are enough here since the results are only `float`, but the upper half of the
// interval is split once more, at 1.75. The coefficients of a row belong together and hold only on
// its own piece: the last row has a constant term of about 0.998, although Γ(1) is 1, because its
// variable never falls below 0.75. At y = 2 the variable is 1, and the row's eight coefficients
// add up to about 1, which is Γ(2).
inline constexpr std::array<GammaPiece<double, 8>, 4> tgammaf_pieces = {{
    {1.0,
     1.0,
     {0x1.fffffffe9209ep-1, -0x1.2788ccd545aa4p-1, 0x1.fa648d144911cp-1, -0x1.d0800d93449b8p-1,
      0x1.f4857a010ca3bp-1, -0x1.e3720f7720b4dp-1, 0x1.96ffeeea8520fp-1, -0x1.9909648921868p-2}},
    {1.25,
     0x1.762d86356be4p+0,
     {0x1.c56dc82a39aa2p-1, -0x1.e86a39d8452ebp-33, 0x1.b6c5465bbef1fp-2, -0x1.0bade710a10b9p-3,
      0x1.496a01a545163p-3, -0x1.7e7f83a546ebep-4, 0x1.f237514f36691p-5, -0x1.421236426936cp-4}},
    {1.5,
     1.0,
     {0x1.ffc613ae7fbc8p-1, -0x1.245971df735b8p-1, 0x1.e65557ab26771p-1, -0x1.85b427dbd23e4p-1,
      0x1.3c90cc8f09147p-1, -0x1.59d31be3ab42ap-2, 0x1.f4203e3816c7bp-4, -0x1.4730b51795867p-6}},
    {1.75,
     1.0,
     {0x1.fee1e644b2022p-1, -0x1.1c1aedfb25495p-1, 0x1.c56a80a977ca5p-1, -0x1.3c24ac40ac0bbp-1,
      0x1.b262d949175bep-2, -0x1.6f0e707560916p-3, 0x1.96e37d09735f3p-5, -0x1.746a85137617ep-8}},
}};

// For 0 ≤ f < 1, row 0 is Γ(2 + f) and row k is Γ(16k + f). The last row is multiplied by
// `tgamma_last_block_scale`, which makes its leading coefficient 1.
inline constexpr std::array<FactoredPolynomial<Extended, 11>, 12> tgamma_block_table = {{
    {0x1.021c92d435fd912ap-30L,
     {{{0x1.de1d0b935c8157c4p+1L, 0x1.f77bab0c1141a2e4p+1L},
       {0x1.944093bb6812dbbp+1L, 0x1.fba062da3c0f0602p+1L},
       {0x1.33440769b85a3518p+1L, 0x1.0c616ec08d182bc8p+2L},
       {0x1.7ebb3b381852aaep+0L, 0x1.27dbc41c8fb22a5cp+2L},
       {0x1.d1ba06fbd7067756p-2L, 0x1.50de74718efad632p+2L},
       {-0x1.6d5c734546d54074p-1L, 0x1.889f68fd20b08106p+2L},
       {-0x1.0092c1b850a04ef6p+1L, 0x1.d0c7dcefc388b302p+2L},
       {-0x1.b3e72e7083813fp+1L, 0x1.1582b7c47173ae1cp+3L},
       {-0x1.383314cedf144472p+2L, 0x1.4bb296cb246a1de8p+3L},
       {-0x1.9316fb5c057c644cp+2L, 0x1.86f3b67c41429166p+3L},
       {-0x1.d395e6358d260374p+2L, 0x1.b594936e72e9ed92p+3L}}}},
#include "special/generated/tgamma_blocks.inc"
}};

inline constexpr Extended tgamma_last_block_scale = {
#include "special/generated/tgamma_last_block_scale.inc"
};

// The same with Γ(8k + f).
inline constexpr std::array<FactoredPolynomial<double, 6>, 6> tgammaf_block_table = {{
    {0x1.21ad881741977p-17,
     {{{0x1.9efd1ba0cb3b4p+1, 0x1.e17d2f0535c02p+1},
       {0x1.fb35378ff4822p+0, 0x1.0689240f7fac8p+2},
       {0x1.9ce68f695b198p-2, 0x1.48f8e197396acp+2},
       {-0x1.8c30ac900da03p+0, 0x1.c601959f1249cp+2},
       {-0x1.032270413b896p+2, 0x1.563147ddccf8dp+3},
       {-0x1.f171a4c0d6827p+2, 0x1.3406d0480a21cp+4}}}},
    {0x1.6f6db91d0d4ccp-1,
     {{{0x1.6222bae0b793bp+1, 0x1.0542098f53cfcp+1},
       {0x1.2452733473edap+1, 0x1.32c1309ad6c81p+1},
       {0x1.545828f7b73c5p+0, 0x1.99c905a249b75p+1},
       {-0x1.bd210578764dfp-4, 0x1.2b972ae0e533dp+2},
       {-0x1.10ef3326fddb3p+1, 0x1.d7331e19bd2e1p+2},
       {-0x1.492b817f99c0fp+2, 0x1.a06807295ef57p+3}}}},
    {0x1.9b2b73795ed57p+31,
     {{{0x1.0131002867596p+1, 0x1.14e07da5e9983p+0},
       {0x1.aa362d5d1b6f2p+0, 0x1.53b76bf81e2cp+0},
       {0x1.eb1f345bc2769p-1, 0x1.e62ff83456f73p+0},
       {-0x1.3bbe6e7f3316fp-3, 0x1.7e33478a114c4p+1},
       {-0x1.cb6985697db6dp+0, 0x1.4051e0269a3dcp+2},
       {-0x1.15bee3bfc3b3bp+2, 0x1.29d4227468edbp+3}}}},
    {0x1.29d5b5167c6c3p+68,
     {{{0x1.af7bd498384dep+0, 0x1.879af3243d8c1p-1},
       {0x1.62ad8b4d1c3d2p+0, 0x1.ec7debb14ce1ep-1},
       {0x1.8943cbbb4b727p-1, 0x1.6da9ed737707ep+0},
       {-0x1.b39d466e11756p-3, 0x1.2a29e9e0c782cp+1},
       {-0x1.abcadcd004c32p+0, 0x1.017b79ba80bcbp+2},
       {-0x1.fade97c097ec9p+1, 0x1.e941dc3c4de8p+2}}}},
    {0x1.ff4ca9b0dddfp+107,
     {{{0x1.7ecb3a0e8fe5cp+0, 0x1.35852df14e2p-1},
       {0x1.3815a8516316bp+0, 0x1.8c7610359f642p-1},
       {0x1.4ce76da1b5783p-1, 0x1.2e43139cbf563p+0},
       {-0x1.0524db460bc4ep-2, 0x1.f96dc3474a606p+0},
       {-0x1.9abd8fcc000c3p+0, 0x1.bcf750ec16173p+1},
       {-0x1.dd89969a4195bp+1, 0x1.ac14e02ea701cp+2}}}},
    {1.0,
     {{{0x1.5dce4d8193097p+0, 0x1.0368ae288f6bfp-1},
       {0x1.1b0d8c4974ffap+0, 0x1.513ae4215a70cp-1},
       {0x1.231deb11d847ap-1, 0x1.068851118ab46p+0},
       {-0x1.251ecafd7e935p-2, 0x1.bf7c7bb46bf7dp+0},
       {-0x1.8fb450194caeap+0, 0x1.8f960f7141b8bp+1},
       {-0x1.c9658e030a6c4p+1, 0x1.83ba08134397bp+2}}}},
}};

// The last row is for Γ(40 + f). At f = 0 the constant terms of its six factors multiply to about
// 11.31, and dividing that by this scale gives about 2.04e46, which is Γ(40) = 39!. Positive
// arguments overflow `float` from about 35.04, so this row too serves only negative ones, down to
// −43. The scale has an exponent far below the range of `float`, which is why it must stay a
// `double`.
inline constexpr double tgammaf_last_block_scale = 0x1.954eaedbcc44p-151;

}  // namespace korvex
