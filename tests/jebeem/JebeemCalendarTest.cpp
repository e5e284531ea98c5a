// SPDX-License-Identifier: MIT
// Tests of the J'ebeem calendar and the page's two operations against the
// examples and the day-by-day stepping.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "tests/support/JebeemExamples.h"
#include "tests/support/RaisedError.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Error.h"

namespace orvik {
namespace {

constexpr std::int32_t kEpoch = 135492;  // 17.12.2270

// Dates in the order they are written: day, first name, second name, year.
JebeemDate Written(std::int32_t tag, std::int32_t monat1, std::int32_t monat2, std::int32_t jahr) {
  return JebeemDate{tag, monat2, monat1, jahr};
}

// The calendar walked one day at a time, as its definition reads.
struct Stepper {
  JebeemDate date{1, 0, 0, 524};

  void Forward() {
    if (++date.tag == 16) {
      date.tag = 1;
      if (++date.monat2 == 10) {
        date.monat2 = 0;
        if (++date.monat1 == 10) {
          date.monat1 = 0;
          ++date.jahr;
        }
      }
    }
  }
  void Backward() {
    if (--date.tag == 0) {
      date.tag = 15;
      if (--date.monat2 == -1) {
        date.monat2 = 9;
        if (--date.monat1 == -1) {
          date.monat1 = 9;
          --date.jahr;
        }
      }
    }
  }
};

JebeemDate SteppedFromEpoch(std::int32_t day, std::int32_t epoch) {
  Stepper s;
  for (std::int32_t i = epoch; i < day; ++i) s.Forward();
  for (std::int32_t i = epoch; i > day; --i) s.Backward();
  return s.date;
}

TEST(JebeemCalendar, EpochIsReadFromItsGermanText) { EXPECT_EQ(ReadJebeemEpoch(), kEpoch); }

// Every day of 01.01.0001..31.12.9999, walked outward from the epoch one step
// at a time, against the closed form, the step count and the way back.
TEST(JebeemCalendar, ClosedFormMatchesSteppingOnEveryDay) {
  const JebeemNames names = DefaultJebeemNames();
  auto check = [&](const Stepper& s, std::int32_t day) {
    const JebeemConversion c = EarthDayToJebeem(day, kEpoch, names);
    if (c.date != s.date || c.steps != std::abs(day - kEpoch) || c.text != JebeemDateText(s.date, names) ||
        JebeemToEarthDay(c.date, kEpoch) != day) {
      ADD_FAILURE() << "day " << day << ": " << c.text;
      return false;
    }
    return true;
  };
  Stepper forward;
  for (std::int32_t day = kEpoch + 1; day <= kLastDay; ++day) {
    forward.Forward();
    if (!check(forward, day)) break;
  }
  Stepper backward;
  for (std::int32_t day = kEpoch - 1; day >= kFirstDay; --day) {
    backward.Backward();
    if (!check(backward, day)) break;
  }
}

TEST(JebeemCalendar, EpochIsAParameter) {
  const JebeemNames names = DefaultJebeemNames();
  const JebeemConversion c = EarthDayToJebeem(-2, 3, names);
  EXPECT_EQ(c.date, Written(11, 9, 9, 523));
  EXPECT_EQ(c.steps, 5);
  EXPECT_EQ(JebeemToEarthDay(c.date, 3), -2);
  EXPECT_EQ(EarthDayToJebeem(3, 3, names).text, kJebeemEpochText);
}

TEST(JebeemCalendar, StepCountsAtThe32BitLimits) {
  const JebeemNames names = DefaultJebeemNames();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

  const JebeemConversion far = EarthDayToJebeem(kMax, kEpoch, names);
  EXPECT_EQ(far.steps, kMax - kEpoch);
  EXPECT_EQ(JebeemToEarthDay(far.date, kEpoch), kMax);
  const JebeemConversion farBack = EarthDayToJebeem(kMin + 1, 0, names);
  EXPECT_EQ(farBack.steps, kMax);
  EXPECT_EQ(farBack.date.jahr, 524 - 1431656);
  // The years term alone, -1431656 x 1500, lies below -2^31: the way back
  // overflows although the day itself fits.
  EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemToEarthDay(farBack.date, 0); }).kind, ErrorKind::IntegerOverflow);

  // epoch - day and day - epoch leave the 32-bit range.
  EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDayToJebeem(kMin, kEpoch, names); }).kind, ErrorKind::IntegerOverflow);
  EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDayToJebeem(kMin, 0, names); }).kind, ErrorKind::IntegerOverflow);
  EXPECT_EQ(test::ErrorRaisedBy([&] { EarthDayToJebeem(kMax, -1, names); }).kind, ErrorKind::IntegerOverflow);
}

