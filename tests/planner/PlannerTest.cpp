// SPDX-License-Identifier: MIT
// The journey planner's core: moments in the three calendars, departures in
// each calendar, journeys, and the way from Kridan back to Earth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanReference.h"
#include "planner/Planner.h"
#include "tests/support/Exhaustive.h"
#include "tests/support/PlannerExamples.h"
#include "tests/support/RaisedError.h"
#include "tests/support/TypedOtherwise.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Moment.h"

namespace orvik {
namespace {

using test::ErrorRaisedBy;

const RegionalSettings kGerman = RegionalSettings::German();

Moment At(int y, int m, int d, int hour = 0, int minute = 0) { return MomentOf(DayFromCivil(y, m, d), hour, minute); }

std::string HourText(Currency hours) { return FixedPointText(hours, kGerman); }

// ---- a moment in the three calendars ----------------------------------------

TEST(TextsOfMoment, EachCalendar) {
  struct Row {
    Moment m;
    const char* jebeem;
    const char* kridan;
  };
  const Row rows[] = {
      {At(2271, 8, 15), "2. Deihu'lagga 524 nach der stummen Zeit", "17. Tsempir-Dan 11562   15 Uhr 30 Min."},
      {At(2271, 8, 16, 11, 3), "3. Deihu'lagga 524 nach der stummen Zeit", "19. Tsempir-Dan 11562   13 Uhr 30 Min."},
      {At(2271, 6, 16), "2. Deihu'menkha 524 nach der stummen Zeit", "24. Sampan-Dor 11562   0 Uhr"},
      {At(2271, 6, 16, 18, 29), "2. Deihu'menkha 524 nach der stummen Zeit", "24. Sampan-Dor 11562   18 Uhr"},
      {At(2271, 6, 16, 18, 30), "2. Deihu'menkha 524 nach der stummen Zeit", "25. Sampan-Dor 11562   0 Uhr"},
      {At(2271, 6, 15, 23, 59), "1. Deihu'menkha 524 nach der stummen Zeit", "23. Sampan-Dor 11562   18 Uhr"},
      {At(2270, 12, 17, 12, 0), "1. Nargo'nargo 524 nach der Stummen Zeit", ""},
      {At(1103, 4, 9, 16, 16), nullptr, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(MomentText(r.m, kGerman));
    const std::int32_t day = static_cast<std::int32_t>(DayOfMoment(r.m));
    // J'ebeem: the page's conversion of the day the moment falls on.
    const std::string jebeem = EarthDayToJebeem(day, kJebeemEpochDay, DefaultJebeemNames()).text;
    EXPECT_EQ(JebeemTextOfMoment(r.m), jebeem);
    if (r.jebeem) {
      EXPECT_EQ(jebeem, r.jebeem);
    }
    if (*r.kridan) {
      EXPECT_EQ(KridanTextOfMoment(r.m, kGerman), r.kridan);
    }
    const CalendarTexts texts = TextsOfMoment(r.m, kGerman);
    EXPECT_EQ(texts.earth, MomentText(r.m, kGerman));
    EXPECT_EQ(texts.jebeem, jebeem);
    EXPECT_EQ(texts.kridan, KridanTextOfMoment(r.m, kGerman));
  }
}

// The values of a moment's dates give the texts' dates back: the J'ebeem text
// begins with them, their names are items of the page's lists, and both
// calendars' departure readings return the start of the moment's day (J'ebeem)
// or half hour (Kridan).
TEST(CalendarsOfMoment, ValuesAreTheDatesOfTheTexts) {
  // 26.08.2271: month 12, whose name the table writes with a blank after it.
  const MomentCalendars selifAnin = CalendarsOfMoment(At(2271, 8, 26), kGerman);
  EXPECT_EQ(selifAnin.values.jebeem,
            (JebeemDateValues{.day = 13, .firstName = "Deihu", .secondName = "lagga", .year = 524}));
  EXPECT_EQ(selifAnin.values.kridan,
            (KridanDateValues{.day = 1, .month = 12, .monthName = "Selif-Anin", .year = 11562, .hour = 2}));
  EXPECT_EQ(CalendarsOfMoment(At(2271, 8, 15), kGerman).values.kridan,
            (KridanDateValues{.day = 17, .month = 11, .monthName = "Tsempir-Dan", .year = 11562, .hour = 15.5}));

  std::vector<Moment> moments = {kFirstMoment, kLastMoment, At(2270, 12, 17, 12, 0), At(2271, 6, 16, 18, 29),
                                 At(1103, 4, 9, 16, 16)};
  std::mt19937_64 random(2271);
  std::uniform_int_distribution<std::int64_t> anyMinute(kFirstMoment.minutes, kLastMoment.minutes);
  for (int i = 0; i < 200; ++i) moments.push_back(Moment{anyMinute(random)});
  const std::vector<std::string> firstNames = JebeemNameItems(JebeemNamePosition::First);
  const std::vector<std::string> secondNames = JebeemNameItems(JebeemNamePosition::Second);
  const auto listed = [](const std::vector<std::string>& items, const std::string& name) {
    return std::find(items.begin(), items.end(), name) != items.end();
  };
  for (const Moment m : moments) {
    SCOPED_TRACE(MomentText(m, kGerman));
    const MomentCalendars c = CalendarsOfMoment(m, kGerman);
    EXPECT_EQ(c.texts, TextsOfMoment(m, kGerman));
    EXPECT_EQ(c.values.earth, m);

    const JebeemDateValues& jb = c.values.jebeem;
    EXPECT_TRUE(listed(firstNames, jb.firstName)) << jb.firstName;
    EXPECT_TRUE(listed(secondNames, jb.secondName)) << jb.secondName;
    EXPECT_TRUE(c.texts.jebeem.starts_with(IntegerText(jb.day) + ". " + jb.firstName + "'" + jb.secondName + " " +
                                           IntegerText(jb.year) + " nach der "))
        << c.texts.jebeem;
    EXPECT_EQ(
        JebeemMomentOfTexts(IntegerText(jb.day), jb.firstName, jb.secondName, IntegerText(jb.year), kGerman).minutes,
        m.minutes - MinuteOfDay(m));

    const KridanDateValues& kr = c.values.kridan;
    EXPECT_EQ(kr.monthName, TrimBlanks(kKridanMonthNames[static_cast<std::size_t>(kr.month - 1)]));
    const Currency hour{static_cast<std::int64_t>(kr.hour * 2) * (Currency::kScale / 2)};
    EXPECT_EQ(hour.units, kr.hour * Currency::kScale);  // a whole or half hour
    for (const std::string& month : {kr.monthName, IntegerText(kr.month)}) {
      EXPECT_EQ(
          KridanMomentOfTexts(IntegerText(kr.day), month, IntegerText(kr.year), HourText(hour), kGerman).minutes,
          m.minutes - MinuteOfDay(m) % 30)
          << month;
    }
  }
}

// At 00:00 the Kridan text is what the Kridan page shows for that date.
TEST(TextsOfMoment, KridanAtMidnightIsThePagesText) {
  const std::int32_t days[] = {kFirstDay,
                               DayFromCivil(1899, 12, 30),
                               DayFromCivil(2271, 6, 15),
                               DayFromCivil(2271, 6, 16),
                               DayFromCivil(2271, 6, 17),
                               DayFromCivil(2272, 1, 12),
                               kLastDay};
  for (const std::int32_t day : days) {
    // The page's calendar keeps the time of day the window was created at.
    for (const Extended timeOfDay : {Extended{0}, TimeOfDay(9, 0, 0, 0), TimeOfDay(23, 0, 0, 0)}) {
      EXPECT_EQ(KridanTextOfMoment(MomentOf(day, 0, 0), kGerman),
                KridanPageText(ComposeDateTime(day, timeOfDay), kGerman))
          << day;
    }
  }
}

// ---- Kridan back to Earth ---------------------------------------------------

TEST(KridanMomentOfTexts, IsTheStartOfThatKridanHour) {
  struct Row {
    const char *day, *month, *year, *hour;
    Moment expected;
  };
  const Row rows[] = {
      {"17", "Tsempir-Dan", "11562", "15,5", At(2271, 8, 15)},
      {"17", "11", "11562", "15,5", At(2271, 8, 15)},
      {"17", "TSEMPIR-DAN", "11562", "15,5", At(2271, 8, 15)},
      {"24", "Sampan-Dor", "11562", "", At(2271, 6, 16)},
      {"24", "sampan-dor", "11562", "18", At(2271, 6, 16, 18, 0)},
      {"25", "7", "11562", "0", At(2271, 6, 16, 18, 30)},
      {"1", "Selif-Anin", "11562", "2", MomentOf(DayFromCivil(2271, 8, 26), 0, 0)},
      {"1", "Selif-Anin ", "11562", "2", MomentOf(DayFromCivil(2271, 8, 26), 0, 0)},
      // The hour as the date text writes it, "Uhr" and "Min." in any case, any run of blanks as one.
      {"17", "Tsempir-Dan", "11562", "15 Uhr 30 Min.", At(2271, 8, 15)},
      {"17", "Tsempir-Dan", "11562", "  15   UHR 30  min. ", At(2271, 8, 15)},
      {"24", "Sampan-Dor", "11562", "18 Uhr", At(2271, 6, 16, 18, 0)},
      {"24", "Sampan-Dor", "11562", "18 uhr", At(2271, 6, 16, 18, 0)},
      {"25", "7", "11562", "0 Uhr", At(2271, 6, 16, 18, 30)},
      {"25", "7", "11562", "0 Uhr 30 Min.", At(2271, 6, 16, 19, 0)},
      {"25", "7", "11562", "0,5", At(2271, 6, 16, 19, 0)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.day) + " " + r.month + " " + r.year + " " + r.hour);
    const Moment m = KridanMomentOfTexts(r.day, r.month, r.year, r.hour, kGerman);
    // Kridan hours start on the half hour; the Earth day's start may fall inside one.
    EXPECT_LE(m, r.expected);
    EXPECT_GT(Moment{m.minutes + 30}, r.expected);
    EXPECT_EQ(KridanDateOfMoment(m), KridanDateOfMoment(r.expected));
  }
}

TEST(KridanMomentOfTexts, NamesEachProblem) {
  struct Row {
    const char *day, *month, *year, *hour;
    std::string message;
  };
  const auto NoHour = [](const char* hour) {
    return QuotedMessage(hour,
                         " ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5 oder wie \"13 Uhr\" und "
                         "\"13 Uhr 30 Min.\"");
  };
  const Row rows[] = {
      {"1", "18", "11562", "0", "'18' ist kein kridanscher Monat: 1 bis 17 oder sein Name"},
      {"1", "0", "11562", "0", "'0' ist kein kridanscher Monat: 1 bis 17 oder sein Name"},
      {"1", "Selif", "11562", "0", "'Selif' ist kein kridanscher Monat: 1 bis 17 oder sein Name"},
      {"2", "Janun-Din", "11562", "0",
       "Den Tag 2 gibt es im Monat Janun-Din des kridanschen Jahres 11562 nicht, nur 1 bis 1"},
      {"12", "10", "11563", "0",
       "Den Tag 12 gibt es im Monat Janun-Din des kridanschen Jahres 11563 nicht, nur 1 bis 11"},
      {"0", "1", "11563", "0",
       "Den Tag 0 gibt es im Monat Sil-Diran des kridanschen Jahres 11563 nicht, nur 1 bis 29"},
      {"1", "1", "11563", "18,5", NoHour("18,5")},
      {"1", "1", "11563", "0,25", NoHour("0,25")},
      {"1", "1", "11563", "-0,5", NoHour("-0,5")},
      {"1", "1", "11563", "1.5", NoHour("1.5")},
      // Hours that are not as the date text writes them.
      {"1", "1", "11563", "18 Uhr 30 Min.", NoHour("18 Uhr 30 Min.")},
      {"1", "1", "11563", "19 Uhr", NoHour("19 Uhr")},
      {"1", "1", "11563", "13 Uhr 30 Min", NoHour("13 Uhr 30 Min")},
      {"1", "1", "11563", "13 Uhr 0 Min.", NoHour("13 Uhr 0 Min.")},
      {"1", "1", "11563", "13 Uhr 15 Min.", NoHour("13 Uhr 15 Min.")},
      {"1", "1", "11563", "13 Uhr 30", NoHour("13 Uhr 30")},
      {"1", "1", "11563", "13Uhr", NoHour("13Uhr")},
      {"1", "1", "11563", "13 Uhr30 Min.", NoHour("13 Uhr30 Min.")},
      {"1", "1", "11563", "13,5 Uhr", NoHour("13,5 Uhr")},
      {"1", "1", "11563", "-1 Uhr", NoHour("-1 Uhr")},
      {"1", "1", "11563", "013 Uhr", NoHour("013 Uhr")},
      {"1", "1", "11563", "01 Uhr", NoHour("01 Uhr")},
      {"1", "1", "11563", "00 Uhr 30 Min.", NoHour("00 Uhr 30 Min.")},
      {"1", "1", "11563", "+1 Uhr", NoHour("+1 Uhr")},
      {"1", "1", "11563", "13 Stunden", NoHour("13 Stunden")},
      {"1", "1", "11563", "Uhr", NoHour("Uhr")},
      {"1", "1", "11563", " ", NoHour(" ")},
      {"1", "1", "11563", "13\tUhr", NoHour("13\tUhr")},
      {"x", "1", "11563", "0", "'x' ist kein gültiger Integerwert"},
      {"1", "1", "11563,5", "0", "'11563,5' ist kein gültiger Integerwert"},
      {"1", "1", "9000", "0", "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59"},
      {"1", "1", "20000", "0", "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59"},
      {"1", "1", "2147483647", "0", "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59"},
      {"1", "1", "-2147483648", "0", "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ErrorRaisedBy([&] { KridanMomentOfTexts(r.day, r.month, r.year, r.hour, kGerman); }).message, r.message)
        << r.day << " " << r.month << " " << r.year << " " << r.hour;
  }
}

// Earth -> Kridan -> Earth for every day of 0001..9999 (or a sample:
// tests/support/Exhaustive.h) at 00:00 and at a
// seeded random minute of it: the way back lands on the start of the same
// Kridan hour, at most 29 minutes before the moment.
TEST(KridanMomentOfTexts, ExactInverseOverTheWholeEarthCalendar) {
  std::mt19937_64 rng(2271);
  std::uniform_int_distribution<int> minuteOfDay(0, 1439);
  const auto check = [](Moment m) {
    const KridanDate k = KridanDateOfMoment(m);
    const Moment back = KridanMomentOfTexts(IntegerText(k.day), IntegerText(k.month), IntegerText(k.year),
                                            HourText(k.hours), kGerman);
    if (!(back <= m && m.minutes - back.minutes < 30 && KridanDateOfMoment(back) == k)) {
      ADD_FAILURE() << MomentText(m, kGerman) << " comes back as " << MomentText(back, kGerman);
      return false;
    }
    return true;
  };
  for (const std::int64_t c : exhaustive::Cases(kFirstDay, kLastDay)) {
    const auto day = static_cast<std::int32_t>(c);
    if (!check(MomentOf(day, 0, 0))) return;
    const int minute = minuteOfDay(rng);
    if (!check(MomentOf(day, minute / 60, minute % 60))) return;
  }
}

TEST(KridanDateFieldsOfText, CutsEachFormIntoFourTexts) {
  const struct {
    const char* text;
    KridanDateFields fields;
  } rows[] = {
      // The date text as the Kridan page and orvik write it.
      {"19. Tsempir-Dan 11562   13 Uhr 30 Min.", {"19", "Tsempir-Dan", "11562", "13 Uhr 30 Min."}},
      {"24. Sampan-Dor 11562   18 Uhr", {"24", "Sampan-Dor", "11562", "18 Uhr"}},
      {"1. Selif-Anin  11562   2 Uhr", {"1", "Selif-Anin", "11562", "2 Uhr"}},
      // The hour keeps the blanks typed inside it; those around the words go.
      {"  19.  tsempir-dan  11562  13  UHR  30  MIN.  ", {"19", "tsempir-dan", "11562", "13  UHR  30  MIN."}},
      // The parts: the day with or without its ".", the hour as a number, or none.
      {"17 Tsempir-Dan 11562 15,5", {"17", "Tsempir-Dan", "11562", "15,5"}},
      {"17. 11 11562 15,5", {"17", "11", "11562", "15,5"}},
      {"25 7 11562", {"25", "7", "11562", ""}},
      // Each text as typed, for KridanMomentOfTexts to judge.
      {". a b c", {".", "a", "b", "c"}},
      {"1.. 2 3 4 5 6 7 8", {"1.", "2", "3", "4 5 6 7 8"}},
  };
  for (const auto& row : rows) EXPECT_EQ(KridanDateFieldsOfText(row.text), row.fields) << row.text;
  for (const char* text : {"", "  ", "foo", "17 Tsempir-Dan", "19.Tsempir-Dan 11562"}) {
    EXPECT_EQ(ErrorRaisedBy([&] { KridanDateFieldsOfText(text); }),
              test::RaisedError(ErrorKind::Input, QuotedMessage(text,
                                                                " ist kein kridansches Datum: TAG MONAT JAHR "
                                                                "[STUNDE] oder wie \"19. Tsempir-Dan 11562 13 "
                                                                "Uhr 30 Min.\"")))
        << text;
  }
}

// The Kridan text of every 61st day of the Earth calendar and of its last
// day, at a seeded random minute of it, reads back to the start of its Kridan
// hour: as written, and with its letters raised or lowered or its blanks
// widened, one of these per day in turn; every fifth day under the fallback
// settings.
TEST(KridanDateFieldsOfText, TextsAcrossTheCalendarReadBackToTheStartOfTheirHour) {
  std::mt19937_64 rng(19);
  std::uniform_int_distribution<int> minuteOfDay(0, 1439);
  std::uint64_t count = 0;
  for (std::int32_t day = kFirstDay; day <= kLastDay;
       day = day == kLastDay ? day + 1 : std::min(day + 61, kLastDay)) {
    const int minute = minuteOfDay(rng);
    const Moment m = MomentOf(day, minute / 60, minute % 60);
    const RegionalSettings rs = count % 5 == 0 ? RegionalSettings::Fallback() : kGerman;
    const std::string text = KridanTextOfMoment(m, rs);
    for (const std::string& typed : {text, test::TypedOtherwise(text, count++)}) {
      const KridanDateFields f = KridanDateFieldsOfText(typed);
      const Moment back = KridanMomentOfTexts(f.day, f.month, f.year, f.hour, rs);
      if (!(back <= m && m.minutes - back.minutes < 30 && KridanTextOfMoment(back, rs) == text)) {
        ADD_FAILURE() << "'" << typed << "' reads as " << MomentText(back, kGerman) << " for "
                      << MomentText(m, kGerman);
        return;
      }
    }
  }
}

// Moments with any time of day against the literal half-hour walk, forward
// and backward from the start of 16.06.2271.
TEST(KridanDateOfMoment, AgreesWithTheHalfHourWalk) {
  const Moment reference = At(2271, 6, 16);
  std::mt19937_64 rng(16);
  std::uniform_int_distribution<std::int64_t> offset(-3 * 365 * kMinutesPerDay, 3 * 365 * kMinutesPerDay);
  for (int i = 0; i < 300; ++i) {
    const std::int64_t minutes = i < 60 ? i - 30 : offset(rng);
    const std::int64_t halfHours = minutes >= 0 ? minutes / 30 : -((-minutes + 29) / 30);
    EXPECT_EQ(KridanDateOfMoment(Moment{reference.minutes + minutes}),
              reference::KridanAfterHalfHoursByWalk(halfHours, KridanPageRules()))
        << minutes;
  }
}

// ---- J'ebeem departures ------------------------------------------------------

TEST(JebeemMomentOfTexts, AnyYearWhoseDayLiesInTheEarthCalendar) {
  struct Row {
    const char *day, *first, *second, *year;
    Moment expected;
  };
  const Row rows[] = {
      {"2", "Deihu", "lagga", "524", At(2271, 8, 15)},
      {"2", "DEIHU", "LAGGA", "524", At(2271, 8, 15)},
      {"1", "Nargo", "nargo", "524", At(2270, 12, 17)},
      {"6", "vriha", "Vriha", "524", At(2272, 4, 30)},
      {"1", "Nargo", "nargo", "0", MomentOf(DayFromCivil(2270, 12, 17) - 524 * 1500, 0, 0)},
      {"1", "Nargo", "nargo", "2000", MomentOf(DayFromCivil(2270, 12, 17) + 1476 * 1500, 0, 0)},
  };
  for (const Row& r : rows) {
    const Moment m = JebeemMomentOfTexts(r.day, r.first, r.second, r.year, kGerman);
    EXPECT_EQ(m, r.expected) << r.day << " " << r.first << " " << r.second << " " << r.year;
    EXPECT_EQ(
        JebeemTextOfMoment(m),
        EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), kJebeemEpochDay, DefaultJebeemNames()).text);
  }
}

TEST(JebeemMomentOfTexts, NamesEachProblem) {
  struct Row {
    const char *day, *first, *second, *year, *message;
  };
  const std::string range = "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999";
  const Row rows[] = {
      {"16", "Nargo", "nargo", "524", "Den Tag 16 gibt es im j'ebeemschen Kalender nicht, nur 1 bis 15"},
      {"0", "Nargo", "nargo", "524", "Den Tag 0 gibt es im j'ebeemschen Kalender nicht, nur 1 bis 15"},
      {"1", "Narg", "nargo", "524",
       "'Narg' ist kein j'ebeemscher Name: Nargo, Deihu, Menkha, Vriha, Auethn, Kahleh, Lagga, Haerth, Thalar, "
       "Noctro"},
      {"1", "Nargo", "x", "524",
       "'x' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, haerth, thalar, noctro"},
      {"1", "Nargo", "nargo", "5,5", "'5,5' ist kein gültiger Integerwert"},
      {"1", "Nargo", "nargo", "-30", range.c_str()},
      {"1", "Nargo", "nargo", "2406", range.c_str()},
      {"1", "Nargo", "nargo", "2000000", "Integerüberlauf"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ErrorRaisedBy([&] { JebeemMomentOfTexts(r.day, r.first, r.second, r.year, kGerman); }).message,
              r.message)
        << r.year;
  }
  // The ends of the J'ebeem years that fit.
  EXPECT_EQ(ErrorRaisedBy([] { JebeemMomentOfTexts("15", "Noctro", "noctro", "-29", kGerman); }).message, "");
  EXPECT_EQ(ErrorRaisedBy([] { JebeemMomentOfTexts("1", "Nargo", "nargo", "2405", kGerman); }).message, "");
}

// ---- departures ----------------------------------------------------------------

// The planner page's initial departure, and for moments across the calendar:
// each calendar's inputs give back the moment's day (J'ebeem) or half hour
// (Kridan), and the texts are those of the moment.
TEST(RowsAt, InputsOfEachCalendarThatComeBackToTheMoment) {
  const MomentRows initial = RowsAt(MomentRows{}.earth, kGerman);
  EXPECT_EQ(initial.calendar, Calendar::Earth);
  EXPECT_EQ(initial.earth, At(2271, 8, 15));
  EXPECT_EQ(initial.jebeem,
            (JebeemDateFields{.day = "2", .firstName = "Deihu", .secondName = "lagga", .year = "524"}));
  EXPECT_EQ(initial.kridan, (KridanDateFields{.day = "17", .month = "Tsempir-Dan", .year = "11562", .hour = "15,5"}));
  EXPECT_EQ(RowsAt(MomentRows{}.earth, RegionalSettings::Fallback()).kridan.hour, "15.5");

  for (const Moment m : {At(2271, 8, 15), At(2270, 12, 17, 23, 59), At(1, 1, 1, 0, 29), At(9999, 12, 31, 23, 59),
                         At(2271, 6, 16, 18, 29), At(2272, 4, 30, 12, 0), At(1752, 10, 1, 6, 45)}) {
    SCOPED_TRACE(MomentText(m, kGerman));
    MomentRows d = RowsAt(m, kGerman);
    EXPECT_EQ(d.earth, m);
    d.calendar = Calendar::Jebeem;
    EXPECT_EQ(ChosenMoment(d, kGerman).minutes, m.minutes - MinuteOfDay(m));
    EXPECT_EQ(JebeemTextOfMoment(ChosenMoment(d, kGerman)), JebeemTextOfMoment(m));
    d.calendar = Calendar::Kridan;
    const Moment kridan = ChosenMoment(d, kGerman);
    EXPECT_EQ(kridan.minutes, m.minutes - MinuteOfDay(m) % 30);
    EXPECT_EQ(KridanTextOfMoment(kridan, kGerman), KridanTextOfMoment(m, kGerman));
  }
}

// The Earth row as its fields show it: a moment, or the error of the field
// whose text shows none, raised for the Earth calendar only, the moment
// before kept and the other calendars' rows untouched.
TEST(ReadEarthRow, TheMomentTheFieldsShowOrTheErrorOfTheField) {
  struct Row {
    const char* date;
    const char* time;
    std::optional<Moment> moment;  // none: the error below
    const char* error;
    PlannerField field;
  };
  const auto D = PlannerField::EarthDate, Z = PlannerField::EarthTime;
  const Row rows[] = {
      {"16.08.2271", "07:10", At(2271, 8, 16, 7, 10), "", D},
      {"1.2.2300", "2:00", At(2300, 2, 1, 2, 0), "", D},
      {"31.02.2271", "07:10", std::nullopt, "'31.02.2271' ist kein gültiges Datum", D},
      {"30.04.227", "07:10", std::nullopt, "'30.04.227' ist kein gültiges Datum", D},
      {"abc", ":10", std::nullopt, "'abc' ist kein gültiges Datum", D},
      {"16.08.2271", ":10", std::nullopt, "':10' ist kein gültiger Zeitpunkt", Z},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.date) + " " + r.time);
    MomentRows d = InitialRows(kGerman);
    ReadEarthRow(d, r.date, r.time, "dd.MM.yyyy");
    if (r.moment) {
      EXPECT_FALSE(d.earthError);
      EXPECT_EQ(ChosenMoment(d, kGerman), *r.moment);
      continue;
    }
    EXPECT_EQ(d.earth, At(2271, 8, 15));
    std::optional<PlannerField> field;
    try {
      ChosenMoment(d, kGerman);
    } catch (const PlannerInputError& e) {
      field = e.field();
      EXPECT_EQ(e.message(), r.error);
    }
    EXPECT_EQ(field, r.field);
    EXPECT_EQ(MomentOfRows(d, kGerman), std::nullopt);
    const MomentRows kridan = WithCalendar(d, Calendar::Kridan, kGerman);
    EXPECT_EQ(kridan.kridan, d.kridan);
    // Another calendar's moment, carried over to the Earth row, replaces the error.
    d.calendar = Calendar::Jebeem;
    EXPECT_EQ(ChosenMoment(d, kGerman), At(2271, 8, 15));
    EXPECT_EQ(ChosenMoment(WithCalendar(d, Calendar::Earth, kGerman), kGerman), At(2271, 8, 15));
  }
}

