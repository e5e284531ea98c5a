// SPDX-License-Identifier: MIT
// The Kridan page's conversion with the page's own values: the examples, and
// the reference date as the exact Double the hidden picker holds.
#include <gtest/gtest.h>

#include "kridan/KridanPageValues.h"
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
      EXPECT_EQ(KridanPageText(target, KridanReferenceDate(), KridanPageState{},
                               examples::RegionalSettingsOf(e.settings)),
                e.kridan)
          << target;
    }
  }
}

// 16.06.2271 14:39:20.765: day 135673 and 52760765 of the day's 86400000 ms,
// summed in Extended and stored once: 135673.61065700231.
TEST(KridanReferenceDate, IsThePickersDateAndTimeExactly) {
  EXPECT_EQ(KridanReferenceDate(), 0x1.08fcce2a0237p+17);
  EXPECT_EQ(KridanReferenceDate(), ComposeDateTime(135673, TimeOfDay(14, 39, 20, 765)));
}

}  // namespace
}  // namespace orvik
