// SPDX-License-Identifier: MIT
// Shared pieces of the text library tests: the regional settings used as a
// table column, and row naming.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "text/Regional.h"

namespace orvik::test {

// The settings column of the tables.
enum class Rs {
  German,       // "," "." "." "dd.MM.yyyy"
  Dot,          // "." "," "/" "M/d/yyyy"
  Fallback,     // "." "," "/" "m/d/yyyy", the values when the system gives none
  Ymd,          // "," "." "-" "yyyy-MM-dd"
  NoThousands,  // German with an empty thousands separator
  Swiss,        // "." "’" "." "dd.MM.yyyy": a three-byte thousands separator
};

inline RegionalSettings Settings(Rs rs) {
  switch (rs) {
    case Rs::German: return RegionalSettings::German();
    case Rs::Dot: return {".", ",", "/", "M/d/yyyy"};
    case Rs::Fallback: return RegionalSettings::Fallback();
    case Rs::Ymd: return {",", ".", "-", "yyyy-MM-dd"};
    case Rs::NoThousands: return {",", "", ".", "dd.MM.yyyy"};
    case Rs::Swiss: return {".", "\u2019", ".", "dd.MM.yyyy"};
  }
  return {};
}

// The TDateTime day number of a Gregorian date, computed with std::chrono as
// an oracle independent of the library's own day arithmetic.
inline int DayNumber(int year, int month, int day) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  const sys_days epoch{std::chrono::year{1899} / December / 30};
  return static_cast<int>((date - epoch).count());
}

// Test names of parameterised rows: the row's own name.
struct RowName {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

// Rows print as their name in gtest's messages.
template <class Row>
requires requires(const Row& r) { std::string_view(r.name); }
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

}  // namespace orvik::test