// The Earth row with its date typed as an Earth day, in the settings' short
// date format or ISO's form, a year left out the current one; a date or time
// that does not read is the error of its field, the moment before kept.
TEST(ReadEarthRow, ADateTypedAsAnEarthDay) {
  struct Row {
    const char* date;
    const char* time;
    RegionalSettings settings;
    std::optional<Moment> moment;  // none: the error below
    const char* error;
    PlannerField field;
  };
  const auto D = PlannerField::EarthDate, Z = PlannerField::EarthTime;
  const RegionalSettings english = *KnownRegionalSettings("en-US");
  const Row rows[] = {
      {"2271-08-16", "07:10", kGerman, At(2271, 8, 16, 7, 10), "", D},
      {"16.08.2271", "7:5", kGerman, At(2271, 8, 16, 7, 5), "", D},
      {"8/16/2271", "23:59", english, At(2271, 8, 16, 23, 59), "", D},
      {"16.08.", "00:00", kGerman, At(2271, 8, 16), "", D},
      {"16.08.2271", "00:00", english, std::nullopt, "'16.08.2271' ist kein gültiges Datum", D},
      {"31.02.2271", ":10", kGerman, std::nullopt, "'31.02.2271' ist kein gültiges Datum", D},
      {"", "00:00", kGerman, std::nullopt, "'' ist kein gültiges Datum", D},
      {"2271-08-16", "24:00", kGerman, std::nullopt, "'24:00' ist kein gültiger Zeitpunkt", Z},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.date) + " " + r.time);
    MomentRows d = InitialRows(kGerman);
    ReadEarthRow(d, r.date, r.time, r.settings, Clock(2271));
    if (r.moment) {
      EXPECT_FALSE(d.earthError);
      EXPECT_EQ(ChosenMoment(d, r.settings), *r.moment);
      continue;
    }
    EXPECT_EQ(d.earth, At(2271, 8, 15));
    ASSERT_TRUE(d.earthError);
    EXPECT_EQ(d.earthError->field(), r.field);
    EXPECT_EQ(d.earthError->message(), r.error);
  }
}

