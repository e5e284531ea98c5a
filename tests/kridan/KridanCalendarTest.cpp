// SPDX-License-Identifier: MIT
// Kridan calendar: known dates, the day-and-hour property, result text, errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace orvik {
namespace {

using namespace kridan_test;

// Half-hour values are exact in binary, so the truncating cast loses nothing: 5.5 becomes 55000
// units.
Currency Hours(double h) { return Currency::FromUnits(static_cast<std::int64_t>(h * 10000)); }

// One Earth date with the two results checked for it: its distance from the reference, and the
// Kridan date counted from 24.7.11562.
struct KnownDate {
  const char* name;
  TDateTime target;
  // Follows the time of day even at distance 0: false for 00:00 of the reference day, true for
  // 0.99 of it, with the same Kridan date for both.
  bool forward;
  std::int32_t days;
  KridanDate expected;
};

// A Kridan day has 18.5 hours, so the expected hour is what remains after whole Kridan days. Ten
// Earth days are 240 hours = 12 x 18.5 + 18: 24.7. and 12 days is 5.8., as month 7 has 31 days, at
// 18 hours. One day back is -24 = -2 x 18.5 + 13, so the date falls two days to the 22nd, at 13
// hours.
const KnownDate kKnownDates[] = {
    {"reference day at 00:00", Day(2271, 6, 16), false, 0, {24, 7, 11562, Hours(0)}},
    {"reference day after the reference time", Day(2271, 6, 16) + 0.99, true, 0, {24, 7, 11562, Hours(0)}},
    {"one day on", Day(2271, 6, 17), true, 1, {25, 7, 11562, Hours(5.5)}},
    {"one day back", Day(2271, 6, 15), false, 1, {22, 7, 11562, Hours(13)}},
    {"last half-hour of a day", Day(2271, 6, 26), true, 10, {5, 8, 11562, Hours(18)}},
    {"month 9", Day(2271, 7, 13), true, 27, {5, 9, 11562, Hours(0.5)}},
    {"month 10 of an even year", Day(2271, 8, 2), true, 47, {1, 10, 11562, Hours(18)}},
    {"past the one day of month 10", Day(2271, 8, 3), true, 48, {2, 11, 11562, Hours(5)}},
    {"calendar's initial date", Day(2271, 8, 15), true, 60, {17, 11, 11562, Hours(15.5)}},
    {"month 12", Day(2271, 8, 26), true, 71, {1, 12, 11562, Hours(2)}},
    {"last day of the year", Day(2272, 1, 11), true, 209, {31, 17, 11562, Hours(2.5)}},
    {"new year", Day(2272, 1, 12), true, 210, {1, 1, 11563, Hours(8)}},
    {"month 10 of an odd year", Day(2272, 7, 31), true, 411, {11, 10, 11563, Hours(3.5)}},
    {"past month 10 of an odd year", Day(2272, 8, 1), true, 412, {1, 11, 11563, Hours(9)}},
    {"back to the first day of the year", Day(2271, 1, 20), false, 147, {1, 1, 11562, Hours(5.5)}},
    {"back into the previous year", Day(2271, 1, 19), false, 148, {31, 17, 11561, Hours(0)}},
    {"back into month 10 of an odd year", Day(2270, 8, 10), false, 310, {11, 10, 11561, Hours(15.5)}},
};

TEST(KridanCalendar, KnownDatesGiveTheirDirectionDayCountAndDate) {
  for (const KnownDate& c : kKnownDates) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KridanDistanceOf(c.target, kReference), (KridanDistance{c.forward, c.days}));
    // Separate lookups, so that neither conversion sees what the other left in the recorded calls.
    TableLookup strided, literal;
    EXPECT_EQ(EarthDateToKridan(PageInputs(c.target), strided.Lengths(7)), c.expected);
    // The half-hour walk has to meet the same expected date, so a wrong table row fails both
    // checks while a wrong conversion fails its own.
    EXPECT_EQ(reference::EarthDateToKridanByHalfHours(PageInputs(c.target), literal.Lengths(7)), c.expected);
  }
}

