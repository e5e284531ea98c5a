// SPDX-License-Identifier: MIT
// Reference only (tests and benchmarks): the Kridan conversion as the literal
// half-hour walk, 48 steps per Earth day, which EarthDateToKridan must equal.
#pragma once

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

// Same inputs, results, errors and month-length calls as EarthDateToKridan;
// costs one loop pass per half hour (135494016 for 31.12.9999).
inline KridanDate EarthDateToKridanByHalfHours(const KridanInputs& in, const KridanMonthLengths& lengths) {
  const KridanDistance distance = KridanDistanceOf(in.target, in.reference);
  std::int32_t tag = in.referenceDay;
  std::int32_t monat = in.referenceMonth;
  std::int32_t jahr = in.referenceYear;
  Currency stunden{};
  if (distance.forward) {
    std::int32_t length = lengths.referenceMonth();
    const std::int32_t steps = CheckedMul(distance.days, 48);
    for (std::int32_t i = 1; i <= steps; ++i) {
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
          if (in.varyingMonthLengths) length = lengths.ofMonth(monat, jahr);
        }
      }
    }
  } else {
    const std::int32_t steps = CheckedMul(distance.days, 48);
    for (std::int32_t i = 1; i <= steps; ++i) {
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
        tag = lengths.ofMonth(monat, jahr);
      }
    }
  }
  return KridanDate{tag, monat, jahr, stunden};
}

}  // namespace orvik::reference
