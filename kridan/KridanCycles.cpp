// SPDX-License-Identifier: MIT
// The Kridan calendar in constant time, for rules that keep its invariants:
// whole cycles of an even and an odd year, then at most the months of two
// years. Rules that break them go to the walk in strides.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanCalendarInternal.h"
#include "text/Arithmetic.h"
#include "text/Error.h"

namespace orvik {

namespace kridan_internal {

// A calendar whose rules hold, prepared for constant-time conversions. Years
// pair into cycles of an even and an odd year; a day's place is its cycle's
// even year and its offset into the cycle.
struct Cycle {
  std::int64_t perDay;         // the day length in half-hours, [1, ...]
  std::int32_t monthsPerYear;  // [1, 17]
  std::int32_t referenceDay, referenceMonth, referenceYear;
  std::int32_t referenceLength;                          // the reference month's, as the forward walk asks it
  std::array<std::array<std::int32_t, 17>, 2> length{};  // [odd year][month - 1]
  // Days of the year before month month, [odd year][month - 1]; at
  // [odd year][monthsPerYear] the year's days.
  std::array<std::array<std::int64_t, 18>, 2> before{};
  std::int64_t days;  // of the two years, [2, 34 (2^31 - 1)]
  bool longestMonth;  // some month has 2147483647 days
};

}  // namespace kridan_internal

namespace {

using kridan_internal::Cycle;
using kridan_internal::kHalfHour;
using kridan_internal::kInt32Max;
using kridan_internal::kInt32Min;

int OddYear(std::int64_t year) { return year % 2 != 0 ? 1 : 0; }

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
  c.referenceLength = r.ReferenceMonthLength();
  if (r.referenceDay < 1 || r.referenceDay > c.referenceLength) return std::nullopt;
  for (std::size_t odd = 0; odd < 2; ++odd) {
    std::int64_t days = 0;  // of the months so far
    for (std::size_t m = 0; m < static_cast<std::size_t>(r.monthsPerYear); ++m) {
      const std::int32_t length = r.MonthLength(static_cast<std::int32_t>(m + 1), static_cast<std::int32_t>(odd));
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

std::int32_t LengthOf(const Cycle& c, std::int32_t month, std::int64_t year) {
  return c.length[static_cast<std::size_t>(OddYear(year))][static_cast<std::size_t>(month - 1)];
}

// The month after and the month before (month, year), in 64-bit years.
struct Month {
  std::int32_t month;
  std::int64_t year;
};
Month NextMonth(const Cycle& c, std::int32_t month, std::int64_t year) {
  return month == c.monthsPerYear ? Month{1, year + 1} : Month{month + 1, year};
}
Month PreviousMonth(const Cycle& c, std::int32_t month, std::int64_t year) {
  return month == 1 ? Month{c.monthsPerYear, year - 1} : Month{month - 1, year};
}

struct Place {
  std::int64_t cycleYear;  // the even year that begins the cycle
  std::int64_t offset;     // days into the cycle, [0, days)
};

Place PlaceOf(const Cycle& c, std::int64_t day, std::int32_t month, std::int64_t year) {
  const int odd = OddYear(year);
  const std::size_t perYear = static_cast<std::size_t>(c.monthsPerYear);
  return {year - odd, (odd != 0 ? c.before[0][perYear] : 0) +
                          c.before[static_cast<std::size_t>(odd)][static_cast<std::size_t>(month - 1)] + day - 1};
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
  const std::int64_t year = cycleYear + 2 * cycles + odd;
  if (year > kInt32Max || year < kInt32Min) Raise(ErrorKind::IntegerOverflow);
  return KridanDate{static_cast<std::int32_t>(offset - before[m - 1] + 1), static_cast<std::int32_t>(m),
                    static_cast<std::int32_t>(year), Currency{}};
}

// The forward walk counts the day past the end of every month it leaves; from
// a month of 2147483647 days that overflows. Whether the months from `from`
// up to (without) month of year let it pass.
bool MonthsPass(const Cycle& c, Month from, std::int32_t month, std::int64_t year) {
  if (!c.longestMonth) return true;
  const std::int64_t count = (year - from.year) * c.monthsPerYear + (month - from.month);  // [0, 2^37)
  // Two years' months hold every month of both tables.
  if (count >= 2 * c.monthsPerYear) return false;
  for (std::int64_t i = 0; i < count; ++i, from = NextMonth(c, from.month, from.year)) {
    if (LengthOf(c, from.month, from.year) == kInt32Max) return false;
  }
  return true;
}

// IntegerOverflow where the months do not let the walk pass (MonthsPass).
void CheckMonthsPassed(const Cycle& c, Month from, std::int32_t month, std::int64_t year) {
  if (!MonthsPass(c, from, month, year)) Raise(ErrorKind::IntegerOverflow);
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
  const Place start = PlaceOf(c, 1, next.month, next.year);
  std::int64_t cycles = rest / c.days;
  std::int64_t offset = start.offset + rest % c.days;
  if (offset >= c.days) {
    offset -= c.days;
    ++cycles;
  }
  const KridanDate date = DateAt(c, start.cycleYear, cycles, offset);
  CheckMonthsPassed(c, next, date.month, date.year);
  return date;
}

// `dayChanges` + 1 days back from the reference day.
KridanDate DaysBackAfterOne(const Cycle& c, std::int64_t dayChanges) {
  if (dayChanges < c.referenceDay - 1) {
    return KridanDate{static_cast<std::int32_t>(c.referenceDay - 1 - dayChanges), c.referenceMonth, c.referenceYear,
                      Currency{}};
  }
  const std::int64_t rest = dayChanges - (c.referenceDay - 1);  // days back from the previous month's last day
  const Month previous = PreviousMonth(c, c.referenceMonth, c.referenceYear);
  const Place last = PlaceOf(c, LengthOf(c, previous.month, previous.year), previous.month, previous.year);
  std::int64_t cycles = rest / c.days;
  std::int64_t offset = last.offset - rest % c.days;
  if (offset < 0) {
    offset += c.days;
    ++cycles;
  }
  return DateAt(c, last.cycleYear, -cycles, offset);
}

KridanDate CycleAfterHalfHours(const Cycle& c, std::int64_t halfHours) {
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
  date.hours = Currency::FromUnits(hour * kHalfHour);
  return date;
}

std::int32_t DayCountOf(const Cycle& c, std::int32_t month, std::int32_t year) {
  if (month == c.referenceMonth && year == c.referenceYear) return c.referenceLength;
  return LengthOf(c, month, year);
}

bool IsDateOf(const Cycle& c, const KridanDate& d) {
  return d.month >= 1 && d.month <= c.monthsPerYear && d.day >= 1 && d.day <= DayCountOf(c, d.month, d.year) &&
         d.hours.units >= 0 && d.hours.units % kHalfHour == 0 && d.hours.units / kHalfHour < c.perDay;
}

// Days from place a to place b (a not after b), in 64 bits; none outside
// them. A negative difference of the offsets borrows one of the whole cycles
// first, so that no step leaves 64 bits where the result does not.
std::optional<std::int64_t> DaysBetween(const Cycle& c, Place a, Place b) {
  std::int64_t cycles = (b.cycleYear - a.cycleYear) / 2;  // [0, 2^31]
  std::int64_t offsets = b.offset - a.offset;             // (-days, days); >= 0 when cycles is 0
  if (offsets < 0) {
    --cycles;
    offsets += c.days;
  }
  std::int64_t days = 0;
  if (__builtin_mul_overflow(cycles, c.days, &days) || __builtin_add_overflow(days, offsets, &days)) {
    return std::nullopt;
  }
  return days;
}

// The count of HalfHoursOfKridanDate, none where it overflows. A null cycle
// stands for rules that break the invariants, with no dates.
std::optional<std::int64_t> TryHalfHoursOfDate(const Cycle* cycle, const KridanDate& d) {
  if (cycle == nullptr || !IsDateOf(*cycle, d)) Raise(ErrorKind::RangeError);
  const Cycle& c = *cycle;
  // Kridan days from the reference day: as the walk goes, forward through the
  // reference month at its walked length, backward from the month before.
  const std::int64_t month = std::int64_t{d.year} * c.monthsPerYear + d.month;
  const std::int64_t referenceMonth = std::int64_t{c.referenceYear} * c.monthsPerYear + c.referenceMonth;
  std::int64_t days;
  if (month == referenceMonth) {
    days = d.day - c.referenceDay;
  } else if (month > referenceMonth) {
    if (c.referenceLength == kInt32Max) return std::nullopt;
    const Month next = NextMonth(c, c.referenceMonth, c.referenceYear);
    if (!MonthsPass(c, next, d.month, d.year)) return std::nullopt;
    const std::optional<std::int64_t> between =
        DaysBetween(c, PlaceOf(c, 1, next.month, next.year), PlaceOf(c, d.day, d.month, d.year));
    if (!between || __builtin_add_overflow(std::int64_t{c.referenceLength} - c.referenceDay + 1, *between, &days)) {
      return std::nullopt;
    }
  } else {
    const Month previous = PreviousMonth(c, c.referenceMonth, c.referenceYear);
    const std::optional<std::int64_t> between =
        DaysBetween(c, PlaceOf(c, d.day, d.month, d.year),
                    PlaceOf(c, LengthOf(c, previous.month, previous.year), previous.month, previous.year));
    if (!between || __builtin_sub_overflow(-std::int64_t{c.referenceDay}, *between, &days)) return std::nullopt;
  }
  const std::int64_t hour = d.hours.units / kHalfHour;  // [0, perDay)
  std::int64_t count = 0;
  if (days >= 0) {
    if (__builtin_mul_overflow(days, c.perDay, &count) || __builtin_add_overflow(count, hour, &count)) {
      return std::nullopt;
    }
    return count;
  }
  // Below 0 as (days + 1) perDay - (perDay - hour), so that no step leaves
  // 64 bits where the count itself does not.
  if (__builtin_mul_overflow(days + 1, c.perDay, &count) || __builtin_sub_overflow(count, c.perDay - hour, &count)) {
    return std::nullopt;
  }
  return count;
}

std::int64_t HalfHoursOfDate(const Cycle* cycle, const KridanDate& d) {
  const std::optional<std::int64_t> count = TryHalfHoursOfDate(cycle, d);
  if (!count) Raise(ErrorKind::IntegerOverflow);
  return *count;
}

KridanDate AfterHalfHoursWith(const Cycle* cycle, std::int64_t halfHours, const KridanCalendarRules& rules) {
  return cycle != nullptr ? CycleAfterHalfHours(*cycle, halfHours) : kridan_internal::StepWithRules(halfHours, rules);
}

KridanDate EarthDateWith(const Cycle& c, TDateTime target, TDateTime reference) {
  const KridanDistance distance = KridanDistanceOf(target, reference);
  const std::int64_t steps = kridan_internal::StepsOf(distance);
  return CycleAfterHalfHours(c, distance.forward ? steps : -steps);
}

// The rules' cycle, on the stack, for one call of the free functions.
struct OneCall {
  explicit OneCall(const KridanCalendarRules& rules) : prepared(Prepare(rules)) {}
  const Cycle* cycle() const { return prepared ? &*prepared : nullptr; }
  std::optional<Cycle> prepared;
};

}  // namespace

namespace kridan_internal {

std::optional<KridanDate> EarthDateInCycles(const KridanInputs& in) {
  const OneCall call(in.rules);
  if (call.cycle() == nullptr) return std::nullopt;
  return EarthDateWith(*call.cycle(), in.target, in.reference);
}

}  // namespace kridan_internal

KridanPreparedRules::KridanPreparedRules(const KridanCalendarRules& rules) : rules_(rules) {
  if (std::optional<Cycle> cycle = Prepare(rules)) cycle_ = std::make_shared<const Cycle>(*cycle);
}

KridanDate KridanPreparedRules::AfterHalfHours(std::int64_t halfHours) const {
  return AfterHalfHoursWith(cycle_.get(), halfHours, rules_);
}

bool KridanPreparedRules::IsDate(const KridanDate& date) const { return cycle_ && IsDateOf(*cycle_, date); }

std::int64_t KridanPreparedRules::HalfHoursOf(const KridanDate& date) const {
  return HalfHoursOfDate(cycle_.get(), date);
}

std::optional<std::int64_t> KridanPreparedRules::TryHalfHoursOf(const KridanDate& date) const {
  return TryHalfHoursOfDate(cycle_.get(), date);
}

KridanDate KridanPreparedRules::EarthDateToKridan(TDateTime target, TDateTime reference) const {
  if (!cycle_) return orvik::EarthDateToKridan({target, reference, rules_}, kridan_internal::LengthsOf(rules_));
  return EarthDateWith(*cycle_, target, reference);
}

bool KridanRulesHold(const KridanCalendarRules& rules) { return Prepare(rules).has_value(); }

KridanDate KridanAfterHalfHours(std::int64_t halfHours, const KridanCalendarRules& rules) {
  return AfterHalfHoursWith(OneCall(rules).cycle(), halfHours, rules);
}

bool IsKridanDateOf(const KridanDate& date, const KridanCalendarRules& rules) {
  const OneCall call(rules);
  return call.cycle() != nullptr && IsDateOf(*call.cycle(), date);
}

std::int64_t HalfHoursOfKridanDate(const KridanDate& date, const KridanCalendarRules& rules) {
  return HalfHoursOfDate(OneCall(rules).cycle(), date);
}

}  // namespace orvik
