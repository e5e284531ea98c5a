// SPDX-License-Identifier: MIT
// The Kridan page's fixed values and its "umrechnen" conversion, shared by the
// window and the command line.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kridan/KridanCalendar.h"
#include "text/Dates.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

// The page's tables; line n belongs to month n. Month 12's name ends in a blank.
inline constexpr std::array<std::string_view, 17> kKridanEvenYearLengths = {
    "29", "31", "29", "31", "17", "31", "31", "23", "29", "1", "31", "29", "31", "29", "31", "29", "31"};
inline constexpr std::array<std::string_view, 17> kKridanOddYearLengths = {
    "29", "31", "29", "31", "17", "31", "31", "23", "29", "11", "31", "29", "31", "29", "31", "29", "31"};
inline constexpr std::array<std::string_view, 17> kKridanMonthNames = {
    "Sil-Diran",  "Darkek-Lin", "Warun-Kar",  "Mar-Tiran", "Kuran-Tir",   "Tunan-Rin",
    "Sampan-Dor", "Bal-Ten",    "Kartim-Nur", "Janun-Din", "Tsempir-Dan", "Selif-Anin ",
    "Hamask-Kir", "Karun-Hel",  "Heres-Sun",  "Lanir-Dun", "Kar-Merin"};

// The texts of the page's hidden parameter fields.
struct KridanParameterTexts {
  std::string referenceDay;
  std::string referenceMonth;
  std::string referenceYear;
  std::string dayLength;  // Earth hours
  std::string monthsPerYear;
  std::string fixedMonthLength;
  bool varyingMonthLengths;
};

// Their initial texts, in German notation: "24", "7", "11562", "18,5", "17",
// "30", varying month lengths on.
KridanParameterTexts KridanInitialParameters();

// The hidden reference picker: 16.06.2271 14:39:20.765.
inline constexpr CivilDate kKridanReferenceDay{2271, 6, 16};
inline constexpr int kKridanReferenceTime[4] = {14, 39, 20, 765};
TDateTime KridanReferenceDate();  // 135673.6106570023

// The month calendar's initial day, 15.08.2271.
inline constexpr CivilDate kKridanCalendarInitialDay{2271, 8, 15};

// Line n (1-based) of a table; "" outside it, as a memo gives for a line it
// does not have.
using KridanTableLine = std::function<std::string(std::int32_t n)>;

// A table of fixed texts (one of the arrays above), which the conversion reads
// in place.
struct KridanFixedTable {
  const std::array<std::string_view, 17>* lines;
  std::string_view Line(std::int32_t n) const {
    return n >= 1 && n <= 17 ? (*lines)[static_cast<std::size_t>(n - 1)] : std::string_view();
  }
  std::string operator()(std::int32_t n) const { return std::string(Line(n)); }
};
KridanTableLine KridanTable(const std::array<std::string_view, 17>& table);

// What the page holds at a click: parameter texts and the three tables.
struct KridanPageState {
  KridanParameterTexts parameters = KridanInitialParameters();
  KridanTableLine evenYearLengths = KridanTable(kKridanEvenYearLengths);
  KridanTableLine oddYearLengths = KridanTable(kKridanOddYearLengths);
  KridanTableLine monthNames = KridanTable(kKridanMonthNames);
};

// The page's calendar as numbers: its initial parameters and its tables, read
// once. Its rules hold, so conversions with it take constant time.
const KridanCalendarRules& KridanPageRules();
// The same, prepared once for the many conversions of a run.
const KridanPreparedRules& KridanPagePreparedRules();

// The page's way of answering the walk's month-length questions: with varying
// lengths, line monat of the odd-year table in odd years, else of the
// even-year table (before the first step forward: line referenceMonth of the
// even-year table), else the fixed length; each read by ReadIntegerField as it
// is asked for, so it may raise the integer conversion error. The callables
// refer to `page`.
KridanMonthLengths KridanPageMonthLengths(const KridanPageState& page, std::int32_t referenceMonth);

// The page's "umrechnen" prepared once for many Earth dates of one page state,
// reference date and settings: the parameters are read in the page's order
// (reference day, month, year, day length, months per year), the day length
// in German notation under any settings (it is the program's own text); then
// the month-length tables and the fixed length, once, as integer fields:
// lines 1..17 of the even-year table, lines 1..17 of the odd-year table, the
// fixed length. With every line in use read, and the calendar's invariants
// kept, each conversion takes constant time; otherwise lines are read again
// as the walk asks for them. Either way the result and the error are the
// half-hour walk's: a line the walk never asks for raises nothing. A
// parameter that does not read raises its error at every conversion, as the
// page's button would.
class KridanPageConverter {
 public:
  KridanPageConverter(KridanPageState page, TDateTime reference, const RegionalSettings& rs);

  // The text "umrechnen" writes for the Earth date `target`:
  //   15.08.2271 -> "17. Tsempir-Dan 11562   15 Uhr 30 Min."
  //   26.08.2271 -> "1. Selif-Anin  11562   2 Uhr"
  // Raises the conversion errors of the readings.
  std::string Text(TDateTime target) const;

 private:
  KridanPageState page_;
  TDateTime reference_;
  RegionalSettings rs_;
  std::exception_ptr parameterError_;            // the first parameter that does not read
  KridanCalendarRules rules_;                    // the parameters, and the table lines that read
  std::optional<KridanPreparedRules> prepared_;  // every line in use reads, and the rules hold
};

// One conversion: KridanPageConverter(page, reference, rs).Text(target).
std::string KridanPageText(TDateTime target, TDateTime reference, const KridanPageState& page,
                           const RegionalSettings& rs);

}  // namespace orvik
