// SPDX-License-Identifier: MIT
// Tests of the J'ebeem calendar against known dates and the day-by-day stepping.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "jebeem/JebeemCalendar.h"
#include "text/Dates.h"
#include "text/Error.h"

namespace orvik {
namespace {

constexpr std::int32_t kEpoch = 135492;  // 17.12.2270

// "dd.mm.yyyy" -> day number.
std::int32_t Day(const std::string& text) {
  return DayFromCivil(std::stoi(text.substr(6)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(0, 2)));
}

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

void ExpectError(ErrorKind kind, const auto& call) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), kind) << e.message();
  }
}

struct KnownDate {
  const char* earth;
  std::optional<std::int32_t> steps;
  const char* text;
  JebeemDate date;
};

const KnownDate kKnownDates[] = {
    {"17.12.2270", std::nullopt, "1. Nargo'nargo 524 nach der Stummen Zeit", Written(1, 0, 0, 524)},
    {"18.12.2270", 1, "2. Nargo'nargo 524 nach der stummen Zeit", Written(2, 0, 0, 524)},
    {"31.12.2270", 14, "15. Nargo'nargo 524 nach der stummen Zeit", Written(15, 0, 0, 524)},
    {"01.01.2271", 15, "1. Nargo'deihu 524 nach der stummen Zeit", Written(1, 0, 1, 524)},
    {"15.05.2271", 149, "15. Nargo'noctro 524 nach der stummen Zeit", Written(15, 0, 9, 524)},
    {"16.05.2271", 150, "1. Deihu'nargo 524 nach der stummen Zeit", Written(1, 1, 0, 524)},
    {"24.01.2275", 1499, "15. Noctro'noctro 524 nach der stummen Zeit", Written(15, 9, 9, 524)},
    {"25.01.2275", 1500, "1. Nargo'nargo 525 nach der stummen Zeit", Written(1, 0, 0, 525)},
    {"16.12.2270", 1, "15. Noctro'noctro 523 nach der stummen Zeit", Written(15, 9, 9, 523)},
    {"30.04.2272", 500, "6. Vriha'vriha 524 nach der stummen Zeit", Written(6, 3, 3, 524)},
    {"01.01.2000", 98966, "5. Nargo'menkha 458 nach der stummen Zeit", Written(5, 0, 2, 458)},
    {"01.10.1752", 189272, "14. Thalar'deihu 397 nach der stummen Zeit", Written(14, 8, 1, 397)},
    {"07.12.4229", 715500, "1. Nargo'nargo 1001 nach der stummen Zeit", Written(1, 0, 0, 1001)},
    {"31.12.9999", 2822973, "4. Noctro'thalar 2405 nach der stummen Zeit", Written(4, 9, 8, 2405)},
    {"01.01.0001", 829085, "11. Menkha'haerth -29 nach der stummen Zeit", Written(11, 2, 7, -29)},
};

TEST(JebeemCalendar, EpochIsReadFromItsGermanText) { EXPECT_EQ(ReadJebeemEpoch(), kEpoch); }

TEST(JebeemCalendar, KnownDatesConvertBothWays) {
  const JebeemNames names = DefaultJebeemNames();
  for (const KnownDate& k : kKnownDates) {
    SCOPED_TRACE(k.earth);
    const JebeemConversion c = EarthDayToJebeem(Day(k.earth), kEpoch, names);
    EXPECT_EQ(c.date, k.date);
    EXPECT_EQ(c.text, k.text);
    EXPECT_EQ(c.steps, k.steps);
    EXPECT_EQ(c.date, SteppedFromEpoch(Day(k.earth), kEpoch));
    EXPECT_EQ(JebeemToEarthDay(k.date, kEpoch), Day(k.earth));
  }
}

TEST(JebeemCalendar, ReverseDatesOfTheYearFieldLimits) {
  EXPECT_EQ(JebeemToEarthDay(Written(1, 0, 0, 0), kEpoch), Day("19.12.0118"));
  EXPECT_EQ(JebeemToEarthDay(Written(15, 9, 9, 1000), kEpoch), Day("06.12.4229"));
}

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
  ExpectError(ErrorKind::IntegerOverflow, [&] { JebeemToEarthDay(farBack.date, 0); });

  // epoch - day and day - epoch leave the 32-bit range.
  ExpectError(ErrorKind::IntegerOverflow, [&] { EarthDayToJebeem(kMin, kEpoch, names); });
  ExpectError(ErrorKind::IntegerOverflow, [&] { EarthDayToJebeem(kMin, 0, names); });
  ExpectError(ErrorKind::IntegerOverflow, [&] { EarthDayToJebeem(kMax, -1, names); });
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
    ExpectError(ErrorKind::IntegerOverflow, [&] { JebeemToEarthDay(d, kEpoch); });
  }
}

TEST(JebeemCalendar, DateTextUsesTheGivenTable) {
  JebeemNames names = DefaultJebeemNames();
  EXPECT_EQ(JebeemDateText(Written(1, 0, 0, 524), names), "1. Nargo'nargo 524 nach der stummen Zeit");
  EXPECT_EQ(JebeemDateText(Written(9, 2, 5, 0), names), "9. Menkha'kahleh 0 nach der stummen Zeit");
  // Only A..Z are lowered in the second name.
  names[4] = "ÄUETHN";
  EXPECT_EQ(JebeemDateText(Written(12, 4, 4, -7), names), "12. ÄUETHN'Äuethn -7 nach der stummen Zeit");

  ExpectError(ErrorKind::RangeError, [&] { JebeemDateText(Written(1, 10, 0, 524), names); });
  ExpectError(ErrorKind::RangeError, [&] { JebeemDateText(Written(1, 0, -1, 524), names); });
}

}  // namespace
}  // namespace orvik
