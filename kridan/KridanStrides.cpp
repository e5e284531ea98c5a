// SPDX-License-Identifier: MIT
// The Kridan calendar: the half-hour walk done in strides of days and months,
// for any rules and month lengths asked as the walk goes; the Earth date's
// distance, month lengths by the rules, and the result text.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanCalendarInternal.h"
#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"

namespace orvik {

using namespace kridan_internal;

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Where `steps` half-hours from hour 0 end, and how many new Kridan days
// began on the way.
struct HourWalk {
  std::uint64_t dayChanges;  // [0, steps]
  Currency hours;
  // Backward only: the walk fails at its second step, after the first day
  // change (the counter falls below the lowest Currency).
  bool failsAfterFirstDay = false;
};

// Forward: a new day begins whenever the counter meets the day length.
HourWalk WalkHoursForward(std::uint64_t steps, Currency dayLength) {
  // The counter rises from 0 by 0,5; only a positive multiple of 0,5 is met.
  if (dayLength.units <= 0 || dayLength.units % kHalfHour != 0) {
    // It never meets the day length, and fails where it leaves 64 bits.
    if (steps > static_cast<std::uint64_t>(kInt64Max / kHalfHour)) Raise(ErrorKind::InvalidOperation);
    return {0, Currency::FromUnits(static_cast<std::int64_t>(steps) * kHalfHour)};
  }
  const auto perDay = static_cast<std::uint64_t>(dayLength.units / kHalfHour);  // [1, ...]
  return {steps / perDay, Currency::FromUnits(static_cast<std::int64_t>(steps % perDay) * kHalfHour)};
}

// Backward: the first step below 0 starts the day before at the day length
// less 0,5; from there a new day begins whenever the counter falls below 0.
HourWalk WalkHoursBackward(std::uint64_t steps, Currency dayLength) {
  if (steps == 0) return {0, Currency{}};
  // Only a day length within half an hour of the lowest Currency leaves the
  // range; the FPU store then fails as invalid.
  const Currency last = KridanHoursPlus(dayLength, -1);
  // Steps from one change of day to the next: 1 when `last` is already below
  // 0, and then each step takes half an hour from `last` first.
  const bool secondStepFails = last.units < kInt64Min + kHalfHour;
  const std::uint64_t perDay = last.units < 0 ? 1 : static_cast<std::uint64_t>(last.units / kHalfHour) + 1;
  const std::uint64_t afterFirst = steps - 1;  // [0, steps)
  return {1 + afterFirst / perDay,
          Currency::FromUnits(last.units - static_cast<std::int64_t>(afterFirst % perDay) * kHalfHour),
          secondStepFails && steps >= 2};
}

struct Counters {
  std::int32_t day, month, year;
};

// year + years, and value - by: the walk counts them one by one, so a result
// outside 32 bits is an overflow.
std::int32_t YearsOn(std::int32_t year, std::uint64_t years) {
  if (years > static_cast<std::uint64_t>(kInt32Max - std::int64_t{year})) Raise(ErrorKind::IntegerOverflow);
  return static_cast<std::int32_t>(year + static_cast<std::int64_t>(years));
}
std::int32_t CountDown(std::int32_t value, std::uint64_t by) {
  if (by > static_cast<std::uint64_t>(std::int64_t{value} - kInt32Min)) Raise(ErrorKind::IntegerOverflow);
  return static_cast<std::int32_t>(value - static_cast<std::int64_t>(by));
}

// `dayChanges` new days forward from k. `length` is the current month's
// length. (Counters travel by value so that they stay in registers across the
// calls.)
Counters DaysForward(Counters k, std::uint64_t dayChanges, std::int32_t length, std::int32_t monthsPerYear,
                     bool varying, const KridanMonthLength& monthLength) {
  while (dayChanges > 0) {
    // New days that stay in this month; the one after them changes the month.
    // (A day counter below 1 first climbs to the length.)
    const std::uint64_t stay =
        k.day < length ? static_cast<std::uint64_t>(std::int64_t{length} - k.day) : 0;  // [0, 2^32)
    if (dayChanges <= stay) {
      k.day = static_cast<std::int32_t>(k.day + static_cast<std::int64_t>(dayChanges));
      return k;
    }
    dayChanges -= stay + 1;
    // The walk counts the day past the month's end before it starts the next
    // month: from a day counter at the top of the 32-bit range that overflows.
    if (std::max(k.day, length) == kInt32Max) Raise(ErrorKind::IntegerOverflow);
    k.day = 1;
    k.month = CheckedAdd(k.month, 1);
    if (k.month > monthsPerYear) {
      k.month = 1;
      k.year = CheckedAdd(k.year, 1);
    }
    if (varying) {
      length = monthLength(k.month, k.year);
      continue;
    }
    // One fixed length from here on, and nothing to ask: stride whole months
    // once the month counter runs its regular cycle (a month counter outside
    // it, from a reference month outside the year, walks there month by month).
    const bool regular = monthsPerYear >= 1 ? k.month >= 1 && k.month <= monthsPerYear : k.month == 1;
    if (!regular) continue;
    // [1, ...]: below 1 every new day is a new month
    const auto perMonth = static_cast<std::uint64_t>(std::max(length, 1));
    const std::uint64_t months = dayChanges / perMonth;  // [0, dayChanges]
    if (months > 0 && length == kInt32Max) Raise(ErrorKind::IntegerOverflow);
    k.day = 1 + static_cast<std::int32_t>(dayChanges % perMonth);
    if (monthsPerYear < 1) {
      // Every month entered is month 1 of a new year.
      k.year = YearsOn(k.year, months);
      return k;
    }
    const auto perYear = static_cast<std::uint64_t>(monthsPerYear);
    const std::uint64_t monthIndex = static_cast<std::uint64_t>(k.month - 1) + months % perYear;  // [0, 34)
    k.month = static_cast<std::int32_t>(monthIndex % perYear + 1);
    k.year = YearsOn(k.year, months / perYear + monthIndex / perYear);
    return k;
  }
  return k;
}

// `dayChanges` days back from k. Each month entered backward starts at its
// last day.
Counters DaysBackward(Counters k, std::uint64_t dayChanges, std::int32_t monthsPerYear,
                      const KridanMonthLength& monthLength) {
  while (dayChanges > 0) {
    if (k.day <= 0) {
      // A day counter at 0 or below never meets 0 again: no more months.
      k.day = CountDown(k.day, dayChanges);
      return k;
    }
    if (dayChanges < static_cast<std::uint64_t>(k.day)) {
      k.day -= static_cast<std::int32_t>(dayChanges);
      return k;
    }
    dayChanges -= static_cast<std::uint64_t>(k.day);  // the day counter reaches 0: the month before
    k.month = CheckedSub(k.month, 1);
    if (k.month == 0) {
      k.month = monthsPerYear;
      k.year = CheckedSub(k.year, 1);
    }
    k.day = monthLength(k.month, k.year);
  }
  return k;
}

// The walk of `steps` half-hours from hour 0 of the reference day, in strides.
// Forward, `length` is the reference month's length asked before the walk.
KridanDate StepForward(const KridanCalendarRules& r, std::uint64_t steps, std::int32_t length,
                       const KridanMonthLength& monthLength) {
  const HourWalk hours = WalkHoursForward(steps, r.dayLength);
  const Counters k = DaysForward({r.referenceDay, r.referenceMonth, r.referenceYear}, hours.dayChanges, length,
                                 r.monthsPerYear, r.varyingMonthLengths, monthLength);
  return KridanDate{k.day, k.month, k.year, hours.hours};
}

KridanDate StepBackward(const KridanCalendarRules& r, std::uint64_t steps, const KridanMonthLength& monthLength) {
  const HourWalk hours = WalkHoursBackward(steps, r.dayLength);
  const Counters start{r.referenceDay, r.referenceMonth, r.referenceYear};
  if (hours.failsAfterFirstDay) {
    DaysBackward(start, 1, r.monthsPerYear, monthLength);
    Raise(ErrorKind::InvalidOperation);
  }
  const Counters k = DaysBackward(start, hours.dayChanges, r.monthsPerYear, monthLength);
  return KridanDate{k.day, k.month, k.year, hours.hours};
}

// Raises where TruncToInteger(x) does: x not finite, or cut toward zero
// outside the 64-bit range. (Every double from -2^63 up to below 2^63 cuts
// into it; every other lies beyond by a whole number.)
void CheckCut(TDateTime x) {
  if (!(x >= -0x1p63 && x < 0x1p63)) Raise(ErrorKind::InvalidOperation);
}

}  // namespace

