// SPDX-License-Identifier: MIT
// The rules of a date field and its time field beside it, as plain functions
// of their texts: the date's display format for the settings, and what a
// text typed, partly typed or pasted into either field shows. The window's
// date field and the planner page follow them; a page computes from what
// its fields show, never from a date they do not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/ArithmeticForm.h"
#include "text/Regional.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// The date field's display format: the settings' short date format with a
// four-digit year, in the letters d, M and yyyy of a date-time edit, the
// settings' date separator for "/" and text pieces as the format quotes them:
//   "dd.MM.yyyy" -> "dd.MM.yyyy"   "M/d/yyyy" (separator "/") -> "M/d/yyyy"
//   "m/d/yy" -> "M/d/yyyy"   "yyyy-MM-dd" (separator "-") -> "yyyy-MM-dd"
std::string DateFieldFormat(const RegionalSettings& rs);

// What a date field's text shows in its display format: days and months of
// one or two digits, a year of four, blanks around; a date of
// 01.01.0001..31.12.9999.
struct DateFieldReading {
  std::optional<std::int32_t> day;  // none where the text shows no such date
  bool whole = false;               // a day, and its last section has all its digits
};
//   "dd.MM.yyyy": "30.04.2272" -> 30.04.2272, whole   " 1.2.2300 " -> 01.02.2300, whole
//                 "30.04.227", "31.02.2271", "29.02.2271", "abc", "", "1.2.0000" -> none
//   "yyyy-MM-dd": "2272-04-3" -> 03.04.2272, not whole (a day of two digits may follow)
DateFieldReading ReadDateFieldText(std::string_view text, std::string_view format);

// The minute of the day a time field's text "HH:mm" shows, with hours and
// minutes of one or two digits as the field shows them while they are typed,
// blanks around; none for any other text:
//   "07:10", "7:10", " 7:1 " -> 430, 430, 421   "24:00", ":00", "7", "" -> none
std::optional<int> ReadTimeFieldText(std::string_view text);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
