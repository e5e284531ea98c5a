// SPDX-License-Identifier: MIT
// Reading numbers and dates from field texts. Texts are UTF-8; a field's text
// is passed unchanged (no blanks removed).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/ArithmeticForm.h"
#include "text/Error.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// A 32-bit integer, decimal or hexadecimal ("$1F", "x1f", "0x1F").
//   "12" -> 12   " +12" -> 12   "-2147483648" -> -2147483648   "$FFFFFFFF" -> -1
// Raises the integer conversion error on any failure:
//   "1,5" -> '1,5' ist kein gültiger Integerwert
std::int32_t ReadIntegerField(std::string_view text);

// As ReadIntegerField, but a failure stores the value read before the failing
// character, without sign, and returns false:
//   "12 " -> false, 12   "-7x" -> false, 7   "abc" -> false, 0
// A failure at the end stores the 32-bit pattern:
//   "2147483648" -> false, -2147483648   "-2147483649" -> false, 2147483647
bool TryReadIntegerField(std::string_view text, std::int32_t& value);

// A spin edit's value: its text by the integer rules; a text that is no 32-bit
// integer reads as the minimum. Not limited to a maximum.
//   "17", 0 -> 17   "$3E8", 0 -> 1000   "2000", 0 -> 2000   "", 0 -> 0   "1,5", 0 -> 0
std::int32_t ReadSpinEditText(std::string_view text, std::int32_t minimum);

// A decimal number with optional exponent under the decimal separator:
//   "1,5" -> 1.5   " -2,5e3 " -> -2500   "," -> 0   "1e" -> 1
// On failure ("1.5" under German settings, "", "-", "1e5000") returns false
// and leaves value untouched. A value within the 80-bit range but beyond the
// Double range raises Overflow when it is stored ("1e400").
bool TryReadDecimalField(std::string_view text, Double& value, const RegionalSettings& rs);
// As TryReadDecimalField, with each error returned: the decimal conversion
// error where it returns false, Overflow where it raises; none when `value`
// holds the number:
//   "1,5" -> none, 1.5   "x" -> 'x' ist kein gültiger Gleitkommawert   "1e400" -> Overflow
std::optional<CalcError> TryReadDecimalNumber(std::string_view text, const RegionalSettings& rs, Double& value);

// A decimal number as Currency (value x 10000, rounded to nearest, ties even):
//   "18,5" -> 185000 units   "0,00005" -> 0   "0,00015" -> 2 units
// Raises the decimal conversion error on failure:
//   "18,5" under "." -> '18,5' ist kein gültiger Gleitkommawert
Currency ReadFixedPointField(std::string_view text, const RegionalSettings& rs);
// As ReadFixedPointField, but a failure returns false (value untouched).
bool TryReadFixedPointField(std::string_view text, const RegionalSettings& rs, Currency& value);

// A date in the order of the short date format, with the date separator:
//   "17.12.2270" (German) -> 135492
// Two numbers are day and month (or month and day) of currentYear; a year of
// one or two digits lies in the hundred years that begin at currentYear - 50.
// Raises the date conversion error on failure.
TDateTime ReadDateText(std::string_view text, const RegionalSettings& rs, int currentYear);
// As ReadDateText, but a failure returns false (day untouched) instead of
// raising: for batches, where a bad line must cost no more than a good one.
bool TryReadDateText(std::string_view text, const RegionalSettings& rs, int currentYear, std::int32_t& day);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
