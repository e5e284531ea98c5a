// SPDX-License-Identifier: MIT
// Reference only (tests and benchmarks): the Kridan conversion as the literal
// half-hour walk, 48 steps per Earth day, which EarthDateToKridan and
// KridanAfterHalfHours must equal.
#pragma once

#include <array>
#include <cstdint>

#include "kridan/KridanCalendar.h"
#include "text/Arithmetic.h"
#include "text/Error.h"

namespace orvik::reference {

// `steps` half-hours forward from hour 0 of the reference day; `length` is
// the reference month's length, asked before the first step.
inline KridanDate WalkForward(const KridanCalendarRules& r, std::int64_t steps, std::int32_t length,
                              const KridanMonthLength& ofMonth) {
  std::int32_t day = r.referenceDay;
  std::int32_t month = r.referenceMonth;
  std::int32_t year = r.referenceYear;
  Currency hours{};
  for (std::int64_t i = 1; i <= steps; ++i) {
    hours = KridanHoursPlus(hours, 1);
    if (hours == r.dayLength) {
      hours = Currency{};
      day = CheckedAdd(day, 1);
      if (day > length) {
        day = 1;
        month = CheckedAdd(month, 1);
        if (month > r.monthsPerYear) {
          month = 1;
          year = CheckedAdd(year, 1);
        }
        if (r.varyingMonthLengths) length = ofMonth(month, year);
      }
    }
  }
  return KridanDate{day, month, year, hours};
}

// `steps` half-hours backward from hour 0 of the reference day.
inline KridanDate WalkBackward(const KridanCalendarRules& r, std::int64_t steps, const KridanMonthLength& ofMonth) {
  std::int32_t day = r.referenceDay;
  std::int32_t month = r.referenceMonth;
  std::int32_t year = r.referenceYear;
  Currency hours{};
  for (std::int64_t i = 1; i <= steps; ++i) {
    hours = KridanHoursPlus(hours, -1);
    if (hours.units >= 0) continue;
    hours = KridanHoursPlus(r.dayLength, -1);
    day = CheckedSub(day, 1);
    if (day == 0) {
      month = CheckedSub(month, 1);
      if (month == 0) {
        month = r.monthsPerYear;
        year = CheckedSub(year, 1);
      }
      day = ofMonth(month, year);
    }
  }
  return KridanDate{day, month, year, hours};
}

// Same inputs, results, errors and month-length calls as EarthDateToKridan;
// costs one loop pass per half hour (135494016 for 31.12.9999).
inline KridanDate EarthDateToKridanByHalfHours(const KridanInputs& in, const KridanMonthLengths& lengths) {
  const KridanDistance distance = KridanDistanceOf(in.target, in.reference);
  if (distance.forward) {
    const std::int32_t length = lengths.referenceMonth();
    return WalkForward(in.rules, CheckedMul(distance.days, 48), length, lengths.ofMonth);
  }
  return WalkBackward(in.rules, CheckedMul(distance.days, 48), lengths.ofMonth);
}

// KridanAfterHalfHours as the walk of |halfHours| steps (halfHours above the
// lowest 64-bit value), the tables answering for lines 1..17 and raising
// RangeError for any other line: its own look-up, apart from
// KridanCalendarRules::MonthLength, which the fast forms use.
inline KridanDate KridanAfterHalfHoursByWalk(std::int64_t halfHours, const KridanCalendarRules& rules) {
  const KridanLengthTables& t = rules.lengths;
  const auto line = [&](const std::array<std::int32_t, 17>& table, std::int32_t month) {
    if (!rules.varyingMonthLengths) return t.fixed;
    if (month < 1 || month > 17) Raise(ErrorKind::RangeError);
    return table[static_cast<std::size_t>(month - 1)];
  };
  const KridanMonthLength ofMonth = [&](std::int32_t month, std::int32_t year) {
    return line(year % 2 != 0 ? t.oddYears : t.evenYears, month);
  };
  if (halfHours >= 0) return WalkForward(rules, halfHours, line(t.evenYears, rules.referenceMonth), ofMonth);
  return WalkBackward(rules, -halfHours, ofMonth);
}

}  // namespace orvik::reference
