// SPDX-License-Identifier: MIT
// The Kridan conversion in constant time against the half-hour walk, its
// inverse, and the page's conversion that reads its tables once.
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
#include "kridan/KridanPageValues.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace orvik {
namespace {

using namespace kridan_test;

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kReferenceDay = 135673;  // 16.06.2271

struct Outcome {
  KridanDate date{};
  test::RaisedError error;  // none when the conversion gave `date`
  bool failed() const { return error.kind.has_value(); }
  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.error == b.error && (a.failed() || a.date == b.date);
  }
};

void PrintTo(const Outcome& o, std::ostream* os) {
  if (o.failed()) {
    *os << "error '" << o.error.message << "'";
  } else {
    *os << o.date.tag << "." << o.date.monat << "." << o.date.jahr << " +" << o.date.stunden.units;
  }
}

template <class Conversion>
Outcome OutcomeOf(Conversion convert) {
  Outcome o;
  o.error = test::ErrorRaisedBy([&] { o.date = convert(); });
  return o;
}

Currency Hours(double h) { return Currency::FromUnits(static_cast<std::int64_t>(h * 10000)); }

// ---- calendars -------------------------------------------------------------

KridanLengthTables PageTables() { return LengthNumbers(kEvenLengths, kOddLengths, "30"); }

KridanLengthTables ShortTables() {
  KridanLengthTables t;
  t.evenYears = {1, 2, 1, 3, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1};
  t.oddYears = t.evenYears;
  t.oddYears[4] = 5;
  t.fixed = 30;
  return t;
}

// Month 10 has 31 days in even years and 11 in odd years.
KridanLengthTables LongMonth10InEvenYears() {
  KridanLengthTables t = PageTables();
  t.evenYears[9] = 31;
  return t;
}

KridanLengthTables LongestMonth(std::size_t index, bool oddYears) {
  KridanLengthTables t = PageTables();
  (oddYears ? t.oddYears : t.evenYears)[index] = kTop;
  return t;
}

KridanLengthTables Fixed(std::int32_t length) {
  KridanLengthTables t = PageTables();
  t.fixed = length;
  return t;
}

KridanCalendarRules Rules(std::int32_t day, std::int32_t month, std::int32_t year, std::int64_t dayLengthUnits,
                          std::int32_t monthsPerYear, bool varying, KridanLengthTables tables = PageTables()) {
  return KridanCalendarRules{day, month, year, Currency::FromUnits(dayLengthUnits), monthsPerYear, varying, tables};
}

// A month's days as the calendar counts them, found here from the tables.
std::int32_t DayCount(const KridanCalendarRules& r, std::int32_t monat, std::int32_t jahr) {
  if (!r.varyingMonthLengths) return r.lengths.fixed;
  const bool odd = jahr % 2 != 0 && !(monat == r.referenceMonth && jahr == r.referenceYear);
  return (odd ? r.lengths.oddYears : r.lengths.evenYears)[static_cast<std::size_t>(monat - 1)];
}

bool HasLongestMonth(const KridanCalendarRules& r) {
  if (!r.varyingMonthLengths) return r.lengths.fixed == kTop;
  for (std::int32_t m = 0; m < r.monthsPerYear; ++m) {
    if (r.lengths.evenYears[static_cast<std::size_t>(m)] == kTop) return true;
    if (r.lengths.oddYears[static_cast<std::size_t>(m)] == kTop) return true;
  }
  return false;
}

struct RulesCase {
  const char* name;
  KridanCalendarRules rules;
  int farDates = 8;  // Earth dates from 0001..9999 besides the first and last
};

void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }

