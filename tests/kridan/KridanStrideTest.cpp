// SPDX-License-Identifier: MIT
// The strided Kridan conversion against the literal half-hour walk: same date,
// same error, same month-length questions in the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanTestSupport.h"
#include "tests/support/Exhaustive.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace orvik {
namespace {

using namespace kridan_test;

struct Outcome {
  KridanDate date{};
  test::RaisedError error;  // none when the conversion gave `date`
  std::int64_t callCount = 0;
  std::uint64_t callHash = 0;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  if (o.error.kind) {
    *os << "error '" << o.error.message << "'";
  } else {
    *os << o.date.day << "." << o.date.month << "." << o.date.year << " +" << o.date.hours.units;
  }
  *os << ", " << o.callCount << " look-ups, hash " << o.callHash;
}

bool operator==(const Outcome& a, const Outcome& b) {
  return a.error == b.error && (a.error.kind || a.date == b.date) && a.callCount == b.callCount &&
         a.callHash == b.callHash;
}

struct Config {
  const char* name;
  std::int64_t dayLengthUnits;  // 10000 per hour
  bool varying;
  std::int32_t monthsPerYear = 17;
  std::int32_t referenceDay = 24;
  std::int32_t referenceMonth = 7;
  std::int32_t referenceYear = 11562;
  void (*tables)(TableLookup&) = [](TableLookup&) {};
  int farDates = 8;  // dates from 0001..9999 besides 01.01.0001 and 31.12.9999
};

void PrintTo(const Config& c, std::ostream* os) { *os << c.name; }

template <class Conversion>
Outcome Convert(Conversion convert, const Config& c, TDateTime target) {
  const KridanInputs in{.target = target,
                        .reference = kReference,
                        .rules = {.referenceDay = c.referenceDay,
                                  .referenceMonth = c.referenceMonth,
                                  .referenceYear = c.referenceYear,
                                  .dayLength = Currency::FromUnits(c.dayLengthUnits),
                                  .monthsPerYear = c.monthsPerYear,
                                  .varyingMonthLengths = c.varying}};
  TableLookup lookup;
  lookup.varying = c.varying;
  lookup.keepCalls = false;
  c.tables(lookup);
  Outcome o;
  o.error = test::ErrorRaisedBy([&] { o.date = convert(in, lookup.Lengths(c.referenceMonth)); });
  o.callCount = lookup.callCount;
  o.callHash = lookup.callHash;
  return o;
}

class KridanStrides : public ::testing::TestWithParam<Config> {};

// Every day within 400 Earth days of the reference day, at two times of day,
// then 01.01.0001, 31.12.9999 and spread dates between them.
TEST_P(KridanStrides, EqualTheHalfHourWalk) {
  const Config& c = GetParam();
  std::vector<TDateTime> targets;
  for (std::int32_t n = -400; n <= 400; ++n) targets.push_back(135673 + n + (n % 2 != 0 ? 0.75 : 0.0));
  if (c.farDates >= 0) {
    targets.push_back(kFirstDay);
    targets.push_back(kLastDay + 0.5);
  }
  std::uint32_t seed = 20271;
  // Each far date costs the walk up to 135 million half-hours.
  for (int i = 0; i < exhaustive::CostlyCount(c.farDates); ++i) {
    seed = seed * 1664525u + 1013904223u;
    targets.push_back(kFirstDay + static_cast<std::int32_t>(seed % static_cast<std::uint32_t>(kLastDay - kFirstDay)));
  }
  for (const TDateTime target : targets) {
    SCOPED_TRACE(testing::Message() << "target day " << target);
    const Outcome strided = Convert(EarthDateToKridan, c, target);
    const Outcome literal = Convert(reference::EarthDateToKridanByHalfHours, c, target);
    ASSERT_EQ(strided, literal);
  }
}

// Table lines are set from std::string temporaries: assigning short literals
// trips a false -Wrestrict warning of GCC 12.
void BrokenOddMonth10(TableLookup& t) { t.odd[9] = std::string("1x"); }
void ShortMonths(TableLookup& t) {
  t.even = {"1", "2", "1", "3", "1", "1", "2", "1", "1", "1", "2", "1", "1", "1", "2", "1", "1"};
  t.odd = t.even;
  t.odd[4] = std::string("5");
}
void ZeroAndNegativeLengths(TableLookup& t) {
  t.even[7] = std::string("0");
  t.odd[8] = std::string("-3");
}
void FixedLengthOne(TableLookup& t) { t.fixedLength = std::string("1"); }
void FixedLengthZero(TableLookup& t) { t.fixedLength = std::string("0"); }
void FixedLengthMax(TableLookup& t) { t.fixedLength = std::string("2147483647"); }

const Config kConfigs[] = {
    {"page", 185000, true, 17, 24, 7, 11562, [](TableLookup&) {}, 48},
    {"page_fixed_30", 185000, false},
    {"half_hour_days", 5000, true, 17, 24, 7, 11562, [](TableLookup&) {}, 1},
    {"half_hour_days_fixed", 5000, false},
    {"one_hour_days", 10000, true},
    {"one_hour_days_fixed", 10000, false},
    {"earth_days", 240000, true},
    {"earth_days_fixed", 240000, false},
    {"long_days", 375000, true},
    {"long_days_fixed", 375000, false},
    {"odd_reference_year", 185000, true, 17, 5, 10, 11563},
    {"short_months", 185000, true, 17, 1, 2, 11562, ShortMonths},
    {"five_months", 240000, true, 5, 3, 4, -7},
    {"one_month_fixed", 185000, false, 1, 3, 1, 0, FixedLengthOne},
    {"broken_line", 185000, true, 17, 24, 7, 11562, BrokenOddMonth10, 2},
    // Inputs outside the calendar's invariants: the same walk all the same.
    {"day_length_zero", 0, true, 17, 24, 7, 11562, [](TableLookup&) {}, -1},
    {"day_length_off_grid", 183000, true, 17, 24, 7, 11562, [](TableLookup&) {}, -1},
    {"day_length_negative", -20000, true, 17, 24, 7, 11562, [](TableLookup&) {}, -1},
    {"month_lengths_below_one", 185000, true, 17, 24, 7, 11562, ZeroAndNegativeLengths, -1},
    {"fixed_length_zero", 185000, false, 17, 24, 7, 11562, FixedLengthZero, -1},
    {"fixed_length_max", 5000, false, 17, 2147483000, 7, 11562, FixedLengthMax, -1},
    {"reference_day_past_month", 185000, true, 17, 40, 7, 11562, [](TableLookup&) {}, -1},
    {"reference_day_zero", 185000, true, 17, 0, 7, 11562, [](TableLookup&) {}, -1},
    {"reference_month_past_year", 185000, false, 17, 24, 20, 11562, [](TableLookup&) {}, -1},
    {"reference_month_negative", 185000, false, 17, 24, -3, 11562, [](TableLookup&) {}, -1},
    {"no_months_per_year", 185000, false, 0, 24, 1, 11562, [](TableLookup&) {}, -1},
    {"no_months_per_year_varying", 185000, true, 0, 24, 7, 11562, [](TableLookup&) {}, -1},
    {"year_at_the_top", 185000, false, 17, 24, 17, 2147483647, [](TableLookup&) {}, -1},
    {"year_at_the_bottom", 185000, true, 17, 24, 1, -2147483647 - 1, [](TableLookup&) {}, -1},
    // A day counter far below 1 climbs (forward) or falls (backward) without
    // a change of month; forward its distance to the month's end passes 32 bits.
    {"reference_day_far_below", 5000, true, 17, -2147483647, 7, 11562, [](TableLookup&) {}, -1},
    // A day length within 1 hour of the lowest Currency: the first step back
    // changes the day, the second leaves the 64-bit range.
    {"day_length_at_the_bottom", -9223372036854768808, true, 17, 1, 7, 11562, [](TableLookup&) {}, -1},
};

INSTANTIATE_TEST_SUITE_P(Configs, KridanStrides, ::testing::ValuesIn(kConfigs),
                         [](const ::testing::TestParamInfo<Config>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orvik
