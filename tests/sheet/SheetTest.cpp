// SPDX-License-Identifier: MIT
// The calendar sheet's core: titles, rows, range, stepping, the sheet that
// holds a moment and the switch between calendars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "planner/CalendarReadings.h"
#include "planner/MomentCalendars.h"
#include "sheet/Sheet.h"
#include "tests/support/RaisedError.h"
#include "text/Dates.h"
#include "text/Moment.h"

namespace orvik {
namespace {

using test::ErrorRaisedBy;
using test::RaisedError;

// Passed wherever a test writes dates or expects an error text, so the expected strings below are
// in day.month.year notation. SettingsNotation is the test that uses another notation.
const RegionalSettings kGerman = RegionalSettings::German();

// Zero-based indices into the J'ebeem name list. One index serves in either place, so
// JebeemSheet(kNoctro, kNoctro, 523) is Noctro'noctro 523. Valid values run from 0 to 9;
// FieldsOutsideTheirRanges expects an error for 10 and for -1.
constexpr std::int32_t kDeihu = 1, kKahleh = 5, kLagga = 6, kNargo = 0, kNoctro = 9;

// Builds a moment from a calendar date and a time of day; without a time it is 00:00, which is
// where the Earth and J'ebeem rows begin.
Moment At(int y, int m, int d, int hour = 0, int minute = 0) { return MomentOf(DayFromCivil(y, m, d), hour, minute); }

// Compared whole, kind and message, so a change to the wording or to the date notation fails each
// test that uses it. Kind Input sets a year beyond the range apart from a malformed sheet, which
// raises kind RangeError.
const RaisedError kRangeError(ErrorKind::Input, "Das Blatt liegt nicht ganz zwischen 01.01.0001 und 31.12.9999");

// ---- the examples -------------------------------------------------------------

struct ExampleRow {
  SheetId sheet;
  // Needs a value of at least 1, because the test subtracts 1 to index the rows; 0 would wrap
  // around in the unsigned type.
  std::size_t row;  // 1-based
  const char* earth;
  const char* weekday;
  const char* jebeem;
  const char* kridan;
};

TEST(Sheet, ExampleRows) {
  // A Kridan day lasts 18 hours 30 minutes, so its rows drift against the Earth date. Row 31 of
  // Tsempir-Dan begins 30 * 1110 = 33300 minutes, or 23 days and 3 hours, after 02.08.2271 00:30,
  // which is 25.08.2271 03:30. On an Earth sheet 24 hours pass per row: 12:30 on the 29th plus 24
  // hours is 18:00 on the next Kridan day.
  const ExampleRow rows[] = {
      {EarthSheet(8, 2271), 1, "01.08.2271", "Dienstag", "3. Deihu'kahleh 524 nach der stummen Zeit",
       "29. Kartim-Nur 11562   12 Uhr 30 Min."},
      {EarthSheet(8, 2271), 2, "02.08.2271", "Mittwoch", "4. Deihu'kahleh 524 nach der stummen Zeit",
       "1. Janun-Din 11562   18 Uhr"},
      {EarthSheet(8, 2271), 31, "31.08.2271", "Donnerstag", "3. Deihu'haerth 524 nach der stummen Zeit",
       "7. Selif-Anin  11562   11 Uhr"},
      {JebeemSheet(kDeihu, kLagga, 524), 1, "14.08.2271", "Montag", "1. Deihu'lagga 524 nach der stummen Zeit",
       "16. Tsempir-Dan 11562   10 Uhr"},
      {JebeemSheet(kDeihu, kLagga, 524), 15, "28.08.2271", "Montag", "15. Deihu'lagga 524 nach der stummen Zeit",
       "3. Selif-Anin  11562   13 Uhr"},
      {KridanSheet(11, 11562), 1, "02.08.2271 00:30", "Mittwoch", "4. Deihu'kahleh 524 nach der stummen Zeit",
       "1. Tsempir-Dan 11562   0 Uhr"},
      {KridanSheet(11, 11562), 2, "02.08.2271 19:00", "Mittwoch", "4. Deihu'kahleh 524 nach der stummen Zeit",
       "2. Tsempir-Dan 11562   0 Uhr"},
      {KridanSheet(11, 11562), 31, "25.08.2271 03:30", "Freitag", "12. Deihu'lagga 524 nach der stummen Zeit",
       "31. Tsempir-Dan 11562   0 Uhr"},
  };
  for (const ExampleRow& r : rows) {
    SCOPED_TRACE(SheetTitle(r.sheet) + " row " + std::to_string(r.row));
    const Sheet sheet = MakeSheet(r.sheet, kGerman);
    // An ASSERT, not an EXPECT: it ends the test when the sheet is too short, before the next line
    // would index past the end of the rows.
    ASSERT_GE(sheet.rows.size(), r.row);
    const SheetRow& row = sheet.rows[r.row - 1];
    EXPECT_EQ(row.earth, r.earth);
    EXPECT_EQ(row.weekday, r.weekday);
    EXPECT_EQ(row.jebeem, r.jebeem);
    EXPECT_EQ(row.kridan, r.kridan);
    // The row's values are those of its moment.
    EXPECT_EQ(row.values, CalendarsOfMoment(row.moment(), kGerman).values);
  }
}

TEST(Sheet, TitlesAndLengths) {
  struct Row {
    SheetId sheet;
    const char* title;
    // Expected twice over: as the result of SheetLength and as the number of rows in the finished
    // sheet, so the two cannot drift apart.
    std::int32_t days;
  };
  // The February rows cover each branch of the Gregorian leap rule: 2272 divides by 4 and has 29
  // days, 2200 divides by 100 but not by 400 and has 28, 2000 divides by 400 and has 29. A J'ebeem
  // sheet has 15 days also in a negative year. The titles leave out the era that the J'ebeem text
  // of a row carries.
  const Row rows[] = {
      {EarthSheet(8, 2271), "August 2271", 31},
      {EarthSheet(1, 1), "Januar 1", 31},
      {EarthSheet(2, 2272), "Februar 2272", 29},
      {EarthSheet(2, 2271), "Februar 2271", 28},
      {EarthSheet(2, 2200), "Februar 2200", 28},
      {EarthSheet(2, 2000), "Februar 2000", 29},
      {EarthSheet(3, 9999), "März 9999", 31},
      {EarthSheet(12, 9999), "Dezember 9999", 31},
      {EarthSheet(9, 2271), "September 2271", 30},
      {JebeemSheet(kDeihu, kLagga, 524), "Deihu'lagga 524", 15},
      {JebeemSheet(kNoctro, kNoctro, -5), "Noctro'noctro -5", 15},
      {KridanSheet(11, 11562), "Tsempir-Dan 11562", 31},
      {KridanSheet(12, 11562), "Selif-Anin 11562", 29},
      {KridanSheet(5, 11562), "Kuran-Tir 11562", 17},
      {KridanSheet(10, 11562), "Janun-Din 11562", 1},
      {KridanSheet(10, 11563), "Janun-Din 11563", 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    EXPECT_EQ(SheetTitle(r.sheet), r.title);
    EXPECT_EQ(SheetLength(r.sheet), r.days);
    const Sheet sheet = MakeSheet(r.sheet, kGerman);
    EXPECT_EQ(sheet.title, r.title);
    EXPECT_EQ(sheet.rows.size(), static_cast<std::size_t>(r.days));
  }
}

// Janun-Din has 1 day in even years and 11 in odd ones; the day after its last
// is 1. Tsempir-Dan.
TEST(Sheet, JanunDinInEvenAndOddYears) {
  // The small and negative years lie outside the sheet range, so they test the length rule alone;
  // the years from 11562 on also have their rows checked.
  for (const std::int32_t year : {11562, 11563, 11564, 11565, 2, 3, -2, -1}) {
    SCOPED_TRACE(year);
    // Comparing with 0 keeps the rule right for negative years: -1 % 2 is -1 in C++, so a test for
    // a remainder of 1 would take -1 for an even year.
    const std::int32_t days = year % 2 == 0 ? 1 : 11;
    const SheetId sheet = KridanSheet(10, year);
    EXPECT_EQ(SheetLength(sheet), days);
    // MakeSheet raises an error for a sheet out of range, while SheetLength has already answered
    // for it above.
    if (!SheetInRange(sheet)) continue;
    const Sheet janun = MakeSheet(sheet, kGerman);
    ASSERT_EQ(janun.rows.size(), static_cast<std::size_t>(days));
    // 1110 minutes are one Kridan day of 18 hours 30 minutes, so this is the moment at which the
    // month's last day ends.
    const Moment after{janun.rows.back().moment().minutes + 1110};
    // The empty Currency stands for 0 hours: the new month must start exactly here, not somewhere
    // within its first day.
    EXPECT_EQ(KridanDateOfMoment(after), (KridanDate{1, 11, year, Currency{}}));
  }
}

TEST(Sheet, Text) {
  const Sheet sheet = MakeSheet(JebeemSheet(kDeihu, kLagga, 524), kGerman);
  const std::string text = SheetText(sheet);
  // The inner find stops at the line break after the title, the outer one at the break after the
  // first row. The final + 1 keeps that second break, so the comparison covers two complete lines.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "Deihu'lagga 524\n14.08.2271\tMontag\t1. Deihu'lagga 524 nach der stummen Zeit\t"
            "16. Tsempir-Dan 11562   10 Uhr\n");
  // One line for the title and one for each of the 15 days, the last one ended by a line break as
  // well.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
  // Three tabs part the four columns of a row, and 15 rows make 45; the title line has none.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 45);
  EXPECT_TRUE(
      text.ends_with("28.08.2271\tMontag\t15. Deihu'lagga 524 nach der stummen Zeit\t"
                     "3. Selif-Anin  11562   13 Uhr\n"));
}

TEST(Sheet, Weekdays) {
  // Starts with Monday, to match the Monday on which the loop begins. Its 14 days pass the step
  // from Sunday back to Monday once and then repeat the whole week.
  const char* const week[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
  // 14.08.2271 and 01.01.0001 were Mondays, 31.12.9999 a Friday.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(GermanWeekday(DayFromCivil(2271, 8, 14) + i), week[i % 7]) << i;
  EXPECT_EQ(GermanWeekday(kFirstDay), "Montag");
  EXPECT_EQ(GermanWeekday(kLastDay), "Freitag");
  EXPECT_EQ(GermanWeekday(0), "Samstag");
  // A day before day 0 needs a remainder that is not negative: a plain -1 % 7 is -1 in C++ and
  // would index in front of the names.
  EXPECT_EQ(GermanWeekday(-1), "Freitag");
}

// Settings of other notations write the rows' dates and the range error in theirs.
TEST(Sheet, SettingsNotation) {
  // These settings put the month first and drop leading zeros from month and day, but still write
  // the time as 00:30.
  const RegionalSettings us = RegionalSettings::Fallback();
  const Sheet erde = MakeSheet(EarthSheet(8, 2271), us);
  EXPECT_EQ(erde.rows[0].earth, "8/1/2271");
  EXPECT_EQ(MakeSheet(KridanSheet(11, 11562), us).rows[0].earth, "8/2/2271 00:30");
  // Just the dates follow the settings; the sentence around them stays German.
  EXPECT_EQ(ErrorRaisedBy([&] { MakeSheet(EarthSheet(1, 10000), us); }),
            RaisedError(ErrorKind::Input, "Das Blatt liegt nicht ganz zwischen 1/1/0001 und 12/31/9999"));
}

// An Earth month as typed: a number or the German name in any case.
TEST(Sheet, EarthMonthOfText) {
  struct Row {
    const char* text;
    std::int32_t month;
  };
  // $C is 12 in hexadecimal. The four spellings of März vary the case of the umlaut and of the
  // plain letters independently, so folding ASCII letters alone would not match them all.
  const Row rows[] = {{"1", 1},      {"08", 8},        {"12", 12},  {"$C", 12},  {"Januar", 1},
                      {"august", 8}, {"AUGUST", 8},    {"März", 3}, {"märz", 3}, {"MÄRZ", 3},
                      {"mÄrz", 3},   {"dezember", 12}, {"Mai", 5}};
  for (const Row& r : rows) EXPECT_EQ(EarthMonthOfText(r.text), r.month) << r.text;
  // Names must match in full: a shortened name, the spelling with ae and a trailing space are all
  // refused. The message quotes the text as it was typed.
  for (const char* text : {"0", "13", "-1", "", "Augus", "Maerz", "August ", "Jan", "1,5"}) {
    EXPECT_EQ(ErrorRaisedBy([&] { EarthMonthOfText(text); }),
              RaisedError(ErrorKind::Input, QuotedMessage(text, " ist kein Monat: 1 bis 12 oder sein Name")))
        << text;
  }
}

// ---- the range ----------------------------------------------------------------

TEST(Sheet, FirstAndLastInRange) {
  // firstRow is the Earth text of the first row of the first sheet, lastRow that of the last row
  // of the last sheet; together they show how far the usable range reaches in each calendar.
  struct Row {
    Calendar calendar;
    SheetId first;
    const char* firstRow;
    SheetId last;
    const char* lastRow;
  };
  // 01.01.0001 00:00 is 11. Menkha'haerth -29 and 2. Hamask-Kir 9263 8 Uhr
  // 30 Min.; 31.12.9999 is 4. Noctro'thalar 2405, 23:59 is 9. Mar-Tiran 19387
  // 13 Uhr, whose month began on 25.12.9999 06:30, when Warun-Kar ended.
  const Row rows[] = {
      {Calendar::Earth, EarthSheet(1, 1), "01.01.0001", EarthSheet(12, 9999), "31.12.9999"},
      {Calendar::Jebeem, JebeemSheet(2, 8, -29), "06.01.0001", JebeemSheet(kNoctro, 7, 2405), "27.12.9999"},
      {Calendar::Kridan, KridanSheet(14, 9263), "23.01.0001 18:30", KridanSheet(3, 19387), "24.12.9999 12:00"},
  };
  // A month counts as in range when it lies there completely. 01.01.0001 is the 11th of a 15-day
  // J'ebeem month, so that month is cut off, and the first whole one begins five days later, on
  // 06.01.0001.
  for (const Row& r : rows) {
    SCOPED_TRACE(SheetTitle(r.first));
    EXPECT_EQ(FirstSheetInRange(r.calendar), r.first);
    EXPECT_EQ(LastSheetInRange(r.calendar), r.last);
    EXPECT_TRUE(SheetInRange(r.first));
    EXPECT_TRUE(SheetInRange(r.last));
    const Sheet first = MakeSheet(r.first, kGerman);
    const Sheet last = MakeSheet(r.last, kGerman);
    EXPECT_EQ(first.rows.front().earth, r.firstRow);
    EXPECT_EQ(last.rows.back().earth, r.lastRow);
    EXPECT_GE(first.rows.front().moment(), kFirstMoment);
    EXPECT_LE(last.rows.back().moment(), kLastMoment);
    // Just beyond: the range error, and no step further that way.
    const SheetId before = PreviousSheet(r.first);
    // Stepping does not check the range: both calls return an id beyond the end without an error,
    // and the error comes when rows are asked for.
    const SheetId after = NextSheet(r.last);
    EXPECT_FALSE(SheetInRange(before));
    EXPECT_FALSE(SheetInRange(after));
    EXPECT_EQ(ErrorRaisedBy([&] { MakeSheet(before, kGerman); }), kRangeError);
    EXPECT_EQ(ErrorRaisedBy([&] { MakeSheet(after, kGerman); }), kRangeError);
    EXPECT_EQ(ErrorRaisedBy([&] { SheetMoments(after, kGerman); }), kRangeError);
    EXPECT_FALSE(HasSheetBefore(r.first));
    EXPECT_TRUE(HasSheetAfter(r.first));
    EXPECT_TRUE(HasSheetBefore(r.last));
    EXPECT_FALSE(HasSheetAfter(r.last));
    // From far outside, the whole range lies on one side.
    EXPECT_TRUE(HasSheetAfter(before));
    EXPECT_FALSE(HasSheetBefore(before));
    EXPECT_TRUE(HasSheetBefore(after));
    EXPECT_FALSE(HasSheetAfter(after));
  }
}

// The Kridan months at the ends: the first begins at or after 01.01.0001
// 00:00, the one before it earlier; the last day of the last ends by
// 31.12.9999 23:59, that of the next one later.
TEST(Sheet, KridanEndsAreWholeDays) {
  // FirstAndLastInRange compares where rows begin. Kridan days can start at any half hour and run
  // past midnight, so here the end of the last day counts too.
  const SheetId firstSheet = FirstSheetInRange(Calendar::Kridan);
  const std::vector<Moment> first = SheetMoments(firstSheet, kGerman);
  EXPECT_GE(first.front(), kFirstMoment);
  // Going back by the length of the previous month gives that month's start without making its
  // rows, which would raise the range error.
  EXPECT_LT(first.front().minutes - std::int64_t{SheetLength(PreviousSheet(firstSheet))} * 1110,
            kFirstMoment.minutes);
  const SheetId lastSheet = LastSheetInRange(Calendar::Kridan);
  const std::vector<Moment> last = SheetMoments(lastSheet, kGerman);
  // The last minute of a day is its start plus 1110 minus 1. For a last row at 24.12.9999 12:00
  // this is 25.12.9999 06:29.
  EXPECT_LE(last.back().minutes + 1110 - 1, kLastMoment.minutes);
  // The month after would end 1110 minutes per day later, and its last minute must fall beyond the
  // range; otherwise that month would have to be the last one in range.
  EXPECT_GT(last.back().minutes + 1110 + std::int64_t{SheetLength(NextSheet(lastSheet))} * 1110 - 1,
            kLastMoment.minutes);
  // Its last day ends at 25.12.9999 06:30, when Mar-Tiran 19387 begins.
  EXPECT_EQ(Moment{last.back().minutes + 1110}, At(9999, 12, 25, 6, 30));
  EXPECT_EQ(KridanDateOfMoment(At(9999, 12, 25, 6, 30)), (KridanDate{1, 4, 19387, Currency{}}));
}

TEST(Sheet, FarYearsAreOutOfRange) {
  // Year 0 and year 10000 are the nearest years outside. The extremes of the 32-bit year make sure
  // that the range check gives an answer instead of overflowing while it converts the year to
  // days. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int
  // before the minus sign applies.
  const SheetId sheets[] = {EarthSheet(1, 0),
                            EarthSheet(1, 10000),
                            EarthSheet(6, -2147483647 - 1),
                            EarthSheet(6, 2147483647),
                            JebeemSheet(0, 0, 2147483647),
                            JebeemSheet(9, 9, -2147483647 - 1),
                            KridanSheet(1, 2147483647),
                            KridanSheet(17, -2147483647 - 1),
                            KridanSheet(1, 100000)};
  for (const SheetId& s : sheets) {
    // Naming a sheet does not depend on the range, so the title can serve as the trace even for
    // these years.
    SCOPED_TRACE(SheetTitle(s));
    EXPECT_FALSE(SheetInRange(s));
    EXPECT_EQ(ErrorRaisedBy([&] { MakeSheet(s, kGerman); }), kRangeError);
  }
}

TEST(Sheet, FieldsOutsideTheirRanges) {
  // Earth months run from 1 to 12, Kridan months from 1 to 17, J'ebeem names from 0 to 9. A field
  // that does not belong to the sheet's calendar must stay 0, so that two ids of the same sheet
  // compare equal.
  const SheetId sheets[] = {EarthSheet(0, 2271),
                            EarthSheet(13, 2271),
                            JebeemSheet(10, 0, 524),
                            JebeemSheet(0, -1, 524),
                            KridanSheet(0, 11562),
                            KridanSheet(18, 11562),
                            // A field of another calendar set.
                            {.calendar = Calendar::Earth, .month = 8, .secondName = 1, .year = 2271},
                            {.calendar = Calendar::Earth, .month = 8, .firstName = 1, .year = 2271},
                            {.calendar = Calendar::Kridan, .month = 8, .firstName = 1, .year = 11562},
                            {.calendar = Calendar::Jebeem, .month = 8, .firstName = 1, .secondName = 6, .year = 524}};
  const RaisedError range(ErrorKind::RangeError, "Fehler bei Bereichsprüfung");
  // Each function refuses a malformed id itself. SheetInRange raises here too and does not return
  // false, which it keeps for well-formed sheets whose days lie outside.
  for (const SheetId& s : sheets) {
    EXPECT_EQ(ErrorRaisedBy([&] { SheetTitle(s); }), range);
    EXPECT_EQ(ErrorRaisedBy([&] { SheetInRange(s); }), range);
    EXPECT_EQ(ErrorRaisedBy([&] { NextSheet(s); }), range);
    EXPECT_EQ(ErrorRaisedBy([&] { MakeSheet(s, kGerman); }), range);
  }
}

// ---- stepping -----------------------------------------------------------------

// Each step across a year's end goes both ways, and the days run on without
// gap or overlap: the next sheet's first day follows the last one's.
TEST(Sheet, StepAcrossYearEnd) {
  struct Row {
    SheetId last;
    SheetId next;
  };
  // The J'ebeem names carry like decimal digits: the second name counts up first, after Noctro it
  // returns to Nargo and the first name moves on, and after Noctro'noctro the year does.
  // Deihu'noctro 524 is therefore followed by first name 2 with Nargo.
  const Row rows[] = {
      {EarthSheet(12, 2271), EarthSheet(1, 2272)},
      {EarthSheet(7, 2271), EarthSheet(8, 2271)},
      {JebeemSheet(kNoctro, kNoctro, 523), JebeemSheet(kNargo, kNargo, 524)},
      {JebeemSheet(kDeihu, kNoctro, 524), JebeemSheet(2, kNargo, 524)},
      {JebeemSheet(kDeihu, kKahleh, 524), JebeemSheet(kDeihu, kLagga, 524)},
      {KridanSheet(17, 11562), KridanSheet(1, 11563)},
      {KridanSheet(17, 11563), KridanSheet(1, 11564)},
      {KridanSheet(10, 11562), KridanSheet(11, 11562)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(SheetTitle(r.last));
    EXPECT_EQ(NextSheet(r.last), r.next);
    EXPECT_EQ(PreviousSheet(r.next), r.last);
    const std::vector<Moment> before = SheetMoments(r.last, kGerman);
    const std::vector<Moment> after = SheetMoments(r.next, kGerman);
    // Rows of the Earth and J'ebeem sheets are a whole Earth day apart, Kridan rows 1110 minutes.
    const std::int64_t step = r.last.calendar == Calendar::Kridan ? 1110 : kMinutesPerDay;
    EXPECT_EQ(after.front().minutes, before.back().minutes + step);
  }
  EXPECT_EQ(SheetTitle(NextSheet(JebeemSheet(kNoctro, kNoctro, 523))), "Nargo'nargo 524");
  // Past year 9999 a step still works; it fails where the year itself would leave the 32-bit
  // integer, so the month must be the last of the highest year.
  EXPECT_EQ(ErrorRaisedBy([] { NextSheet(EarthSheet(12, 2147483647)); }),
            RaisedError(ErrorKind::IntegerOverflow, "Integerüberlauf"));
  // The same limit at the other end: a step back from month 1 of the lowest year.
  EXPECT_EQ(ErrorRaisedBy([] { PreviousSheet(KridanSheet(1, -2147483647 - 1)); }),
            RaisedError(ErrorKind::IntegerOverflow, "Integerüberlauf"));
}

// Stepping through the whole Earth range visits every day once.
TEST(Sheet, EarthSheetsCoverTheRange) {
  // The J'ebeem sheets are run through in the same way, from their own first whole month.
  for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem}) {
    std::int64_t expected = kFirstDay;
    SheetId s = FirstSheetInRange(calendar);
    // The first J'ebeem sheet begins on 06.01.0001, not on the first day of the range, so the
    // count has to start from its first row.
    if (calendar == Calendar::Jebeem) expected = DayOfMoment(SheetMoments(s, kGerman).front());
    // The loop has no condition of its own: it breaks before the step, so s still names the last
    // sheet visited when it is compared below.
    for (;; s = NextSheet(s)) {
      const std::vector<Moment> moments = SheetMoments(s, kGerman);
      // The expected day goes up by one with each row and is not reset between sheets, so a gap, a
      // repeated day or a row not at midnight fails at once.
      for (const Moment m : moments) ASSERT_EQ(m.minutes, expected++ * kMinutesPerDay) << SheetTitle(s);
      if (!HasSheetAfter(s)) break;
    }
    EXPECT_EQ(s, LastSheetInRange(calendar));
  }
}

// ---- the Kridan invariant -----------------------------------------------------

// For every Kridan sheet of three whole cycles (an even and an odd year each),
// row n's moment converts back to day n of that month, 0 Uhr, and the next
// sheet begins one Kridan day after the last row.
TEST(Sheet, KridanRowsBeginTheirDays) {
  SheetId s = KridanSheet(1, 11562);
  std::int64_t next = SheetMoments(s, kGerman).front().minutes;
  // Three cycles of two years with 17 months each make 102 sheets.
  for (int sheets = 0; sheets < 3 * 2 * 17; ++sheets, s = NextSheet(s)) {
    const Sheet sheet = MakeSheet(s, kGerman);
    ASSERT_EQ(sheet.rows.size(), static_cast<std::size_t>(SheetLength(s)));
    for (std::size_t n = 1; n <= sheet.rows.size(); ++n) {
      const SheetRow& row = sheet.rows[n - 1];
      // The running moment comes from adding days, not from the sheet, so an error in a month's
      // length shows in the first row of the following sheet.
      ASSERT_EQ(row.moment().minutes, next) << sheet.title << " " << n;
      next += 1110;
      const KridanDate date{static_cast<std::int32_t>(n), s.month, s.year, Currency{}};
      ASSERT_EQ(KridanDateOfMoment(row.moment()), date) << sheet.title << " " << n;
      // The moment as kridan-erde gives it for that day.
      ASSERT_EQ(row.moment(),
                KridanMomentOfTexts(std::to_string(n), std::to_string(s.month), std::to_string(s.year), "", kGerman));
      // The month counts from 1 and the name table from 0. The name is taken from the table
      // unchanged, because the spacing matters: ExampleRows expects two spaces after Selif-Anin in
      // a row, while the sheet's title has one.
      ASSERT_EQ(row.kridan, std::to_string(n) + ". " +
                                std::string(kKridanMonthNames[static_cast<std::size_t>(s.month - 1)]) + " " +
                                std::to_string(s.year) + "   0 Uhr");
      // A minute earlier is the last half hour of the day before.
      ASSERT_EQ(KridanDateOfMoment(Moment{row.moment().minutes - 1}).hours, Currency{18 * Currency::kScale});
    }
  }
  // The loop steps once more after its last sheet, so 102 steps end at month 1, six years on.
  EXPECT_EQ(s, KridanSheet(1, 11568));
}

// ---- the sheet holding a moment, and the switch of calendar ------------------

TEST(Sheet, SheetHoldingMoment) {
  struct Row {
    Moment m;
    SheetId earth;
    SheetId jebeem;
    SheetId kridan;
  };
  // The sheet holding a moment need not be in range itself. The first moment lies in J'ebeem sheet
  // 2, 7 of year -29 and Kridan month 13 of 9263, each one before the first sheet that
  // FirstAndLastInRange expects; at the last moment it is each one after the last.
  const Row rows[] = {
      {At(2271, 8, 15), EarthSheet(8, 2271), JebeemSheet(kDeihu, kLagga, 524), KridanSheet(11, 11562)},
      // 1. Tsempir-Dan begins at 02.08.2271 00:30; before that 1. Janun-Din is in progress.
      {At(2271, 8, 2, 0, 29), EarthSheet(8, 2271), JebeemSheet(kDeihu, kKahleh, 524), KridanSheet(10, 11562)},
      {At(2271, 8, 2, 0, 30), EarthSheet(8, 2271), JebeemSheet(kDeihu, kKahleh, 524), KridanSheet(11, 11562)},
      {At(2270, 12, 17, 23, 59), EarthSheet(12, 2270), JebeemSheet(kNargo, kNargo, 524), KridanSheet(16, 11561)},
      {At(2270, 12, 16, 23, 59), EarthSheet(12, 2270), JebeemSheet(kNoctro, kNoctro, 523), KridanSheet(16, 11561)},
      {kFirstMoment, EarthSheet(1, 1), JebeemSheet(2, 7, -29), KridanSheet(13, 9263)},
      {kLastMoment, EarthSheet(12, 9999), JebeemSheet(kNoctro, 8, 2405), KridanSheet(4, 19387)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(MomentText(r.m, kGerman));
    EXPECT_EQ(SheetHolding(Calendar::Earth, r.m, kGerman), r.earth);
    EXPECT_EQ(SheetHolding(Calendar::Jebeem, r.m, kGerman), r.jebeem);
    EXPECT_EQ(SheetHolding(Calendar::Kridan, r.m, kGerman), r.kridan);
  }
  // This error is about the moment, not the sheet, so its text differs from kRangeError and names
  // the times as well.
  const RaisedError momentRange(ErrorKind::Input,
                                "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59");
  EXPECT_EQ(ErrorRaisedBy([] { SheetHolding(Calendar::Earth, Moment{kLastMoment.minutes + 1}, kGerman); }),
            momentRange);
  EXPECT_EQ(ErrorRaisedBy([] { SheetHolding(Calendar::Kridan, Moment{kFirstMoment.minutes - 1}, kGerman); }),
            momentRange);
}

// Every sheet holds the moments of its own rows.
TEST(Sheet, SheetHoldsItsRows) {
  // The choice takes in months of 1110-minute days with 11 and 29 rows, a leap February, the last
  // J'ebeem month of a year and two sheets at the ends of the range.
  for (const SheetId& s :
       {EarthSheet(2, 2272), JebeemSheet(kNoctro, kNoctro, 523), KridanSheet(10, 11563), KridanSheet(12, 11562),
        FirstSheetInRange(Calendar::Kridan), LastSheetInRange(Calendar::Jebeem)}) {
    for (const Moment m : SheetMoments(s, kGerman)) {
      EXPECT_EQ(SheetHolding(s.calendar, m, kGerman), s) << SheetTitle(s) << " " << MomentText(m, kGerman);
    }
  }
}

TEST(Sheet, SwitchedSheet) {
  struct Row {
    SheetId from;
    SheetId earth;
    SheetId jebeem;
    SheetId kridan;
  };
  // A switch goes by the day on which the sheet's first row begins. A switch to the sheet's own
  // calendar must return the same sheet, even for Tsempir-Dan, where 00:00 of that day still
  // belongs to the month before.
  const Row rows[] = {
      // 01.08.2271: 3. Deihu'kahleh 524; at 00:00 29. Kartim-Nur 11562 12 Uhr 30 Min.
      {EarthSheet(8, 2271), EarthSheet(8, 2271), JebeemSheet(kDeihu, kKahleh, 524), KridanSheet(9, 11562)},
      // 14.08.2271 00:00: 16. Tsempir-Dan.
      {JebeemSheet(kDeihu, kLagga, 524), EarthSheet(8, 2271), JebeemSheet(kDeihu, kLagga, 524),
       KridanSheet(11, 11562)},
      // 1. Tsempir-Dan begins 02.08.2271 00:30; that day at 00:00 lies in 1. Janun-Din.
      {KridanSheet(11, 11562), EarthSheet(8, 2271), JebeemSheet(kDeihu, kKahleh, 524), KridanSheet(11, 11562)},
      // 1. Sil-Diran 11563 begins 11.01.2272 16:00, 1. Menkha'lagga 524.
      {KridanSheet(1, 11563), EarthSheet(1, 2272), JebeemSheet(2, kLagga, 524), KridanSheet(1, 11563)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(SheetTitle(r.from));
    EXPECT_EQ(SwitchedSheet(r.from, Calendar::Earth, kGerman), r.earth);
    EXPECT_EQ(SwitchedSheet(r.from, Calendar::Jebeem, kGerman), r.jebeem);
    EXPECT_EQ(SwitchedSheet(r.from, Calendar::Kridan, kGerman), r.kridan);
  }
  // A sheet out of range has no first row to go by, so the switch raises the sheet's range error
  // although the target calendar plays no part in it.
  EXPECT_EQ(ErrorRaisedBy([] { SwitchedSheet(EarthSheet(1, 10000), Calendar::Kridan, kGerman); }), kRangeError);
}

// ---- the window's choice ------------------------------------------------------

TEST(Sheet, SteppedSheet) {
  struct Row {
    SheetId from;
    SheetId back;
    SheetId forward;
  };
  const SheetId lastErde = LastSheetInRange(Calendar::Earth);
  const SheetId firstErde = FirstSheetInRange(Calendar::Earth);
  // Stepping forward from the last Earth sheet first gives January 10000, and stepping forward
  // again gives the first sheet in range. Out of range the direction alone decides, not the side:
  // December of year 0 also steps back to the last sheet.
  const Row rows[] = {
      // In range: the neighbours, across the year's end too.
      {EarthSheet(8, 2271), EarthSheet(7, 2271), EarthSheet(9, 2271)},
      {EarthSheet(1, 2272), EarthSheet(12, 2271), EarthSheet(2, 2272)},
      {JebeemSheet(kNargo, kNargo, 524), JebeemSheet(kNoctro, kNoctro, 523), JebeemSheet(kNargo, 1, 524)},
      {KridanSheet(17, 11562), KridanSheet(16, 11562), KridanSheet(1, 11563)},
      // At the ends of the range: the neighbour lies out of range.
      {lastErde, EarthSheet(11, 9999), EarthSheet(1, 10000)},
      // Out of range on either side: back to the last sheet in range, forward to the first.
      {EarthSheet(1, 10000), lastErde, firstErde},
      {EarthSheet(12, 0), lastErde, firstErde},
      {KridanSheet(1, 50000), LastSheetInRange(Calendar::Kridan), FirstSheetInRange(Calendar::Kridan)},
      {JebeemSheet(kDeihu, kLagga, -5000), LastSheetInRange(Calendar::Jebeem), FirstSheetInRange(Calendar::Jebeem)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(SheetTitle(r.from));
    EXPECT_EQ(SteppedSheet(r.from, false), r.back);
    EXPECT_EQ(SteppedSheet(r.from, true), r.forward);
  }
}

TEST(Sheet, TodayRow) {
  struct Row {
    SheetId sheet;
    Moment now;
    // A zero-based row index. It is optional because 0 is a real result, the first row, and cannot
    // stand for no row.
    std::optional<std::size_t> today;
  };
  // A row holds its start but not its end: 18:59 is still in the first Kridan row, 19:00 already
  // in the second.
  const Row rows[] = {
      {EarthSheet(8, 2271), At(2271, 8, 15, 7, 10), 14},
      {EarthSheet(8, 2271), At(2271, 8, 1), 0},
      {EarthSheet(8, 2271), At(2271, 8, 31, 23, 59), 30},
      {EarthSheet(8, 2271), At(2271, 9, 1), std::nullopt},
      {EarthSheet(8, 2271), At(2272, 8, 15), std::nullopt},
      // Deihu'lagga 524 begins on 14.08.2271.
      {JebeemSheet(kDeihu, kLagga, 524), At(2271, 8, 15, 23, 59), 1},
      {JebeemSheet(kDeihu, kLagga, 524), At(2271, 8, 13, 23, 59), std::nullopt},
      // 1. Tsempir-Dan 11562 lasts from 02.08.2271 00:30 to 19:00, the day
      // before it is 1. Janun-Din of the month before.
      {KridanSheet(11, 11562), At(2271, 8, 2, 0, 29), std::nullopt},
      {KridanSheet(11, 11562), At(2271, 8, 2, 0, 30), 0},
      {KridanSheet(11, 11562), At(2271, 8, 2, 18, 59), 0},
      {KridanSheet(11, 11562), At(2271, 8, 2, 19, 0), 1},
      // Now out of range marks nothing, even on the sheet at that end.
      {EarthSheet(12, 9999), Moment{kLastMoment.minutes + 1}, std::nullopt},
      {EarthSheet(12, 9999), kLastMoment, 30},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(SheetTitle(r.sheet) + " " + std::to_string(r.now.minutes));
    EXPECT_EQ(TodayRow(MakeSheet(r.sheet, kGerman), r.now, kGerman), r.today);
  }
}

TEST(Sheet, ViewOfRow) {
  // One choice in the window and the view expected for it. A choice is present even for a year out
  // of range; it is empty when the year's text cannot be read. A row count of 0 means that no
  // sheet was made.
  struct Row {
    Calendar calendar;
    std::int32_t firstList;  // the month's index; J'ebeem: the first name's
    std::int32_t secondName;
    const char* year;
    std::optional<SheetId> choice;
    const char* title;
    std::size_t rows;
    bool before;
    bool after;
    std::optional<std::size_t> today;
  };
  // The Kridan entry expects index 17: 17 * 1110 minutes after 02.08.2271 00:30 is 15.08.2271
  // 03:00, and that day lasts until 21:30, so 07:10 falls within it.
  const Moment now = At(2271, 8, 15, 7, 10);
  // Kept in a named string because the table below stores pointers from its c_str(); a temporary
  // would leave them dangling.
  const std::string range = SheetRangeError(kGerman).message();
  // List indices count from 0 and Earth and Kridan months from 1, so index 7 gives August. The
  // J'ebeem indices pass through unchanged, as their names count from 0 too.
  const Row rows[] = {
      {Calendar::Earth, 7, 0, "2271", EarthSheet(8, 2271), "August 2271", 31, true, true, 14},
      {Calendar::Earth, 0, 0, "2272", EarthSheet(1, 2272), "Januar 2272", 31, true, true, std::nullopt},
      {Calendar::Jebeem, kDeihu, kLagga, "524", JebeemSheet(kDeihu, kLagga, 524), "Deihu'lagga 524", 15, true, true,
       1},
      {Calendar::Kridan, 10, 0, "11562", KridanSheet(11, 11562), "Tsempir-Dan 11562", 31, true, true, 17},
      {Calendar::Kridan, 11, 0, "11562", KridanSheet(12, 11562), "Selif-Anin 11562", 29, true, true, std::nullopt},
      // The ends: one step closed.
      {Calendar::Earth, 0, 0, "1", EarthSheet(1, 1), "Januar 1", 31, false, true, std::nullopt},
      {Calendar::Earth, 11, 0, "9999", EarthSheet(12, 9999), "Dezember 9999", 31, true, false, std::nullopt},
      // Out of range: no sheet, the range error as the title, the step towards the range open.
      {Calendar::Earth, 0, 0, "0", EarthSheet(1, 0), range.c_str(), 0, false, true, std::nullopt},
      {Calendar::Kridan, 0, 0, "50000", KridanSheet(1, 50000), range.c_str(), 0, true, false, std::nullopt},
      // A year that does not read: its error as the title, no steps.
      {Calendar::Earth, 7, 0, "x", std::nullopt, "'x' ist kein gültiger Integerwert", 0, false, false, std::nullopt},
      {Calendar::Jebeem, 1, 6, "", std::nullopt, "'' ist kein gültiger Integerwert", 0, false, false, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.title) + " / " + r.year);
    const bool jebeem = r.calendar == Calendar::Jebeem;
    // The view takes the month index and the first name in separate fields. The table's single
    // firstList goes to the one that suits the calendar, and the other gets 0.
    const SheetView view = ViewOfRow(
        {r.calendar, jebeem ? 0 : r.firstList, jebeem ? r.firstList : 0, r.secondName, r.year}, now, kGerman);
    EXPECT_EQ(view.choice, r.choice);
    EXPECT_EQ(view.title, r.title);
    EXPECT_EQ(view.sheet.has_value(), r.rows > 0);
    // Reached for entries that have a choice, so it can be dereferenced below; the entries without
    // one expect no sheet.
    if (view.sheet) {
      EXPECT_EQ(view.sheet->rows.size(), r.rows);
      EXPECT_EQ(view.sheet->rows, MakeSheet(*r.choice, kGerman).rows);
    }
    EXPECT_EQ(view.hasBefore, r.before);
    EXPECT_EQ(view.hasAfter, r.after);
    EXPECT_EQ(view.today, r.today);
  }
  // A list index outside its list is no choice the window can make.
  EXPECT_EQ(ErrorRaisedBy([&] {
              ViewOfRow({Calendar::Earth, 12, 0, 0, "2271"}, now, kGerman);
            }).kind,
            ErrorKind::RangeError);
}

}  // namespace
}  // namespace orvik
