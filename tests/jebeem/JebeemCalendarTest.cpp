// SPDX-License-Identifier: MIT
// Tests of the J'ebeem calendar and the page's two operations against the
// examples and the day-by-day stepping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "tests/support/JebeemExamples.h"
#include "tests/support/RaisedError.h"
#include "tests/support/TypedOtherwise.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {
namespace {

// The calendar walked one day at a time, as its definition reads.
struct Stepper {
  JebeemDate date{.day = 1, .firstName = 0, .secondName = 0, .year = 524};

  void Forward() {
    if (++date.day == 16) {
      date.day = 1;
      if (++date.secondName == 10) {
        date.secondName = 0;
        if (++date.firstName == 10) {
          date.firstName = 0;
          ++date.year;
        }
      }
    }
  }
  void Backward() {
    if (--date.day == 0) {
      date.day = 15;
      if (--date.secondName == -1) {
        date.secondName = 9;
        if (--date.firstName == -1) {
          date.firstName = 9;
          --date.year;
        }
      }
    }
  }
};

JebeemDate SteppedFromEpoch(std::int32_t day, std::int32_t epoch) {
  Stepper s;
  for (std::int32_t i = epoch; i < day; ++i) s.Forward();
  for (std::int32_t i = epoch; i > day; --i) s.Backward();
  return s.date;
}

// The epoch's text reads as its day in German notation, whatever the current year.
TEST(JebeemCalendar, EpochIsTheDayOfItsGermanText) {
  for (const int currentYear : {1, 2026, 9999})
    EXPECT_EQ(ReadDateText(kJebeemEpochDateText, RegionalSettings::German(), currentYear), kJebeemEpochDay);
}

// Every day of 01.01.0001..31.12.9999, walked outward from the epoch one step
// at a time, against the closed form, the step count and the way back.
TEST(JebeemCalendar, ClosedFormMatchesSteppingOnEveryDay) {
  const JebeemNames names = DefaultJebeemNames();
  auto check = [&](const Stepper& s, std::int32_t day) {
    const JebeemConversion c = EarthDayToJebeem(day, kJebeemEpochDay, names);
    if (c.date != s.date || c.steps != std::abs(day - kJebeemEpochDay) || c.text != JebeemDateText(s.date, names) ||
        JebeemToEarthDay(c.date, kJebeemEpochDay) != day) {
      ADD_FAILURE() << "day " << day << ": " << c.text;
      return false;
    }
    return true;
  };
  Stepper forward;
  for (std::int32_t day = kJebeemEpochDay + 1; day <= kLastDay; ++day) {
    forward.Forward();
    if (!check(forward, day)) break;
  }
  Stepper backward;
  for (std::int32_t day = kJebeemEpochDay - 1; day >= kFirstDay; --day) {
    backward.Backward();
    if (!check(backward, day)) break;
  }
}

TEST(JebeemCalendar, EpochIsAParameter) {
  const JebeemNames names = DefaultJebeemNames();
  const JebeemConversion c = EarthDayToJebeem(-2, 3, names);
  EXPECT_EQ(c.date, (JebeemDate{.day = 11, .firstName = 9, .secondName = 9, .year = 523}));
  EXPECT_EQ(c.steps, 5);
  EXPECT_EQ(JebeemToEarthDay(c.date, 3), -2);
  EXPECT_EQ(EarthDayToJebeem(3, 3, names).text, kJebeemEpochText);
}

TEST(JebeemCalendar, StepCountsAtThe32BitLimits) {
  const JebeemNames names = DefaultJebeemNames();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

  const JebeemConversion far = EarthDayToJebeem(kMax, kJebeemEpochDay, names);
  EXPECT_EQ(far.steps, kMax - kJebeemEpochDay);
  EXPECT_EQ(JebeemToEarthDay(far.date, kJebeemEpochDay), kMax);
  const JebeemConversion farBack = EarthDayToJebeem(kMin + 1, 0, names);
  EXPECT_EQ(farBack.steps, kMax);
  EXPECT_EQ(farBack.date.year, 524 - 1431656);
  // The years term alone, -1431656 x 1500, lies below -2^31: the way back
  // overflows although the day itself fits.
  EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemToEarthDay(farBack.date, 0); }).kind, ErrorKind::IntegerOverflow);

  // epoch - day and day - epoch leave the 32-bit range.
  EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDayToJebeem(kMin, kJebeemEpochDay, names); }).kind,
            ErrorKind::IntegerOverflow);
  EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDayToJebeem(kMin, 0, names); }).kind, ErrorKind::IntegerOverflow);
  EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDayToJebeem(kMax, -1, names); }).kind, ErrorKind::IntegerOverflow);
}

