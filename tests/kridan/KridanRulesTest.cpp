// SPDX-License-Identifier: MIT
// Which rules keep the Kridan calendar's invariants, the walk's dates for those
// that break them, and which dates belong to a calendar.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanRulesSupport.h"
#include "tests/kridan/KridanTestSupport.h"
#include "text/Error.h"

namespace orvik {
namespace {

using namespace kridan_test;

// ---- rules -----------------------------------------------------------------

struct RulesVariant {
  const char* name;
  // Applied to a fresh copy of the page's rules. As a plain function pointer it accepts only
  // lambdas without captures.
  void (*change)(KridanCalendarRules&);
  // Whether KridanRulesHold must accept the changed rules.
  bool hold;
};

// Together the rows mark out the invariants: a positive day length in whole half-hours, 1 to 17
// months, at least one day in each month length that is in use, a reference month within the year
// and a reference day within that month.
const RulesVariant kVariants[] = {
    {"page", [](KridanCalendarRules&) {}, true},
    {"half-hour days", [](KridanCalendarRules& r) { r.dayLength = Hours(0.5); }, true},
    {"day length 0", [](KridanCalendarRules& r) { r.dayLength = Hours(0); }, false},
    {"day length off the half-hours", [](KridanCalendarRules& r) { r.dayLength = Hours(18.3); }, false},
    {"negative day length", [](KridanCalendarRules& r) { r.dayLength = Hours(-2); }, false},
    {"no months", [](KridanCalendarRules& r) { r.monthsPerYear = 0; }, false},
    {"one month",
     [](KridanCalendarRules& r) {
       r.monthsPerYear = 1;
       // The page's reference month 7 would lie outside a year of one month and break a second
       // rule.
       r.referenceMonth = 1;
     },
     true},
    {"18 months", [](KridanCalendarRules& r) { r.monthsPerYear = 18; }, false},
    {"a month of 0 days", [](KridanCalendarRules& r) { r.lengths.oddYears[16] = 0; }, false},
    {"a negative length", [](KridanCalendarRules& r) { r.lengths.evenYears[0] = -3; }, false},
    {"a month of 0 days past the year",
     [](KridanCalendarRules& r) {
       r.monthsPerYear = 16;
       r.lengths.oddYears[16] = 0;
     },
     true},
    {"fixed length 0, unused", [](KridanCalendarRules& r) { r.lengths.fixed = 0; }, true},
    {"fixed length 0",
     [](KridanCalendarRules& r) {
       r.lengths.fixed = 0;
       // The fixed length counts only with varying lengths off; the row before has the same 0 and
       // still holds.
       r.varyingMonthLengths = false;
     },
     false},
    {"fixed length 1",
     [](KridanCalendarRules& r) {
       r.lengths.fixed = 1;
       // The page's day 24 would lie past the end of a month of one day.
       r.referenceDay = 1;
       r.varyingMonthLengths = false;
     },
     true},
    {"reference month 0", [](KridanCalendarRules& r) { r.referenceMonth = 0; }, false},
    {"reference month past the year",
     [](KridanCalendarRules& r) {
       // Shortening the year is what breaks the rule, since month 7 is already the page's
       // reference month.
       r.monthsPerYear = 6;
       r.referenceMonth = 7;
     },
     false},
    {"reference day 0", [](KridanCalendarRules& r) { r.referenceDay = 0; }, false},
    {"reference day past its month", [](KridanCalendarRules& r) { r.referenceDay = 32; }, false},
    {"reference day at the month's end", [](KridanCalendarRules& r) { r.referenceDay = 31; }, true},
    // An odd reference year's month 10: walked at its even-year length.
    {"odd year, past the even line",
     [](KridanCalendarRules& r) {
       r.referenceYear = 11563;
       r.referenceMonth = 10;
       // The odd line gives month 10 eleven days, but the even line's single day decides here, so
       // day 2 is already too late.
       r.referenceDay = 2;
     },
     false},
    {"odd year, within the even line",
     [](KridanCalendarRules& r) {
       r.referenceYear = 11563;
       r.referenceMonth = 10;
       r.referenceDay = 1;
     },
     true},
};

TEST(KridanRules, HoldOnlyForTheCalendarsInvariants) {
  for (const RulesVariant& v : kVariants) {
    // Each row starts from the page's rules again, so changes do not add up.
    KridanCalendarRules r = PageRules();
    v.change(r);
    EXPECT_EQ(KridanRulesHold(r), v.hold) << v.name;
  }
}

// Rules that break the invariants take the stepping form: the walk's date or
// error all the same. (Such walks can take time in proportion to their
// length, so the counts stay small.)
TEST(KridanRules, BrokenRulesGiveTheWalksDate) {
  // The rules are written out in full, so each row shows the whole calendar that is walked.
  const std::pair<const char*, KridanCalendarRules> broken[] = {
      {"day length 0",
       {.referenceDay = 24,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(0),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"day length off the half-hours",
       {.referenceDay = 24,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(183000),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"negative day length",
       {.referenceDay = 24,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(-20000),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"day length near the lowest Currency",
       {.referenceDay = 24,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(kLeast + 7000),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"18 months: line 18 is outside the table",
       {.referenceDay = 24,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(5000),
        .monthsPerYear = 18,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"no months per year",
       {.referenceDay = 24,
        .referenceMonth = 1,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(10000),
        .monthsPerYear = 0,
        .varyingMonthLengths = false,
        .lengths = PageTables()}},
      {"months of 0 days",
       {.referenceDay = 24,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(185000),
        .monthsPerYear = 17,
        .varyingMonthLengths = false,
        .lengths = Fixed(0)}},
      {"reference day past its month",
       {.referenceDay = 40,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(20000),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"reference day 0",
       {.referenceDay = 0,
        .referenceMonth = 7,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(20000),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
      {"reference month past the year",
       {.referenceDay = 24,
        .referenceMonth = 20,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(185000),
        .monthsPerYear = 17,
        .varyingMonthLengths = false,
        .lengths = PageTables()}},
      {"reference month outside the table",
       {.referenceDay = 24,
        .referenceMonth = 20,
        .referenceYear = 11562,
        .dayLength = Currency::FromUnits(185000),
        .monthsPerYear = 17,
        .varyingMonthLengths = true,
        .lengths = PageTables()}},
  };
  // The fixed seed repeats the same counts in each run, while the shared generator gives every
  // calendar different ones.
  Random random(463);
  for (const auto& entry : broken) {
    SCOPED_TRACE(entry.first);
    const KridanCalendarRules& r = entry.second;
    // Rules that hold would not exercise the stepping form, so a row that breaks nothing stops the
    // test.
    ASSERT_FALSE(KridanRulesHold(r));
    std::vector<std::int64_t> counts;
    // Every count close to the reference is tried in both directions, including 0, which asks for
    // the reference itself.
    for (std::int64_t k = -100; k <= 100; ++k) counts.push_back(k);
    // Up to 300 Earth days either way. The row with 18 months needs this reach: its days last half
    // an hour, and 271 of them remain from day 24 of month 7 to the end of month 17, so forward
    // counts up to 100 never get to month 18.
    for (int i = 0; i < 100; ++i) counts.push_back(random.In(-48 * 300, 48 * 300));
    for (const std::int64_t k : counts) {
      SCOPED_TRACE(k);
      // Both sides go through OutcomeOf, so two errors agree only if kind and message are the
      // same. A date on one side and an error on the other is a mismatch.
      ASSERT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k, r); }),
                OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k, r); }));
    }
  }
}

// ---- dates of a calendar -----------------------------------------------------

struct DateCase {
  const char* name;
  KridanDate date;
  // True also promises that the date survives the way to a count and back.
  bool valid;
};

TEST(KridanDates, AreDatesOfTheCalendarOrRaiseRangeError) {
  // The rows sit on both sides of each limit. A day of 18.5 hours has 37 half-hours, starting at 0
  // to 18, so hour 18.5 is already the next day. Year -1 must count as odd although its remainder
  // by 2 is negative in C++, which gives month 10 eleven days there.
  const DateCase cases[] = {
      {"reference day", {24, 7, 11562, Hours(0)}, true},
      {"last half-hour", {24, 7, 11562, Hours(18)}, true},
      {"past the day's end", {24, 7, 11562, Hours(18.5)}, false},
      {"between half-hours", {24, 7, 11562, Hours(2.25)}, false},
      {"negative hour", {24, 7, 11562, Hours(-0.5)}, false},
      {"month 0", {1, 0, 11562, Hours(0)}, false},
      {"month 17", {31, 17, 11562, Hours(0)}, true},
      {"month 18", {1, 18, 11562, Hours(0)}, false},
      {"day 0", {0, 1, 11562, Hours(0)}, false},
      {"past month 1", {30, 1, 11562, Hours(0)}, false},
      {"day 1 of month 10, even year", {1, 10, 11562, Hours(0)}, true},
      {"day 2 of month 10, even year", {2, 10, 11562, Hours(0)}, false},
      {"day 11 of month 10, odd year", {11, 10, -1, Hours(0)}, true},
      {"day 12 of month 10, odd year", {12, 10, -1, Hours(0)}, false},
      {"lowest year", {1, 1, kBottom, Hours(0)}, true},
      {"highest year", {31, 17, kTop, Hours(18)}, true},
  };
  const KridanCalendarRules r = PageRules();
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsKridanDateOf(c.date, r), c.valid);
    // Both calls share one outcome: an error from the first ends the lambda before a count reaches
    // the second.
    const Outcome back = OutcomeOf([&] {
      const std::int64_t k = HalfHoursOfKridanDate(c.date, r);
      return KridanAfterHalfHours(k, r);
    });
    if (c.valid) {
      // The kind and message given here are only placeholders, since equality of two successes
      // looks at the date alone.
      EXPECT_EQ(back, (Outcome{false, c.date, {}, {}}));
    } else {
      EXPECT_TRUE(back.failed);
      EXPECT_EQ(back.kind, ErrorKind::RangeError);
    }
  }
  // No date belongs to a calendar that breaks the invariants.
  KridanCalendarRules broken = r;
  // Only the day length changes. The date tested below is the reference day, which the unbroken
  // rules accept, so its refusal comes from the rules.
  broken.dayLength = Hours(18.3);
  EXPECT_FALSE(IsKridanDateOf({24, 7, 11562, Hours(0)}, broken));
  EXPECT_THROW(HalfHoursOfKridanDate({24, 7, 11562, Hours(0)}, broken), CalcError);
}

// The reference month of an odd reference year has its even-year length:
// month 10 of 11563 has one day, every other month 10 of an odd year eleven.
TEST(KridanDates, ReferenceMonthHasItsWalkedLength) {
  // Month 10 is the one month whose two lines differ, so an odd reference year there shows which
  // line is used.
  const KridanCalendarRules r{.referenceDay = 1,
                              .referenceMonth = 10,
                              .referenceYear = 11563,
                              .dayLength = Currency::FromUnits(185000),
                              .monthsPerYear = 17,
                              .varyingMonthLengths = true,
                              .lengths = PageTables()};
  EXPECT_TRUE(IsKridanDateOf({1, 10, 11563, Hours(0)}, r));
  // Day 2 would exist by the odd line's eleven days.
  EXPECT_FALSE(IsKridanDateOf({2, 10, 11563, Hours(0)}, r));
  // The odd years on either side of the reference year use the odd line again, so the exception is
  // tied to that one year.
  EXPECT_TRUE(IsKridanDateOf({11, 10, 11561, Hours(0)}, r));
  EXPECT_TRUE(IsKridanDateOf({11, 10, 11565, Hours(0)}, r));
  // 37 half-hours are 18.5 hours, exactly one day. Since the month has a single day, the next one
  // is day 1 of month 11; with eleven days it would be day 2 of month 10.
  EXPECT_EQ(KridanAfterHalfHours(37, r), (KridanDate{1, 11, 11563, Hours(0)}));
  // The way back must use the same single-day length, or it would count ten days too many.
  EXPECT_EQ(HalfHoursOfKridanDate({1, 11, 11563, Hours(0)}, r), 37);
}

}  // namespace
}  // namespace orvik
