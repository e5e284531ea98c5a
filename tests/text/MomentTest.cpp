// SPDX-License-Identifier: MIT
// Tests of moments: their text and their reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "TextTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Dates.h"
#include "text/Moment.h"

namespace orvik::test {
namespace {

// Checks the conversions between moments and text in both directions, with literal expected
// strings or values composed from calendar parts. The writers are fed moments built from a civil
// date, hour and minute. The readers get rows of text and must give back the same moment or a
// precise error. Reading exists in a raising and an error-returning form, and both run over the
// same rows so that they cannot drift apart. The current year is passed in as 2026, which keeps
// the results independent of the clock.
const RegionalSettings kGerman = RegionalSettings::German();
// Differs from the German settings in its separators and in putting the month first. The date
// 8/15/2271 is readable only in that order, since 15 is no month.
const RegionalSettings kUs{".", ",", "/", "M/d/yyyy"};

// Hour and minute default to midnight, which is also what a date without a time must read as:
// At(2271, 8, 15) is the expected value for "15.08.2271".
Moment At(int y, int m, int d, int hour = 0, int minute = 0) { return MomentOf(DayFromCivil(y, m, d), hour, minute); }

TEST(MomentText, DateAsThePagesWriteItAndTwoDigitTime) {
  EXPECT_EQ(MomentText(At(2271, 8, 16, 11, 3), kGerman), "16.08.2271 11:03");
  EXPECT_EQ(MomentText(At(2271, 8, 16, 11, 3), kUs), "8/16/2271 11:03");
  EXPECT_EQ(MomentText(kFirstMoment, kGerman), "01.01.0001 00:00");
  EXPECT_EQ(MomentText(kLastMoment, kGerman), "31.12.9999 23:59");
  EXPECT_EQ(MomentText(At(1103, 4, 9, 16, 16), kGerman), "09.04.1103 16:16");  // before day 0
}

// ISO 8601 to the minute whatever the settings, four-digit years included,
// and read back as the same moment.
TEST(IsoMomentText, FourDigitYearAndReadsBack) {
  const struct {
    Moment m;
    const char* expected;
  } rows[] = {
      {At(2271, 8, 15), "2271-08-15T00:00"},        {At(2271, 8, 16, 11, 3), "2271-08-16T11:03"},
      {kFirstMoment, "0001-01-01T00:00"},           {kLastMoment, "9999-12-31T23:59"},
      {At(1103, 4, 9, 16, 16), "1103-04-09T16:16"}, {At(99, 12, 31, 9, 5), "0099-12-31T09:05"},
      {At(1899, 12, 30, 0, 0), "1899-12-30T00:00"}, {At(1000, 10, 10, 10, 10), "1000-10-10T10:10"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(IsoMomentText(r.m), r.expected);
    EXPECT_EQ(ReadMomentText(IsoMomentText(r.m), kUs, 2026), r.m) << r.expected;
    Moment strict;
    EXPECT_TRUE(TryReadIsoMoment(r.expected, strict) && strict == r.m) << r.expected;
  }
}

// The strict reading takes that one form and nothing near it.
TEST(TryReadIsoMoment, OnlyTheExactForm) {
  for (const char* text :
       {"2271-08-16 11:03", "2271-08-16T11:03 ", " 2271-08-16T11:03", "2271-8-16T11:03", "2271-08-16T1:03",
        "2271-08-16T11:03:00", "2271-08-16", "2271-02-29T00:00", "2271-13-01T00:00", "2271-08-16T24:00",
        "2271-08-16T23:60", "0000-12-31T23:59", "2271-08-16t11:03", "2271/08/16T11:03", "+271-08-16T11:03", ""}) {
    Moment m{42};
    EXPECT_FALSE(TryReadIsoMoment(text, m)) << text;
    EXPECT_EQ(m, Moment{42}) << text;
  }
}

TEST(ReadMomentText, DateInShortFormatOrIsoWithOptionalTime) {
  struct Row {
    const char* text;
    const RegionalSettings* rs;
    Moment expected;
  };
  const Row rows[] = {
      {"2271-08-15 11:03", &kGerman, At(2271, 8, 15, 11, 3)},
      {"2271-08-15T11:03", &kGerman, At(2271, 8, 15, 11, 3)},
      {"15.08.2271 11:03", &kGerman, At(2271, 8, 15, 11, 3)},
      {"15.08.2271", &kGerman, At(2271, 8, 15)},
      {"2271-08-15", &kGerman, At(2271, 8, 15)},
      {" 15.08.2271  9:5 ", &kGerman, At(2271, 8, 15, 9, 5)},
      {"8/15/2271 23:59", &kUs, At(2271, 8, 15, 23, 59)},
      {"0001-01-01 00:00", &kGerman, kFirstMoment},
      {"31.12.9999 23:59", &kGerman, kLastMoment},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ReadMomentText(r.text, *r.rs, 2026), r.expected) << r.text;
    Moment m;
    // The returned optional holds an error, so an empty one means success and EXPECT_FALSE asserts
    // that the text was read.
    EXPECT_FALSE(TryReadMomentText(r.text, *r.rs, 2026, m)) << r.text;
    EXPECT_EQ(m, r.expected) << r.text;
  }
}

TEST(ReadMomentText, NamesWhatItCannotRead) {
  struct Row {
    const char* text;
    ErrorKind kind;
    const char* message;
  };
  // The kind depends on which part fails. 31.02.2271 has the shape of a date but names no day, so
  // the date error quotes just that part. A bad time, seconds or a missing date give an input
  // error quoting the whole text. A "T" is accepted after an ISO date but not after a German one.
  const Row rows[] = {
      {"15.08.2271 24:00", ErrorKind::Input, "'15.08.2271 24:00' ist kein gültiger Zeitpunkt"},
      {"15.08.2271 11:60", ErrorKind::Input, "'15.08.2271 11:60' ist kein gültiger Zeitpunkt"},
      {"15.08.2271 11:", ErrorKind::Input, "'15.08.2271 11:' ist kein gültiger Zeitpunkt"},
      {"11:03", ErrorKind::Input, "'11:03' ist kein gültiger Zeitpunkt"},
      {"15.08.2271T11:03", ErrorKind::Input, "'15.08.2271T11:03' ist kein gültiger Zeitpunkt"},
      {"31.02.2271 11:03", ErrorKind::DateConversion, "'31.02.2271' ist kein gültiges Datum"},
      {"", ErrorKind::Input, "'' ist kein gültiger Zeitpunkt"},
      {"15.08.2271 11:03:00", ErrorKind::Input, "'15.08.2271 11:03:00' ist kein gültiger Zeitpunkt"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ErrorRaisedBy([&] { ReadMomentText(r.text, kGerman, 2026); }), RaisedError(r.kind, r.message))
        << r.text;
    // The same error, returned instead of raised; the moment left as it was.
    Moment m{7};
    const std::optional<CalcError> error = TryReadMomentText(r.text, kGerman, 2026, m);
    // Must stop the test on an empty optional, because the next line dereferences it.
    ASSERT_TRUE(error) << r.text;
    EXPECT_EQ(RaisedError(error->kind(), error->message()), RaisedError(r.kind, r.message)) << r.text;
    EXPECT_EQ(m, Moment{7}) << r.text;
  }
}

// "heute" is the clock's today, in any case of its letters and with blanks
// around, as a date and as a moment's date (00:00 or the time after a blank);
// a clock without today reads it as any other text that is no date.
TEST(ReadEarthDay, TodayIsTheClocksDay) {
  const std::int32_t today = DayFromCivil(2271, 8, 15);
  const Clock clock = Clock::Today(today);
  EXPECT_EQ(clock.currentYear, 2271);
  // Its year is the current year of a date typed without one.
  EXPECT_EQ(ReadEarthDay("16.08.", kGerman, clock), today + 1);
  const struct {
    const char* text;
    std::optional<Moment> moment;  // none: no moment
  } rows[] = {
      {"heute", At(2271, 8, 15)},
      {"Heute", At(2271, 8, 15)},
      {" HEUTE ", At(2271, 8, 15)},
      {"hEuTe", At(2271, 8, 15)},
      {"heute 11:03", At(2271, 8, 15, 11, 3)},
      {" heute  9:05 ", At(2271, 8, 15, 9, 5)},
      {"heut", std::nullopt},
      {"heute!", std::nullopt},
      {"heute heute", std::nullopt},
      {"heuteT11:03", std::nullopt},
      {"heute 24:00", std::nullopt},
      {"morgen", std::nullopt},
      {"he\xC3\xBCte", std::nullopt},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    Moment m;
    EXPECT_EQ(!TryReadMomentText(r.text, kGerman, clock, m), r.moment.has_value());
    if (r.moment) {
      EXPECT_EQ(m, *r.moment);
    }
    std::int32_t day = 0;
    const bool dayOnly = r.moment && MinuteOfDay(*r.moment) == 0;
    EXPECT_EQ(TryReadEarthDay(r.text, kGerman, clock, day), dayOnly);
    if (dayOnly) {
      EXPECT_EQ(day, today);
    }
  }
  // Without today, as before: no date, no moment.
  EXPECT_EQ(ErrorRaisedBy([] { ReadEarthDay("heute", kGerman, 2271); }),
            RaisedError(ErrorKind::DateConversion, "'heute' ist kein gültiges Datum"));
  EXPECT_EQ(ErrorRaisedBy([] { ReadMomentText("Heute 11:03", kGerman, 2271); }),
            RaisedError(ErrorKind::Input, "'Heute 11:03' ist kein gültiger Zeitpunkt"));
}

}  // namespace
}  // namespace orvik::test