std::int32_t KridanCalendarRules::MonthLength(std::int32_t month, std::int32_t year) const {
  if (!varyingMonthLengths) return lengths.fixed;
  if (month < 1 || month > 17) Raise(ErrorKind::RangeError);
  return (year % 2 != 0 ? lengths.oddYears : lengths.evenYears)[static_cast<std::size_t>(month - 1)];
}

namespace kridan_internal {

KridanMonthLengths LengthsOf(const KridanCalendarRules& rules) {
  return KridanMonthLengths{
      [&rules] { return rules.ReferenceMonthLength(); },
      [&rules](std::int32_t month, std::int32_t year) { return rules.MonthLength(month, year); }};
}

KridanDate StepWithRules(std::int64_t halfHours, const KridanCalendarRules& rules) {
  const KridanMonthLength ofMonth = [&rules](std::int32_t month, std::int32_t year) {
    return rules.MonthLength(month, year);
  };
  if (halfHours >= 0) {
    return StepForward(rules, static_cast<std::uint64_t>(halfHours), rules.ReferenceMonthLength(), ofMonth);
  }
  return StepBackward(rules, static_cast<std::uint64_t>(-(halfHours + 1)) + 1, ofMonth);
}

}  // namespace kridan_internal

KridanDistance KridanDistanceOf(TDateTime target, TDateTime reference) {
  // Both dates are cut toward zero, so either one that TruncToInteger cannot
  // cut fails as invalid; only the cut of the earlier one is used.
  if (target > reference) {
    CheckCut(target);
    const std::int64_t r = TruncToInteger(reference);
    return {true, NarrowToInt32(TruncToInteger(fpu::Sub(target, static_cast<Extended>(r))))};
  }
  CheckCut(reference);
  const std::int64_t t = TruncToInteger(target);
  return {false, NarrowToInt32(TruncToInteger(fpu::Sub(reference, static_cast<Extended>(t))))};
}

