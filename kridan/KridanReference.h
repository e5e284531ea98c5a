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

// A Currency plus or minus half an hour, as the FPU computes it: exact, and
// invalid outside the 64-bit range.
inline Currency AddHalfHours(Currency c, std::int64_t halfHours) {
  std::int64_t units;
  if (__builtin_add_overflow(c.units, halfHours * 5000, &units)) Raise(ErrorKind::InvalidOperation);
  return Currency::FromUnits(units);
}

// `steps` half-hours forward from hour 0 of the reference day; `length` is
// the reference month's length, asked before the first step.
inline KridanDate WalkForward(const KridanInputs& in, std::int64_t steps, std::int32_t length,
                              const KridanMonthLength& ofMonth) {
  std::int32_t tag = in.referenceDay;
  std::int32_t monat = in.referenceMonth;
  std::int32_t jahr = in.referenceYear;
  Currency stunden{};
  for (std::int64_t i = 1; i <= steps; ++i) {
    stunden = AddHalfHours(stunden, 1);
    if (stunden == in.dayLength) {
      stunden = Currency{};
      tag = CheckedAdd(tag, 1);
      if (tag > length) {
        tag = 1;
        monat = CheckedAdd(monat, 1);
        if (monat > in.monthsPerYear) {
          monat = 1;
          jahr = CheckedAdd(jahr, 1);
        }
        if (in.varyingMonthLengths) length = ofMonth(monat, jahr);
      }
    }
  }
  return KridanDate{tag, monat, jahr, stunden};
}

// `steps` half-hours backward from hour 0 of the reference day.
inline KridanDate WalkBackward(const KridanInputs& in, std::int64_t steps, const KridanMonthLength& ofMonth) {
  std::int32_t tag = in.referenceDay;
  std::int32_t monat = in.referenceMonth;
  std::int32_t jahr = in.referenceYear;
  Currency stunden{};
  for (std::int64_t i = 1; i <= steps; ++i) {
    stunden = AddHalfHours(stunden, -1);
    if (stunden.units >= 0) continue;
    stunden = AddHalfHours(in.dayLength, -1);
    tag = CheckedSub(tag, 1);
    if (tag == 0) {
      monat = CheckedSub(monat, 1);
      if (monat == 0) {
        monat = in.monthsPerYear;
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
    return WalkForward(in, CheckedMul(distance.days, 48), length, lengths.ofMonth);
  }
  return WalkBackward(in, CheckedMul(distance.days, 48), lengths.ofMonth);
}

// KridanAfterHalfHours as the walk of |halfHours| steps (halfHours above the
// lowest 64-bit value), the tables answering for lines 1..17 and raising
// RangeError for any other line.
inline KridanDate KridanAfterHalfHoursByWalk(std::int64_t halfHours, const KridanCalendarRules& rules) {
  KridanInputs in{};
  in.referenceDay = rules.referenceDay;
  in.referenceMonth = rules.referenceMonth;
  in.referenceYear = rules.referenceYear;
  in.dayLength = rules.dayLength;
  in.monthsPerYear = rules.monthsPerYear;
  in.varyingMonthLengths = rules.varyingMonthLengths;
  const KridanLengthTables& t = rules.lengths;
  const auto line = [&](const std::array<std::int32_t, 17>& table, std::int32_t monat) {
    if (!rules.varyingMonthLengths) return t.fixed;
    if (monat < 1 || monat > 17) Raise(ErrorKind::RangeError);
    return table[static_cast<std::size_t>(monat - 1)];
  };
  const KridanMonthLength ofMonth = [&](std::int32_t monat, std::int32_t jahr) {
    return line(jahr % 2 != 0 ? t.oddYears : t.evenYears, monat);
  };
  if (halfHours >= 0) return WalkForward(in, halfHours, line(t.evenYears, rules.referenceMonth), ofMonth);
  return WalkBackward(in, -halfHours, ofMonth);
}

}  // namespace orvik::reference
