// SPDX-License-Identifier: MIT
// Tests of the day numbers of the Gregorian calendar.
#include <gtest/gtest.h>

#include <chrono>

#include "TextTestSupport.h"
#include "text/Dates.h"

namespace orvik::test {
namespace {

// Fixed dates checked in both directions. 31.12.1899 is day 1, so 28.02.1900 is day 60 and
// 01.03.1900 is day 61; a leap day in 1900 would make it 62.
TEST(DayNumbers, Anchors) {
  const struct {
    const char* name;
    int y, m, d;
    std::int32_t day;
  } rows[] = {
      {"epoch", 1899, 12, 30, 0},
      {"day_1", 1899, 12, 31, 1},
      {"day_minus_1", 1899, 12, 29, -1},
      {"no_leap_day_1900", 1900, 3, 1, 61},
      {"first_day", 1, 1, 1, -693593},
      {"last_day", 9999, 12, 31, 2958465},
      {"program_date", 2270, 12, 17, 135492},
      {"half_a_year_later", 2271, 6, 16, 135673},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DayFromCivil(row.y, row.m, row.d), row.day);
    EXPECT_EQ(CivilFromDay(row.day), (CivilDate{row.y, row.m, row.d}));
  }
}

// Walks every day from 01.01.0001 to 31.12.9999: each date's serial is the
// previous one plus one, agrees with std::chrono, and converts back.
TEST(DayNumbers, WalkOverWholeRange) {
  // Moves on by one with each date and is never computed from the date, so a gap or a repeated
  // number shows up.
  std::int32_t expected = kFirstDay;
  int failures = 0;
  for (int y = 1; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const std::chrono::year_month_day_last last{std::chrono::year{y} /
                                                  std::chrono::month{static_cast<unsigned>(m)} / std::chrono::last};
      // A chrono day converts to unsigned only explicitly, hence the two casts.
      const int length = static_cast<int>(static_cast<unsigned>(last.day()));
      if (DaysInMonth(y, m) != length) {
        ADD_FAILURE() << "DaysInMonth(" << y << ", " << m << ") = " << DaysInMonth(y, m);
        ++failures;
      }
      // Ten failures end the day loops, so an error that affects every date does not print
      // millions of messages.
      for (int d = 1; d <= length && failures < 10; ++d, ++expected) {
        const std::int32_t day = DayFromCivil(y, m, d);
        const CivilDate back = CivilFromDay(expected);
        // The forward result is compared with the count and with DayNumber; the way back starts
        // from the count, so it is tested independently of DayFromCivil.
        if (day != expected || day != DayNumber(y, m, d) || back != CivilDate{y, m, d}) {
          ADD_FAILURE() << d << "." << m << "." << y << ": DayFromCivil " << day << ", expected " << expected
                        << ", CivilFromDay(" << expected << ") = " << back.day << "." << back.month << "."
                        << back.year;
          ++failures;
        }
      }
    }
  }
  // The loop steps once more after the last date, so the last day is one less. This also catches a
  // walk that was cut short.
  EXPECT_EQ(expected - 1, kLastDay);
}

}  // namespace
}  // namespace orvik::test