TEST(KridanCalendar, TimeOfDayNeverChangesTheDayCount) {
  // Earlier or later than the reference's time of day, on the reference day
  // and on the days either side of it.
  for (const double time : {0.0, 0.25, 0.6106570022, 0.6106570024, 0.999}) {
    SCOPED_TRACE(time);
    // Only the day count is compared here, because on the reference day itself the direction turns
    // with the time. On the neighbouring days the direction is fixed, and the whole distance is
    // compared.
    EXPECT_EQ(KridanDistanceOf(Day(2271, 6, 16) + time, kReference).days, 0);
    EXPECT_EQ(KridanDistanceOf(Day(2271, 6, 17) + time, kReference), (KridanDistance{true, 1}));
    EXPECT_EQ(KridanDistanceOf(Day(2271, 6, 15) + time, kReference), (KridanDistance{false, 1}));
  }
  // Before 30.12.1899 the fraction counts backward from the day: -693593.5
  // is 01.01.0001 12:00.
  EXPECT_EQ(KridanDistanceOf(-693593.5, kReference), (KridanDistance{false, 829266}));
  // Day 2958465 less the reference day 135673 is 2822792; the .999 must not round it up.
  EXPECT_EQ(KridanDistanceOf(Day(9999, 12, 31) + 0.999, kReference), (KridanDistance{true, 2822792}));
}

// Kridan days from day 1 of month 1 of year 11562 with the page's tables.
std::int64_t KridanDayNumber(const KridanDate& d, bool varying) {
  // Only month 10 depends on the year's parity here. The other months take their even-year line in
  // every year, so this count holds only while both of the page's tables agree on them.
  const auto monthLength = [&](int month, std::int64_t year) {
    if (!varying) return 30;
    return month == 10 ? (year % 2 != 0 ? 11 : 1) : std::stoi(kEvenLengths[static_cast<std::size_t>(month - 1)]);
  };
  // 463 days in an even year and 473 in an odd one with the page's tables, 510 with 30-day months.
  const auto yearLength = [&](std::int64_t year) {
    std::int64_t n = 0;
    for (int m = 1; m <= 17; ++m) n += monthLength(m, year);
    return n;
  };
  // At most one of the two year loops runs. For an earlier year the whole years are subtracted
  // first and the date's own months and days added back: 31.17.11561 is -473 + 442 + 30 = -1, the
  // day before 1.1.11562.
  std::int64_t n = 0;
  for (std::int64_t y = 11562; y < d.year; ++y) n += yearLength(y);
  for (std::int64_t y = d.year; y < 11562; ++y) n -= yearLength(y);
  for (int m = 1; m < d.month; ++m) n += monthLength(m, d.year);
  return n + d.day - 1;
}

