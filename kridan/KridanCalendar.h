// SPDX-License-Identifier: MIT
// The Kridan calendar: an Earth date as Kridan day, month, year and hour.
//
// The calendars are tied at one point: the start of the Earth day 16.06.2271
// is hour 0 of day 24 of month 7 ("Sampan-Dor") of the Kridan year 11562.
// A conversion walks from there to the Earth date in half-hour steps (48 per
// Earth day), forward or backward, counting hours, days, months and years.
// EarthDateToKridan reaches the same result in strides of whole Kridan days
// and whole months, or, with month lengths known up front, in constant time:
// whole two-year cycles (463 + 473 days with the page's tables), then at most
// the months of two years. kridan/KridanReference.h keeps the half-hour walk.
//
// The calendar's parameters and tables belong to the caller (the page holds
// them in its controls); month lengths are asked for through callables, which
// may raise the errors of their own readings. KridanAfterHalfHours converts
// any signed count of half-hours (a moment with its time of day) for a
// calendar given as numbers, and HalfHoursOfKridanDate is its inverse.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "text/Error.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

struct KridanDate {
  std::int32_t day;    // day of the month, [1, month length]
  std::int32_t month;  // [1, months per year]
  std::int32_t year;   // no bound of its own; 11562 at the reference point
  Currency hours;      // Earth hours into the Kridan day, a multiple of 0,5 in
                       // [0, day length - 0,5]: [0, 18] with 18,5-hour days
  friend constexpr bool operator==(const KridanDate&, const KridanDate&) = default;
};

// Month lengths as numbers: month n's line at index n - 1.
struct KridanLengthTables {
  std::array<std::int32_t, 17> evenYears{};
  std::array<std::int32_t, 17> oddYears{};
  std::int32_t fixed = 0;  // every month's length without varying lengths
  friend constexpr bool operator==(const KridanLengthTables&, const KridanLengthTables&) = default;
};

// A calendar given as numbers. The page's: 24, 7, 11562, 18,5 hours, 17,
// varying lengths, its two tables as numbers and 30.
struct KridanCalendarRules {
  std::int32_t referenceDay = 0;     // 24
  std::int32_t referenceMonth = 0;   // 7
  std::int32_t referenceYear = 0;    // 11562
  Currency dayLength{};              // 18,5 Earth hours
  std::int32_t monthsPerYear = 0;    // 17
  bool varyingMonthLengths = false;  // true: months change length between years
  KridanLengthTables lengths{};      // unused where callables answer (KridanMonthLengths)

  // Length of month `month` in year `year`: without varying lengths the fixed
  // length; else line month of the odd-year table in odd years, of the
  // even-year table in even ones. Raises RangeError for a line outside 1..17.
  std::int32_t MonthLength(std::int32_t month, std::int32_t year) const;
  // The reference month's length as the forward walk asks it before its first
  // step: its even-year line whatever the reference year, or the fixed length.
  std::int32_t ReferenceMonthLength() const { return MonthLength(referenceMonth, 0); }
};
// The invariants the calendar relies on (the page's values keep them): the day
// length is a positive whole multiple of 0,5 hours; months per year lie in
// [1, 17]; every month length is at least 1; the reference day and month lie
// within their month and year. Rules that break them give the results of the
// half-hour walk all the same (no error of their own).

// The fixed inputs of one conversion, with the page's values.
struct KridanInputs {
  TDateTime target;           // the Earth date picked, with its time of day
  TDateTime reference;        // 16.06.2271 14:39:20.765; only its day counts
  KridanCalendarRules rules;  // its tables only where KridanMonthLengths says so
};

// Length of month `month` of year `year`. The page answers: with varying
// lengths, line month of the even-year or odd-year table (-1 is odd, 0 even),
// else the fixed length; each read by ReadIntegerField, so it may raise the
// integer conversion error.
using KridanMonthLength = std::function<std::int32_t(std::int32_t month, std::int32_t year)>;