// ---- journeys ------------------------------------------------------------------

// The departure from its calendar's inputs, as the page and orvik plan hold it.
MomentRows DepartureOf(const examples::PlannerExample& e) {
  const auto& d = e.departure;
  MomentRows departure;
  switch (e.calendar) {
    case Calendar::Earth: {
      const std::string time = d[1];
      departure.earth = MomentOf(examples::DayOf(d[0]), std::stoi(time.substr(0, 2)), std::stoi(time.substr(3, 2)));
      break;
    }
    case Calendar::Jebeem:
      departure.calendar = Calendar::Jebeem;
      departure.jebeem = {.day = d[0], .firstName = d[1], .secondName = d[2], .year = d[3]};
      break;
    case Calendar::Kridan:
      departure.calendar = Calendar::Kridan;
      departure.kridan = {.day = d[0], .month = d[1], .year = d[2], .hour = d[3]};
      break;
  }
  return departure;
}

// Every example from its typed inputs and, where they are the page's initial
// inputs, from MomentRows's and JourneyFields' defaults.
TEST(PlannerExamples, ComputeArrivalGivesTheTextsOrTheError) {
  for (const examples::PlannerExample& e : examples::PlannerExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const RegionalSettings rs = examples::RegionalSettingsOf(e.settings);
    std::vector<std::pair<MomentRows, JourneyFields>> inputs = {{DepartureOf(e), {e.factor, e.distance}}};
    if (examples::IsInitial(e)) inputs.push_back({MomentRows{}, JourneyFields{}});
    for (const auto& [departure, fields] : inputs) {
      Journey j;
      const test::RaisedError error = ErrorRaisedBy([&] { j = ComputeArrival(departure, fields, rs); });
      EXPECT_EQ(error.kind ? MessageBoxText(error.message) : "", e.error);
      if (*e.error) continue;
      EXPECT_EQ(j.travelTime, e.travelTime);
      EXPECT_EQ(j.departureTexts, e.departureTexts);
      EXPECT_EQ(j.arrivalTexts, e.arrivalTexts);
      EXPECT_EQ(MomentText(j.arrival, rs), e.arrivalTexts.earth);
      EXPECT_EQ(JourneyLines(j), examples::ResultLines(e));
      // The copied text: every line ended by a newline.
      std::string text;
      for (const std::string& line : examples::ResultLines(e)) text += line + "\n";
      EXPECT_EQ(JourneyText(j), text);
    }
  }
}