// Calendars that keep the invariants.
const RulesCase kHolding[] = {
    {"page", Rules(24, 7, 11562, 185000, 17, true), 24},
    {"page_fixed_30", Rules(24, 7, 11562, 185000, 17, false)},
    {"half_hour_days", Rules(24, 7, 11562, 5000, 17, true), 2},
    {"one_hour_days_fixed", Rules(24, 7, 11562, 10000, 17, false)},
    {"earth_days", Rules(24, 7, 11562, 240000, 17, true)},
    {"long_days", Rules(24, 7, 11562, 375000, 17, true)},
    {"odd_reference_year", Rules(5, 3, 11563, 185000, 17, true)},
    // The forward walk gives the reference month its even-year line whatever
    // the year: month 10 of this odd year has 1 day, not 11 ...
    {"reference_month_10_of_an_odd_year", Rules(1, 10, 11563, 185000, 17, true)},
    // ... or 31 days, past the odd year's 11.
    {"reference_month_longer_than_its_year", Rules(20, 10, -3, 10000, 17, true, LongMonth10InEvenYears())},
    {"short_months", Rules(1, 2, 11562, 185000, 17, true, ShortTables())},
    {"five_months", Rules(3, 4, -7, 240000, 5, true)},
    {"one_day_years", Rules(1, 1, 0, 185000, 1, false, Fixed(1))},
    {"around_year_zero", Rules(10, 1, 0, 5000, 17, true), 2},
    {"year_near_the_top", Rules(24, 7, kTop - 1, 5000, 17, true)},
    {"year_near_the_bottom", Rules(24, 7, kBottom + 1, 5000, 17, true)},
    {"near_the_end_of_the_longest_month", Rules(kTop - 100, 8, 11562, 5000, 17, true, LongestMonth(7, false))},
    {"fixed_longest_months", Rules(kTop - 3000, 2, 11562, 5000, 3, false, Fixed(kTop))},
};

// Month lengths answered from numbers, counting the questions.
struct NumberLookup {
  const KridanCalendarRules& rules;
  int calls = 0;

  std::int32_t Line(const std::array<std::int32_t, 17>& table, std::int32_t monat) const {
    if (!rules.varyingMonthLengths) return rules.lengths.fixed;
    return table.at(static_cast<std::size_t>(monat - 1));
  }
  KridanMonthLengths Lengths(bool withTables) {
    KridanMonthLengths l{[this] {
                           ++calls;
                           return Line(rules.lengths.evenYears, rules.referenceMonth);
                         },
                         [this](std::int32_t monat, std::int32_t jahr) {
                           ++calls;
                           return Line(jahr % 2 != 0 ? rules.lengths.oddYears : rules.lengths.evenYears, monat);
                         }};
    if (withTables) l.tables = rules.lengths;
    return l;
  }
};

KridanInputs InputsOf(const KridanCalendarRules& r, TDateTime target) {
  return KridanInputs{target,          kReference,       r.referenceDay,  r.referenceMonth,
                      r.referenceYear, r.dayLength,      r.monthsPerYear, r.varyingMonthLengths};
}

// Seeded random numbers, the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // Uniform in [low, high].
  std::int64_t In(std::int64_t low, std::int64_t high) {
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    const std::uint64_t draw = span == std::numeric_limits<std::uint64_t>::max() ? engine_() : engine_() % (span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw);
  }

 private:
  std::mt19937_64 engine_;
};

// Half-hour counts as far as the walk can go in 32-bit years.
std::int64_t FarthestCount(const KridanCalendarRules& r) {
  long double yearDays = 0;
  for (std::int32_t m = 1; m <= r.monthsPerYear; ++m) {
    yearDays += std::max(DayCount(r, m, 0), DayCount(r, m, 1));
  }
  const long double count = 4294967296.0L * yearDays * static_cast<long double>(r.dayLength.units / 5000);
  return count >= 9.2e18L ? kMost : static_cast<std::int64_t>(count);
}

