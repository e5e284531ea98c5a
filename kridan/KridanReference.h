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
  std::int32_t tag = r.referenceDay;
  std::int32_t monat = r.referenceMonth;
  std::int32_t jahr = r.referenceYear;
  Currency stunden{};
  for (std::int64_t i = 1; i <= steps; ++i) {
    stunden = KridanHoursPlus(stunden, 1);
    if (stunden == r.dayLength) {
      stunden = Currency{};
      tag = CheckedAdd(tag, 1);
      if (tag > length) {
        tag = 1;
        monat = CheckedAdd(monat, 1);
        if (monat > r.monthsPerYear) {
          monat = 1;
          jahr = CheckedAdd(jahr, 1);
        }
        if (r.varyingMonthLengths) length = ofMonth(monat, jahr);
      }
    }
  }
  return KridanDate{tag, monat, jahr, stunden};
}

// `steps` half-hours backward from hour 0 of the reference day.
inline KridanDate WalkBackward(const KridanCalendarRules& r, std::int64_t steps, const KridanMonthLength& ofMonth) {
  std::int32_t tag = r.referenceDay;
  std::int32_t monat = r.referenceMonth;
  std::int32_t jahr = r.referenceYear;
  Currency stunden{};
  for (std::int64_t i = 1; i <= steps; ++i) {
    stunden = KridanHoursPlus(stunden, -1);
    if (stunden.units >= 0) continue;
    stunden = KridanHoursPlus(r.dayLength, -1);
    tag = CheckedSub(tag, 1);
    if (tag == 0) {
      monat = CheckedSub(monat, 1);
      if (monat == 0) {
        monat = r.monthsPerYear;
        jahr = CheckedSub(jahr, 1);
      }
      tag = ofMonth(monat, jahr);
    }
  }
  return KridanDate{tag, monat, jahr, stunden};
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
  const auto line = [&](const std::array<std::int32_t, 17>& table, std::int32_t monat) {
    if (!rules.varyingMonthLengths) return t.fixed;
    if (monat < 1 || monat > 17) Raise(ErrorKind::RangeError);
    return table[static_cast<std::size_t>(monat - 1)];
  };
  const KridanMonthLength ofMonth = [&](std::int32_t monat, std::int32_t jahr) {
    return line(jahr % 2 != 0 ? t.oddYears : t.evenYears, monat);
  };
  if (halfHours >= 0) return WalkForward(rules, halfHours, line(t.evenYears, rules.referenceMonth), ofMonth);
  return WalkBackward(rules, -halfHours, ofMonth);
}

}  // namespace orvik::reference