KridanDate EarthDateToKridan(const KridanInputs& in, const KridanMonthLengths& lengths) {
  if (lengths.tablesKnown) {
    if (const std::optional<KridanDate> date = EarthDateInCycles(in)) return *date;
  }
  const KridanDistance distance = KridanDistanceOf(in.target, in.reference);
  if (distance.forward) {
    const std::int32_t length = lengths.referenceMonth();
    return StepForward(in.rules, static_cast<std::uint64_t>(StepsOf(distance)), length, lengths.ofMonth);
  }
  return StepBackward(in.rules, static_cast<std::uint64_t>(StepsOf(distance)), lengths.ofMonth);
}

std::string KridanDateText(const KridanDate& date, const KridanMonthName& monthName, const RegionalSettings& rs) {
  std::string text = IntegerText(date.day);
  text += ". ";
  text += monthName(date.month);
  text += " ";
  text += IntegerText(date.year);
  text += "   ";
  // The whole hours, units / 10000 cut toward zero. (The FPU's quotient of
  // any 64-bit count lies within 2^-15 of the exact one, whose fraction keeps
  // 10^-4 from the next whole number: integer division gives the same.)
  const std::int64_t wholeHours = date.hours.units / Currency::kScale;
  if (date.hours.units - Currency::kScale * wholeHours == 0) {
    text += FixedPointText(date.hours, rs);
    text += " Uhr";
  } else {
    text += IntegerText(wholeHours);
    text += " Uhr 30 Min.";
  }
  return text;
}

}  // namespace orvik
