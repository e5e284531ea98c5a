// SPDX-License-Identifier: MIT
// The Kridan calendar at the ends of its counters: 32-bit years, months of
// 2147483647 days, half-hour counts at the ends of 64 bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanRulesSupport.h"
#include "tests/kridan/KridanTestSupport.h"
#include "text/Error.h"

namespace orvik {
namespace {

using namespace kridan_test;

// The last half-hour before the walk overflows converts; one more raises.
TEST(KridanEdges, YearsAtTheEndsOfTheirRange) {
  const std::int64_t perDay = 37;
  {
    SCOPED_TRACE("highest year");
    // An odd year: month 10 has 11 days, the year's end is 282 days on.
    const KridanCalendarRules r{.referenceDay = 24,
                                .referenceMonth = 7,
                                .referenceYear = kTop,
                                .dayLength = Currency::FromUnits(185000),
                                .monthsPerYear = 17,
                                .varyingMonthLengths = true,
                                .lengths = PageTables()};
    const KridanDate last{31, 17, kTop, Hours(18)};
    const std::int64_t k = HalfHoursOfKridanDate(last, r);
    EXPECT_EQ(k, 282 * perDay - 1);
    EXPECT_EQ(KridanAfterHalfHours(k, r), last);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k + 1, r); }),
              OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k + 1, r); }));
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k + 1, r); }).kind, ErrorKind::IntegerOverflow);
  }
  {
    SCOPED_TRACE("lowest year");
    const KridanCalendarRules r{.referenceDay = 24,
                                .referenceMonth = 7,
                                .referenceYear = kBottom,
                                .dayLength = Currency::FromUnits(185000),
                                .monthsPerYear = 17,
                                .varyingMonthLengths = true,
                                .lengths = PageTables()};
    const KridanDate first{1, 1, kBottom, Hours(0)};
    const std::int64_t k = HalfHoursOfKridanDate(first, r);
    EXPECT_EQ(k, -191 * perDay);
    EXPECT_EQ(KridanAfterHalfHours(k, r), first);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k - 1, r); }),
              OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k - 1, r); }));
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k - 1, r); }).kind, ErrorKind::IntegerOverflow);
  }
}

// Forward, the walk counts the day past a month's end: from a month of
// 2147483647 days that overflows. Backward it enters such a month at its
// last day without harm.
TEST(KridanEdges, MonthsOfTheLargestLength) {
  {
    SCOPED_TRACE("the reference month");
    const KridanCalendarRules r{.referenceDay = kTop - 1,
                                .referenceMonth = 8,
                                .referenceYear = 11562,
                                .dayLength = Currency::FromUnits(5000),
                                .monthsPerYear = 17,
                                .varyingMonthLengths = true,
                                .lengths = LongestMonth(7, false)};
    EXPECT_EQ(KridanAfterHalfHours(1, r), (KridanDate{kTop, 8, 11562, Hours(0)}));
    for (const std::int64_t k : {1, 2, 3}) {
      EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k, r); }),
                OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k, r); }));
    }
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(2, r); }).kind, ErrorKind::IntegerOverflow);
    EXPECT_THROW(HalfHoursOfKridanDate({1, 9, 11562, Hours(0)}, r), CalcError);
  }
  {
    SCOPED_TRACE("a month after the reference");
    // Month 9 of odd years; the reference day is the last of month 8 of 11563.
    const KridanCalendarRules r{.referenceDay = 23,
                                .referenceMonth = 8,
                                .referenceYear = 11563,
                                .dayLength = Currency::FromUnits(5000),
                                .monthsPerYear = 17,
                                .varyingMonthLengths = true,
                                .lengths = LongestMonth(8, true)};
    const KridanDate last{kTop, 9, 11563, Hours(0)};
    const std::int64_t k = HalfHoursOfKridanDate(last, r);
    EXPECT_EQ(k, kTop);
    EXPECT_EQ(KridanAfterHalfHours(k, r), last);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k + 1, r); }).kind, ErrorKind::IntegerOverflow);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(kMost, r); }).kind, ErrorKind::IntegerOverflow);
    // Every later date lies past it.
    for (const KridanDate& later : {KridanDate{1, 10, 11563, Hours(0)}, KridanDate{5, 9, 11565, Hours(0)}}) {
      EXPECT_THROW(HalfHoursOfKridanDate(later, r), CalcError);
    }
    // Even years' month 9 has 29 days: passed without harm.
    const KridanCalendarRules even{.referenceDay = 23,
                                   .referenceMonth = 8,
                                   .referenceYear = 11562,
                                   .dayLength = Currency::FromUnits(5000),
                                   .monthsPerYear = 17,
                                   .varyingMonthLengths = true,
                                   .lengths = LongestMonth(8, true)};
    EXPECT_EQ(KridanAfterHalfHours(30, even), (KridanDate{1, 10, 11562, Hours(0)}));
  }
  {
    SCOPED_TRACE("backward into it");
    const KridanCalendarRules r{.referenceDay = 1,
                                .referenceMonth = 10,
                                .referenceYear = 11563,
                                .dayLength = Currency::FromUnits(10000),
                                .monthsPerYear = 17,
                                .varyingMonthLengths = true,
                                .lengths = LongestMonth(8, true)};
    for (const std::int64_t k : {-1, -2, -3, -4}) {
      EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k, r); }),
                OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k, r); }));
    }
    EXPECT_EQ(KridanAfterHalfHours(-3, r), (KridanDate{kTop - 1, 9, 11563, Hours(0.5)}));
  }
  {
    SCOPED_TRACE("the lowest half-hour count");
    // With 17 months of 2147483647 days of half an hour, 2^63 half-hours back
    // stay within 32-bit years.
    // 2^63 - 1 = (2^31 - 1)(2^32 + 2) + 1 days back from the last day of
    // year -1: 2^32 + 2 whole months (252645135 years and 4 months before
    // month 17 of year -1) and one day.
    const KridanCalendarRules r{.referenceDay = 1,
                                .referenceMonth = 1,
                                .referenceYear = 0,
                                .dayLength = Currency::FromUnits(5000),
                                .monthsPerYear = 17,
                                .varyingMonthLengths = false,
                                .lengths = Fixed(kTop)};
    const KridanDate d = KridanAfterHalfHours(kLeast, r);
    EXPECT_EQ(d, (KridanDate{kTop - 1, 14, -252645136, Hours(0)}));
    EXPECT_EQ(HalfHoursOfKridanDate(d, r), kLeast);
    // With days of 3 half-hours it begins at the day's second half-hour: the
    // day's first lies below the 64-bit range.
    const KridanCalendarRules three{.referenceDay = 1,
                                    .referenceMonth = 1,
                                    .referenceYear = 0,
                                    .dayLength = Currency::FromUnits(15000),
                                    .monthsPerYear = 17,
                                    .varyingMonthLengths = false,
                                    .lengths = Fixed(kTop)};
    const KridanDate second = KridanAfterHalfHours(kLeast, three);
    EXPECT_EQ(second.hours, Hours(0.5));
    EXPECT_EQ(HalfHoursOfKridanDate(second, three), kLeast);
    KridanDate first = second;
    first.hours = Hours(0);
    EXPECT_TRUE(IsKridanDateOf(first, three));
    EXPECT_THROW(HalfHoursOfKridanDate(first, three), CalcError);
  }
}

