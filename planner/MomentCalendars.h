// SPDX-License-Identifier: MIT
// A moment in the three calendars: its texts as the pages write them and its
// dates as values; and the inverse of the Kridan conversion, the moment at
// which a Kridan hour begins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "text/Moment.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

// A moment's texts in the three calendars.
struct CalendarTexts {
  std::string earth;   // MomentText
  std::string jebeem;  // the J'ebeem page's text for the day the moment falls on
  std::string kridan;  // the Kridan page's text for the moment's half hour
  friend bool operator==(const CalendarTexts&, const CalendarTexts&) = default;
};

// The J'ebeem date of the day on which m falls, as the J'ebeem page writes it:
//   15.08.2271 00:00 -> "2. Deihu'lagga 524 nach der stummen Zeit"
//   17.12.2270 12:00 -> "1. Nargo'nargo 524 nach der Stummen Zeit"
std::string JebeemTextOfMoment(Moment m);
// That date as numbers: 15.08.2271 00:00 -> 2, 1, 6, 524
JebeemDate JebeemDateOfMoment(Moment m);

// The Kridan date after k half-hour steps from hour 0 of 24. Sampan-Dor 11562
// (the start of 16.06.2271), k = floor((m - 16.06.2271 00:00) / 30 minutes),
// as the Kridan page writes it:
//   16.06.2271 18:29 -> "24. Sampan-Dor 11562   18 Uhr"
//   16.06.2271 18:30 -> "25. Sampan-Dor 11562   0 Uhr"
std::string KridanTextOfMoment(Moment m, const RegionalSettings& rs);
// The Kridan date and hour of that text.
KridanDate KridanDateOfMoment(Moment m);

// The moment at which the hour of a Kridan date begins, the inverse of
// KridanDateOfMoment for a date of the page's calendar; none where its count
// of minutes leaves 64 bits (a year far from the reference):
//   17. Tsempir-Dan 11562, 15,5 -> 15.08.2271 00:00
std::optional<Moment> MomentOfKridanDate(const KridanDate& date);

CalendarTexts TextsOfMoment(Moment m, const RegionalSettings& rs);

// A J'ebeem date as numbers, its names as the J'ebeem page's lists show them
// (the first as the table writes it, the second lower case).
struct JebeemDateValues {
  std::int32_t day = 0;
  std::string firstName;
  std::string secondName;
  std::int32_t year = 0;
  friend bool operator==(const JebeemDateValues&, const JebeemDateValues&) = default;
};
// {2, 1, 6, 524} -> 2, "Deihu", "lagga", 524
JebeemDateValues ValuesOfJebeemDate(const JebeemDate& date);

// A Kridan date and hour as numbers, the month's name without the blank that
// ends "Selif-Anin ".
struct KridanDateValues {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::string monthName;
  std::int32_t year = 0;
  Double hour = 0;  // 0 to 18 in steps of 0.5
  friend bool operator==(const KridanDateValues&, const KridanDateValues&) = default;
};

// The dates of a moment's texts as plain values.
struct CalendarValues {
  Moment earth;
  JebeemDateValues jebeem;  // of the day the moment falls on
  KridanDateValues kridan;  // of the half hour it falls in
  friend bool operator==(const CalendarValues&, const CalendarValues&) = default;
};

// A moment in the three calendars, as texts and as values:
//   15.08.2271 00:00 -> TextsOfMoment's texts; J'ebeem 2 "Deihu" "lagga" 524;
//                       Kridan 17, 11 "Tsempir-Dan", 11562, 15.5
struct MomentCalendars {
  CalendarTexts texts;
  CalendarValues values;
};
MomentCalendars CalendarsOfMoment(Moment m, const RegionalSettings& rs);

// The three texts in one row, "Erde<TAB>J'ebeem<TAB>Kridan":
//   "15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min."
std::string CalendarsRow(const CalendarTexts& texts);

// A Kridan month as the planner's and the Kalenderblatt's lists show it, the
// name without the blank that ends "Selif-Anin " in the page's table:
//   11 -> "Tsempir-Dan"   12 -> "Selif-Anin"
std::string KridanMonthItem(std::int32_t month);
// The items of those lists: Sil-Diran .. Kar-Merin.
std::vector<std::string> KridanMonthItems();

}  // namespace orvik
