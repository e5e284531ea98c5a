// SPDX-License-Identifier: MIT
// Regional settings taken from locale names.
#include <gtest/gtest.h>

#include <optional>

#include "settings/LocaleSettings.h"
#include "text/Display.h"
#include "text/Reading.h"

namespace orvik::ui {
namespace {

// Checks how locale names become the separators and short date pattern of RegionalSettings, and
// that dates written with those settings read back unchanged. Most tests give one name for numbers
// and dates alike; one gives two different names to show which argument rules which fields.
// KnownRegionalSettings may have no answer for a name, but where it has one it must agree with
// RegionalSettingsForLocale.
struct LocaleCase {
  const char* name;
  RegionalSettings expected;
};

TEST(RegionalSettingsForLocale, MapsLocaleNamesToTheFourSettings) {
  const LocaleCase cases[] = {
      {"de_DE.UTF-8", {",", ".", ".", "dd.MM.yyyy"}},
      {"de_DE@euro", {",", ".", ".", "dd.MM.yyyy"}},
      {"en_US.UTF-8", {".", ",", "/", "M/d/yyyy"}},
      {"C", RegionalSettings::Fallback()},
      {"POSIX", RegionalSettings::Fallback()},
      {"C.UTF-8", RegionalSettings::Fallback()},
      {"", RegionalSettings::Fallback()},
  };
  for (const auto& c : cases) {
    const RegionalSettings rs = RegionalSettingsForLocale(QString::fromLatin1(c.name), QString::fromLatin1(c.name));
    EXPECT_EQ(rs, c.expected) << c.name << ": got '" << rs.decimalSeparator << "' '" << rs.thousandsSeparator << "' '"
                              << rs.dateSeparator << "' '" << rs.shortDateFormat << "'";
  }
}

// The names the JavaScript module knows without locale data give what Qt's
// data gives the window and orvik.
TEST(KnownRegionalSettings, AreTheSettingsOfTheLocaleData) {
  for (const char* name : {"de-DE", "de_DE.UTF-8", "en-US", "en_US.UTF-8", "C"}) {
    const std::optional<RegionalSettings> known = KnownRegionalSettings(name);
    ASSERT_TRUE(known.has_value()) << name;
    EXPECT_EQ(*known, RegionalSettingsForLocale(QString::fromLatin1(name), QString::fromLatin1(name))) << name;
  }
  // POSIX and the empty name have no entry here, though RegionalSettingsForLocale maps both to the
  // fallback, so a caller has to handle an empty optional.
  for (const char* name : {"de", "fr_FR", "POSIX", ""}) EXPECT_FALSE(KnownRegionalSettings(name).has_value()) << name;
}

TEST(RegionalSettingsForLocale, NumbersAndDatesFollowTheirOwnCategories) {
  const RegionalSettings rs = RegionalSettingsForLocale(QStringLiteral("en_US.UTF-8"), QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(rs.decimalSeparator, ".");
  EXPECT_EQ(rs.shortDateFormat, "dd.MM.yyyy");
}

TEST(RegionalSettingsForLocale, EveryLocaleReadsBackTheDatesItWrites) {
  // C and POSIX: the fallback, whose dates keep their century too (4/30/2272).
  for (const char* name : {"de_DE", "en_US", "en_GB", "fr_FR", "sv_SE", "ja_JP", "C", "POSIX"}) {
    const RegionalSettings rs = RegionalSettingsForLocale(QString::fromLatin1(name), QString::fromLatin1(name));
    // The days are 17.12.2270, 01.01.0001 and 31.12.9999, counted from 30.12.1899 as day 0. A
    // pattern with two year digits would lose the century, and these years are far from the 2026
    // passed to the reader.
    for (const TDateTime day : {135492.0, -693593.0, 2958465.0}) {
      const std::string text = DateText(day, rs);
      EXPECT_EQ(ReadDateText(text, rs, 2026), day) << name << " " << text;
    }
  }
}

}  // namespace
}  // namespace orvik::ui
