// SPDX-License-Identifier: MIT
// The Kridan page's values and tables for the calendar tests, and month-length
// look-ups that answer from table lines and record every question.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "text/Dates.h"
#include "text/Reading.h"

namespace orvik::kridan_test {

using Table = std::array<std::string, 17>;

// The page's tables, as texts the tests may change.
inline Table TableOf(const std::array<std::string_view, 17>& lines) {
  Table table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::string(lines[i]);
  return table;
}
inline const Table kEvenLengths = TableOf(kKridanEvenYearLengths);
inline const Table kOddLengths = TableOf(kKridanOddYearLengths);
inline const Table kNames = TableOf(kKridanMonthNames);

// 16.06.2271 14:39:20.765
inline const TDateTime kReference = KridanReferenceDate();

inline TDateTime Day(int y, int m, int d) { return DayFromCivil(y, m, d); }

// The page's fixed parameters, converting `target`.
inline KridanInputs PageInputs(TDateTime target) {
  return KridanInputs{.target = target, .reference = kReference, .rules = KridanPageRules()};
}

// One question to the month-length look-ups; month 0 and year 0 stand for the
// reference month's length before a forward walk.
using Call = std::tuple<std::int32_t, std::int32_t>;

// The page's way of answering: the tables' lines read by ReadIntegerField
// (line n of a table for month n), or the fixed length. Records the calls.
struct TableLookup {
  Table even = kEvenLengths;
  Table odd = kOddLengths;
  bool varying = true;
  std::string fixedLength = "30";
  bool keepCalls = true;  // else only callCount and callHash follow the calls
  std::vector<Call> calls;
  std::int64_t callCount = 0;
  std::uint64_t callHash = 14695981039346656037u;

  void Record(std::int32_t month, std::int32_t year) {
    ++callCount;
    for (const std::int32_t v : {month, year}) callHash = (callHash ^ static_cast<std::uint32_t>(v)) * 1099511628211u;
    if (keepCalls) calls.emplace_back(month, year);
  }

  static std::string Line(const Table& t, std::int32_t month) {
    return month >= 1 && month <= 17 ? t[static_cast<std::size_t>(month - 1)] : std::string();
  }
  std::int32_t Length(std::int32_t month, std::int32_t year) const {
    if (!varying) return ReadIntegerField(fixedLength);
    return ReadIntegerField(Line(year % 2 != 0 ? odd : even, month));
  }
  KridanMonthLengths Lengths(std::int32_t referenceMonth) {
    return KridanMonthLengths{[this, referenceMonth] {
                                Record(0, 0);
                                return varying ? ReadIntegerField(Line(even, referenceMonth))
                                               : ReadIntegerField(fixedLength);
                              },
                              [this](std::int32_t month, std::int32_t year) {
                                Record(month, year);
                                return Length(month, year);
                              }};
  }
};

inline std::string MonthName(std::int32_t month) { return TableLookup::Line(kNames, month); }

// Tables of texts as numbers (each line must read).
inline KridanLengthTables LengthNumbers(const Table& even, const Table& odd, const std::string& fixed) {
  KridanLengthTables t;
  for (std::size_t i = 0; i < 17; ++i) {
    t.evenYears[i] = ReadIntegerField(even[i]);
    t.oddYears[i] = ReadIntegerField(odd[i]);
  }
  t.fixed = ReadIntegerField(fixed);
  return t;
}

// The page's calendar as numbers.
inline KridanCalendarRules PageRules() { return KridanPageRules(); }

}  // namespace orvik::kridan_test
