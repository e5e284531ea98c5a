// SPDX-License-Identifier: MIT
// The four regional settings that decide how numbers and dates are read and
// written. The window fills them from the user's locale; the core takes them
// as a value and reads no global state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

struct RegionalSettings {
  // Each separator is one character (UTF-8 encoded).
  std::string decimalSeparator = ".";
  std::string thousandsSeparator = ",";
  std::string dateSeparator = "/";
  // Letters d, m and y (either case) stand for day, month and year; "/" for
  // the date separator.
  std::string shortDateFormat = "m/d/yyyy";

  // The values used when the system supplies none: "." "," "/" "m/d/yyyy"
  // (4/30/2272: a year of two digits would read back as 2072).
  static RegionalSettings Fallback() { return {}; }
  // German settings: "," "." "." "dd.MM.yyyy".
  static RegionalSettings German() { return {",", ".", ".", "dd.MM.yyyy"}; }

  friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

// A locale's number separators taken into the settings: each that is one
// character (code point) replaces the settings' own; another stays.
void TakeNumberSeparators(RegionalSettings& rs, std::string_view decimalPoint, std::string_view groupSeparator);

// A locale's short date format taken into the settings, a year of two letters
// made four ("dd.MM.yy" -> "dd.MM.yyyy"), with its separator as the date
// separator where it has one (ParseShortDateFormat).
void TakeShortDateFormat(RegionalSettings& rs, std::string_view shortDateFormat);

// The settings of the locale names that every face of the program knows
// without locale data, as the window and orvik derive them from those
// locales: "de-DE" and "de_DE.UTF-8" German(); "en-US" and "en_US.UTF-8"
// "." "," "/" "M/d/yyyy"; "C" Fallback(). Nothing for any other name.
std::optional<RegionalSettings> KnownRegionalSettings(std::string_view name);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