// Whether a date of year jahr may lie more than 2^63 half-hours from the
// reference day: the years between hold at least their shortest months.
bool MayLeave64Bits(const KridanCalendarRules& r, std::int32_t jahr) {
  long double longest = 0;
  for (std::int32_t m = 1; m <= r.monthsPerYear; ++m) longest += std::max(DayCount(r, m, 0), DayCount(r, m, 1));
  const long double years = std::abs(static_cast<long double>(jahr) - r.referenceYear) + 1;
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
  for (std::int32_t n = -400; n <= 400; ++n) targets.emplace_back(kReferenceDay + n + (n % 2 != 0 ? 0.75 : 0.0), true);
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
    if (o.failed()) {
      ASSERT_EQ(o.error.kind, ErrorKind::IntegerOverflow);
      continue;
    }
    ASSERT_TRUE(IsKridanDateOf(o.date, r));
    ASSERT_EQ(HalfHoursOfKridanDate(o.date, r), k);
  }

  // Random dates of the calendar, near the reference year and anywhere.
  for (int i = 0; i < 4000; ++i) {
    const std::int64_t near = std::int64_t{r.referenceYear} + random.In(-3, 3);
    const auto jahr = static_cast<std::int32_t>(
        i % 2 == 0 && near >= kBottom && near <= kTop ? near : random.In(kBottom, kTop));
    const auto monat = static_cast<std::int32_t>(random.In(1, r.monthsPerYear));
    const auto tag = static_cast<std::int32_t>(random.In(1, DayCount(r, monat, jahr)));
    const KridanDate d{tag, monat, jahr, Currency::FromUnits(5000 * random.In(0, r.dayLength.units / 5000 - 1))};
    SCOPED_TRACE(testing::Message() << tag << "." << monat << "." << jahr << " +" << d.stunden.units);
    ASSERT_TRUE(IsKridanDateOf(d, r));
    std::int64_t k = 0;
    if (const test::RaisedError e = test::ErrorRaisedBy([&] { k = HalfHoursOfKridanDate(d, r); }); e.kind) {
      // Only past the end of a month of 2147483647 days, where the forward
      // walk overflows, or for a count that may lie outside 64 bits.
      EXPECT_EQ(e.kind, ErrorKind::IntegerOverflow);
      const bool pastLongest = HasLongestMonth(r) && std::int64_t{jahr} * 17 + monat >
                                                         std::int64_t{r.referenceYear} * 17 + r.referenceMonth;
      EXPECT_TRUE(pastLongest || MayLeave64Bits(r, jahr));
      continue;
    }
    ASSERT_EQ(KridanAfterHalfHours(k, r), d);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, KridanConstantTime, ::testing::ValuesIn(kHolding),
                         [](const ::testing::TestParamInfo<RulesCase>& test) { return std::string(test.param.name); });

// Every Earth day 0001..9999 at 00:00, through the Earth-date conversion with
// the page's tables, is the day's count of half-hours and back.
TEST(KridanConstantTimeInverse, EveryEarthDayAtMidnight) {
  for (const bool varying : {true, false}) {
    SCOPED_TRACE(varying ? "page" : "30-day months");
    KridanCalendarRules r = PageRules();
    r.varyingMonthLengths = varying;
    NumberLookup lookup{r};
    const KridanMonthLengths lengths = lookup.Lengths(true);
    for (std::int32_t day = kFirstDay; day <= kLastDay; ++day) {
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
      {0, {24, 7, 11562, Hours(0)}},   {1, {24, 7, 11562, Hours(0.5)}},  {36, {24, 7, 11562, Hours(18)}},
      {37, {25, 7, 11562, Hours(0)}},  {48, {25, 7, 11562, Hours(5.5)}}, {-1, {23, 7, 11562, Hours(18)}},
      {-37, {23, 7, 11562, Hours(0)}}, {-38, {22, 7, 11562, Hours(18)}}, {-48, {22, 7, 11562, Hours(13)}},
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

// ---- rules -----------------------------------------------------------------

struct RulesVariant {
  const char* name;
  void (*change)(KridanCalendarRules&);
  bool hold;
};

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
       r.varyingMonthLengths = false;
     },
     false},
    {"fixed length 1",
     [](KridanCalendarRules& r) {
       r.lengths.fixed = 1;
       r.referenceDay = 1;
       r.varyingMonthLengths = false;
     },
     true},
    {"reference month 0", [](KridanCalendarRules& r) { r.referenceMonth = 0; }, false},
    {"reference month past the year",
     [](KridanCalendarRules& r) {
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
    KridanCalendarRules r = PageRules();
    v.change(r);
    EXPECT_EQ(KridanRulesHold(r), v.hold) << v.name;
  }
}

// Rules that break the invariants take the stepping form: the walk's date or
// error all the same. (Such walks can take time in proportion to their
// length, so the counts stay small.)
TEST(KridanRules, BrokenRulesGiveTheWalksDate) {
  const std::pair<const char*, KridanCalendarRules> broken[] = {
      {"day length 0", Rules(24, 7, 11562, 0, 17, true)},
      {"day length off the half-hours", Rules(24, 7, 11562, 183000, 17, true)},
      {"negative day length", Rules(24, 7, 11562, -20000, 17, true)},
      {"day length near the lowest Currency", Rules(24, 7, 11562, kLeast + 7000, 17, true)},
      {"18 months: line 18 is outside the table", Rules(24, 7, 11562, 5000, 18, true)},
      {"no months per year", Rules(24, 1, 11562, 10000, 0, false)},
      {"months of 0 days", Rules(24, 7, 11562, 185000, 17, false, Fixed(0))},
      {"reference day past its month", Rules(40, 7, 11562, 20000, 17, true)},
      {"reference day 0", Rules(0, 7, 11562, 20000, 17, true)},
      {"reference month past the year", Rules(24, 20, 11562, 185000, 17, false)},
      {"reference month outside the table", Rules(24, 20, 11562, 185000, 17, true)},
  };
  Random random(463);
  for (const auto& entry : broken) {
    SCOPED_TRACE(entry.first);
    const KridanCalendarRules& r = entry.second;
    ASSERT_FALSE(KridanRulesHold(r));
    std::vector<std::int64_t> counts;
    for (std::int64_t k = -100; k <= 100; ++k) counts.push_back(k);
    for (int i = 0; i < 100; ++i) counts.push_back(random.In(-48 * 300, 48 * 300));
    for (const std::int64_t k : counts) {
      SCOPED_TRACE(k);
      ASSERT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k, r); }),
                OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k, r); }));
    }
  }
}

