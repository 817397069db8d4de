// ln Γ for moderate positive arguments: a polynomial for each of a few pieces below 4, and one for
// each binade from there. The piece is chosen by the nearest `double`.
#include "frame/polynomial.h"
#include "frame/routine.h"
#include "special/factored_polynomial.h"
#include "special/lgamma_kernels.h"

namespace korvex {
namespace {

// x = 4·2^k·(1 + t), with 0 ≤ t < 1.
struct InBinade {
  // Row of a binade table: 0 for [4, 8), 1 for [8, 16) and so on. It would be negative below 4, so
  // both callers deal with smaller arguments before they index with it.
  int k;
  Extended t;
};

// `nearest` must be x rounded to `double`, and at least 4 for a usable row. For x = 10 the
// exponent is 3, so k = 1 and t = (10 − 8) / 8 = 0.25, and 4·2·1.25 gives back 10.
InBinade in_binade(Extended x, double nearest) {
  const int exponent = biased_exponent(nearest) - Format<double>::bias;
  // Both parts follow the exponent of `nearest`, so they agree even if x lies just under a power
  // of two and rounds up to it: k is then the upper row and t a hair below 0. The difference needs
  // no more bits than x has, and scaling by a power of two doesn't round.
  return {exponent - 2, (x - widen(binade(nearest))) * widen(power_of_two<double>(-exponent))};
}

// ---- For `double` results: relative error below 1e−18.

// In x − 1.
constexpr std::array around_1 = {0.0L,
                                 -0x1.2788cfc6fb618f4ep-1L,
                                 0x1.a51a6625307d3088p-1L,
                                 -0x1.9a4d55beab2cedap-2L,
                                 0x1.151322ac7d9774bap-2L,
                                 -0x1.a8b9c17aa97c7acep-3L,
                                 0x1.5b40cb0fd353cp-3L,
                                 -0x1.2703a1d85497ep-3L,
                                 0x1.010b36cda773ap-3L,
                                 -0x1.c806766f48c41p-4L,
                                 0x1.9a01dee29966ap-4L,
                                 -0x1.748a3cfce4717p-4L,
                                 0x1.5564ea1675539p-4L,
                                 -0x1.3b63609ca0cbdp-4L,
                                 0x1.2669dad69a12dp-4L,
                                 -0x1.10c251723b123p-4L,
                                 0x1.b79d8d9380f03p-5L,
                                 -0x1.a04f7e40c8498p-6L};

// In the distance from where Γ is least.
constexpr Extended minimum = 0x1.762d86356be3f8p+0L;
// The constant is the least value of ln Γ, about −0.1215. The slope there is zero but for the
// rounding of `minimum`, which the linear term of about 1.5e−17 makes up for. The constant and
// this table must therefore change together.
constexpr std::array around_minimum = {
    -0x1.f19b9bcc38a41c1ep-4L, 0x1.1514854803b2f36ep-56L, 0x1.ef72bc8ee38ab932p-2L,
    -0x1.2e4278dc6bc24086p-3L, 0x1.08b4294d50360c7p-4L,   -0x1.0c9a8df512b30b82p-5L,
    0x1.266e797a1433fp-6L,     -0x1.51f9f9516a98fp-7L,    0x1.8fce02a032428p-8L,
    -0x1.e2f1a1f804b5dp-9L,    0x1.283126f58d7f4p-9L,     -0x1.6f9849d3bc6ccp-10L,
    0x1.cc70680768857p-11L,    -0x1.22633da3a1496p-11L,   0x1.70e61b73b205cp-12L,
    -0x1.e098a8a2332a8p-13L,   0x1.3c51fc332cd9dp-13L,    -0x1.2680486396de6p-14L};

// In x − 2.
constexpr std::array around_2 = {0.0L,
                                 0x1.b0ee6072093ce16cp-2L,
                                 0x1.4a34cc4a60fa646p-2L,
                                 -0x1.13e001a557606802p-4L,
                                 0x1.51322ac7d8486706p-6L,
                                 -0x1.e404fc218f60a3d8p-8L,
                                 0x1.7add6eadb5718p-9L,
                                 -0x1.38ac5c2bf540dp-10L,
                                 0x1.0b36af884ae9ap-11L,
                                 -0x1.d3fd4c7f68563p-13L,
                                 0x1.a127ad811a53dp-14L,
                                 -0x1.78de5618d8c9fp-15L,
                                 0x1.580f6d9d0f72dp-16L,
                                 -0x1.3cbedb4c918aap-17L,
                                 0x1.2528a428d30e1p-18L,
                                 -0x1.112cd07cfc31ap-19L,
                                 0x1.1010986e60253p-20L,
                                 -0x1.01d7afa5d8f52p-21L};

// ln Γ(x) / (x − 2), in x.
constexpr FactoredPolynomial<Extended, 11> below_4 = {
    -0x1.0744eeebb0df3502p-40L,
    {{{-0x1.f111d1af124e3144p+2L, 0x1.b1116d9e682b36a8p+2L},
      {0x1.ec5e4e7742548c72p-2L, 0x1.796f390653fb3e88p-1L},
      {-0x1.52758a146fd91a7p-3L, 0x1.97112df5ad388abap+1L},
      {-0x1.699887a582c3c0aep+0L, 0x1.ca214848c73d7ebcp+2L},
      {-0x1.8d58ce5e1827258ep+1L, 0x1.8cbda83612e90d66p+3L},
      {-0x1.4525735c64ed285cp+2L, 0x1.2875eeeec6c02882p+4L},
      {-0x1.caa9c99994d8f6f6p+2L, 0x1.91527f3d960dd122p+4L},
      {-0x1.25e1eabf790ff0cp+3L, 0x1.f85cb495a67bc33ap+4L},
      {-0x1.5ec1a0225087ed82p+3L, 0x1.2a4d6eb670ce0232p+5L},
      {-0x1.8b2aca01f47b25cep+3L, 0x1.4eceb0f3ad16b0fcp+5L},
      {-0x1.a7645997b0b0eeap+3L, 0x1.663bf4ce5aff718p+5L}}}};

// Row k is in the t of binade k.
constexpr std::array<FactoredPolynomial<Extended, 11>, 7> lgamma_binade_table = {{
    {0x1.9854ff2610ac2ef6p-17L,
     {{{-0x1.3e3e79045a06101cp+2L, 0x1.90bdf586f3f5fdc4p+2L},
       {-0x1.283959f5381f514cp+2L, 0x1.821af556f9d8ffe4p+2L},
       {-0x1.fc6866c723b3396ep+1L, 0x1.66a6f7bec07c8a98p+2L},
       {-0x1.88175d542cbf0342p+1L, 0x1.41a89c7ab77c8988p+2L},
       {-0x1.fc75c2cdd369bd1ep+0L, 0x1.17384536c483cf66p+2L},
       {-0x1.ae89f235efb5f0e6p-1L, 0x1.d7009374bcf35b46p+1L},
       {0x1.0f0e30a3d3865a04p-2L, 0x1.84192bd53206e45p+1L},
       {0x1.39278078a05d011ep+0L, 0x1.3a95190c80a79d7p+1L},
       {0x1.ef17da0ea03ad51cp+0L, 0x1.f8ee2ca895618b92p+0L},
       {0x1.25fc837517d5beep+1L, 0x1.8fd730a4b3d574bep+0L},
       {0x1.40430f1c3207458cp+0L, 0x1.8085f676992a12dap-2L}}}},
#include "special/generated/lgamma_binades.inc"
}};

// Eleven quadratics make degree 22. `leading` goes last and scales the finished product.
Extended evaluate(const FactoredPolynomial<Extended, 11>& p, Extended x) {
  return p.times_factors(1.0L, x) * p.leading;
}

// ---- For `float` results: relative error below 6e−10.

// In x.
constexpr std::array from_1 = {
    0x1.4f3942176555p+1L,   -0x1.f4732f1f3e423p+2L, 0x1.88fcc5b1371aep+3L,
    -0x1.c6004ca309876p+3L, 0x1.7cb007d9bf558p+3L,  -0x1.b63d2fd8b4838p+2L,
    0x1.48d48c3a02f1p+1L,   -0x1.22092fc0ee4dcp-1L, 0x1.c8cdfbc14d34p-5L};
// For [1.5, 1.75). ln Γ has no zero here, so a polynomial in x itself will do, with no shift to a
// nearby point.
constexpr std::array from_1_5 = {
    0x1.1db08f9dfa0ccp+1L,  -0x1.5f83db73b57b7p+2L, 0x1.85982877ae0a2p+2L,
    -0x1.2a5cfe00a2522p+2L, 0x1.51fefe7a663d8p+1L,  -0x1.084af95883ba5p+0L,
    0x1.0e1583ab00e08p-2L,  -0x1.44eac9bfa7fdep-5L, 0x1.5d5a7eb31047fp-9L};
// For [1.75, 2). The value at 2 belongs to `from_2`, whose factor x − 2 makes it exactly zero.
constexpr std::array from_1_75 = {
    0x1.0a0cb38d6cf0ap+1L,  -0x1.3284ce7cb0c39p+2L, 0x1.2b408f02faf88p+2L,
    -0x1.851bc418b8a25p+1L, 0x1.795400783be49p+0L,  -0x1.fa67e65e89b29p-2L,
    0x1.bc992783e8c5bp-4L,  -0x1.cbc9587eea5a3p-7L, 0x1.a9222032eb39ap-11L};

// In the distance from where Γ is least.
constexpr Extended short_minimum = 0x1.762d86356be3fp+0L;
// For [1.25, 1.5), which holds the minimum. The linear coefficient is almost nothing, about
// 2.8e−12, since ln Γ is flat there.
constexpr std::array from_1_25 = {
    -0x1.f19b9bcc38a42p-4L, 0x1.90b3daebc1dfcp-39L, 0x1.ef72bc8f5287cp-2L,
    -0x1.2e427a53eb83p-3L,  0x1.08b40196425dp-4L,   -0x1.0c90c9c223044p-5L,
    0x1.285dddc20d6c3p-6L,  -0x1.31bbbd61313b7p-7L, 0x1.38e0d35a6171ap-7L};

// ln Γ(x) / (x − 2), in x.
constexpr std::array from_2 = {
    -0x1.01e76d66f8d8ap+0L,  0x1.c9d5d5b6cdeffp+0L,  -0x1.51baa7fd27785p+0L, 0x1.9f107fee8bd29p-1L,
    -0x1.7a7041de592fep-2L,  0x1.f7422445c946p-4L,   -0x1.e1c289fb224abp-6L, 0x1.437f2fa1436c6p-8L,
    -0x1.21676f9cb46c7p-11L, 0x1.35f2d1833bf4cp-15L, -0x1.2cc7a38b9355fp-20L};

// Row k is in the t of binade k.
constexpr std::array<std::array<Extended, 11>, 11> lgammaf_binade_table = {{
    {0x1.cab0bfa0ea462p+0L, 0x1.4190edf49c8c5p+2L, 0x1.22a24a39ad769p+1L, -0x1.b5110eb265e3dp-1L,
     0x1.e8f611965b5fep-2L, -0x1.41997a0c2c641p-2L, 0x1.b8cc69000eb5cp-3L, -0x1.151b46e635248p-3L,
     0x1.130fd016ee241p-4L, -0x1.66ec3272a16f7p-6L, 0x1.bbbd68451c0cdp-9L},
#include "special/generated/lgammaf_binades.inc"
}};

}  // namespace

// `nearest` only picks the piece; the polynomials get x with all its bits, which matters for the
// sums that `step_up` forms. x must lie in the range given in the header, as nothing is checked
// here.
Extended lgamma_positive_extended(Extended x) {
  const auto nearest = static_cast<double>(x);
  // ln Γ is zero at 1 and at 2. Expanding about those points with a zero constant term lets the
  // result shrink along with the distance, so its relative error stays small. A tiny argument such
  // as 1e−30 steps up to exactly 1 and gets 0 from here.
  if (nearest < 1.25) return even_odd(x - 1.0L, around_1);
  if (nearest < 1.75) return even_odd(x - minimum, around_minimum);
  if (nearest < 2.25) return even_odd(x - 2.0L, around_2);
  // The table holds the quotient, so the factor x − 2 has to be put back. At x = 3 the factor is 1
  // and the quotient is ln 2.
  if (nearest < 4.0) return evaluate(below_4, x) * (x - 2.0L);
  // For x = 100 the exponent is 6, so k = 4 and t = 100/64 − 1 = 0.5625. Arguments below 512 end
  // in row 6, the last of the seven; a higher end would need more rows.
  const auto [k, t] = in_binade(x, nearest);
  return evaluate(lgamma_binade_table[k], t);
}

Extended lgammaf_positive_extended(Extended x) {
  const auto nearest = static_cast<double>(x);
  // Unlike `around_1`, this is in x, so near 1 the terms cancel instead of vanishing one by one.
  // `log_gamma` answers 1 and 2 themselves before it gets here.
  if (nearest < 1.25) return even_odd(x, from_1);
  if (nearest < 1.5) return even_odd(x - short_minimum, from_1_25);
  if (nearest < 1.75) return even_odd(x, from_1_5);
  if (nearest < 2.0) return even_odd(x, from_1_75);
  // This piece starts right at the zero at 2, where the factor x − 2 keeps small results accurate.
  if (nearest < 4.0) return even_odd(x, from_2) * (x - 2.0L);
  // Arguments below 8192 give k from 0 to 10, matching the eleven rows. From there the caller uses
  // `stirling_head` alone: the first term it omits, 1/(12x), is about 1e−5 against a result near
  // 65600.
  const auto [k, t] = in_binade(x, nearest);
  return even_odd(t, lgammaf_binade_table[k]);
}

}  // namespace korvex
