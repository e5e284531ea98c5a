// SPDX-License-Identifier: MIT
// The Kridan conversion in constant time against the half-hour walk, and its
// inverse.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanRulesSupport.h"
#include "tests/kridan/KridanTestSupport.h"
#include "tests/support/Exhaustive.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace orvik {
namespace {

using namespace kridan_test;

struct RulesCase {
  const char* name;
  KridanCalendarRules rules;
  int farDates = 8;  // Earth dates from 0001..9999 besides the first and last
};

void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }

// Calendars that keep the invariants.
const RulesCase kHolding[] = {
    {"page",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(185000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()},
     24},
    {"page_fixed_30",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(185000),
      .monthsPerYear = 17,
      .varyingMonthLengths = false,
      .lengths = PageTables()}},
    {"half_hour_days",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(5000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()},
     2},
    {"one_hour_days_fixed",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(10000),
      .monthsPerYear = 17,
      .varyingMonthLengths = false,
      .lengths = PageTables()}},
    {"earth_days",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(240000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    {"long_days",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(375000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    {"odd_reference_year",
     {.referenceDay = 5,
      .referenceMonth = 3,
      .referenceYear = 11563,
      .dayLength = Currency::FromUnits(185000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    // The forward walk gives the reference month its even-year line whatever
    // the year: month 10 of this odd year has 1 day, not 11 ...
    {"reference_month_10_of_an_odd_year",
     {.referenceDay = 1,
      .referenceMonth = 10,
      .referenceYear = 11563,
      .dayLength = Currency::FromUnits(185000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    // ... or 31 days, past the odd year's 11.
    {"reference_month_longer_than_its_year",
     {.referenceDay = 20,
      .referenceMonth = 10,
      .referenceYear = -3,
      .dayLength = Currency::FromUnits(10000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = LongMonth10InEvenYears()}},
    {"short_months",
     {.referenceDay = 1,
      .referenceMonth = 2,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(185000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = ShortTables()}},
    {"five_months",
     {.referenceDay = 3,
      .referenceMonth = 4,
      .referenceYear = -7,
      .dayLength = Currency::FromUnits(240000),
      .monthsPerYear = 5,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    {"one_day_years",
     {.referenceDay = 1,
      .referenceMonth = 1,
      .referenceYear = 0,
      .dayLength = Currency::FromUnits(185000),
      .monthsPerYear = 1,
      .varyingMonthLengths = false,
      .lengths = Fixed(1)}},
    {"around_year_zero",
     {.referenceDay = 10,
      .referenceMonth = 1,
      .referenceYear = 0,
      .dayLength = Currency::FromUnits(5000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()},
     2},
    {"year_near_the_top",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = kTop - 1,
      .dayLength = Currency::FromUnits(5000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    {"year_near_the_bottom",
     {.referenceDay = 24,
      .referenceMonth = 7,
      .referenceYear = kBottom + 1,
      .dayLength = Currency::FromUnits(5000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = PageTables()}},
    {"near_the_end_of_the_longest_month",
     {.referenceDay = kTop - 100,
      .referenceMonth = 8,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(5000),
      .monthsPerYear = 17,
      .varyingMonthLengths = true,
      .lengths = LongestMonth(7, false)}},
    {"fixed_longest_months",
     {.referenceDay = kTop - 3000,
      .referenceMonth = 2,
      .referenceYear = 11562,
      .dayLength = Currency::FromUnits(5000),
      .monthsPerYear = 3,
      .varyingMonthLengths = false,
      .lengths = Fixed(kTop)}},
};

// Month lengths answered from numbers, counting the questions.
struct NumberLookup {
  const KridanCalendarRules& rules;
  int calls = 0;

  KridanMonthLengths Lengths(bool withTables) {
    return KridanMonthLengths{.referenceMonth =
                                  [this] {
                                    ++calls;
                                    return rules.ReferenceMonthLength();
                                  },
                              .ofMonth =
                                  [this](std::int32_t month, std::int32_t year) {
                                    ++calls;
                                    return rules.MonthLength(month, year);
                                  },
                              .tablesKnown = withTables};
  }
};

KridanInputs InputsOf(const KridanCalendarRules& r, TDateTime target) {
  return KridanInputs{.target = target, .reference = kReference, .rules = r};
}

// Half-hour counts as far as the walk can go in 32-bit years.
std::int64_t FarthestCount(const KridanCalendarRules& r) {
  long double yearDays = 0;
  for (std::int32_t m = 1; m <= r.monthsPerYear; ++m) {
    yearDays += std::max(DayCount(r, m, 0), DayCount(r, m, 1));
  }
  const long double count = 4294967296.0L * yearDays * static_cast<long double>(r.dayLength.units / 5000);
  return count >= 9.2e18L ? kMost : static_cast<std::int64_t>(count);
}

// Whether a date of year year may lie more than 2^63 half-hours from the
// reference day: the years between hold at least their shortest months.
bool MayLeave64Bits(const KridanCalendarRules& r, std::int32_t year) {
  long double longest = 0;
  for (std::int32_t m = 1; m <= r.monthsPerYear; ++m) longest += std::max(DayCount(r, m, 0), DayCount(r, m, 1));
  const long double years = std::abs(static_cast<long double>(year) - r.referenceYear) + 1;
  return years * longest * static_cast<long double>(r.dayLength.units / 5000) >= 9.2e18L;
}

class KridanConstantTime : public ::testing::TestWithParam<RulesCase> {};

// Each half-hour of the days around the reference, every whole Earth day
// within 400 days of it, and random counts between them.
TEST_P(KridanConstantTime, HalfHourCountsGiveTheWalksDate) {
  const KridanCalendarRules& r = GetParam().rules;
  ASSERT_TRUE(KridanRulesHold(r));
  const std::int64_t perDay = r.dayLength.units / 5000;
  std::vector<std::int64_t> counts;
  for (std::int64_t k = -3 * perDay - 2; k <= 3 * perDay + 2; ++k) counts.push_back(k);
  for (std::int64_t n = -400; n <= 400; ++n) counts.push_back(48 * n);
  Random random(2271);
  for (int i = 0; i < 300; ++i) counts.push_back(random.In(-48 * 400, 48 * 400));
  for (const std::int64_t k : counts) {
    SCOPED_TRACE(testing::Message() << "half-hours " << k);
    ASSERT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k, r); }),
              OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k, r); }));
  }
}

// Earth dates with known tables: nothing asked, the walk's date or error;
// far dates against the strides, the farthest against the walk for the page.
TEST_P(KridanConstantTime, EarthDatesGiveTheWalksDateAndAskNothing) {
  const RulesCase& c = GetParam();
  const KridanCalendarRules& r = c.rules;
  std::vector<std::pair<TDateTime, bool>> targets;  // target, against the walk
  for (std::int32_t n = -400; n <= 400; ++n)
    targets.emplace_back(kReferenceDay + n + (n % 2 != 0 ? 0.75 : 0.0), true);
  const bool walkFar = std::string(c.name) == "page";
  targets.emplace_back(kFirstDay, walkFar);
  targets.emplace_back(kLastDay + 0.5, walkFar);
  Random random(9999);
  for (int i = 0; i < c.farDates; ++i) targets.emplace_back(random.In(kFirstDay, kLastDay), false);
  for (const auto& [target, againstWalk] : targets) {
    SCOPED_TRACE(testing::Message() << "target day " << target);
    const KridanInputs in = InputsOf(r, target);
    NumberLookup known{r}, asked{r};
    const Outcome fast = OutcomeOf([&] { return EarthDateToKridan(in, known.Lengths(true)); });
    EXPECT_EQ(known.calls, 0);
    const Outcome expected =
        againstWalk ? OutcomeOf([&] { return reference::EarthDateToKridanByHalfHours(in, asked.Lengths(false)); })
                    : OutcomeOf([&] { return EarthDateToKridan(in, asked.Lengths(false)); });
    ASSERT_EQ(fast, expected);
  }
}

// HalfHoursOfKridanDate undoes KridanAfterHalfHours, and the other way round,
// over the whole range of 32-bit years.
TEST_P(KridanConstantTime, InverseGivesTheHalfHourCountBack) {
  const KridanCalendarRules& r = GetParam().rules;
  const std::int64_t farthest = FarthestCount(r);
  std::vector<std::int64_t> counts{kLeast, kLeast + 1, kMost, -farthest, farthest};
  for (std::int64_t k = -48 * 40; k <= 48 * 40; ++k) counts.push_back(k);
  Random random(11562);
  for (int i = 0; i < 2000; ++i) counts.push_back(random.In(-farthest, farthest));
  for (int i = 0; i < 200; ++i) counts.push_back(random.In(kLeast, kMost));
  for (const std::int64_t k : counts) {
    SCOPED_TRACE(testing::Message() << "half-hours " << k);
    const Outcome o = OutcomeOf([&] { return KridanAfterHalfHours(k, r); });
    if (o.failed) {
      ASSERT_EQ(o.kind, ErrorKind::IntegerOverflow);
      continue;
    }
    ASSERT_TRUE(IsKridanDateOf(o.date, r));
    ASSERT_EQ(HalfHoursOfKridanDate(o.date, r), k);
  }

  // Random dates of the calendar, near the reference year and anywhere.
  for (int i = 0; i < 4000; ++i) {
    const std::int64_t near = std::int64_t{r.referenceYear} + random.In(-3, 3);
    const auto year =
        static_cast<std::int32_t>(i % 2 == 0 && near >= kBottom && near <= kTop ? near : random.In(kBottom, kTop));
    const auto month = static_cast<std::int32_t>(random.In(1, r.monthsPerYear));
    const auto day = static_cast<std::int32_t>(random.In(1, DayCount(r, month, year)));
    const KridanDate d{day, month, year, Currency::FromUnits(5000 * random.In(0, r.dayLength.units / 5000 - 1))};
    SCOPED_TRACE(testing::Message() << day << "." << month << "." << year << " +" << d.hours.units);
    ASSERT_TRUE(IsKridanDateOf(d, r));
    std::int64_t k = 0;
    if (const test::RaisedError e = test::ErrorRaisedBy([&] { k = HalfHoursOfKridanDate(d, r); }); e.kind) {
      // Only past the end of a month of 2147483647 days, where the forward
      // walk overflows, or for a count that may lie outside 64 bits.
      EXPECT_EQ(e.kind, ErrorKind::IntegerOverflow);
      const bool pastLongest = HasLongestMonth(r) && std::int64_t{year} * 17 + month >
                                                         std::int64_t{r.referenceYear} * 17 + r.referenceMonth;
      EXPECT_TRUE(pastLongest || MayLeave64Bits(r, year));
      continue;
    }
    ASSERT_EQ(KridanAfterHalfHours(k, r), d);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, KridanConstantTime, ::testing::ValuesIn(kHolding),
                         [](const ::testing::TestParamInfo<RulesCase>& test) {
                           return std::string(test.param.name);
                         });

// Every Earth day 0001..9999 (or a sample: tests/support/Exhaustive.h) at 00:00, through the Earth-date conversion
// with the page's tables, is the day's count of half-hours and back.
TEST(KridanConstantTimeInverse, EveryEarthDayAtMidnight) {
  for (const bool varying : {true, false}) {
    SCOPED_TRACE(varying ? "page" : "30-day months");
    KridanCalendarRules r = PageRules();
    r.varyingMonthLengths = varying;
    NumberLookup lookup{r};
    const KridanMonthLengths lengths = lookup.Lengths(true);
    for (const std::int64_t c : exhaustive::Cases(kFirstDay, kLastDay)) {
      const auto day = static_cast<std::int32_t>(c);
      KridanInputs in = InputsOf(r, day);
      const KridanDate d = EarthDateToKridan(in, lengths);
      const std::int64_t k = HalfHoursOfKridanDate(d, r);
      ASSERT_EQ(k, 48 * std::int64_t{day - kReferenceDay}) << "day " << day;
      ASSERT_EQ(KridanAfterHalfHours(k, r), d) << "day " << day;
    }
    EXPECT_EQ(lookup.calls, 0);
  }
}

struct KnownCount {
  std::int64_t halfHours;
  KridanDate expected;
};

// With the page's 18,5-hour days (37 half-hours): the first and last
// half-hours of days around the reference, and a change of year.
TEST(KridanConstantTimeInverse, KnownHalfHourCounts) {
  const KnownCount cases[] = {
      {0, {24, 7, 11562, Hours(0)}},
      {1, {24, 7, 11562, Hours(0.5)}},
      {36, {24, 7, 11562, Hours(18)}},
      {37, {25, 7, 11562, Hours(0)}},
      {48, {25, 7, 11562, Hours(5.5)}},
      {-1, {23, 7, 11562, Hours(18)}},
      {-37, {23, 7, 11562, Hours(0)}},
      {-38, {22, 7, 11562, Hours(18)}},
      {-48, {22, 7, 11562, Hours(13)}},
      // 24.7. to 31.7. (8 days) and months 8..17 (264 days with month 10's
      // one day): the new year 272 days on.
      {272 * 37 - 1, {31, 17, 11562, Hours(18)}},
      {272 * 37, {1, 1, 11563, Hours(0)}},
      // 23 days of month 7 and months 1..6 (168 days): 191 days back.
      {-191 * 37, {1, 1, 11562, Hours(0)}},
      {-191 * 37 - 1, {31, 17, 11561, Hours(18)}},
      // One two-year cycle of 463 + 473 days on and back.
      {936 * 37, {24, 7, 11564, Hours(0)}},
      {-936 * 37, {24, 7, 11560, Hours(0)}},
  };
  const KridanCalendarRules r = PageRules();
  for (const KnownCount& c : cases) {
    SCOPED_TRACE(c.halfHours);
    EXPECT_EQ(KridanAfterHalfHours(c.halfHours, r), c.expected);
    EXPECT_EQ(HalfHoursOfKridanDate(c.expected, r), c.halfHours);
  }
}

}  // namespace
}  // namespace orvik