// ---- dates of a calendar -----------------------------------------------------

struct DateCase {
  const char* name;
  KridanDate date;
  bool valid;
};

TEST(KridanDates, AreDatesOfTheCalendarOrRaiseRangeError) {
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
    const Outcome back = OutcomeOf([&] {
      const std::int64_t k = HalfHoursOfKridanDate(c.date, r);
      return KridanAfterHalfHours(k, r);
    });
    if (c.valid) {
      EXPECT_EQ(back, (Outcome{c.date, {}}));
    } else {
      EXPECT_TRUE(back.failed());
      EXPECT_EQ(back.error.kind, ErrorKind::RangeError);
    }
  }
  // No date belongs to a calendar that breaks the invariants.
  KridanCalendarRules broken = r;
  broken.dayLength = Hours(18.3);
  EXPECT_FALSE(IsKridanDateOf({24, 7, 11562, Hours(0)}, broken));
  EXPECT_THROW(HalfHoursOfKridanDate({24, 7, 11562, Hours(0)}, broken), CalcError);
}

// The reference month of an odd reference year has its even-year length:
// month 10 of 11563 has one day, every other month 10 of an odd year eleven.
TEST(KridanDates, ReferenceMonthHasItsWalkedLength) {
  const KridanCalendarRules r = Rules(1, 10, 11563, 185000, 17, true);
  EXPECT_TRUE(IsKridanDateOf({1, 10, 11563, Hours(0)}, r));
  EXPECT_FALSE(IsKridanDateOf({2, 10, 11563, Hours(0)}, r));
  EXPECT_TRUE(IsKridanDateOf({11, 10, 11561, Hours(0)}, r));
  EXPECT_TRUE(IsKridanDateOf({11, 10, 11565, Hours(0)}, r));
  EXPECT_EQ(KridanAfterHalfHours(37, r), (KridanDate{1, 11, 11563, Hours(0)}));
  EXPECT_EQ(HalfHoursOfKridanDate({1, 11, 11563, Hours(0)}, r), 37);
}

// ---- the ends of the 32-bit counters -----------------------------------------