TEST(PlanJourney, ArrivalAddsYearsOfJulianLengthAndDropsTheSeconds) {
  struct Row {
    const char *factor, *distance;
    Moment departure, arrival;
  };
  const Row rows[] = {
      // One light year at factor 1: exactly one Julian year of 365,25 days.
      {"1", "1", At(2271, 8, 15), MomentOf(DayFromCivil(2272, 8, 14), 6, 0)},
      // Nothing to travel: no line below "Reisezeit:", the arrival is the departure.
      {"30000", "0", At(2271, 8, 15, 7, 7), At(2271, 8, 15, 7, 7)},
      // A journey of seconds only.
      {"30000000000", "1", At(2271, 8, 15, 7, 7), At(2271, 8, 15, 7, 7)},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(PlanJourney(r.departure, {r.factor, r.distance}, kGerman).arrival, r.arrival)
        << r.factor << " " << r.distance;
  }
  EXPECT_EQ(PlanJourney(At(2271, 8, 15), {"30000", "0"}, kGerman).travelTime, std::vector<std::string>{"Reisezeit:"});
}

// The duration holds what the travel-time lines show: each count of its line
// (0 without one), the seconds of "50,40 Sekunde(n)" as 50.4, and the minutes
// from departure to arrival.
TEST(PlanJourney, DurationIsWhatTheLinesShow) {
  struct Row {
    std::string factor, distance;
  };
  std::vector<Row> rows = {{"30000", "120"}, {"1", "1"}, {"30000", "0"}, {"30000000000", "1"}, {"7,5", "0,001"}};
  // Factors 0,001 to 10^9, distances 0,01 to 1000 light years, as typed (no thousands separators).
  const RegionalSettings typed{",", "", ".", "dd.MM.yyyy"};
  std::mt19937_64 random(2271);
  std::uniform_real_distribution<double> exponent(-3, 9);
  for (int i = 0; i < 300; ++i) {
    rows.push_back({NumberText(std::pow(10.0, exponent(random)), 0, 3, typed),
                    NumberText(std::pow(10.0, (exponent(random) + 3) * 5 / 12 - 2), 0, 4, typed)});
  }
  int planned = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.factor + " " + r.distance);
    Journey j;
    try {
      j = PlanJourney(At(2271, 8, 15), {r.factor, r.distance}, kGerman);
    } catch (const CalcError&) {
      continue;  // an arrival after 9999
    }
    ++planned;
    JourneyDuration shown;
    for (const std::string& line : j.travelTime) {
      std::string number = line.substr(0, line.find(' '));
      std::erase(number, '.');
      std::replace(number.begin(), number.end(), ',', '.');
      const std::string unit = line.substr(line.find(' ') + 1);
      if (unit == "Jahr(e)") shown.years = std::stoi(number);
      if (unit == "Tag(e)") shown.days = std::stoi(number);
      if (unit == "Stunde(n)") shown.hours = std::stoi(number);
      if (unit == "Minute(n)") shown.minutes = std::stoi(number);
      if (unit == "Sekunde(n)") shown.seconds = std::strtod(number.c_str(), nullptr);
    }
    shown.totalMinutes = j.arrival.minutes - j.departure.minutes;
    EXPECT_EQ(j.duration, shown);
    EXPECT_EQ(shown.totalMinutes,
              std::int64_t{shown.years} * 525960 + shown.days * 1440 + shown.hours * 60 + shown.minutes);
  }
  EXPECT_GT(planned, 200);
  EXPECT_EQ(
      PlanJourney(At(2271, 8, 15), {"30000", "120"}, kGerman).duration,
      (JourneyDuration{.years = 0, .days = 1, .hours = 11, .minutes = 3, .seconds = 50.4, .totalMinutes = 2103}));
}

