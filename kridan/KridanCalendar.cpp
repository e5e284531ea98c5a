// SPDX-License-Identifier: MIT
// The Kridan calendar: the half-hour walk done in strides of days and months,
// and in constant time for calendars that keep its invariants.
#include "kridan/KridanCalendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"

namespace orvik {

namespace {

constexpr std::int64_t kHalfHour = 5000;  // Currency units of 0,5 hours
constexpr std::int32_t kStepsPerEarthDay = 48;
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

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
  std::uint64_t dayChanges;  // [0, steps]
  Currency stunden;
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
  const Currency last = LessHalfHour(dayLength);
  // Steps from one change of day to the next: 1 when `last` is already below
  // 0, and then each step takes half an hour from `last` first.
  std::int64_t below;
  const bool secondStepFails = last.units < 0 && __builtin_sub_overflow(last.units, kHalfHour, &below);
  const std::uint64_t perDay = last.units < 0 ? 1 : static_cast<std::uint64_t>(last.units / kHalfHour) + 1;
  const std::uint64_t afterFirst = steps - 1;  // [0, steps)
  return {1 + afterFirst / perDay,
          Currency::FromUnits(last.units - static_cast<std::int64_t>(afterFirst % perDay) * kHalfHour),
          secondStepFails && steps >= 2};
}

struct Counters {
  std::int32_t tag, monat, jahr;
};

// jahr + years, and value - by: the walk counts them one by one, so a result
// outside 32 bits is an overflow.
std::int32_t YearsOn(std::int32_t jahr, std::uint64_t years) {
  if (years > static_cast<std::uint64_t>(kInt32Max - std::int64_t{jahr})) Raise(ErrorKind::IntegerOverflow);
  return static_cast<std::int32_t>(jahr + static_cast<std::int64_t>(years));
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
        k.tag < length ? static_cast<std::uint64_t>(std::int64_t{length} - k.tag) : 0;  // [0, 2^32)
    if (dayChanges <= stay) {
      k.tag = static_cast<std::int32_t>(k.tag + static_cast<std::int64_t>(dayChanges));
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
    // [1, ...]: below 1 every new day is a new month
    const auto perMonth = static_cast<std::uint64_t>(std::max(length, 1));
    const std::uint64_t months = dayChanges / perMonth;  // [0, dayChanges]
    if (months > 0 && length == kInt32Max) Raise(ErrorKind::IntegerOverflow);
    k.tag = 1 + static_cast<std::int32_t>(dayChanges % perMonth);
    if (monthsPerYear < 1) {
      // Every month entered is month 1 of a new year.
      k.jahr = YearsOn(k.jahr, months);
      return k;
    }
    const auto perYear = static_cast<std::uint64_t>(monthsPerYear);
    const std::uint64_t monthIndex = static_cast<std::uint64_t>(k.monat - 1) + months % perYear;  // [0, 34)
    k.monat = static_cast<std::int32_t>(monthIndex % perYear + 1);
    k.jahr = YearsOn(k.jahr, months / perYear + monthIndex / perYear);
    return k;
  }
  return k;
}

// `dayChanges` days back from k. Each month entered backward starts at its
// last day.
Counters DaysBackward(Counters k, std::uint64_t dayChanges, std::int32_t monthsPerYear,
                      const KridanMonthLength& monthLength) {
  while (dayChanges > 0) {
    if (k.tag <= 0) {
      // A day counter at 0 or below never meets 0 again: no more months.
      k.tag = CountDown(k.tag, dayChanges);
      return k;
    }
    if (dayChanges < static_cast<std::uint64_t>(k.tag)) {
      k.tag -= static_cast<std::int32_t>(dayChanges);
      return k;
    }
    dayChanges -= static_cast<std::uint64_t>(k.tag);  // the day counter reaches 0: the month before
    k.monat = CheckedSub(k.monat, 1);
    if (k.monat == 0) {
      k.monat = monthsPerYear;
      k.jahr = CheckedSub(k.jahr, 1);
    }
    k.tag = monthLength(k.monat, k.jahr);
  }
  return k;
}

// The walk of `steps` half-hours from hour 0 of the reference day, in strides.
// Forward, `length` is the reference month's length asked before the walk.
KridanDate StepForward(const KridanInputs& in, std::uint64_t steps, std::int32_t length,
                       const KridanMonthLength& monthLength) {
  const HourWalk hours = WalkHoursForward(steps, in.dayLength);
  const Counters k = DaysForward({in.referenceDay, in.referenceMonth, in.referenceYear}, hours.dayChanges, length,
                                 in.monthsPerYear, in.varyingMonthLengths, monthLength);
  return KridanDate{k.tag, k.monat, k.jahr, hours.stunden};
}

KridanDate StepBackward(const KridanInputs& in, std::uint64_t steps, const KridanMonthLength& monthLength) {
  const HourWalk hours = WalkHoursBackward(steps, in.dayLength);
  const Counters start{in.referenceDay, in.referenceMonth, in.referenceYear};
  if (hours.failsAfterFirstDay) {
    DaysBackward(start, 1, in.monthsPerYear, monthLength);
    Raise(ErrorKind::InvalidOperation);
  }
  const Counters k = DaysBackward(start, hours.dayChanges, in.monthsPerYear, monthLength);
  return KridanDate{k.tag, k.monat, k.jahr, hours.stunden};
}

// Raises where TruncToInteger(x) does: x not finite, or cut toward zero
// outside the 64-bit range. (Every double from -2^63 up to below 2^63 cuts
// into it; every other lies beyond by a whole number.)
void CheckCut(TDateTime x) {
  if (!(x >= -0x1p63 && x < 0x1p63)) Raise(ErrorKind::InvalidOperation);
}

// ---- constant time, for rules that hold -----------------------------------

// A calendar whose rules hold, prepared for constant-time conversions. Years
// pair into cycles of an even and an odd year; a day's place is its cycle's
// even year and its offset into the cycle.
struct Cycle {
  std::int64_t perDay;         // the day length in half-hours, [1, ...]
  std::int32_t monthsPerYear;  // [1, 17]
  std::int32_t referenceDay, referenceMonth, referenceYear;
  std::int32_t referenceLength;  // the reference month's, as the forward walk asks it
  std::array<std::array<std::int32_t, 17>, 2> length{};  // [odd year][monat - 1]
  // Days of the year before month monat, [odd year][monat - 1]; at
  // [odd year][monthsPerYear] the year's days.
  std::array<std::array<std::int64_t, 18>, 2> before{};
  std::int64_t days;  // of the two years, [2, 34 (2^31 - 1)]
  bool longestMonth;  // some month has 2147483647 days
};

int OddYear(std::int64_t jahr) { return jahr % 2 != 0 ? 1 : 0; }

std::optional<Cycle> Prepare(const KridanCalendarRules& r) {
  if (r.dayLength.units <= 0 || r.dayLength.units % kHalfHour != 0) return std::nullopt;
  if (r.monthsPerYear < 1 || r.monthsPerYear > 17) return std::nullopt;
  if (r.referenceMonth < 1 || r.referenceMonth > r.monthsPerYear) return std::nullopt;
  Cycle c{};
  c.perDay = r.dayLength.units / kHalfHour;
  c.monthsPerYear = r.monthsPerYear;
  c.referenceDay = r.referenceDay;
  c.referenceMonth = r.referenceMonth;
  c.referenceYear = r.referenceYear;
  const KridanLengthTables& t = r.lengths;
  c.referenceLength = r.varyingMonthLengths ? t.evenYears[static_cast<std::size_t>(r.referenceMonth - 1)] : t.fixed;
  if (r.referenceDay < 1 || r.referenceDay > c.referenceLength) return std::nullopt;
  for (std::size_t odd = 0; odd < 2; ++odd) {
    const std::array<std::int32_t, 17>& table = odd != 0 ? t.oddYears : t.evenYears;
    std::int64_t days = 0;  // of the months so far
    for (std::size_t m = 0; m < static_cast<std::size_t>(r.monthsPerYear); ++m) {
      const std::int32_t length = r.varyingMonthLengths ? table[m] : t.fixed;
      if (length < 1) return std::nullopt;
      c.length[odd][m] = length;
      days += length;
      c.before[odd][m + 1] = days;
      c.longestMonth = c.longestMonth || length == kInt32Max;
    }
  }
  c.days =
      c.before[0][static_cast<std::size_t>(r.monthsPerYear)] + c.before[1][static_cast<std::size_t>(r.monthsPerYear)];
  return c;
}

std::int32_t LengthOf(const Cycle& c, std::int32_t monat, std::int64_t jahr) {
  return c.length[static_cast<std::size_t>(OddYear(jahr))][static_cast<std::size_t>(monat - 1)];
}

// The month after and the month before (monat, jahr), in 64-bit years.
struct Month {
  std::int32_t monat;
  std::int64_t jahr;
};
Month NextMonth(const Cycle& c, std::int32_t monat, std::int64_t jahr) {
  return monat == c.monthsPerYear ? Month{1, jahr + 1} : Month{monat + 1, jahr};
}
Month PreviousMonth(const Cycle& c, std::int32_t monat, std::int64_t jahr) {
  return monat == 1 ? Month{c.monthsPerYear, jahr - 1} : Month{monat - 1, jahr};
}

struct Place {
  std::int64_t cycleYear;  // the even year that begins the cycle
  std::int64_t offset;     // days into the cycle, [0, days)
};

Place PlaceOf(const Cycle& c, std::int64_t tag, std::int32_t monat, std::int64_t jahr) {
  const int odd = OddYear(jahr);
  const std::size_t perYear = static_cast<std::size_t>(c.monthsPerYear);
  return {jahr - odd, (odd != 0 ? c.before[0][perYear] : 0) +
                          c.before[static_cast<std::size_t>(odd)][static_cast<std::size_t>(monat - 1)] + tag - 1};
}

// The day at `offset` into the cycle `cycles` cycles after the one that begins
// with `cycleYear`. A year outside 32 bits is the walk's overflow.
KridanDate DateAt(const Cycle& c, std::int64_t cycleYear, std::int64_t cycles, std::int64_t offset) {
  constexpr std::int64_t kCycleBound = std::int64_t{1} << 32;  // beyond it every year leaves 32 bits
  if (cycles > kCycleBound || cycles < -kCycleBound) Raise(ErrorKind::IntegerOverflow);
  const std::size_t perYear = static_cast<std::size_t>(c.monthsPerYear);
  const int odd = offset >= c.before[0][perYear] ? 1 : 0;
  if (odd != 0) offset -= c.before[0][perYear];
  const std::array<std::int64_t, 18>& before = c.before[static_cast<std::size_t>(odd)];
  std::size_t m = 1;  // month m + 1 begins after the offset
  while (m < perYear && before[m] <= offset) ++m;
  const std::int64_t jahr = cycleYear + 2 * cycles + odd;
  if (jahr > kInt32Max || jahr < kInt32Min) Raise(ErrorKind::IntegerOverflow);
  return KridanDate{static_cast<std::int32_t>(offset - before[m - 1] + 1), static_cast<std::int32_t>(m),
                    static_cast<std::int32_t>(jahr), Currency{}};
}

// The forward walk counts the day past the end of every month it leaves; from
// a month of 2147483647 days that overflows. Checks the months from `from`
// up to (without) monat of jahr.
void CheckMonthsPassed(const Cycle& c, Month from, std::int32_t monat, std::int64_t jahr) {
  if (!c.longestMonth) return;
  const std::int64_t count = (jahr - from.jahr) * c.monthsPerYear + (monat - from.monat);  // [0, 2^37)
  // Two years' months hold every month of both tables.
  if (count >= 2 * c.monthsPerYear) Raise(ErrorKind::IntegerOverflow);
  for (std::int64_t i = 0; i < count; ++i, from = NextMonth(c, from.monat, from.jahr)) {
    if (LengthOf(c, from.monat, from.jahr) == kInt32Max) Raise(ErrorKind::IntegerOverflow);
  }
}

// `dayChanges` days on from the reference day.
KridanDate DaysOn(const Cycle& c, std::int64_t dayChanges) {
  const std::int64_t stay = c.referenceLength - c.referenceDay;  // [0, 2^31)
  if (dayChanges <= stay) {
    return KridanDate{static_cast<std::int32_t>(c.referenceDay + dayChanges), c.referenceMonth, c.referenceYear,
                      Currency{}};
  }
  if (c.referenceLength == kInt32Max) Raise(ErrorKind::IntegerOverflow);
  const std::int64_t rest = dayChanges - (stay + 1);  // days on from day 1 of the next month
  const Month next = NextMonth(c, c.referenceMonth, c.referenceYear);
  const Place start = PlaceOf(c, 1, next.monat, next.jahr);
  std::int64_t cycles = rest / c.days;
  std::int64_t offset = start.offset + rest % c.days;
  if (offset >= c.days) {
    offset -= c.days;
    ++cycles;
  }
  const KridanDate date = DateAt(c, start.cycleYear, cycles, offset);
  CheckMonthsPassed(c, next, date.monat, date.jahr);
  return date;
}

// `dayChanges` + 1 days back from the reference day.
KridanDate DaysBackAfterOne(const Cycle& c, std::int64_t dayChanges) {
  if (dayChanges < c.referenceDay - 1) {
    return KridanDate{static_cast<std::int32_t>(c.referenceDay - 1 - dayChanges), c.referenceMonth,
                      c.referenceYear, Currency{}};
  }
  const std::int64_t rest = dayChanges - (c.referenceDay - 1);  // days back from the previous month's last day
  const Month previous = PreviousMonth(c, c.referenceMonth, c.referenceYear);
  const Place last = PlaceOf(c, LengthOf(c, previous.monat, previous.jahr), previous.monat, previous.jahr);
  std::int64_t cycles = rest / c.days;
  std::int64_t offset = last.offset - rest % c.days;
  if (offset < 0) {
    offset += c.days;
    ++cycles;
  }
  return DateAt(c, last.cycleYear, -cycles, offset);
}

KridanDate AfterHalfHours(const Cycle& c, std::int64_t halfHours) {
  KridanDate date;
  std::int64_t hour;  // in half-hours, [0, perDay)
  if (halfHours >= 0) {
    date = DaysOn(c, halfHours / c.perDay);
    hour = halfHours % c.perDay;
  } else {
    // The first step back begins the day before at its last half-hour.
    const std::int64_t afterFirst = -(halfHours + 1);  // [0, 2^63)
    date = DaysBackAfterOne(c, afterFirst / c.perDay);
    hour = c.perDay - 1 - afterFirst % c.perDay;
  }
  date.stunden = Currency::FromUnits(hour * kHalfHour);
  return date;
}

std::int32_t DayCountOf(const Cycle& c, std::int32_t monat, std::int32_t jahr) {
  if (monat == c.referenceMonth && jahr == c.referenceYear) return c.referenceLength;
  return LengthOf(c, monat, jahr);
}

bool IsDateOf(const Cycle& c, const KridanDate& d) {
  return d.monat >= 1 && d.monat <= c.monthsPerYear && d.tag >= 1 && d.tag <= DayCountOf(c, d.monat, d.jahr) &&
         d.stunden.units >= 0 && d.stunden.units % kHalfHour == 0 && d.stunden.units / kHalfHour < c.perDay;
}

// Checked 64-bit arithmetic for half-hour counts.
std::int64_t Add64(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) Raise(ErrorKind::IntegerOverflow);
  return r;
}
std::int64_t Sub64(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) Raise(ErrorKind::IntegerOverflow);
  return r;
}
std::int64_t Mul64(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) Raise(ErrorKind::IntegerOverflow);
  return r;
}

