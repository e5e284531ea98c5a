// SPDX-License-Identifier: MIT
// The Kridan page's conversion with its calendar read once: the text of the
// half-hour walk and of the strides over the page's table texts, read as
// the walk asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanRulesSupport.h"
#include "tests/kridan/KridanTestSupport.h"
#include "text/Reading.h"

namespace orvik {
namespace {

using namespace kridan_test;

std::string TextOf(const KridanDate& date) { return KridanDateText(date, MonthName, RegionalSettings::German()); }

// Around the reference day, a quarter of a day past the start of each day.
TEST(KridanPageConversion, GivesTheHalfHourWalksText) {
  for (std::int32_t n = -300; n <= 300; n += 3) {
    const TDateTime target = kReferenceDay + n + 0.25;
    TableLookup lookup;
    ASSERT_EQ(KridanPageText(target, RegionalSettings::German()),
              TextOf(reference::EarthDateToKridanByHalfHours(PageInputs(target), lookup.Lengths(7))))
        << "day " << n << " from the reference";
  }
}

// Over the whole calendar: the strides' text.
TEST(KridanPageConversion, EqualsTheStridesOverTheCalendar) {
  for (std::int32_t day = kFirstDay; day <= kLastDay; day += 9973) {
    TableLookup lookup;
    const TDateTime target = day + 0.5;
    ASSERT_EQ(KridanPageText(target, RegionalSettings::German()),
              TextOf(EarthDateToKridan(PageInputs(target), lookup.Lengths(7))))
        << "day " << day;
  }
}

}  // namespace
}  // namespace orvik
