// SPDX-License-Identifier: MIT
// Scaling by powers of ten with the 80-bit constants nearest their exact values.
#include "text/Scaling.h"

namespace orvik {
// Multiplies or divides an Extended by a power of ten using constant tables instead of a computed
// power. The exponent's magnitude is split into a part below 32, a multiple of 32 below 512 and a
// multiple of 512, so at most three table factors are applied, one after another. Exponents beyond
// the tables' reach are answered before any table is indexed.
inline namespace ORVIK_ARITHMETIC {

namespace {

// 10^i, 10^(32 i) and 10^(512 i), each the Extended nearest the exact power
// (written in hexadecimal, so no decimal-to-binary conversion is involved).
constexpr Extended kPow1[32] = {
    0x1.0000000000000000p+0_x,  0x1.4000000000000000p+3_x,  0x1.9000000000000000p+6_x,  0x1.f400000000000000p+9_x,
    0x1.3880000000000000p+13_x, 0x1.86a0000000000000p+16_x, 0x1.e848000000000000p+19_x, 0x1.312d000000000000p+23_x,
    0x1.7d78400000000000p+26_x, 0x1.dcd6500000000000p+29_x, 0x1.2a05f20000000000p+33_x, 0x1.74876e8000000000p+36_x,
    0x1.d1a94a2000000000p+39_x, 0x1.2309ce5400000000p+43_x, 0x1.6bcc41e900000000p+46_x, 0x1.c6bf526340000000p+49_x,
    0x1.1c37937e08000000p+53_x, 0x1.6345785d8a000000p+56_x, 0x1.bc16d674ec800000p+59_x, 0x1.158e460913d00000p+63_x,
    0x1.5af1d78b58c40000p+66_x, 0x1.b1ae4d6e2ef50000p+69_x, 0x1.0f0cf064dd592000p+73_x, 0x1.52d02c7e14af6800p+76_x,
    0x1.a784379d99db4200p+79_x, 0x1.08b2a2c280290940p+83_x, 0x1.4adf4b7320334b90p+86_x, 0x1.9d971e4fe8401e74p+89_x,
    0x1.027e72f1f1281308p+93_x, 0x1.431e0fae6d7217cap+96_x, 0x1.93e5939a08ce9dbep+99_x, 0x1.f8def8808b02452cp+102_x,
};
// The last entry is 10^480, so with kPow1 this table covers every exponent up to 480 + 31 = 511.
constexpr Extended kPow32[16] = {
    0x1.0000000000000000p+0_x,    0x1.3b8b5b5056e16b3cp+106_x,  0x1.84f03e93ff9f4daap+212_x,
    0x1.df67562d8b362946p+318_x,  0x1.27748f9301d319c0p+425_x,  0x1.6c2d4256ffcc2f54p+531_x,
    0x1.c0e1ef1a724eaad6p+637_x,  0x1.14a52dffc6799260p+744_x,  0x1.54fdd7f73bf3bd1cp+850_x,
    0x1.a44df832b8d45f18p+956_x,  0x1.03085e53e599c6ecp+1063_x, 0x1.3f484e01b72015a4p+1169_x,
    0x1.898bc6215df1542ep+1275_x, 0x1.e515380fd36138b2p+1381_x, 0x1.2af495c3d7efe7a8p+1488_x,
    0x1.707db1b80f2b44c4p+1594_x,
};
// Ends at 10^4608; the largest exponent the three tables reach is 4608 + 480 + 31 = 5119, which
// sets the limits of 5120 below.
constexpr Extended kPow512[10] = {
    0x1.0000000000000000p+0_x,     0x1.c633415d4c1d238ep+1700_x,  0x1.92eceb0d02ea182ep+3401_x,
    0x1.65706a7673274fc8p+5102_x,  0x1.3d1676bb8a7abbcap+6803_x,  0x1.194aa9804143e14cp+8504_x,
    0x1.f312ba4bb116b516p+10204_x, 0x1.babb91457e4fe7f0p+11905_x, 0x1.88c0a40514412f36p+13606_x,
    0x1.5c6a22c4ddaab3e0p+15307_x,
};
}  // namespace

Extended ScaleByPowerOfTen(Extended x, int k) {
  // Returning here also keeps the negation below from overflowing for the smallest int.
  if (k <= -5120) return 0;
  const bool up = k > 0;
  const int n = up ? k : -k;
  // Zero is returned as it is, because zero times infinity would be a NaN.
  if (n >= 5120) return x == 0 ? x : x * std::numeric_limits<Extended>::infinity();
  // For n = 1000 the indices are 8, 15 and 1: 8 + 480 + 512 = 1000.
  const Extended factors[3] = {kPow1[n % 32], kPow32[(n / 32) % 16], kPow512[n / 512]};
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && factors[i] == 1) continue;
    // Negative powers divide, since 10^-n has no exact binary form while the smaller positive
    // powers do.
    x = up ? x * factors[i] : x / factors[i];
  }
  return x;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