TEST(PlanJourney, NamesEachProblem) {
  struct Row {
    const char *factor, *distance;
    Moment departure;
    const char* message;
  };
  const Row rows[] = {
      {"30000", "", At(2271, 8, 15), "'' ist kein gültiger Gleitkommawert"},
      {"30000", "1.5", At(2271, 8, 15), "'1.5' ist kein gültiger Gleitkommawert"},
      {"-1", "120", At(2271, 8, 15), "Der ÜL-Faktor muss größer als 0 sein"},
      {"1e400", "120", At(2271, 8, 15), "Gleitkommaüberlauf"},
      {"1", "7729", At(2271, 8, 15), "Die Ankunft liegt nach 31.12.9999 23:59"},
      {"1", "100000000000", At(2271, 8, 15), "Fehler bei Bereichsprüfung"},
      {"30000", "120", Moment{kLastMoment.minutes + 1},
       "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ErrorRaisedBy([&] {
                PlanJourney(r.departure, {r.factor, r.distance}, kGerman);
              }).message,
              r.message)
        << r.factor << " " << r.distance;
  }
}

// ---- journeys to an arrival ------------------------------------------------------

// Backward and forward agree: from any arrival the journey departs the travel
// time's minutes in all earlier, and from that departure the same travel
// time arrives at that arrival again, with the same texts and lines. Where
// the departure would lie before 0001, that is the error, and only then.
TEST(PlanJourneyTo, ForwardFromItsDepartureArrivesAtTheArrival) {
  const RegionalSettings typed{",", "", ".", "dd.MM.yyyy"};
  std::mt19937_64 random(1103);
  std::uniform_int_distribution<std::int64_t> anyMinute(kFirstMoment.minutes, kLastMoment.minutes);
  std::uniform_real_distribution<double> exponent(-3, 9);
  std::vector<Moment> arrivals = {kFirstMoment, kLastMoment, At(2271, 8, 16, 11, 3), At(1, 1, 2, 11, 3),
                                  At(1, 12, 31, 23, 59)};
  for (int i = 0; i < 400; ++i) arrivals.push_back(Moment{anyMinute(random)});
  int planned = 0, tooEarly = 0;
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    const Moment arrival = arrivals[i];
    // Short journeys near the calendar's start, long ones across it.
    const JourneyFields fields =
        i % 4 == 0 ? JourneyFields{}
                   : JourneyFields{NumberText(std::pow(10.0, exponent(random)), 0, 3, typed),
                                   NumberText(std::pow(10.0, (exponent(random) + 3) * 5 / 12 - 2), 0, 4, typed)};
    SCOPED_TRACE(MomentText(arrival, kGerman) + " " + fields.factor + " " + fields.distance);
    Journey back;
    const test::RaisedError error = ErrorRaisedBy([&] { back = PlanJourneyTo(arrival, fields, kGerman); });
    // The travel time alone, from a departure that cannot end after 9999.
    Journey probe;
    const test::RaisedError probeError = ErrorRaisedBy([&] { probe = PlanJourney(kFirstMoment, fields, kGerman); });
    const bool longerThanTheCalendar = probeError.message.starts_with("Die Ankunft liegt nach");
    if (probeError.kind && !longerThanTheCalendar) {
      EXPECT_EQ(error, probeError);  // the texts' and the breakdown's errors, alike in both directions
      continue;
    }
    if (longerThanTheCalendar || arrival.minutes - probe.duration.totalMinutes < kFirstMoment.minutes) {
      EXPECT_EQ(error, test::RaisedError(ErrorKind::Input, "Die Abreise liegt vor 01.01.0001 00:00"));
      ++tooEarly;
      continue;
    }
    ASSERT_FALSE(error.kind) << error.message;
    ++planned;
    EXPECT_EQ(back.arrival, arrival);
    EXPECT_EQ(back.departure.minutes, arrival.minutes - back.duration.totalMinutes);
    const Journey forward = PlanJourney(back.departure, fields, kGerman);
    EXPECT_EQ(forward.arrival, arrival);
    EXPECT_EQ(forward.duration, back.duration);
    EXPECT_EQ(forward.travelTime, back.travelTime);
    EXPECT_EQ(JourneyLines(forward), JourneyLines(back));
    EXPECT_EQ(forward.departureValues, back.departureValues);
    EXPECT_EQ(forward.arrivalValues, back.arrivalValues);
  }
  EXPECT_GT(planned, 250);
  EXPECT_GT(tooEarly, 0);
}