// N Earth days from the reference day are K = 48 N half-hours: the Kridan day
// moves by floor(K / 37) and the hour is the rest, in half-hours.
TEST(KridanCalendar, DayAndHourFollowTheHalfHourCount) {
  for (const bool varying : {true, false}) {
    SCOPED_TRACE(varying ? "varying month lengths" : "30-day months");
    const std::int64_t start = KridanDayNumber({24, 7, 11562, {}}, varying);
    std::vector<std::int32_t> distances{kFirstDay - 135673, kLastDay - 135673, -500000, 1000000};
    // A step of 7 Earth days moves the hour by 336 mod 37 = 3 half-hours. As 3 and 37 share no
    // factor, 37 steps in a row reach every half-hour of the Kridan day.
    for (std::int32_t n = -2000; n <= 2000; n += 7) distances.push_back(n);
    for (const std::int32_t n : distances) {
      SCOPED_TRACE(n);
      TableLookup lookup;
      // The lookup and the rules each carry this flag and have to agree: one decides the answers
      // given, the other how the conversion asks.
      lookup.varying = varying;
      KridanInputs in = PageInputs(Day(2271, 6, 16) + n);
      in.rules.varyingMonthLengths = varying;
      const KridanDate k = EarthDateToKridan(in, lookup.Lengths(7));
      const std::int64_t halfHours = 48 * std::int64_t{n};
      // Integer division cuts toward zero, so negative counts are rounded up in magnitude to get
      // the floor. For n = -1, (48 + 36) / 37 = 2 gives -2 days and leaves -48 + 74 = 26
      // half-hours, which is 13 hours.
      const std::int64_t days = halfHours >= 0 ? halfHours / 37 : -((-halfHours + 36) / 37);
      EXPECT_EQ(KridanDayNumber(k, varying) - start, days);
      EXPECT_EQ(k.hours.units, (halfHours - 37 * days) * 5000);
      // The day number alone can't tell 32.7. from 1.8., as both count as 199. These bounds make
      // sure the conversion really changed the month.
      EXPECT_GE(k.day, 1);
      EXPECT_LE(k.day, varying ? lookup.Length(k.month, k.year) : 30);
    }
  }
}

// The order and number of questions are part of what is checked, since the errors for unreadable
// lines depend on which lines are asked for.
TEST(KridanCalendar, MonthLengthsAreAskedAtEveryChangeOfMonth) {
  {
    SCOPED_TRACE("forward into the next year");
    TableLookup lookup;
    EarthDateToKridan(PageInputs(Day(2272, 1, 12)), lookup.Lengths(7));
    // The pair {0, 0} records the question for the reference month's length, which comes first
    // because going forward has to know where that month ends.
    std::vector<Call> expected{{0, 0}};
    for (int m = 8; m <= 17; ++m) expected.emplace_back(m, 11562);
    expected.emplace_back(1, 11563);
    EXPECT_EQ(lookup.calls, expected);
  }
  {
    SCOPED_TRACE("backward into the previous year");
    TableLookup lookup;
    EarthDateToKridan(PageInputs(Day(2271, 1, 19)), lookup.Lengths(7));
    // No {0, 0} here: going backward leaves the reference month at its day 1, so its length is not
    // needed. Each month is asked for as it is entered, to find its last day.
    std::vector<Call> expected;
    for (int m = 6; m >= 1; --m) expected.emplace_back(m, 11562);
    expected.emplace_back(17, 11561);
    EXPECT_EQ(lookup.calls, expected);
  }
  {
    SCOPED_TRACE("forward with one fixed length: only the reference month's");
    TableLookup lookup;
    lookup.varying = false;
    KridanInputs in = PageInputs(Day(2290, 1, 1));
    in.rules.varyingMonthLengths = false;
    EarthDateToKridan(in, lookup.Lengths(7));
    EXPECT_EQ(lookup.calls, std::vector<Call>{Call(0, 0)});
  }
}

// 37 Earth days are exactly 48 Kridan days, so multiples of 37 leave no hours and the dates can be
// checked by hand.
TEST(KridanCalendar, ThirtyDayMonthsIncludeMonth10) {
  TableLookup lookup;
  lookup.varying = false;
  KridanInputs in = PageInputs(Day(2271, 6, 16) + 3 * 37);
  in.rules.varyingMonthLengths = false;
  // 3 x 37 Earth days are 144 Kridan days: 24.7. + 4 months of 30 days + 24 days.
  EXPECT_EQ(EarthDateToKridan(in, lookup.Lengths(7)), (KridanDate{18, 12, 11562, Hours(0)}));
  // 7 x 37 Earth days back are 336 Kridan days: 11 months of 30 days + 6 days.
  in.target = Day(2271, 6, 16) - 7 * 37;
  // Eleven months back from month 7 pass into the previous year of 17 months: 7 - 11 + 17 = 13,
  // and 24 - 6 = 18.
  EXPECT_EQ(EarthDateToKridan(in, lookup.Lengths(7)), (KridanDate{18, 13, 11561, Hours(0)}));
}

