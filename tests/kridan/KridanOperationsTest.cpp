// SPDX-License-Identifier: MIT
// The Kridan page's conversion with the page's own values: the examples, and
// the reference date as the exact Double the hidden picker holds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "kridan/KridanOperations.h"
#include "tests/support/KridanExamples.h"
#include "text/Dates.h"

namespace orvik {
namespace {

// The calendar's value carries the time of day the window was made at; it
// never changes the result.
TEST(KridanExamples, EarthDaysGiveTheirKridanTextsAtAnyTimeOfDay) {
  for (const examples::KridanExample& e : examples::KridanExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const std::int32_t day = examples::DayOf(e.earth);
    for (const TDateTime target : {ComposeDateTime(day, 0), ComposeDateTime(day, TimeOfDay(23, 59, 59, 999))}) {
      EXPECT_EQ(KridanPageText(target, examples::RegionalSettingsOf(e.settings)), e.kridan) << target;
    }
  }
}

// 16.06.2271 14:39:20.765: day 135673 and 52760765 of the day's 86400000 ms,
// summed in Extended and stored once: 135673.61065700231.
TEST(KridanReferenceDate, IsThePickersDateAndTimeExactly) {
  EXPECT_EQ(KridanReferenceDate(), 0x1.08fcce2a0237p+17);
  EXPECT_EQ(KridanReferenceDate(), ComposeDateTime(135673, TimeOfDay(14, 39, 20, 765)));
}

// The page's calendar as numbers, read from its texts: reference 24. month 7
// of 11562, days of 18,5 hours, 17 months whose lengths vary with the year.
TEST(KridanPageRules, AreThePagesTextsAsNumbers) {
  const KridanCalendarRules& r = KridanPageRules();
  EXPECT_EQ(r.referenceDay, 24);
  EXPECT_EQ(r.referenceMonth, 7);
  EXPECT_EQ(r.referenceYear, 11562);
  EXPECT_EQ(r.dayLength, Currency::FromUnits(185000));
  EXPECT_EQ(r.monthsPerYear, 17);
  EXPECT_TRUE(r.varyingMonthLengths);
  const std::array<std::int32_t, 17> even = {29, 31, 29, 31, 17, 31, 31, 23, 29, 1, 31, 29, 31, 29, 31, 29, 31};
  std::array<std::int32_t, 17> odd = even;
  odd[9] = 11;
  EXPECT_EQ(r.lengths.evenYears, even);
  EXPECT_EQ(r.lengths.oddYears, odd);
  EXPECT_EQ(r.lengths.fixed, 30);
  EXPECT_TRUE(KridanRulesHold(r));
}

}  // namespace
}  // namespace orvik