// The month length before the first forward step: the reference month's line
// of the even-year table with varying lengths, else the fixed length. Asked
// once, before any stepping, and only when the walk goes forward.
using KridanReferenceMonthLength = std::function<std::int32_t()>;

struct KridanMonthLengths {
  KridanReferenceMonthLength referenceMonth;
  KridanMonthLength ofMonth;
  // Whether the inputs' rules.lengths hold the callables' answers, known
  // before the conversion: then referenceMonth() must answer
  // rules.ReferenceMonthLength(), and ofMonth(month, year) for every month in
  // [1, months per year] rules.MonthLength(month, year), without error.
  bool tablesKnown = false;
};

// The walk's hour counter moved by `halfHours` (|halfHours| <= 2^40) half
// an hour at a time, as the FPU adds Currency values: exact, and
// InvalidOperation outside the 64-bit range.
// (Inline: the reference walk calls it at every half-hour.)
inline Currency KridanHoursPlus(Currency hours, std::int64_t halfHours) {
  std::int64_t units;
  if (__builtin_add_overflow(hours.units, halfHours * 5000, &units)) Raise(ErrorKind::InvalidOperation);
  return Currency::FromUnits(units);
}

// Direction and length of the walk.
struct KridanDistance {
  bool forward;       // the target (with its time) lies after the reference
  std::int32_t days;  // whole Earth days between the two days; [0, 2822792]
                      // for Earth dates 01.01.0001..31.12.9999
  friend constexpr bool operator==(const KridanDistance&, const KridanDistance&) = default;
};

// With R and T the two dates cut toward zero: forward with TruncToInteger
// (target - R) days when target > reference, else backward with
// TruncToInteger(reference - T). The time of day never changes the count:
//   target 17.06.2271 00:00, reference 16.06.2271 14:39 -> forward, 1
//   target 16.06.2271 23:00, reference 16.06.2271 14:39 -> forward, 0
//   target 15.06.2271 23:00, reference 16.06.2271 14:39 -> backward, 1
// Raises InvalidOperation (TruncToInteger) and RangeError (a count outside 32
// bits), neither of which dates from 0001..9999 can reach.
KridanDistance KridanDistanceOf(TDateTime target, TDateTime reference);

// The Kridan date and hour of inputs.target. The walk has days x 48 half-hour
// steps (32-bit, checked: "Integerüberlauf"); day, month and year counters are
// checked 32-bit counters. Month lengths are asked for at every change of month
// in the order of the half-hour walk: forward, with varying lengths only, for
// the month entered; backward, always, for the month entered (its last day).
//   17.06.2271 -> 25, 7, 11562, 5,5
//   15.06.2271 -> 22, 7, 11562, 13
//   12.01.2272 -> 1, 1, 11563, 8
//   19.01.2271 -> 31, 17, 11561, 0
// An error of a month-length callable ends the conversion with that error.
// With lengths.tablesKnown and rules that keep the invariants the conversion
// asks nothing and takes constant time (KridanAfterHalfHours), with the same
// result and errors.
KridanDate EarthDateToKridan(const KridanInputs& inputs, const KridanMonthLengths& lengths);

// Whether the rules keep the calendar's invariants: the day length is a
// positive multiple of 0,5 hours; months per year lie in [1, 17]; every month
// length in use (lines 1..months per year of both tables, or the fixed length)
// is at least 1; the reference month lies in [1, months per year] and the
// reference day in [1, the reference month's length as the forward walk asks
// it: its even-year line whatever the reference year, or the fixed length].
bool KridanRulesHold(const KridanCalendarRules& rules);