struct TextCase {
  KridanDate date;
  const char* text;
};

TEST(KridanCalendar, ResultTextWritesWholeAndHalfHours) {
  // The year may be zero or negative, and the hours may exceed a Kridan day. The rest of .5807
  // hours at the upper end still reads as 30 Min., and -0.5 hours loses its sign because its whole
  // part is 0.
  const TextCase cases[] = {
      {{24, 7, 11562, Hours(0)}, "24. Sampan-Dor 11562   0 Uhr"},
      {{25, 7, 11562, Hours(5.5)}, "25. Sampan-Dor 11562   5 Uhr 30 Min."},
      {{22, 7, 11562, Hours(13)}, "22. Sampan-Dor 11562   13 Uhr"},
      {{5, 9, 11562, Hours(0.5)}, "5. Kartim-Nur 11562   0 Uhr 30 Min."},
      {{5, 8, 11562, Hours(18)}, "5. Bal-Ten 11562   18 Uhr"},
      {{9, 3, 11562, Hours(17.5)}, "9. Warun-Kar 11562   17 Uhr 30 Min."},
      {{1, 12, 11562, Hours(2)}, "1. Selif-Anin  11562   2 Uhr"},
      {{11, 10, 11563, Hours(3.5)}, "11. Janun-Din 11563   3 Uhr 30 Min."},
      {{31, 17, -1, Hours(0)}, "31. Kar-Merin -1   0 Uhr"},
      // The ends of the Currency range: the whole hours cut toward zero.
      {{1, 1, 0, Currency::FromUnits(std::numeric_limits<std::int64_t>::max())},
       "1. Sil-Diran 0   922337203685477 Uhr 30 Min."},
      {{1, 1, 0, Currency::FromUnits(std::numeric_limits<std::int64_t>::min())},
       "1. Sil-Diran 0   -922337203685477 Uhr 30 Min."},
      {{1, 1, 0, Currency::FromUnits(-5000)}, "1. Sil-Diran 0   0 Uhr 30 Min."},
      {{1, 1, 0, Currency::FromUnits(-10000)}, "1. Sil-Diran 0   -1 Uhr"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(KridanDateText(c.date, MonthName, RegionalSettings::German()), c.text);
    // Whole hours carry no decimal separator, so no setting changes the text.
    EXPECT_EQ(KridanDateText(c.date, MonthName, RegionalSettings::Fallback()), c.text);
  }
}

// Runs conversion and text together. One lookup serves all three dates, as its tables stay
// unchanged and its recorded calls are not looked at.
TEST(KridanCalendar, KnownDatesGiveTheirTexts) {
  TableLookup lookup;
  const auto text = [&](TDateTime target) {
    return KridanDateText(EarthDateToKridan(PageInputs(target), lookup.Lengths(7)), MonthName,
                          RegionalSettings::German());
  };
  EXPECT_EQ(text(Day(2271, 8, 15)), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
  // The time of day leaves the hour alone: 0.75 gives the same 2 Uhr as midnight does in the known
  // dates.
  EXPECT_EQ(text(Day(2271, 8, 26) + 0.75), "1. Selif-Anin  11562   2 Uhr");
  EXPECT_EQ(text(Day(2272, 7, 31)), "11. Janun-Din 11563   3 Uhr 30 Min.");
}

// A conversion that has to fail, with the exact error expected.
struct ErrorCase {
  const char* name;
  TDateTime target;
  // Spoils the page's inputs or tables for this case. Being a plain function pointer, it takes
  // only lambdas without captures.
  void (*arrange)(KridanInputs&, TableLookup&);
  ErrorKind kind;
  const char* message;
};

// Table indexes are the month less one, so even[7] is month 8, the first one entered going
// forward. The numeric cases fail at different widths: a day number outside 64 bits is an invalid
// operation, a distance outside 32 bits such as 3e9 a range error, and a distance that fits but
// passes 32 bits once multiplied by 48 an overflow.
const ErrorCase kErrors[] = {
    {"empty line entered forward", Day(2271, 8, 15), [](KridanInputs&, TableLookup& t) { t.even[7] = ""; },
     ErrorKind::IntegerConversion, "'' ist kein gültiger Integerwert"},
    {"reference month's line", Day(2271, 6, 17), [](KridanInputs&, TableLookup& t) { t.even[6] = "31 "; },
     ErrorKind::IntegerConversion, "'31 ' ist kein gültiger Integerwert"},
    {"odd year's line entered backward", Day(2271, 1, 19), [](KridanInputs&, TableLookup& t) { t.odd[16] = "3,1"; },
     ErrorKind::IntegerConversion, "'3,1' ist kein gültiger Integerwert"},
    {"fixed length", Day(2271, 6, 10),
     [](KridanInputs& in, TableLookup& t) {
       in.rules.varyingMonthLengths = t.varying = false;
       // Six Earth days back are 288 half-hours, so the date falls 8 Kridan days. From day 3 that
       // enters the previous month and needs its length; from the page's day 24 it would end at
       // 16.7. without leaving the month.
       in.rules.referenceDay = 3;
       t.fixedLength = "dreißig";
     },
     ErrorKind::IntegerConversion, "'dreißig' ist kein gültiger Integerwert"},
    {"year past the 32-bit range", Day(2272, 2, 1),
     [](KridanInputs& in, TableLookup&) { in.rules.referenceYear = std::numeric_limits<std::int32_t>::max(); },
     ErrorKind::IntegerOverflow, "Integerüberlauf"},
    {"step count past 32 bits", 135673.0 + 44739243,  // 44739243 x 48 > 2^31
     [](KridanInputs&, TableLookup&) {}, ErrorKind::IntegerOverflow, "Integerüberlauf"},
    {"day count past 32 bits", 3e9, [](KridanInputs&, TableLookup&) {}, ErrorKind::RangeError,
     "Fehler bei Bereichsprüfung"},
    {"day number past 64 bits", -1e19, [](KridanInputs&, TableLookup&) {}, ErrorKind::InvalidOperation,
     "Ungültige Gleitkommaoperation"},
    // Either date is cut toward zero, the later one too.
    {"target day at 2^63", 0x1p63, [](KridanInputs&, TableLookup&) {}, ErrorKind::InvalidOperation,
     "Ungültige Gleitkommaoperation"},
    {"target day not a number", std::numeric_limits<double>::quiet_NaN(), [](KridanInputs&, TableLookup&) {},
     ErrorKind::InvalidOperation, "Ungültige Gleitkommaoperation"},
    {"reference day at 2^63", 0.0, [](KridanInputs& in, TableLookup&) { in.reference = 0x1p63; },
     ErrorKind::InvalidOperation, "Ungültige Gleitkommaoperation"},
    {"reference day below -2^63", 0.0, [](KridanInputs& in, TableLookup&) { in.reference = -0x1.0000000000001p63; },
     ErrorKind::InvalidOperation, "Ungültige Gleitkommaoperation"},
    {"infinite reference day", 0.0,
     [](KridanInputs& in, TableLookup&) { in.reference = std::numeric_limits<double>::infinity(); },
     ErrorKind::InvalidOperation, "Ungültige Gleitkommaoperation"},
};

TEST(KridanCalendar, ErrorsEndTheConversion) {
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(c.name);
    KridanInputs in = PageInputs(c.target);
    TableLookup lookup;
    // Has to come before Lengths is called, so that the conversion works on the changed tables and
    // reference month.
    c.arrange(in, lookup);
    // Kind and message are compared together, so a conversion that raises nothing fails here as
    // well.
    EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDateToKridan(in, lookup.Lengths(in.rules.referenceMonth)); }),
              test::RaisedError(c.kind, c.message));
  }
}

}  // namespace
}  // namespace orvik