TEST(JebeemCalendar, ReverseSumTakesFieldsUncheckedAndDetectsOverflow) {
  // A field out of its range enters the sum as it is.
  EXPECT_EQ(JebeemToEarthDay(JebeemDate{.day = 1, .firstName = -1, .secondName = 0, .year = 524}, kJebeemEpochDay),
            kJebeemEpochDay - 150);
  EXPECT_EQ(JebeemToEarthDay(JebeemDate{.day = 16, .firstName = 0, .secondName = -1, .year = 524}, kJebeemEpochDay),
            kJebeemEpochDay);
  EXPECT_EQ(JebeemToEarthDay(JebeemDate{.day = 1, .firstName = 0, .secondName = 0, .year = -2000}, kJebeemEpochDay),
            kJebeemEpochDay - 2524 * 1500);

  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const JebeemDate overflowing[] = {
      {.day = kMin, .firstName = 0, .secondName = 0, .year = 524},             // day - 1
      {.day = 1, .firstName = 0, .secondName = kMax / 10, .year = 524},        // secondName x 15
      {.day = 1, .firstName = kMax / 100, .secondName = 0, .year = 524},       // firstName x 150
      {.day = 1, .firstName = 0, .secondName = 0, .year = kMin + 100},         // year - 524
      {.day = 1, .firstName = 0, .secondName = 0, .year = 524 + kMax / 1000},  // (year - 524) x 1500
      {.day = kMax - 10, .firstName = 10, .secondName = 0, .year = 524},       // partial sum
      {.day = 1, .firstName = 0, .secondName = 0, .year = 524 + kMax / 1500},  // + epoch
  };
  for (const JebeemDate& d : overflowing) {
    SCOPED_TRACE(testing::Message() << d.day << " " << d.firstName << " " << d.secondName << " " << d.year);
    EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemToEarthDay(d, kJebeemEpochDay); }).kind, ErrorKind::IntegerOverflow);
  }
}

TEST(JebeemCalendar, DateTextUsesTheGivenTable) {
  JebeemNames names = DefaultJebeemNames();
  EXPECT_EQ(JebeemDateText(JebeemDate{.day = 1, .firstName = 0, .secondName = 0, .year = 524}, names),
            "1. Nargo'nargo 524 nach der stummen Zeit");
  EXPECT_EQ(JebeemDateText(JebeemDate{.day = 9, .firstName = 2, .secondName = 5, .year = 0}, names),
            "9. Menkha'kahleh 0 nach der stummen Zeit");
  // Only A..Z are lowered in the second name.
  names[4] = "ÄUETHN";
  EXPECT_EQ(JebeemDateText(JebeemDate{.day = 12, .firstName = 4, .secondName = 4, .year = -7}, names),
            "12. ÄUETHN'Äuethn -7 nach der stummen Zeit");

  EXPECT_EQ(test::ErrorRaisedBy([&] {
              JebeemDateText(JebeemDate{.day = 1, .firstName = 10, .secondName = 0, .year = 524}, names);
            }).kind,
            ErrorKind::RangeError);
  EXPECT_EQ(test::ErrorRaisedBy([&] {
              JebeemDateText(JebeemDate{.day = 1, .firstName = 0, .secondName = -1, .year = 524}, names);
            }).kind,
            ErrorKind::RangeError);
}