TEST(PlanJourneyTo, TheExampleAndEachProblem) {
  const Journey j = PlanJourneyTo(At(2271, 8, 16, 11, 3), {"30000", "120"}, kGerman);
  EXPECT_EQ(JourneyLines(j), JourneyLines(PlanJourney(At(2271, 8, 15), {"30000", "120"}, kGerman)));
  EXPECT_EQ(j.departure, At(2271, 8, 15));
  EXPECT_EQ(JourneyLines(j).at(5).substr(0, 26), "Abreise:\t15.08.2271 00:00\t");
  EXPECT_EQ(JourneyLines(j).at(6).substr(0, 26), "Ankunft:\t16.08.2271 11:03\t");

  struct Row {
    const char *factor, *distance;
    Moment arrival;
    RegionalSettings settings;
    const char* message;
  };
  const Row rows[] = {
      // One light year at factor 1 is 525960 minutes: the first arrival it allows is 01.01.0002 06:00.
      {"1", "1", At(2, 1, 1, 5, 59), kGerman, "Die Abreise liegt vor 01.01.0001 00:00"},
      {"1", "1", At(2, 1, 1, 6, 0), kGerman, ""},
      {"1", "1", At(2, 1, 1, 5, 59), RegionalSettings::Fallback(), "Die Abreise liegt vor 1/1/0001 00:00"},
      {"30000", "120", kFirstMoment, kGerman, "Die Abreise liegt vor 01.01.0001 00:00"},
      {"30000", "0", kFirstMoment, kGerman, ""},
      {"", "120", At(2271, 8, 15), kGerman, "'' ist kein gültiger Gleitkommawert"},
      {"0", "120", At(2271, 8, 15), kGerman, "Der ÜL-Faktor muss größer als 0 sein"},
      {"30000", "-1", At(2271, 8, 15), kGerman, "Die Strecke darf nicht negativ sein"},
      {"1", "100000000000", At(2271, 8, 15), kGerman, "Fehler bei Bereichsprüfung"},
      {"30000", "120", Moment{kLastMoment.minutes + 1}, kGerman,
       "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ErrorRaisedBy([&] {
                PlanJourneyTo(r.arrival, {r.factor, r.distance}, r.settings);
              }).message,
              r.message)
        << r.factor << " " << r.distance << " " << MomentText(r.arrival, kGerman);
  }
}

