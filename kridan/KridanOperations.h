// SPDX-License-Identifier: MIT
// The Kridan page's fixed values and its "umrechnen" conversion, shared by the
// window and the command line.
#pragma once

#include <array>
#include <cstdint>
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

// The page's calendar as numbers: its parameter texts and its tables, read
// once. Its rules hold, so conversions with it take constant time.
const KridanCalendarRules& KridanPageRules();
// The same, prepared once for the many conversions of a run.
const KridanPreparedRules& KridanPagePreparedRules();

// Line month of the page's name table, kept exactly: 12 -> "Selif-Anin ";
// "" outside 1..17.
std::string KridanPageMonthName(std::int32_t month);

// The page's "umrechnen": the text it writes for the Earth date `target`,
// with the page's calendar (KridanPagePreparedRules) and reference date.
// The page's controls show the texts these are read from and cannot change
// them, so they are not read again at a click.
//   15.08.2271 -> "17. Tsempir-Dan 11562   15 Uhr 30 Min."
//   26.08.2271 -> "1. Selif-Anin  11562   2 Uhr"
// Raises what EarthDateToKridan raises.
std::string KridanPageText(TDateTime target, const RegionalSettings& rs);

}  // namespace orvik