// The last half-hour before the walk overflows converts; one more raises.
TEST(KridanEdges, YearsAtTheEndsOfTheirRange) {
  const std::int64_t perDay = 37;
  {
    SCOPED_TRACE("highest year");
    // An odd year: month 10 has 11 days, the year's end is 282 days on.
    const KridanCalendarRules r = Rules(24, 7, kTop, 185000, 17, true);
    const KridanDate last{31, 17, kTop, Hours(18)};
    const std::int64_t k = HalfHoursOfKridanDate(last, r);
    EXPECT_EQ(k, 282 * perDay - 1);
    EXPECT_EQ(KridanAfterHalfHours(k, r), last);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k + 1, r); }),
              OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k + 1, r); }));
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k + 1, r); }).error.kind, ErrorKind::IntegerOverflow);
  }
  {
    SCOPED_TRACE("lowest year");
    const KridanCalendarRules r = Rules(24, 7, kBottom, 185000, 17, true);
    const KridanDate first{1, 1, kBottom, Hours(0)};
    const std::int64_t k = HalfHoursOfKridanDate(first, r);
    EXPECT_EQ(k, -191 * perDay);
    EXPECT_EQ(KridanAfterHalfHours(k, r), first);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k - 1, r); }),
              OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k - 1, r); }));
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k - 1, r); }).error.kind, ErrorKind::IntegerOverflow);
  }
}

// Forward, the walk counts the day past a month's end: from a month of
// 2147483647 days that overflows. Backward it enters such a month at its
// last day without harm.
TEST(KridanEdges, MonthsOfTheLargestLength) {
  {
    SCOPED_TRACE("the reference month");
    const KridanCalendarRules r = Rules(kTop - 1, 8, 11562, 5000, 17, true, LongestMonth(7, false));
    EXPECT_EQ(KridanAfterHalfHours(1, r), (KridanDate{kTop, 8, 11562, Hours(0)}));
    for (const std::int64_t k : {1, 2, 3}) {
      EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k, r); }),
                OutcomeOf([&] { return reference::KridanAfterHalfHoursByWalk(k, r); }));
    }
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(2, r); }).error.kind, ErrorKind::IntegerOverflow);
    EXPECT_THROW(HalfHoursOfKridanDate({1, 9, 11562, Hours(0)}, r), CalcError);
  }
  {
    SCOPED_TRACE("a month after the reference");
    // Month 9 of odd years; the reference day is the last of month 8 of 11563.
    const KridanCalendarRules r = Rules(23, 8, 11563, 5000, 17, true, LongestMonth(8, true));
    const KridanDate last{kTop, 9, 11563, Hours(0)};
    const std::int64_t k = HalfHoursOfKridanDate(last, r);
    EXPECT_EQ(k, kTop);
    EXPECT_EQ(KridanAfterHalfHours(k, r), last);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(k + 1, r); }).error.kind, ErrorKind::IntegerOverflow);
    EXPECT_EQ(OutcomeOf([&] { return KridanAfterHalfHours(kMost, r); }).error.kind, ErrorKind::IntegerOverflow);
    // Every later date lies past it.
    for (const KridanDate& later : {KridanDate{1, 10, 11563, Hours(0)}, KridanDate{5, 9, 11565, Hours(0)}}) {
      EXPECT_THROW(HalfHoursOfKridanDate(later, r), CalcError);
    }
    // Even years' month 9 has 29 days: passed without harm.
    const KridanCalendarRules even = Rules(23, 8, 11562, 5000, 17, true, LongestMonth(8, true));
    EXPECT_EQ(KridanAfterHalfHours(30, even), (KridanDate{1, 10, 11562, Hours(0)}));
  }
  {
    SCOPED_TRACE("backward into it");
    const KridanCalendarRules r = Rules(1, 10, 11563, 10000, 17, true, LongestMonth(8, true));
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
    const KridanCalendarRules r = Rules(1, 1, 0, 5000, 17, false, Fixed(kTop));
    const KridanDate d = KridanAfterHalfHours(kLeast, r);
    EXPECT_EQ(d, (KridanDate{kTop - 1, 14, -252645136, Hours(0)}));
    EXPECT_EQ(HalfHoursOfKridanDate(d, r), kLeast);
    // With days of 3 half-hours it begins at the day's second half-hour: the
    // day's first lies below the 64-bit range.
    const KridanCalendarRules three = Rules(1, 1, 0, 15000, 17, false, Fixed(kTop));
    const KridanDate second = KridanAfterHalfHours(kLeast, three);
    EXPECT_EQ(second.stunden, Hours(0.5));
    EXPECT_EQ(HalfHoursOfKridanDate(second, three), kLeast);
    KridanDate first = second;
    first.stunden = Hours(0);
    EXPECT_TRUE(IsKridanDateOf(first, three));
    EXPECT_THROW(HalfHoursOfKridanDate(first, three), CalcError);
  }
}

