// SPDX-License-Identifier: MIT
// Regional settings from a locale's data.
#include "text/Regional.h"

#include <cstddef>

#include "text/DateFormat.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

namespace {

// One code point in UTF-8: a lead byte and only continuation bytes after it.
bool IsOneCharacter(std::string_view s) {
  if (s.empty()) return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  }
  return (static_cast<unsigned char>(s[0]) & 0xC0) != 0x80;
}

}  // namespace

void TakeNumberSeparators(RegionalSettings& rs, std::string_view decimalPoint, std::string_view groupSeparator) {
  if (IsOneCharacter(decimalPoint)) rs.decimalSeparator = decimalPoint;
  if (IsOneCharacter(groupSeparator)) rs.thousandsSeparator = groupSeparator;
}

void TakeShortDateFormat(RegionalSettings& rs, std::string_view shortDateFormat) {
  std::string format(shortDateFormat);
  // Users get four-digit years in their short dates ("dd.MM.yyyy").
  std::size_t years = 0;
  for (const char c : format) years += c == 'y';
  if (years == 2) {
    if (const std::size_t at = format.find("yy"); at != std::string::npos) format.replace(at, 2, "yyyy");
  }
  rs.shortDateFormat = format;
  const std::string_view separator = ParseShortDateFormat(rs.shortDateFormat).separator;
  if (!separator.empty()) rs.dateSeparator = separator;
}

std::optional<RegionalSettings> KnownRegionalSettings(std::string_view name) {
  if (name == "de-DE" || name == "de_DE.UTF-8") return RegionalSettings::German();
  if (name == "en-US" || name == "en_US.UTF-8") return RegionalSettings{".", ",", "/", "M/d/yyyy"};
  if (name == "C") return RegionalSettings::Fallback();
  return std::nullopt;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
