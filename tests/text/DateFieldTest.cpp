// SPDX-License-Identifier: MIT
// Tests of the date field's rules: its display format for the settings, and
// what a text typed, partly typed or pasted into the date or time field shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "text/DateField.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Regional.h"

namespace orvik {
namespace {

// Checks how the field's format is derived from regional settings, how a typed date is read
// against that format, and how a typed time becomes a minute of the day. Single cases stand in
// tables, and one round trip feeds DateText's output back to the reader under the format made from
// the same settings. kUs adds slashes and month-first order to what the German settings cover.
const RegionalSettings kUs{".", ",", "/", "M/d/yyyy"};

TEST(DateFieldFormat, TheShortDateFormatWithAFourDigitYear) {
  struct Case {
    RegionalSettings settings;
    const char* format;
  };
  // A two-digit year is widened to yyyy, a lower-case m is taken as the month, and the settings'
  // separator replaces the one in the pattern: yyyy/MM/dd with "-" gives yyyy-MM-dd. Quoted text
  // is kept.
  const Case cases[] = {
      {RegionalSettings::German(), "dd.MM.yyyy"},
      {kUs, "M/d/yyyy"},
      {{".", ",", "/", "m/d/yy"}, "M/d/yyyy"},
      {{".", ",", "-", "yyyy/MM/dd"}, "yyyy-MM-dd"},
      {{",", " ", ".", "d.MM.yy 'г'."}, "d.MM.yyyy 'г'."},
  };
  for (const Case& c : cases) EXPECT_EQ(DateFieldFormat(c.settings), c.format) << c.settings.shortDateFormat;
}

TEST(ReadDateFieldText, ADateInTheFieldsFormatOrNone) {
  struct Case {
    const char* format;
    const char* text;
    std::optional<CivilDate> date;  // none: the text shows no date
    // False while a further digit could still change the date: "2272-04-3" reads as the 3rd but
    // may become the 30th. Rows without a date expect false too.
    bool whole;
  };
  const Case cases[] = {
      {"dd.MM.yyyy", "30.04.2272", CivilDate{2272, 4, 30}, true},
      {"dd.MM.yyyy", " 1.2.2300 ", CivilDate{2300, 2, 1}, true},
      {"dd.MM.yyyy", "01.01.0001", CivilDate{1, 1, 1}, true},
      {"dd.MM.yyyy", "31.12.9999", CivilDate{9999, 12, 31}, true},
      {"dd.MM.yyyy", "29.02.2272", CivilDate{2272, 2, 29}, true},
      {"M/d/yyyy", "4/30/2272", CivilDate{2272, 4, 30}, true},
      {"yyyy-MM-dd", "2272-04-3", CivilDate{2272, 4, 3}, false},  // a second digit may follow
      {"yyyy-MM-dd", "2272-04-30", CivilDate{2272, 4, 30}, true},
      {"d.MM.yyyy 'г'.", "3.04.2272 г.", CivilDate{2272, 4, 3}, true},
      // Partly typed, a day its month does not have, out of range, other text.
      {"dd.MM.yyyy", "30.04.227", std::nullopt, false},
      {"dd.MM.yyyy", "30.04.", std::nullopt, false},
      {"dd.MM.yyyy", "31.02.2271", std::nullopt, false},
      {"dd.MM.yyyy", "29.02.2271", std::nullopt, false},
      {"dd.MM.yyyy", "15.13.2271", std::nullopt, false},
      {"dd.MM.yyyy", "00.08.2271", std::nullopt, false},
      {"dd.MM.yyyy", "01.01.0000", std::nullopt, false},
      {"dd.MM.yyyy", "15.08.22710", std::nullopt, false},
      {"dd.MM.yyyy", "150.8.2271", std::nullopt, false},
      {"dd.MM.yyyy", "15/08/2271", std::nullopt, false},
      {"dd.MM.yyyy", "15.08.2271x", std::nullopt, false},
      {"dd.MM.yyyy", "abc", std::nullopt, false},
      {"dd.MM.yyyy", "", std::nullopt, false},
      {"M/d/yyyy", "30.04.2272", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " \"" + c.text + "\"");
    const DateFieldReading read = ReadDateFieldText(c.text, c.format);
    // Both sides are optional, so a row without a date demands an empty reading, not some default
    // day.
    EXPECT_EQ(read.day, c.date ? std::optional<std::int32_t>(DayFromCivil(*c.date)) : std::nullopt);
    EXPECT_EQ(read.whole, c.whole);
  }
}

// Every date the field shows under the settings reads back as its day.
TEST(ReadDateFieldText, EachDaysTextReadsBackAsTheDay) {
  for (const RegionalSettings& rs : {RegionalSettings::German(), kUs}) {
    const std::string format = DateFieldFormat(rs);
    // A stride of 37 days is longer than any month, so neighbouring samples fall in different
    // months.
    for (std::int32_t day = kFirstDay; day <= kLastDay; day += 37) {
      const std::string text = DateText(day, rs);
      const DateFieldReading read = ReadDateFieldText(text, format);
      ASSERT_EQ(read.day, day) << text << " in " << format;
      ASSERT_TRUE(read.whole) << text;
    }
    // The stride need not land on kLastDay, so the upper end is checked separately.
    EXPECT_EQ(ReadDateFieldText(DateText(kLastDay, rs), format).day, kLastDay);
  }
}

TEST(ReadTimeFieldText, HoursAndMinutesAsTheFieldShowsThem) {
  struct Case {
    const char* text;
    std::optional<int> minute;
  };
  // Values are minutes since midnight: "7:10" is 7 * 60 + 10 = 430, and "7:1" is 421, one minute
  // past and not ten. Three digits, as in "007:10", are refused.
  const Case cases[] = {{"07:10", 430},       {"7:10", 430},         {" 7:1 ", 421},        {"00:00", 0},
                        {"23:59", 1439},      {"24:00", std::nullopt}, {"12:60", std::nullopt}, {":00", std::nullopt},
                        {"7", std::nullopt},  {"7:", std::nullopt},  {"007:10", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ReadTimeFieldText(c.text), c.minute) << '"' << c.text << '"';
}

}  // namespace
}  // namespace orvik
