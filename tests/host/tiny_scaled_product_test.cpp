/*
 * Checks a tiny argument's product with pi or its inverse, for signed zeros and subnormals and
 * against MPFR.
 */
#include "trig/tiny_scaled_product.h"

#include <gtest/gtest.h>

#include "support/profile.h"

namespace korvex::test {
namespace {

TEST(TinyScaledProduct, KeepsTheSignDownToZero) {
  EXPECT_EQ(to_bits(tiny_scaled_product(-0.0, short_pi)), to_bits(-0.0));
  // The product is 3.14 units of 2^−1074 and rounds to 3; the quotient below is 0.32 units and
  // rounds to −0.
  EXPECT_EQ(tiny_scaled_product(-0x1p-1074, short_pi), -0x3p-1074);
  EXPECT_EQ(to_bits(tiny_scaled_product(-0x1p-1074, short_inverse_pi)), to_bits(-0.0));
}

TEST(TinyScaledProduct, RoundsANormalResultOnce) {
  const Real pi = mpfr::const_pi(Oracle::oracle_precision);
  // As pi is below 4, even 2^−1020 / pi stays above 2^−1022, so no result is subnormal.
  const Draw tiny = either_sign(log_uniform(0x1p-1020, 0x1p-53));
  Random random;
  for (int i = 0; i < 10'000; ++i) {
    const auto x = static_cast<double>(tiny(random));
    ASSERT_EQ(tiny_scaled_product(x, short_pi), (x * pi).toDouble()) << x;
    ASSERT_EQ(tiny_scaled_product(x, short_inverse_pi), (x / pi).toDouble()) << x;
  }
}

}  // namespace
}  // namespace korvex::test