// A count past the 64-bit range raises instead of wrapping.
TEST(KridanEdges, HalfHourCountsOutside64Bits) {
  // Days of 2^50 half-hours: 2^63 half-hours are 8192 days, 8 two-year
  // cycles of 936 days and 704 more.
  constexpr std::int64_t kPerDay = std::int64_t{1} << 50;
  const KridanCalendarRules r = Rules(1, 1, 0, 5000 * kPerDay, 17, true);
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

// ---- the page's conversion -----------------------------------------------------

// A table that answers from lines and records each line asked for.
struct RecordedTable {
  Table lines;
  char name;
  std::vector<std::string>* log;
  KridanTableLine Line() const {
    return [this](std::int32_t n) {
      log->push_back(name + std::to_string(n));
      return TableLookup::Line(lines, n);
    };
  }
};

struct PageCase {
  const char* name;
  void (*arrange)(KridanParameterTexts&, Table& even, Table& odd);
};

// The walk's outcome for the page's texts: the parameters as the page reads
// them, the month lengths read by ReadIntegerField as the walk asks.
Outcome PageByWalk(TDateTime target, const KridanParameterTexts& p, const Table& even, const Table& odd) {
  return OutcomeOf([&] {
    KridanInputs in{target,
                    kReference,
                    ReadIntegerField(p.referenceDay),
                    ReadIntegerField(p.referenceMonth),
                    ReadIntegerField(p.referenceYear),
                    ReadFixedPointField(p.dayLength, RegionalSettings::German()),
                    ReadIntegerField(p.monthsPerYear),
                    p.varyingMonthLengths};
    TableLookup lookup;
    lookup.even = even;
    lookup.odd = odd;
    lookup.varying = p.varyingMonthLengths;
    lookup.fixedLength = p.fixedMonthLength;
    return reference::EarthDateToKridanByHalfHours(in, lookup.Lengths(in.referenceMonth));
  });
}

std::string TextOf(const Outcome& o) {
  return o.failed() ? "error: " + o.error.message : KridanDateText(o.date, MonthName, RegionalSettings::German());
}

std::string PageTextOf(TDateTime target, const KridanPageState& page) {
  std::string text;
  const test::RaisedError error =
      test::ErrorRaisedBy([&] { text = KridanPageText(target, kReference, page, RegionalSettings::German()); });
  return error.kind ? "error: " + error.message : text;
}

// Whatever the tables and parameters hold, the page's text is the walk's
// date, or its error: a line that does not read fails only when the walk
// asks for it.
TEST(KridanPageConversion, GivesTheWalksDateOrError) {
  const PageCase cases[] = {
      {"page", [](KridanParameterTexts&, Table&, Table&) {}},
      {"odd year's month 10 does not read",
       [](KridanParameterTexts&, Table&, Table& odd) { odd[9] = std::string("1x"); }},
      {"reference month's line does not read",
       [](KridanParameterTexts&, Table& even, Table&) { even[6] = std::string("31 "); }},
      {"unused line 17 does not read",
       [](KridanParameterTexts& p, Table& even, Table&) {
         p.monthsPerYear = std::string("16");
         even[16] = std::string();
       }},
      {"unused fixed length does not read",
       [](KridanParameterTexts& p, Table&, Table&) { p.fixedMonthLength = std::string("x"); }},
      {"fixed length of 0 days",
       [](KridanParameterTexts& p, Table&, Table&) {
         p.varyingMonthLengths = false;
         p.fixedMonthLength = std::string("0");
       }},
      {"fixed length does not read",
       [](KridanParameterTexts& p, Table&, Table&) {
         p.varyingMonthLengths = false;
         p.fixedMonthLength = std::string("dreißig");
       }},
      {"month of 0 days", [](KridanParameterTexts&, Table& even, Table&) { even[7] = std::string("0"); }},
      {"18 months: line 18 is empty",
       [](KridanParameterTexts& p, Table&, Table&) { p.monthsPerYear = std::string("18"); }},
      {"reference day past its month",
       [](KridanParameterTexts& p, Table&, Table&) { p.referenceDay = std::string("40"); }},
      {"day length off the half-hours",
       [](KridanParameterTexts& p, Table&, Table&) { p.dayLength = std::string("18,3"); }},
      {"year near the top",
       [](KridanParameterTexts& p, Table&, Table&) { p.referenceYear = std::string("2147483647"); }},
  };
  std::vector<TDateTime> targets;
  for (std::int32_t n = -300; n <= 300; n += 3) targets.push_back(kReferenceDay + n + 0.25);
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    KridanParameterTexts p = KridanInitialParameters();
    Table even = kEvenLengths, odd = kOddLengths;
    c.arrange(p, even, odd);
    // The tables as callables, and as fixed texts the page reads in place.
    std::vector<std::string> log;
    const RecordedTable evenTable{even, 'e', &log}, oddTable{odd, 'o', &log};
    KridanPageState asked;
    asked.parameters = p;
    asked.evenYearLengths = evenTable.Line();
    asked.oddYearLengths = oddTable.Line();
    std::array<std::string_view, 17> evenTexts, oddTexts;
    for (std::size_t i = 0; i < 17; ++i) {
      evenTexts[i] = even[i];
      oddTexts[i] = odd[i];
    }
    KridanPageState fixed;
    fixed.parameters = p;
    fixed.evenYearLengths = KridanTable(evenTexts);
    fixed.oddYearLengths = KridanTable(oddTexts);
    for (const TDateTime target : targets) {
      SCOPED_TRACE(target);
      const std::string walked = TextOf(PageByWalk(target, p, even, odd));
      ASSERT_EQ(PageTextOf(target, asked), walked);
      ASSERT_EQ(PageTextOf(target, fixed), walked);
    }
  }
}

