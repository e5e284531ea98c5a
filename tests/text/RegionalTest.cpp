// SPDX-License-Identifier: MIT
// A locale's separators and short date format taken into the settings.
#include <gtest/gtest.h>

#include "text/Regional.h"

namespace orvik {
namespace {

struct LocaleDataCase {
  const char* decimalPoint;
  const char* groupSeparator;
  const char* shortDateFormat;
  RegionalSettings expected;
};

TEST(RegionalSettings, TakeTheLocaleDataAsTheWindowDoes) {
  const LocaleDataCase cases[] = {
      {",", ".", "dd.MM.yy", {",", ".", ".", "dd.MM.yyyy"}},
      {".", ",", "M/d/yy", {".", ",", "/", "M/d/yyyy"}},
      // A four-digit year stays; a narrow no-break space is one character.
      {",", "\u202f", "dd/MM/yyyy", {",", "\u202f", "/", "dd/MM/yyyy"}},
      {",", "\u00a0", "yyyy-MM-dd", {",", "\u00a0", "-", "yyyy-MM-dd"}},
      // Separators of more than one character keep the fallback's.
      {"٫٫", "ab", "d.M.yy", {".", ",", ".", "d.M.yyyy"}},
      {"", "", "d. M. yy 'г'.", {".", ",", ".", "d. M. yyyy 'г'."}},
      // A year of one or three letters stays as written; no separator keeps "/".
      {".", ",", "y MMM d", {".", ",", "/", "y MMM d"}},
  };
  for (const LocaleDataCase& c : cases) {
    RegionalSettings rs = RegionalSettings::Fallback();
    TakeNumberSeparators(rs, c.decimalPoint, c.groupSeparator);
    TakeShortDateFormat(rs, c.shortDateFormat);
    EXPECT_EQ(rs, c.expected) << c.shortDateFormat << ": got '" << rs.decimalSeparator << "' '"
                              << rs.thousandsSeparator << "' '" << rs.dateSeparator << "' '" << rs.shortDateFormat
                              << "'";
  }
}

}  // namespace
}  // namespace orvik
