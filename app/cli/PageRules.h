// SPDX-License-Identifier: MIT
// Fixed inputs and reading rules of the J'ebeem and Kridan pages that orvik
// needs as well; each should live once in the calendars' core for both programs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/Dates.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik::cli {

// The J'ebeem year field's value at a click, from its text. The field puts an
// integer outside [0, 1000] to the nearer limit when it loses the focus (which
// a click takes first); a text that is no integer reads as 0, silently.
//   "524" -> 524   "2000" -> 1000   "-5" -> 0   "$3E8" -> 1000   "" "-" "1,5" -> 0
std::int32_t JebeemYearOfFieldText(std::string_view text);

// The Kridan page's tables, line n for month n (month 12's name ends in a blank).
inline constexpr std::array<std::string_view, 17> kKridanEvenYearLengths = {
    "29", "31", "29", "31", "17", "31", "31", "23", "29", "1", "31", "29", "31", "29", "31", "29", "31"};
inline constexpr std::array<std::string_view, 17> kKridanOddYearLengths = {
    "29", "31", "29", "31", "17", "31", "31", "23", "29", "11", "31", "29", "31", "29", "31", "29", "31"};
inline constexpr std::array<std::string_view, 17> kKridanMonthNames = {
    "Sil-Diran",   "Darkek-Lin",  "Warun-Kar",  "Mar-Tiran", "Kuran-Tir", "Tunan-Rin",
    "Sampan-Dor",  "Bal-Ten",     "Kartim-Nur", "Janun-Din", "Tsempir-Dan", "Selif-Anin ",
    "Hamask-Kir",  "Karun-Hel",   "Heres-Sun",  "Lanir-Dun", "Kar-Merin"};

// The texts of the Kridan page's hidden parameter fields.
inline constexpr std::string_view kKridanReferenceDayText = "24";
inline constexpr std::string_view kKridanReferenceMonthText = "7";
inline constexpr std::string_view kKridanReferenceYearText = "11562";
inline constexpr std::string_view kKridanDayLengthText = "18,5";  // Earth hours, German notation
inline constexpr std::string_view kKridanMonthsPerYearText = "17";
inline constexpr std::string_view kKridanFixedMonthLengthText = "30";
inline constexpr bool kKridanVaryingMonthLengths = true;

// The hidden reference picker's value: 16.06.2271 14:39:20.765 (135673.6106570023).
TDateTime KridanReferenceDate();

// What the Kridan page's "umrechnen" writes for an Earth date `target` (its
// time of day plays no part): the parameters read in the page's order (the
// day length "18,5" in German notation under any settings), the conversion,
// and its text, whole hours written under rs.
//   15.08.2271 -> "17. Tsempir-Dan 11562   15 Uhr 30 Min."
//   26.08.2271 -> "1. Selif-Anin  11562   2 Uhr"
std::string KridanTextOfEarthDate(TDateTime target, const RegionalSettings& rs);

// The initial dates of the two pages' month calendars.
inline constexpr std::int32_t kJebeemCalendarInitialDay = DayFromCivil(2272, 4, 30);
inline constexpr std::int32_t kKridanCalendarInitialDay = DayFromCivil(2271, 8, 15);

}  // namespace orvik::cli
