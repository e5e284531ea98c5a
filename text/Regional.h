// SPDX-License-Identifier: MIT
// The four regional settings that decide how numbers and dates are read and
// written. The window fills them from the user's locale; the core takes them
// as a value and reads no global state.
#pragma once

#include <string>

namespace orvik {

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

}  // namespace orvik