// "berechne Abreise" reads the rows as "berechne Ankunft" does: the arrival in
// each calendar at the same moment gives the same journey.
TEST(ComputeJourney, TheRowsAsArrivalInEachCalendar) {
  MomentRows rows = RowsAt(At(2271, 8, 16, 11, 0), kGerman);
  const JourneyFields fields;
  const Journey fromEarth = ComputeJourney(GivenMoment::Arrival, rows, fields, kGerman);
  EXPECT_EQ(fromEarth.arrival, At(2271, 8, 16, 11, 0));
  EXPECT_EQ(fromEarth.departure, At(2271, 8, 14, 23, 57));
  for (const Calendar calendar : {Calendar::Jebeem, Calendar::Kridan}) {
    rows.calendar = calendar;
    const Journey j = ComputeJourney(GivenMoment::Arrival, rows, fields, kGerman);
    // J'ebeem rows hold the day, Kridan rows the half hour: 00:00 and 11:00.
    EXPECT_EQ(j.arrival, calendar == Calendar::Jebeem ? At(2271, 8, 16) : At(2271, 8, 16, 11, 0));
    EXPECT_EQ(JourneyLines(j), JourneyLines(ComputeDeparture(rows, fields, kGerman)));
    EXPECT_EQ(JourneyLines(ComputeJourney(GivenMoment::Departure, rows, fields, kGerman)),
              JourneyLines(ComputeArrival(rows, fields, kGerman)));
  }
}

// ---- which input an error is due to ---------------------------------------------

TEST(ComputeJourney, NamesTheInputAnErrorIsDueTo) {
  struct Row {
    Calendar calendar;
    std::array<const char*, 4> inputs;  // the J'ebeem or Kridan row
    JourneyFields fields;
    std::optional<PlannerField> field;  // none: no single input
  };
  const auto E = Calendar::Earth, J = Calendar::Jebeem, K = Calendar::Kridan;
  const JourneyFields plain;
  const Row rows[] = {
      {J, {"x", "Deihu", "lagga", "524"}, plain, PlannerField::JebeemDay},
      {J, {"16", "Deihu", "lagga", "524"}, plain, PlannerField::JebeemDay},
      {J, {"2", "Deihx", "lagga", "524"}, plain, PlannerField::JebeemFirstName},
      {J, {"2", "Deihu", "", "524"}, plain, PlannerField::JebeemSecondName},
      {J, {"2", "Deihu", "lagga", "5,5"}, plain, PlannerField::JebeemYear},
      {J, {"2", "Deihu", "lagga", "-100"}, plain, PlannerField::JebeemYear},
      {J, {"2", "Deihu", "lagga", "2000000"}, plain, PlannerField::JebeemYear},
      {K, {"", "Tsempir-Dan", "11562", "15,5"}, plain, PlannerField::KridanDay},
      {K, {"2", "Janun-Din", "11562", "15,5"}, plain, PlannerField::KridanDay},
      {K, {"17", "Tsempir", "11562", "15,5"}, plain, PlannerField::KridanMonth},
      {K, {"17", "Tsempir-Dan", "x", "15,5"}, plain, PlannerField::KridanYear},
      {K, {"17", "Tsempir-Dan", "30000", "15,5"}, plain, PlannerField::KridanYear},
      {K, {"17", "Tsempir-Dan", "11562", "18,5"}, plain, PlannerField::KridanHour},
      {E, {}, {"abc", "120"}, PlannerField::Factor},
      {E, {}, {"0", "120"}, PlannerField::Factor},
      {E, {}, {"1e400", "120"}, PlannerField::Factor},
      {E, {}, {"30000", ""}, PlannerField::Distance},
      {E, {}, {"30000", "-1"}, PlannerField::Distance},
      // The rows are read before the journey's texts.
      {K, {"x", "Tsempir-Dan", "11562", "15,5"}, {"abc", "120"}, PlannerField::KridanDay},
      // Errors of no single input.
      {E, {}, {"1", "8000"}, std::nullopt},
      {E, {}, {"1", "100000000000"}, std::nullopt},
  };
  for (const Row& r : rows) {
    MomentRows d;
    d.calendar = r.calendar;
    const auto& in = r.inputs;
    if (r.calendar == J) d.jebeem = {in[0], in[1], in[2], in[3]};
    if (r.calendar == K) d.kridan = {in[0], in[1], in[2], in[3]};
    for (const GivenMoment given : {GivenMoment::Departure, GivenMoment::Arrival}) {
      SCOPED_TRACE(std::string(in[0] ? in[0] : "") + " " + r.fields.factor + " " + r.fields.distance +
                   (given == GivenMoment::Arrival ? " as arrival" : " as departure"));
      std::optional<PlannerField> field;
      bool raised = false;
      try {
        ComputeJourney(given, d, r.fields, kGerman);
      } catch (const PlannerInputError& e) {
        raised = true;
        field = e.field();
      } catch (const CalcError&) {
        raised = true;
      }
      EXPECT_TRUE(raised);
      EXPECT_EQ(field, r.field);
    }
  }
}

