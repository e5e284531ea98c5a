// SPDX-License-Identifier: MIT
// Day numbers of the proleptic Gregorian calendar on the TDateTime scale:
// day 0 is 30.12.1899, 01.01.0001 is day -693593, 31.12.9999 is day 2958465.
#pragma once

#include <cstdint>

#include "text/ArithmeticForm.h"
#include "text/Types.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

inline constexpr std::int32_t kFirstDay = -693593;  // 01.01.0001
inline constexpr std::int32_t kLastDay = 2958465;   // 31.12.9999

struct CivilDate {
  int year;   // [1, 9999] for days in range
  int month;  // [1, 12]
  int day;    // [1, 31]
  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

constexpr bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(int y, int m) {
  constexpr int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kLength[m - 1];
}

// Precondition: a valid date with year in [1, 9999].
constexpr std::int32_t DayFromCivil(int y, int m, int d) {
  // Days since 01.03.0000 (proleptic), after H. Hinnant's days_from_civil.
  y -= m <= 2;
  const int era = y / 400;                                          // [0, 24]
  const int yoe = y - era * 400;                                    // [0, 399]
  const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 693899;                               // 30.12.1899 is day 693899 of that count
}

constexpr std::int32_t DayFromCivil(CivilDate d) { return DayFromCivil(d.year, d.month, d.day); }

// Precondition: day in [kFirstDay, kLastDay].
constexpr CivilDate CivilFromDay(std::int32_t day) {
  const std::int32_t z = day + 693899;                                    // >= 306
  const int era = z / 146097;                                             // [0, 24]
  const int doe = z - era * 146097;                                       // [0, 146096]
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int d = doy - (153 * mp + 2) / 5 + 1;                             // [1, 31]
  const int m = mp < 10 ? mp + 3 : mp - 9;                                // [1, 12]
  return CivilDate{yoe + era * 400 + (m <= 2), m, d};
}

static_assert(DayFromCivil(1899, 12, 30) == 0);
static_assert(DayFromCivil(1, 1, 1) == kFirstDay);
static_assert(DayFromCivil(9999, 12, 31) == kLastDay);
static_assert(DayFromCivil(2271, 6, 16) == 135673);
static_assert(CivilFromDay(kFirstDay) == CivilDate{1, 1, 1});
static_assert(CivilFromDay(135673) == CivilDate{2271, 6, 16});

// A TDateTime from a whole day and a time of day in [0, 1), computed in
// Extended and stored as Double: day + time, or day - time for a negative day.
TDateTime ComposeDateTime(std::int32_t day, Extended timeOfDay);

// The time of day of hours:minutes:seconds.milliseconds as a fraction of a day.
Extended TimeOfDay(int hours, int minutes, int seconds, int milliseconds);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
