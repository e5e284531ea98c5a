// SPDX-License-Identifier: MIT
// A moment: an Earth date and time in whole minutes, 01.01.0001 00:00 to
// 31.12.9999 23:59, with its text and its reading.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Arithmetic.h"
#include "text/ArithmeticForm.h"
#include "text/Dates.h"
#include "text/Error.h"
#include "text/Regional.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

inline constexpr std::int64_t kMinutesPerDay = 1440;

// Whole minutes from 30.12.1899 00:00; negative before it.
struct Moment {
  std::int64_t minutes = 0;
  friend constexpr auto operator<=>(Moment, Moment) = default;
};

inline constexpr Moment kFirstMoment{std::int64_t{kFirstDay} * kMinutesPerDay};               // 01.01.0001 00:00
inline constexpr Moment kLastMoment{std::int64_t{kLastDay} * kMinutesPerDay + 23 * 60 + 59};  // 31.12.9999 23:59

// The day on which a moment falls (floor) and its minute of that day, [0, 1439].
constexpr std::int64_t DayOfMoment(Moment m) { return FloorDiv(m.minutes, kMinutesPerDay); }
constexpr std::int64_t MinuteOfDay(Moment m) { return m.minutes - DayOfMoment(m) * kMinutesPerDay; }

// Day number (day 0 = 30.12.1899), hour [0, 23] and minute [0, 59].
constexpr Moment MomentOf(std::int32_t day, int hour, int minute) {
  return Moment{std::int64_t{day} * kMinutesPerDay + hour * 60 + minute};
}

static_assert(DayOfMoment(MomentOf(-1, 23, 59)) == -1 && MinuteOfDay(MomentOf(-1, 23, 59)) == 1439);
static_assert(DayOfMoment(kFirstMoment) == kFirstDay && DayOfMoment(kLastMoment) == kLastDay);

constexpr bool InMomentRange(Moment m) { return m >= kFirstMoment && m <= kLastMoment; }

// The date as the pages write dates, one blank, the time as "HH:mm":
//   2271-08-16 11:03 -> "16.08.2271 11:03" (German), "8/16/2271 11:03" (en_US)
std::string MomentText(Moment m, const RegionalSettings& rs);

// A moment in range in ISO 8601 to the minute, whatever the settings:
//   2271-08-16 11:03 -> "2271-08-16T11:03"
std::string IsoMomentText(Moment m);
// Its reading, exactly that form (no blanks, no other separator):
//   "2271-08-16T11:03" -> true, 2271-08-16 11:03
//   "2271-08-16 11:03", "2271-8-16T11:03", "2271-02-30T00:00", "0000-12-31T23:59" -> false
bool TryReadIsoMoment(std::string_view text, Moment& m);

// What the Earth readings know of the computer's clock: the current year, for
// dates typed without a year or with two digits (ReadDateText), and, where the
// face has a clock (orvik), today's day, the date the word "heute" stands for.
struct Clock {
  // The year alone (the module's settings): "heute" is no date.
  Clock(int year) : currentYear(year) {}
  // Today, day 0 = 30.12.1899; its year is the current year.
  static Clock Today(std::int32_t day) {
    Clock clock(CivilFromDay(day).year);
    clock.today = day;
    return clock;
  }
  int currentYear;
  std::optional<std::int32_t> today;
};

// Whether the text is the word "heute": any case of its ASCII letters, blanks
// around allowed. "Heute", " HEUTE " -> true; "heute!", "heut" -> false.
bool IsTodayWord(std::string_view text);

// An Earth day as typed: ISO 8601 "2271-08-15" (exactly yyyy-mm-dd, blanks
// around allowed), the word "heute" where the clock knows today (IsTodayWord),
// else in the short date format (ReadDateText, with the current year for dates
// typed without one). German: "15.08.2271" -> 135733.
// Raises the date conversion error: '31.02.2271' ist kein gültiges Datum
std::int32_t ReadEarthDay(std::string_view text, const RegionalSettings& rs, const Clock& clock);
// As ReadEarthDay; false instead of the conversion error.
bool TryReadEarthDay(std::string_view text, const RegionalSettings& rs, const Clock& clock, std::int32_t& day);

// A moment as typed: a date as ReadEarthDay reads it, optionally followed by a
// time "HH:MM" (hours 0..23, minutes 0..59, one or two digits each) after one
// blank or ISO's "T" ("heute" only before a blank); 00:00 without a time:
//   "2271-08-15 11:03", "2271-08-15T11:03", "15.08.2271 11:03" -> 15.08.2271 11:03
//   "15.08.2271" -> 15.08.2271 00:00
//   "heute", "heute 11:03" (today 15.08.2271) -> 15.08.2271 00:00, 15.08.2271 11:03
// Raises Input "'<text>' ist kein gültiger Zeitpunkt" for a text of no other
// form, the date conversion error for a date part that is no date, and Input
// naming the range for a moment outside 01.01.0001 00:00..31.12.9999 23:59.
Moment ReadMomentText(std::string_view text, const RegionalSettings& rs, const Clock& clock);
// As ReadMomentText, with the error returned instead of raised (a batch tells
// a bad line without an exception); none when `m` holds the moment read.
std::optional<CalcError> TryReadMomentText(std::string_view text, const RegionalSettings& rs, const Clock& clock,
                                           Moment& m);

// The error for a text that is no moment: "'<text>' ist kein gültiger Zeitpunkt".
CalcError NoMomentError(std::string_view text);

// Raises Input "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und
// 31.12.9999 23:59" (the ends in the settings' notation) unless m lies in range.
void CheckMomentRange(Moment m, const RegionalSettings& rs);
// The error CheckMomentRange raises, none where m lies in range.
std::optional<CalcError> MomentRangeProblem(Moment m, const RegionalSettings& rs);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
