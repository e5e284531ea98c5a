// SPDX-License-Identifier: MIT
// Writing numbers and dates as texts, and small text helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/ArithmeticForm.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// At most 18 significant digits, rounded half up, with thousands separators,
// right-aligned in width characters (a longer text stays whole). German:
//   NumberText(3.422313483915126, 30, 5)  -> 23 blanks + "3,42231"
//   NumberText(-0.000006, 30, 5)          -> "...-0,00001"
//   NumberText(5.125, 9, 2)               -> "     5,13"
//   NumberText(1e18, 0, 5)                -> "1E18"
// Infinities and NaN give "INF", "-INF" and "NAN".
std::string NumberText(Extended x, int width, int decimals, const RegionalSettings& rs);

// The value NumberText(x, width, decimals, rs) shows, as the Double nearest
// it (infinities and NaN as they are; a value shown as 0 is 0, never -0):
//   ShownNumber(50.40295, 2) -> 50.4   ShownNumber(5.125, 2) -> 5.13
Double ShownNumber(Extended x, int decimals);

// Decimal digits without separators: -42 -> "-42".
std::string IntegerText(std::int64_t n);

// Shortest plain text of a Currency: 18,5 -> "18,5"   13 -> "13"   -0,5 -> "-0,5"
std::string FixedPointText(Currency c, const RegionalSettings& rs);

// The day of d (taken to whole milliseconds) by the short date format:
//   135492 -> "17.12.2270" (German), "12/17/2270" ("M/d/yyyy")
// A day before 01.01.0001 gives day, month and year 0: "00.00.0000".
std::string DateText(TDateTime d, const RegionalSettings& rs);

// x cut toward zero: 2.9 -> 2, -2.9 -> -2. Raises InvalidOperation for an
// infinite or NaN x or one whose integer part lies outside the 64-bit range.
std::int64_t TruncToInteger(Extended x);

// Removes every character with code 0..32 from both ends.
std::string TrimBlanks(std::string_view t);

// A..Z become a..z; every other character (umlauts included) stays.
std::string LowerCaseAscii(std::string_view t);

// Whether a and b are the same text but for the case of A..Z:
//   "Uhr", "UHR" -> true   "Uhr", "Uhr." -> false
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

// The words of a text between runs of blanks (" "), none before the first or
// after the last; every other character, tabs included, belongs to a word:
//   "  19. Tsempir-Dan   11562 " -> "19.", "Tsempir-Dan", "11562"   "" -> none
std::vector<std::string_view> BlankSeparatedWords(std::string_view t);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
