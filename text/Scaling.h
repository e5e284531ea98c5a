// SPDX-License-Identifier: MIT
// Scaling by powers of ten in 80-bit arithmetic, shared by the decimal
// readings and the number display.
#pragma once

#include "text/ArithmeticForm.h"
#include "text/Types.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// x x 10^k (k > 0) or x / 10^-k (k < 0), in this order by 10^(|k| mod 32),
// 10^(32 ((|k| div 32) mod 16)) and 10^(512 (|k| div 512)), each rounded to
// nearest; each power is the 80-bit constant nearest its exact value.
// k <= -5120 gives 0; k >= 5120 gives an infinity of x's sign (0 for x = 0).
// The result may be infinite or subnormal; callers decide what that means.
Extended ScaleByPowerOfTen(Extended x, int k);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