// Days from place a to place b (a not after b), in 64 bits.
std::int64_t DaysBetween(const Cycle& c, Place a, Place b) {
  return Add64(Mul64((b.cycleYear - a.cycleYear) / 2, c.days), b.offset - a.offset);
}

// The stepping form for rules that break the invariants: the tables answer
// as the page's would, a line outside them raising RangeError.
KridanDate StepWithTables(std::int64_t halfHours, const KridanCalendarRules& r) {
  KridanInputs in{};
  in.referenceDay = r.referenceDay;
  in.referenceMonth = r.referenceMonth;
  in.referenceYear = r.referenceYear;
  in.dayLength = r.dayLength;
  in.monthsPerYear = r.monthsPerYear;
  in.varyingMonthLengths = r.varyingMonthLengths;
  const auto line = [&r](const std::array<std::int32_t, 17>& table, std::int32_t monat) {
    if (!r.varyingMonthLengths) return r.lengths.fixed;
    if (monat < 1 || monat > 17) Raise(ErrorKind::RangeError);
    return table[static_cast<std::size_t>(monat - 1)];
  };
  const KridanMonthLength ofMonth = [&r, &line](std::int32_t monat, std::int32_t jahr) {
    return line(jahr % 2 != 0 ? r.lengths.oddYears : r.lengths.evenYears, monat);
  };
  if (halfHours >= 0) {
    const std::int32_t length = line(r.lengths.evenYears, r.referenceMonth);
    return StepForward(in, static_cast<std::uint64_t>(halfHours), length, ofMonth);
  }
  return StepBackward(in, static_cast<std::uint64_t>(-(halfHours + 1)) + 1, ofMonth);
}

}  // namespace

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
  const KridanDistance distance = KridanDistanceOf(in.target, in.reference);
  if (lengths.tables) {
    const KridanCalendarRules rules{in.referenceDay,  in.referenceMonth,      in.referenceYear, in.dayLength,
                                    in.monthsPerYear, in.varyingMonthLengths, *lengths.tables};
    if (const std::optional<Cycle> cycle = Prepare(rules)) {
      const std::int32_t steps = CheckedMul(distance.days, kStepsPerEarthDay);
      return AfterHalfHours(*cycle, distance.forward ? steps : -std::int64_t{steps});
    }
  }
  if (distance.forward) {
    const std::int32_t length = lengths.referenceMonth();
    const std::int32_t steps = CheckedMul(distance.days, kStepsPerEarthDay);
    return StepForward(in, static_cast<std::uint64_t>(steps), length, lengths.ofMonth);
  }
  const std::int32_t steps = CheckedMul(distance.days, kStepsPerEarthDay);
  return StepBackward(in, static_cast<std::uint64_t>(steps), lengths.ofMonth);
}