// Each list item looks up to its own index, typed as either list shows it or in
// capitals; the day is read as an integer.
std::string UpperCase(std::string text) {
  for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

TEST(JebeemCalendar, ListItemsLookUpToTheirIndex) {
  const std::vector<std::string> days = JebeemDayItems();
  ASSERT_EQ(days.size(), 15u);
  for (std::size_t i = 0; i < days.size(); ++i) EXPECT_EQ(JebeemDayOfText(days[i]), std::int32_t(i) + 1);
  EXPECT_EQ(JebeemDayOfText("07"), 7);
  for (const JebeemNamePosition position : {JebeemNamePosition::First, JebeemNamePosition::Second}) {
    const std::vector<std::string> items = JebeemNameItems(position);
    ASSERT_EQ(items.size(), kJebeemNames.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i], position == JebeemNamePosition::First ? kJebeemNames[i] : LowerCaseAscii(kJebeemNames[i]));
      for (const std::string& typed : {LowerCaseAscii(items[i]), std::string(kJebeemNames[i]), UpperCase(items[i])}) {
        EXPECT_EQ(JebeemNameIndex(typed, position), std::int32_t(i)) << typed;
      }
    }
  }
  EXPECT_EQ(test::ErrorRaisedBy([] { JebeemDayOfText("16"); }).kind, ErrorKind::Input);
  EXPECT_EQ(test::ErrorRaisedBy([] { JebeemDayOfText("0"); }).kind, ErrorKind::Input);
  EXPECT_EQ(test::ErrorRaisedBy([] { JebeemDayOfText("1."); }).kind, ErrorKind::IntegerConversion);
  EXPECT_EQ(test::ErrorRaisedBy([] { JebeemNameIndex("Nargo ", JebeemNamePosition::First); }).kind, ErrorKind::Input);
}

// ------------------------------------------------------------ a date typed as one text

TEST(JebeemNamePairTexts, SplitsAtItsOneApostrophe) {
  const struct {
    const char *pair, *first, *second;
  } rows[] = {
      {"Deihu'lagga", "Deihu", "lagga"},
      {"VRIHA'vriha", "VRIHA", "vriha"},
      {"x'", "x", ""},
      {"'y", "", "y"},
      {"'", "", ""},
  };
  for (const auto& row : rows) {
    const std::array<std::string_view, 2> names = JebeemNamePairTexts(row.pair);
    EXPECT_EQ(names[0], row.first) << row.pair;
    EXPECT_EQ(names[1], row.second) << row.pair;
  }
  for (const char* pair : {"Deihu", "Deihu''lagga", "a'b'c", ""}) {
    EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemNamePairTexts(pair); }),
              test::RaisedError(ErrorKind::Input, QuotedMessage(pair,
                                                                " ist kein j'ebeemsches Namenspaar: "
                                                                "NAME1'NAME2, etwa Deihu'lagga")));
  }
}

TEST(JebeemDateFieldsOfText, CutsEachFormIntoFourTexts) {
  const struct {
    const char* text;
    JebeemDateFields fields;
  } rows[] = {
      // The date text as the page and orvik write it, the epoch's with its capital.
      {"3. Deihu'lagga 524 nach der stummen Zeit", {"3", "Deihu", "lagga", "524"}},
      {"1. Nargo'nargo 524 nach der Stummen Zeit", {"1", "Nargo", "nargo", "524"}},
      {"11. Menkha'haerth -29 nach der stummen Zeit", {"11", "Menkha", "haerth", "-29"}},
      // Names and fixed words in any case, any run of blanks as one, blanks at both ends.
      {"3. DEIHU'LAGGA 524 NACH DER STUMMEN ZEIT", {"3", "DEIHU", "LAGGA", "524"}},
      {"  3.   deihu'lagga  524 nach    der stummen zeit  ", {"3", "deihu", "lagga", "524"}},
      // The parts: two names or their pair, the day with or without its ".", with or without the words after.
      {"6 Vriha vriha 524", {"6", "Vriha", "vriha", "524"}},
      {"6 Vriha'vriha 524", {"6", "Vriha", "vriha", "524"}},
      {"6. Vriha vriha 524", {"6", "Vriha", "vriha", "524"}},
      {"6 Vriha vriha 524 nach der stummen Zeit", {"6", "Vriha", "vriha", "524"}},
      // Each text as typed, for EarthDayOfJebeemTexts to judge.
      {"x y z w", {"x", "y", "z", "w"}},
      {". a'b 1", {".", "a", "b", "1"}},
      {"6.. Vriha'vriha 524", {"6.", "Vriha", "vriha", "524"}},
      {"6 Vriha\tvriha 524 x", {"6", "Vriha\tvriha", "524", "x"}},
      {"nach der stummen Zeit", {"nach", "der", "stummen", "Zeit"}},
  };
  for (const auto& row : rows) EXPECT_EQ(JebeemDateFieldsOfText(row.text), row.fields) << row.text;
}

