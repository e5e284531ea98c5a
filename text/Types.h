// SPDX-License-Identifier: MIT
// Value types shared by every calculator.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "text/ArithmeticForm.h"
#include "text/Extended.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// Every floating-point intermediate result is an Extended (text/Extended.h):
// the x87 80-bit format, on every CPU.
static_assert(std::numeric_limits<Extended>::digits == 64);
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);

// Stored floating-point values.
using Double = double;
static_assert(std::numeric_limits<Double>::digits == 53);

// A date and time: the integer part counts days from 30.12.1899 (day 0), the
// fraction is the time of day. For a negative value the integer part (toward
// zero) is still the day and |fraction| the time of day.
using TDateTime = double;

// A fixed-point value with four decimal places, held as value x 10000.
struct Currency {
  static constexpr std::int64_t kScale = 10000;
  std::int64_t units = 0;

  static constexpr Currency FromUnits(std::int64_t u) { return Currency{u}; }
  friend constexpr bool operator==(Currency, Currency) = default;
  friend constexpr auto operator<=>(Currency, Currency) = default;
};

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