bool KridanRulesHold(const KridanCalendarRules& rules) { return Prepare(rules).has_value(); }

KridanDate KridanAfterHalfHours(std::int64_t halfHours, const KridanCalendarRules& rules) {
  if (const std::optional<Cycle> cycle = Prepare(rules)) return AfterHalfHours(*cycle, halfHours);
  return StepWithTables(halfHours, rules);
}

bool IsKridanDateOf(const KridanDate& date, const KridanCalendarRules& rules) {
  const std::optional<Cycle> cycle = Prepare(rules);
  return cycle && IsDateOf(*cycle, date);
}

std::int64_t HalfHoursOfKridanDate(const KridanDate& d, const KridanCalendarRules& rules) {
  const std::optional<Cycle> cycle = Prepare(rules);
  if (!cycle || !IsDateOf(*cycle, d)) Raise(ErrorKind::RangeError);
  const Cycle& c = *cycle;
  // Kridan days from the reference day: as the walk goes, forward through the
  // reference month at its walked length, backward from the month before.
  const std::int64_t month = std::int64_t{d.jahr} * c.monthsPerYear + d.monat;
  const std::int64_t referenceMonth = std::int64_t{c.referenceYear} * c.monthsPerYear + c.referenceMonth;
  std::int64_t days;
  if (month == referenceMonth) {
    days = d.tag - c.referenceDay;
  } else if (month > referenceMonth) {
    if (c.referenceLength == kInt32Max) Raise(ErrorKind::IntegerOverflow);
    const Month next = NextMonth(c, c.referenceMonth, c.referenceYear);
    CheckMonthsPassed(c, next, d.monat, d.jahr);
    const std::int64_t between =
        DaysBetween(c, PlaceOf(c, 1, next.monat, next.jahr), PlaceOf(c, d.tag, d.monat, d.jahr));
    days = Add64(std::int64_t{c.referenceLength} - c.referenceDay + 1, between);
  } else {
    const Month previous = PreviousMonth(c, c.referenceMonth, c.referenceYear);
    const std::int64_t between =
        DaysBetween(c, PlaceOf(c, d.tag, d.monat, d.jahr),
                    PlaceOf(c, LengthOf(c, previous.monat, previous.jahr), previous.monat, previous.jahr));
    days = Sub64(-std::int64_t{c.referenceDay}, between);
  }
  const std::int64_t hour = d.stunden.units / kHalfHour;  // [0, perDay)
  if (days >= 0) return Add64(Mul64(days, c.perDay), hour);
  // Below 0 as (days + 1) perDay - (perDay - hour), so that no step leaves
  // 64 bits where the count itself does not.
  return Sub64(Mul64(days + 1, c.perDay), c.perDay - hour);
}

std::string KridanDateText(const KridanDate& date, const KridanMonthName& monthName,
                           const RegionalSettings& rs) {
  std::string text = IntegerText(date.tag);
  text += ". ";
  text += monthName(date.monat);
  text += " ";
  text += IntegerText(date.jahr);
  text += "   ";
  // The whole hours, units / 10000 cut toward zero. (The FPU's quotient of
  // any 64-bit count lies within 2^-15 of the exact one, whose fraction keeps
  // 10^-4 from the next whole number: integer division gives the same.)
  const std::int64_t wholeHours = date.stunden.units / Currency::kScale;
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