// The tables are read once per conversion, in their order, and nothing more
// when the constant-time form takes over.
TEST(KridanPageConversion, ReadsEachLineOnceInOrder) {
  std::vector<std::string> expected;
  for (const char table : {'e', 'o'}) {
    for (int n = 1; n <= 17; ++n) expected.push_back(table + std::to_string(n));
  }
  for (const TDateTime target : {TDateTime{kLastDay}, TDateTime{kFirstDay}, TDateTime{kReferenceDay + 1}}) {
    SCOPED_TRACE(target);
    std::vector<std::string> log;
    const RecordedTable even{kEvenLengths, 'e', &log}, odd{kOddLengths, 'o', &log};
    KridanPageState page;
    page.evenYearLengths = even.Line();
    page.oddYearLengths = odd.Line();
    const std::string text = KridanPageText(target, kReference, page, RegionalSettings::German());
    EXPECT_EQ(log, expected);
    // The same text as the strides give with lengths read as asked.
    TableLookup lookup;
    EXPECT_EQ(text, KridanDateText(EarthDateToKridan(PageInputs(target), lookup.Lengths(7)), MonthName,
                                   RegionalSettings::German()));
  }
}

// The page's initial state over the whole calendar: the strides' text.
TEST(KridanPageConversion, EqualsTheStridesOverTheCalendar) {
  const KridanPageState page;
  for (std::int32_t day = kFirstDay; day <= kLastDay; day += 9973) {
    TableLookup lookup;
    const TDateTime target = day + 0.5;
    ASSERT_EQ(KridanPageText(target, kReference, page, RegionalSettings::German()),
              KridanDateText(EarthDateToKridan(PageInputs(target), lookup.Lengths(7)), MonthName,
                             RegionalSettings::German()))
        << "day " << day;
  }
}

}  // namespace
}  // namespace orvik