// ---- switching the rows' calendar --------------------------------------------------

// The rows' moment for the Kalenderblatt: none where the chosen row does not
// read, whatever the other rows hold.
TEST(MomentOfRows, NoneWhereTheChosenRowDoesNotRead) {
  MomentRows rows = InitialRows(kGerman);
  rows.kridan.year = "x";
  rows.calendar = Calendar::Kridan;
  EXPECT_EQ(MomentOfRows(rows, kGerman), std::nullopt);
  rows.calendar = Calendar::Jebeem;
  EXPECT_EQ(MomentOfRows(rows, kGerman), At(2271, 8, 15));
  rows.jebeem.day = "16";
  EXPECT_EQ(MomentOfRows(rows, kGerman), std::nullopt);
  rows.calendar = Calendar::Earth;
  rows.earth = Moment{kLastMoment.minutes + 1};
  EXPECT_EQ(MomentOfRows(rows, kGerman), std::nullopt);
  rows.earth = At(2271, 8, 15, 7, 10);
  EXPECT_EQ(MomentOfRows(rows, kGerman), At(2271, 8, 15, 7, 10));
}

TEST(KridanMonthItems, EachNameReadsBackToItsMonth) {
  const std::vector<std::string> items = KridanMonthItems();
  ASSERT_EQ(items.size(), 17u);
  EXPECT_EQ(items.front(), "Sil-Diran");
  EXPECT_EQ(items[11], "Selif-Anin");
  EXPECT_EQ(items.back(), "Kar-Merin");
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(KridanMonthOfText(items[i]), std::int32_t(i + 1)) << items[i];
}

// The captions that follow "Der Zeitpunkt ist die", and the rows the page
// opens with.
TEST(GivenMoment, TextsOfEachChoice) {
  EXPECT_EQ(TextsOfGivenMoment(GivenMoment::Departure),
            (GivenMomentTexts{"Abreise", "berechne Ankunft",
                              "Aus Abreise, ÜL-Faktor und Strecke werden Reisezeit und Ankunft in allen drei "
                              "Kalendern errechnet"}));
  EXPECT_EQ(TextsOfGivenMoment(GivenMoment::Arrival),
            (GivenMomentTexts{"Ankunft", "berechne Abreise",
                              "Aus Ankunft, ÜL-Faktor und Strecke werden Reisezeit und Abreise in allen drei "
                              "Kalendern errechnet"}));
}

TEST(InitialRows, EveryCalendarAtTheInitialMoment) {
  for (const RegionalSettings& rs : {kGerman, RegionalSettings::Fallback()}) {
    const MomentRows rows = InitialRows(rs);
    EXPECT_EQ(rows.calendar, Calendar::Earth);
    EXPECT_EQ(rows.earth, MomentOf(DayFromCivil(2271, 8, 15), 0, 0));
    EXPECT_EQ(rows.jebeem, (JebeemDateFields{"2", "Deihu", "lagga", "524"}));
    EXPECT_EQ(rows.kridan,
              (KridanDateFields{"17", "Tsempir-Dan", "11562", rs.decimalSeparator == "," ? "15,5" : "15.5"}));
    // Each calendar's row reads back to the initial moment.
    for (const auto calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
      MomentRows chosen = rows;
      chosen.calendar = calendar;
      EXPECT_EQ(ChosenMoment(chosen, rs), rows.earth);
      EXPECT_EQ(MomentOfRows(chosen, rs), rows.earth);
    }
  }
}

// The newly chosen calendar shows the moment of the calendar chosen before,
// as far as it holds it; where that one does not read, nothing but the
// choice changes.
TEST(WithCalendar, TheNewCalendarShowsTheMomentOfTheOldOne) {
  using C = Calendar;
  struct Row {
    MomentRows rows;
    C to;
    Moment shown;  // the moment of the switched rows
  };
  MomentRows earth = RowsAt(At(2271, 8, 15, 7, 10), kGerman);
  earth.jebeem = {"1", "Nargo", "nargo", "1"};
  earth.kridan = {"1", "Sil-Diran", "11000", ""};
  MomentRows jebeem = earth;
  jebeem.calendar = C::Jebeem;
  jebeem.jebeem = {"6", "Vriha", "vriha", "524"};
  MomentRows kridan = earth;
  kridan.calendar = C::Kridan;
  kridan.kridan = {"19", "Tsempir-Dan", "11562", "13,5"};
  const Row rows[] = {
      {earth, C::Kridan, At(2271, 8, 15, 7, 0)},                                         // the Kridan hour's start
      {earth, C::Jebeem, At(2271, 8, 15)},                                               // the day
      {earth, C::Earth, At(2271, 8, 15, 7, 10)},                                         // the same
      {jebeem, C::Earth, At(2272, 4, 30)},        {jebeem, C::Kridan, At(2272, 4, 30)},  // 00:00 begins a half hour
      {kridan, C::Earth, At(2271, 8, 16, 11, 0)}, {kridan, C::Jebeem, At(2271, 8, 16)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(MomentText(ChosenMoment(r.rows, kGerman), kGerman) + " to calendar " +
                 std::to_string(static_cast<int>(r.to)));
    const MomentRows switched = WithCalendar(r.rows, r.to, kGerman);
    EXPECT_EQ(switched.calendar, r.to);
    EXPECT_EQ(ChosenMoment(switched, kGerman), r.shown);
    // The other calendars' inputs stay as they were.
    if (r.to != C::Earth) {
      EXPECT_EQ(switched.earth, r.rows.earth);
    }
    if (r.to != C::Jebeem) {
      EXPECT_EQ(switched.jebeem, r.rows.jebeem);
    }
    if (r.to != C::Kridan) {
      EXPECT_EQ(switched.kridan, r.rows.kridan);
    }
  }

  // Inputs that do not read leave the new calendar's inputs as they are.
  MomentRows unreadable = kridan;
  unreadable.kridan.hour = "99";
  for (const C to : {C::Earth, C::Jebeem}) {
    const MomentRows switched = WithCalendar(unreadable, to, kGerman);
    EXPECT_EQ(switched.calendar, to);
    EXPECT_EQ(switched.earth, unreadable.earth);
    EXPECT_EQ(switched.jebeem, unreadable.jebeem);
    EXPECT_EQ(switched.kridan, unreadable.kridan);
  }
}

}  // namespace
}  // namespace orvik