TEST(JebeemCalendar, ReverseSumTakesFieldsUncheckedAndDetectsOverflow) {
  // A field out of its range enters the sum as it is.
  EXPECT_EQ(JebeemToEarthDay(JebeemDate{1, 0, -1, 524}, kEpoch), kEpoch - 150);
  EXPECT_EQ(JebeemToEarthDay(JebeemDate{16, -1, 0, 524}, kEpoch), kEpoch);
  EXPECT_EQ(JebeemToEarthDay(JebeemDate{1, 0, 0, -2000}, kEpoch), kEpoch - 2524 * 1500);

  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const JebeemDate overflowing[] = {
      {kMin, 0, 0, 524},                  // tag - 1
      {1, kMax / 10, 0, 524},             // monat2 x 15
      {1, 0, kMax / 100, 524},            // monat1 x 150
      {1, 0, 0, kMin + 100},              // jahr - 524
      {1, 0, 0, 524 + kMax / 1000},       // (jahr - 524) x 1500
      {kMax - 10, 0, 10, 524},            // partial sum
      {1, 0, 0, 524 + kMax / 1500},       // + epoch
  };
  for (const JebeemDate& d : overflowing) {
    SCOPED_TRACE(testing::Message() << d.tag << " " << d.monat2 << " " << d.monat1 << " " << d.jahr);
    EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemToEarthDay(d, kEpoch); }).kind, ErrorKind::IntegerOverflow);
  }
}

TEST(JebeemCalendar, DateTextUsesTheGivenTable) {
  JebeemNames names = DefaultJebeemNames();
  EXPECT_EQ(JebeemDateText(Written(1, 0, 0, 524), names), "1. Nargo'nargo 524 nach der stummen Zeit");
  EXPECT_EQ(JebeemDateText(Written(9, 2, 5, 0), names), "9. Menkha'kahleh 0 nach der stummen Zeit");
  // Only A..Z are lowered in the second name.
  names[4] = "ÄUETHN";
  EXPECT_EQ(JebeemDateText(Written(12, 4, 4, -7), names), "12. ÄUETHN'Äuethn -7 nach der stummen Zeit");

  EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemDateText(Written(1, 10, 0, 524), names); }).kind, ErrorKind::RangeError);
  EXPECT_EQ(test::ErrorRaisedBy([&] { JebeemDateText(Written(1, 0, -1, 524), names); }).kind, ErrorKind::RangeError);
}

// ------------------------------------------------------------ the examples

// Each example's day through the upper button's operation: its texts, and the
// lower half's date as the day-by-day walk from the epoch reaches it.
TEST(JebeemExamples, EarthDaysGiveTheirTextsDaysAndLowerHalf) {
  const JebeemNames names = DefaultJebeemNames();
  for (const examples::JebeemForwardExample& e : examples::JebeemForwardExamples()) {
    SCOPED_TRACE(e.earth);
    const std::int32_t day = examples::DayOf(e.earth);
    const JebeemForward r = ConvertEarthToJebeem(day, names);
    EXPECT_EQ(r.jebeemText, e.jebeem);
    EXPECT_EQ(r.travelDays.value_or(""), e.travelDays);
    EXPECT_EQ(IntegerText(std::int64_t{r.dayIndex} + 1), e.day);
    ASSERT_TRUE(r.firstName >= 0 && r.firstName < 10 && r.secondName >= 0 && r.secondName < 10);
    EXPECT_EQ(names[static_cast<std::size_t>(r.firstName)], e.firstName);
    EXPECT_EQ(LowerCaseAscii(names[static_cast<std::size_t>(r.secondName)]), e.secondName);

    const JebeemDate walked = SteppedFromEpoch(day, kEpoch);
    EXPECT_EQ(Written(r.dayIndex + 1, r.firstName, r.secondName, r.year), walked);
    EXPECT_EQ(JebeemToEarthDay(walked, kEpoch), day);
  }
}

// The index of a name in the first list, or (lowered) in the second; -1 if none.
std::int32_t ListIndex(const JebeemNames& names, const std::string& item, bool lowered) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if ((lowered ? LowerCaseAscii(names[i]) : names[i]) == item) return static_cast<std::int32_t>(i);
  }
  return -1;
}

TEST(JebeemExamples, LowerHalfGivesItsEarthDate) {
  const JebeemNames names = DefaultJebeemNames();
  for (const examples::JebeemBackExample& e : examples::JebeemBackExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const JebeemBackFields fields{e.day, ListIndex(names, e.firstName, false), ListIndex(names, e.secondName, true),
                                  e.year};
    ASSERT_GE(fields.firstName, 0);
    ASSERT_GE(fields.secondName, 0);
    EXPECT_EQ(ConvertJebeemToEarth(fields, examples::RegionalSettingsOf(e.settings)), e.earth);
  }
}

}  // namespace
}  // namespace orvik
