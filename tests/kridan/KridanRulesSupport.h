// SPDX-License-Identifier: MIT
// For the tests of the Kridan calendar's rules: outcomes (a date or an
// error), calendars as numbers, and seeded random numbers.
#pragma once

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "kridan/KridanCalendar.h"
#include "tests/kridan/KridanTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace orvik::kridan_test {

// Lets tests compare conversions that may fail: OutcomeOf runs one and keeps either its date or
// its error in an Outcome, which can be compared and printed. The table builders supply calendars
// with short, very long or fixed months, DayCount and HasLongestMonth answer questions about a
// calendar's rules, and Random supplies repeatable numbers for building cases.
inline constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int32_t kReferenceDay = 135673;  // 16.06.2271

struct Outcome {
  bool failed = false;
  KridanDate date{};
  ErrorKind kind{};
  std::string message;
  // Only the half that counts is compared: kind and message after a failure, otherwise the date.
  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.failed == b.failed && (a.failed ? a.kind == b.kind && a.message == b.message : a.date == b.date);
  }
};

inline void PrintTo(const Outcome& o, std::ostream* os) {
  if (o.failed) {
    *os << "error '" << o.message << "'";
  } else {
    *os << o.date.day << "." << o.date.month << "." << o.date.year << " +" << o.date.hours.units;
  }
}

template <class Conversion>
inline Outcome OutcomeOf(Conversion convert) {
  Outcome o;
  // If convert raises, the assignment never happens and o.date keeps its default.
  const test::RaisedError e = test::ErrorRaisedBy([&] { o.date = convert(); });
  o.failed = e.kind.has_value();
  o.kind = e.kind.value_or(ErrorKind{});
  o.message = e.message;
  return o;
}

// The cast cuts off toward zero: 18.5 gives 185000 units, and anything below a ten-thousandth is
// lost.
inline Currency Hours(double h) { return Currency::FromUnits(static_cast<std::int64_t>(h * 10000)); }

// ---- calendars -------------------------------------------------------------

inline KridanLengthTables PageTables() { return LengthNumbers(kEvenLengths, kOddLengths, "30"); }

// A year has 23 days when even and 27 when odd, so a short walk already crosses months and years.
inline KridanLengthTables ShortTables() {
  KridanLengthTables t;
  t.evenYears = {1, 2, 1, 3, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1};
  t.oddYears = t.evenYears;
  t.oddYears[4] = 5;
  t.fixed = 30;
  return t;
}

// Month 10 has 31 days in even years and 11 in odd years.
inline KridanLengthTables LongMonth10InEvenYears() {
  KridanLengthTables t = PageTables();
  t.evenYears[9] = 31;
  return t;
}

// The index counts from 0, so 9 is month 10.
inline KridanLengthTables LongestMonth(std::size_t index, bool oddYears) {
  KridanLengthTables t = PageTables();
  (oddYears ? t.oddYears : t.evenYears)[index] = kTop;
  return t;
}

inline KridanLengthTables Fixed(std::int32_t length) {
  KridanLengthTables t = PageTables();
  t.fixed = length;
  return t;
}

// A month's days as the calendar counts them: the reference month of the
// reference year at its walked length.
inline std::int32_t DayCount(const KridanCalendarRules& r, std::int32_t month, std::int32_t year) {
  if (month == r.referenceMonth && year == r.referenceYear) return r.ReferenceMonthLength();
  return r.MonthLength(month, year);
}

// Looks only at lengths the rules use: the fixed one, or the first monthsPerYear entries of both
// tables, which must not exceed the tables' size.
inline bool HasLongestMonth(const KridanCalendarRules& r) {
  if (!r.varyingMonthLengths) return r.lengths.fixed == kTop;
  for (std::int32_t m = 0; m < r.monthsPerYear; ++m) {
    if (r.lengths.evenYears[static_cast<std::size_t>(m)] == kTop) return true;
    if (r.lengths.oddYears[static_cast<std::size_t>(m)] == kTop) return true;
  }
  return false;
}

// Seeded random numbers, the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // Uniform in [low, high].
  std::int64_t In(std::int64_t low, std::int64_t high) {
    // Needs low <= high. Unsigned subtraction gives the distance even from kLeast to kMost, where
    // a signed one would overflow.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    // Over the full 64-bit range span + 1 would wrap to 0 and the remainder would divide by zero,
    // so the draw is taken as it is. For [-3, 3] the span is 6 and the draw 0 to 6.
    const std::uint64_t draw = span == std::numeric_limits<std::uint64_t>::max() ? engine_() : engine_() % (span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace orvik::kridan_test