TEST(JebeemDateFieldsOfText, NamesTheFormsForAnyOtherText) {
  const std::string forms =
      " ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder TAG. NAME1'NAME2 JAHR nach der stummen Zeit";
  for (const char* text : {"", "   ", "foo", "6 Vriha", "3. Deihu'lagga 524 nach der lauten Zeit",
                           "3. Deihu'lagga 524 nach der stummen", "3. Deihu'lagga 524 nach der stummen Zeit.",
                           "6 Vriha vriha 524 525", "x nach der stummen Zeit", "3.Deihu'lagga 524"}) {
    EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemDateFieldsOfText(text); }),
              test::RaisedError(ErrorKind::Input, QuotedMessage(text, forms)))
        << text;
  }
  EXPECT_EQ(test::ErrorRaisedBy([] { JebeemDateFieldsOfText("6 Vriha 524"); }).message,
            "'Vriha' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga");
  EXPECT_EQ(test::ErrorRaisedBy([] { JebeemDateFieldsOfText("3. Deihu'lag'ga 524 nach der stummen Zeit"); }).message,
            "'Deihu'lag'ga' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga");
}

// The text of every 61st day of the Earth calendar, and of its last day,
// reads back to that day: as written, and with its letters raised or lowered
// or its blanks widened, one of these per day in turn. 61 and 1500 have no
// common divisor: the days visited fall on every day of the J'ebeem year.
TEST(JebeemDateFieldsOfText, TextsAcrossTheCalendarReadBackToTheirDays) {
  const JebeemNames names = DefaultJebeemNames();
  const RegionalSettings rs = RegionalSettings::German();
  std::uint64_t way = 0;
  for (std::int32_t day = kFirstDay; day <= kLastDay;
       day = day == kLastDay ? day + 1 : std::min(day + 61, kLastDay)) {
    const std::string text = EarthDayToJebeem(day, kJebeemEpochDay, names).text;
    for (const std::string& typed : {text, test::TypedOtherwise(text, way++)}) {
      const std::int32_t back = EarthDayOfJebeemTexts(JebeemDateFieldsOfText(typed), rs);
      if (back != day) {
        ADD_FAILURE() << "'" << typed << "' reads as day " << back << ", not " << day;
        return;
      }
    }
  }
}

// ------------------------------------------------------------ the examples

// Each example's day through the upper button's operation: its texts, and the
// lower half's date as the day-by-day walk from the epoch reaches it.
TEST(JebeemExamples, EarthDaysGiveTheirTextsDaysAndLowerHalf) {
  const JebeemNames names = DefaultJebeemNames();
  for (const examples::JebeemForwardExample& e : examples::JebeemForwardExamples()) {
    SCOPED_TRACE(e.earth);
    const std::int32_t day = examples::DayOf(e.earth);
    const JebeemForward r = ConvertEarthToJebeem(day, names);
    EXPECT_EQ(r.jebeemText, e.jebeem);
    EXPECT_EQ(r.travelDays.value_or(""), e.travelDays);
    EXPECT_EQ(IntegerText(std::int64_t{r.dayIndex} + 1), e.day);
    ASSERT_TRUE(r.firstName >= 0 && r.firstName < 10 && r.secondName >= 0 && r.secondName < 10);
    EXPECT_EQ(names[static_cast<std::size_t>(r.firstName)], e.firstName);
    EXPECT_EQ(LowerCaseAscii(names[static_cast<std::size_t>(r.secondName)]), e.secondName);

    const JebeemDate walked = SteppedFromEpoch(day, kJebeemEpochDay);
    EXPECT_EQ(
        (JebeemDate{.day = r.dayIndex + 1, .firstName = r.firstName, .secondName = r.secondName, .year = r.year}),
        walked);
    EXPECT_EQ(JebeemToEarthDay(walked, kJebeemEpochDay), day);
  }
}

// The index of a name in the first list, or (lowered) in the second; -1 if none.
std::int32_t ListIndex(const JebeemNames& names, const std::string& item, bool lowered) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if ((lowered ? LowerCaseAscii(names[i]) : names[i]) == item) return static_cast<std::int32_t>(i);
  }
  return -1;
}

TEST(JebeemExamples, LowerHalfGivesItsEarthDate) {
  const JebeemNames names = DefaultJebeemNames();
  for (const examples::JebeemBackExample& e : examples::JebeemBackExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const JebeemBackFields fields{e.day, ListIndex(names, e.firstName, false), ListIndex(names, e.secondName, true),
                                  e.year};
    ASSERT_GE(fields.firstName, 0);
    ASSERT_GE(fields.secondName, 0);
    EXPECT_EQ(ConvertJebeemToEarth(fields, examples::RegionalSettingsOf(e.settings)), e.earth);
  }
}

}  // namespace
}  // namespace orvik