// Counts near the 64-bit ends whose whole cycles alone would leave 64 bits:
// the offsets into the cycles bring them back, and the inverse gives them back.
TEST(KridanEdges, CountsWhoseWholeCyclesPassThe64BitEnds) {
  const struct {
    const char* name;
    KridanCalendarRules rules;
    std::int64_t halfHours;
    KridanDate date;
  } rows[] = {
      // 15 months of 2147483647 days of half an hour: 143165577 two-year
      // cycles of 64424509410 days are 9223372062624579570 days, 28895459186
      // days past the count back to the last day of month 11 before the
      // reference.
      {"backward_15_longest_months",
       {.referenceDay = 2147483612,
        .referenceMonth = 12,
        .referenceYear = 802792902,
        .dayLength = Currency::FromUnits(5000),
        .monthsPerYear = 15,
        .varyingMonthLengths = false,
        .lengths = Fixed(kTop)},
       -9223372035876603996,
       {978171775, 10, 516461749, Hours(0)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KridanAfterHalfHours(row.halfHours, row.rules), row.date);
    EXPECT_EQ(HalfHoursOfKridanDate(row.date, row.rules), row.halfHours);
  }
}

// A count past the 64-bit range raises instead of wrapping.
TEST(KridanEdges, HalfHourCountsOutside64Bits) {
  // Days of 2^50 half-hours: 2^63 half-hours are 8192 days, 8 two-year
  // cycles of 936 days and 704 more.
  constexpr std::int64_t kPerDay = std::int64_t{1} << 50;
  const KridanCalendarRules r{.referenceDay = 1,
                              .referenceMonth = 1,
                              .referenceYear = 0,
                              .dayLength = Currency::FromUnits(5000 * kPerDay),
                              .monthsPerYear = 17,
                              .varyingMonthLengths = true,
                              .lengths = PageTables()};
  const auto overflow = [&r](const KridanDate& d) {
    return test::ErrorRaisedBy([&] { HalfHoursOfKridanDate(d, r); }).kind == ErrorKind::IntegerOverflow;
  };
  EXPECT_EQ(HalfHoursOfKridanDate({5, 1, 0, Currency::FromUnits(5000)}, r), 4 * kPerDay + 1);
  EXPECT_EQ(HalfHoursOfKridanDate({1, 1, -1, Currency{}}, r), -473 * kPerDay);
  // Day 8191, the last whole one: year 17 (odd), its day 241 (month 9 begins
  // after 222 days).
  const KridanDate last{19, 9, 17, Currency::FromUnits(5000 * (kPerDay - 1))};
  EXPECT_EQ(KridanAfterHalfHours(kMost, r), last);
  EXPECT_EQ(HalfHoursOfKridanDate(last, r), kMost);
  EXPECT_TRUE(overflow({20, 9, 17, Currency{}}));
  EXPECT_TRUE(overflow({1, 1, 100, Currency{}}));
  // Day -8192: year -18 (even), its day 233.
  const KridanDate first{11, 9, -18, Currency{}};
  EXPECT_EQ(KridanAfterHalfHours(kLeast, r), first);
  EXPECT_EQ(HalfHoursOfKridanDate(first, r), kLeast);
  EXPECT_TRUE(overflow({10, 9, -18, Currency::FromUnits(5000 * (kPerDay - 1))}));
}

}  // namespace
}  // namespace orvik