// The Kridan date and hour `halfHours` half-hours after (at or after 0) or
// before (below 0) hour 0 of the reference day: the result of the half-hour
// walk of |halfHours| steps forward or backward. N Earth days from the
// reference day are 48 N half-hours. Constant time when the rules hold;
// otherwise the walk in strides, asking the tables in its order (MonthLength:
// a line outside 1..17 raises RangeError), which may take time in proportion
// to the distance. With the rules held, the Kridan day moves by floor(halfHours / D)
// and the hour is the rest, D the day length in half-hours:
//   page rules, 48    -> 25, 7, 11562, 5,5
//   page rules, -48   -> 22, 7, 11562, 13
//   page rules, -1    -> 23, 7, 11562, 18
// Raises IntegerOverflow where the walk does: the year counter leaving 32
// bits, or the day counter passing the end of a month of 2147483647 days.
KridanDate KridanAfterHalfHours(std::int64_t halfHours, const KridanCalendarRules& rules);

// Whether `date` is a date and hour of a calendar whose rules hold: month in
// [1, months per year]; day in [1, that month's length in that year]; hours a
// multiple of 0,5 in [0, day length - 0,5]. A month's length in a year is its
// line of that year's table (odd years: the odd-year table), or the fixed
// length; the reference month of the reference year has the length the
// forward walk gives it (its even-year line), as the walk never enters it
// from another month.
bool IsKridanDateOf(const KridanDate& date, const KridanCalendarRules& rules);

// The half-hour count at which `date` begins, for rules that hold:
// KridanAfterHalfHours(HalfHoursOfKridanDate(d, rules), rules) == d for every
// d with IsKridanDateOf(d, rules) whose count it gives. Raises RangeError for
// any other date, and IntegerOverflow when the count lies outside 64 bits or
// past the end of a month of 2147483647 days, where the forward walk fails.
std::int64_t HalfHoursOfKridanDate(const KridanDate& date, const KridanCalendarRules& rules);

namespace kridan_internal {
struct Cycle;
}  // namespace kridan_internal

// Rules prepared once for many conversions (the cycle of an even and an odd
// year laid out when the rules hold): each member gives the result and error
// of the free function of the same name with these rules, without preparing
// them again.
class KridanPreparedRules {
 public:
  explicit KridanPreparedRules(const KridanCalendarRules& rules);

  const KridanCalendarRules& Rules() const { return rules_; }
  bool Hold() const { return cycle_ != nullptr; }           // KridanRulesHold
  KridanDate AfterHalfHours(std::int64_t halfHours) const;  // KridanAfterHalfHours
  bool IsDate(const KridanDate& date) const;                // IsKridanDateOf
  std::int64_t HalfHoursOf(const KridanDate& date) const;   // HalfHoursOfKridanDate
  // HalfHoursOf, none where it raises IntegerOverflow (RangeError stays raised).
  std::optional<std::int64_t> TryHalfHoursOf(const KridanDate& date) const;
  // EarthDateToKridan with the rules' tables known up front (lengths that
  // answer MonthLength, tablesKnown): constant time when the rules hold.
  KridanDate EarthDateToKridan(TDateTime target, TDateTime reference) const;

 private:
  KridanCalendarRules rules_;
  std::shared_ptr<const kridan_internal::Cycle> cycle_;  // null when the rules break the invariants
};

// Name of month `month`: line month of the name table, kept exactly.
using KridanMonthName = std::function<std::string(std::int32_t month)>;

// The result line: day, ". ", month name, " ", year, three blanks, the hour.
//   25, 7, 11562, 5,5  -> "25. Sampan-Dor 11562   5 Uhr 30 Min."
//   22, 7, 11562, 13   -> "22. Sampan-Dor 11562   13 Uhr"
//   1, 12, 11562, 2    -> "1. Selif-Anin  11562   2 Uhr"  (the name ends in a blank)
// A whole hour is written by FixedPointText (settings rs), any other as its
// whole hours and " Uhr 30 Min.".
std::string KridanDateText(const KridanDate& date, const KridanMonthName& monthName, const RegionalSettings& rs);

}  // namespace orvik
