// SPDX-License-Identifier: MIT
// The Kridan calendar: the half-hour walk done in strides of days and months.
#include "kridan/KridanCalendar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"

namespace orvik {

namespace {

constexpr std::int64_t kHalfHour = 5000;  // Currency units of 0,5 hours
constexpr std::int32_t kStepsPerEarthDay = 48;
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A Currency less half an hour. Only a day length within half an hour of the
// lowest Currency leaves the range; the FPU store then fails as invalid.
Currency LessHalfHour(Currency c) {
  std::int64_t units;
  if (__builtin_sub_overflow(c.units, kHalfHour, &units)) Raise(ErrorKind::InvalidOperation);
  return Currency::FromUnits(units);
}

// Where `steps` half-hours from hour 0 end, and how many new Kridan days
// began on the way.
struct HourWalk {
  std::int32_t dayChanges;  // [0, steps]
  Currency stunden;
};

// Forward: a new day begins whenever the counter meets the day length.
HourWalk WalkHoursForward(std::int32_t steps, Currency dayLength) {
  // The counter rises from 0 by 0,5; only a positive multiple of 0,5 is met.
  if (dayLength.units <= 0 || dayLength.units % kHalfHour != 0) {
    return {0, Currency::FromUnits(steps * kHalfHour)};
  }
  const std::int64_t perDay = dayLength.units / kHalfHour;  // [1, ...]
  return {static_cast<std::int32_t>(steps / perDay), Currency::FromUnits(steps % perDay * kHalfHour)};
}

// Backward: the first step below 0 starts the day before at the day length
// less 0,5; from there a new day begins whenever the counter falls below 0.
HourWalk WalkHoursBackward(std::int32_t steps, Currency dayLength) {
  if (steps == 0) return {0, Currency{}};
  const Currency last = LessHalfHour(dayLength);
  // Steps from one change of day to the next: 1 when `last` is already below 0.
  const std::int64_t perDay = last.units < 0 ? 1 : last.units / kHalfHour + 1;  // [1, ...]
  const std::int64_t afterFirst = steps - 1;                                    // [0, steps)
  return {static_cast<std::int32_t>(1 + afterFirst / perDay),
          Currency::FromUnits(last.units - afterFirst % perDay * kHalfHour)};
}

struct Counters {
  std::int32_t tag, monat, jahr;
};

// `dayChanges` new days forward from k. `length` is the current month's
// length. (Counters travel by value so that they stay in registers across the
// calls.)
Counters DaysForward(Counters k, std::int32_t dayChanges, std::int32_t length, std::int32_t monthsPerYear,
                 bool varying, const KridanMonthLength& monthLength) {
  while (dayChanges > 0) {
    // New days that stay in this month; the one after them changes the month.
    const std::int32_t stay = k.tag < length ? length - k.tag : 0;  // [0, length - 1]
    if (dayChanges <= stay) {
      k.tag += dayChanges;
      return k;
    }
    dayChanges -= stay + 1;
    // The walk counts the day past the month's end before it starts the next
    // month: from a day counter at the top of the 32-bit range that overflows.
    if (std::max(k.tag, length) == kInt32Max) Raise(ErrorKind::IntegerOverflow);
    k.tag = 1;
    k.monat = CheckedAdd(k.monat, 1);
    if (k.monat > monthsPerYear) {
      k.monat = 1;
      k.jahr = CheckedAdd(k.jahr, 1);
    }
    if (varying) {
      length = monthLength(k.monat, k.jahr);
      continue;
    }
    // One fixed length from here on, and nothing to ask: stride whole months
    // once the month counter runs its regular cycle (a month counter outside
    // it, from a reference month outside the year, walks there month by month).
    const bool regular = monthsPerYear >= 1 ? k.monat >= 1 && k.monat <= monthsPerYear : k.monat == 1;
    if (!regular) continue;
    const std::int32_t perMonth = std::max(length, 1);  // [1, ...]: below 1 every new day is a new month
    const std::int32_t months = dayChanges / perMonth;    // [0, dayChanges]
    if (months > 0 && length == kInt32Max) Raise(ErrorKind::IntegerOverflow);
    k.tag = 1 + dayChanges % perMonth;
    if (monthsPerYear < 1) {
      // Every month entered is month 1 of a new year.
      k.jahr = CheckedAdd(k.jahr, months);
      return k;
    }
    const std::int64_t monthIndex = std::int64_t{k.monat} - 1 + months;  // [0, 2^32)
    k.monat = static_cast<std::int32_t>(monthIndex % monthsPerYear + 1);
    k.jahr = CheckedAdd(k.jahr, static_cast<std::int32_t>(monthIndex / monthsPerYear));
    return k;
  }
  return k;
}

// `dayChanges` days back from k. Each month entered backward starts at its
// last day.
Counters DaysBackward(Counters k, std::int32_t dayChanges, std::int32_t monthsPerYear,
                  const KridanMonthLength& monthLength) {
  while (dayChanges > 0) {
    if (k.tag <= 0) {
      // A day counter at 0 or below never meets 0 again: no more months.
      k.tag = CheckedSub(k.tag, dayChanges);
      return k;
    }
    if (dayChanges < k.tag) {
      k.tag -= dayChanges;
      return k;
    }
    dayChanges -= k.tag;  // the day counter reaches 0: the month before
    k.monat = CheckedSub(k.monat, 1);
    if (k.monat == 0) {
      k.monat = monthsPerYear;
      k.jahr = CheckedSub(k.jahr, 1);
    }
    k.tag = monthLength(k.monat, k.jahr);
  }
  return k;
}

}  // namespace

KridanDistance KridanDistanceOf(TDateTime target, TDateTime reference) {
  const std::int64_t r = TruncToInteger(reference);
  const std::int64_t t = TruncToInteger(target);
  if (target > reference) {
    return {true, NarrowToInt32(TruncToInteger(fpu::Sub(target, static_cast<Extended>(r))))};
  }
  return {false, NarrowToInt32(TruncToInteger(fpu::Sub(reference, static_cast<Extended>(t))))};
}

KridanDate EarthDateToKridan(const KridanInputs& in, const KridanMonthLengths& lengths) {
  const KridanDistance distance = KridanDistanceOf(in.target, in.reference);
  Counters k{in.referenceDay, in.referenceMonth, in.referenceYear};
  Currency stunden{};
  if (distance.forward) {
    const std::int32_t length = lengths.referenceMonth();
    const std::int32_t steps = CheckedMul(distance.days, kStepsPerEarthDay);
    const HourWalk hours = WalkHoursForward(steps, in.dayLength);
    k = DaysForward(k, hours.dayChanges, length, in.monthsPerYear, in.varyingMonthLengths, lengths.ofMonth);
    stunden = hours.stunden;
  } else {
    const std::int32_t steps = CheckedMul(distance.days, kStepsPerEarthDay);
    const HourWalk hours = WalkHoursBackward(steps, in.dayLength);
    k = DaysBackward(k, hours.dayChanges, in.monthsPerYear, lengths.ofMonth);
    stunden = hours.stunden;
  }
  return KridanDate{k.tag, k.monat, k.jahr, stunden};
}

std::string KridanDateText(const KridanDate& date, const KridanMonthName& monthName,
                           const RegionalSettings& rs) {
  std::string text = IntegerText(date.tag);
  text += ". ";
  text += monthName(date.monat);
  text += " ";
  text += IntegerText(date.jahr);
  text += "   ";
  const std::int64_t wholeHours =
      TruncToInteger(fpu::Div(static_cast<Extended>(date.stunden.units), Currency::kScale));
  if (date.stunden.units - Currency::kScale * wholeHours == 0) {
    text += FixedPointText(date.stunden, rs);
    text += " Uhr";
  } else {
    text += IntegerText(wholeHours);
    text += " Uhr 30 Min.";
  }
  return text;
}

}  // namespace orvik
