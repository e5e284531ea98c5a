// SPDX-License-Identifier: MIT
// The calendar sheet: one month of one of the three calendars, each of its
// days in all three. A sheet is named by its calendar, its month and its year:
//   Earth:    a Gregorian month 1..12 of a year, "August 2271";
//   J'ebeem: a 15-day period, the days 1 to 15 that share a first name, a
//            second name and a year, "Deihu'lagga 524";
//   Kridan:  a month 1..17 of a year, with its length in that year,
//            "Tsempir-Dan 11562".
// A sheet is shown only when all its days lie in 01.01.0001 00:00 ..
// 31.12.9999 23:59 (a Kridan day from its hour 0 to the end of its 18,5
// hours). The cores read no clock: "today" is a moment the caller gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planner/CalendarReadings.h"
#include "planner/MomentCalendars.h"
#include "text/Calendar.h"
#include "text/Error.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik {

// The German month names, Januar .. Dezember, in every locale.
inline constexpr std::array<std::string_view, 12> kGermanMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// An Earth month as typed: 1..12 (as ReadIntegerField reads it) or its German
// name, letters in any case ("MÄRZ" too):
//   "8", "08", "august", "März", "MÄRZ" -> 8, 8, 8, 3, 3
// Raises Input "'<text>' ist kein Monat: 1 bis 12 oder sein Name".
std::int32_t EarthMonthOfText(std::string_view text);

// The German weekdays, Montag .. Sonntag.
inline constexpr std::array<std::string_view, 7> kGermanWeekdays = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                                    "Freitag", "Samstag",  "Sonntag"};

// The German weekday of an Earth day number: 135725 (01.08.2271) -> "Dienstag".
std::string_view GermanWeekday(std::int64_t day);

// A sheet's name. The fields outside their ranges make no sheet: every
// function below raises RangeError for them.
struct SheetId {
  Calendar calendar = Calendar::Earth;
  std::int32_t month = 8;       // Earth 1..12, Kridan 1..17; 0 for J'ebeem
  std::int32_t firstName = 0;   // J'ebeem: the first name's table index 0..9; 0 for the others
  std::int32_t secondName = 0;  // J'ebeem: the second name's table index 0..9; 0 for the others
  std::int32_t year = 2271;     // any integer; only some lie in range
  friend constexpr bool operator==(const SheetId&, const SheetId&) = default;
};

constexpr SheetId EarthSheet(std::int32_t month, std::int32_t year) {
  return {.calendar = Calendar::Earth, .month = month, .year = year};
}
// The names as indexes into kJebeemNames: Deihu'lagga 524 is 1, 6, 524.
constexpr SheetId JebeemSheet(std::int32_t firstName, std::int32_t secondName, std::int32_t year) {
  return {.calendar = Calendar::Jebeem, .month = 0, .firstName = firstName, .secondName = secondName, .year = year};
}
constexpr SheetId KridanSheet(std::int32_t month, std::int32_t year) {
  return {.calendar = Calendar::Kridan, .month = month, .year = year};
}

// The sheet the window starts with: Earth, August 2271.
inline constexpr SheetId kInitialSheet = EarthSheet(8, 2271);

// The title: "August 2271", "Januar 1", "Deihu'lagga 524" (the names as in a
// date text), "Tsempir-Dan 11562" (the month name without its trailing blank:
// "Selif-Anin 11562"). Given for sheets out of range too.
std::string SheetTitle(const SheetId& sheet);

// The number of days: 28 to 31 for Earth, 15 for J'ebeem, the Kridan month's
// length in that year (Janun-Din: 1 in even years, 11 in odd ones).
std::int32_t SheetLength(const SheetId& sheet);

// Whether every day of the sheet lies in range.
bool SheetInRange(const SheetId& sheet);

// Input "Das Blatt liegt nicht ganz zwischen 01.01.0001 und 31.12.9999", the
// dates in the settings' notation.
CalcError SheetRangeError(const RegionalSettings& rs);

// Raises SheetRangeError unless the sheet lies in range.
void CheckSheetRange(const SheetId& sheet, const RegionalSettings& rs);

// One day of a sheet. On Earth and J'ebeem sheets the day is the Earth day D
// and the row's moment D 00:00; on Kridan sheets the moment m at which hour 0
// of the Kridan day begins.
struct SheetRow {
  std::string earth;      // Earth, J'ebeem: DateText of D; Kridan: MomentText of m
  std::string weekday;    // the German weekday of the moment's day
  std::string jebeem;     // JebeemTextOfMoment
  std::string kridan;     // KridanTextOfMoment: on Kridan sheets "n. <month> <year>   0 Uhr"
  CalendarValues values;  // CalendarsOfMoment's values; values.earth is the row's moment
  Moment moment() const { return values.earth; }
  friend bool operator==(const SheetRow&, const SheetRow&) = default;
};

struct Sheet {
  SheetId id;
  std::string title;
  std::vector<SheetRow> rows;  // one per day, in order
};

// The sheet's title and rows. German settings, Earth August 2271, row 1:
//   "01.08.2271", "Dienstag", "3. Deihu'kahleh 524 nach der stummen Zeit",
//   "29. Kartim-Nur 11562   12 Uhr 30 Min."
// Raises SheetRangeError for a sheet out of range.
Sheet MakeSheet(const SheetId& sheet, const RegionalSettings& rs);

// The rows' moments alone (MakeSheet's rows' moment()), for a sheet in range.
std::vector<Moment> SheetMoments(const SheetId& sheet, const RegionalSettings& rs);

// How long a row's day lasts from its moment, in minutes: 1440 on Earth and
// J'ebeem sheets, a Kridan day's 1110 (18,5 hours) on Kridan sheets.
std::int64_t SheetDayMinutes(Calendar calendar);

// What a Chronik holds for one row's day (commands/SheetEntries.h): the titles
// of its entries, and whether the day holds the Chronik's jetzt.
struct SheetRowEntries {
  std::vector<std::string> titles;
  bool holdsNow = false;
  friend bool operator==(const SheetRowEntries&, const SheetRowEntries&) = default;
};

// The sheet as `orvik blatt` writes it and the window copies it: the title,
// then one line per row, its four texts separated by tabs; each line ends in
// a newline. With `entries`, one for each row, every line gains a fifth
// column, the row's titles joined by "; " (empty for a day without any):
//   "01.08.2271<TAB>Dienstag<TAB>3. Deihu'kahleh ...<TAB>29. Kartim-Nur ...<TAB>Fest; Reise"
std::string SheetText(const Sheet& sheet, std::span<const SheetRowEntries> entries = {});

// A row as `orvik blatt --json` writes it, into `line` (replacing its text):
// "blatt", the sheet's title; the row's texts and dates as `orvik alle --json`
// writes them before "zeitpunkt" (WriteCalendarMembers); "wochentag"; and
// "zeitpunkt", the row's moment in ISO 8601. With `entries`, also
// "eintraege", the titles as an array, and "jetzt", holdsNow. Keys in
// alphabetical order.
void WriteSheetRowJson(const std::string& title, const SheetRow& row, std::string& line,
                       const SheetRowEntries* entries = nullptr);

// A sheet named by texts, read in their order: an Earth or Kridan sheet's month
// (EarthMonthOfText, KridanMonthOfText) and year (ReadIntegerField); a J'ebeem
// sheet's first and second name (JebeemNameIndex) and year, the two names
// given as their pair (JebeemNamePairTexts) in `month` when `secondName` is
// nullopt, and nullopt for the other calendars:
//   Earth "August" "2271" -> August 2271   J'ebeem "Deihu'lagga" "524" -> Deihu'lagga 524
// Raises the first error of the texts in that order.
SheetId ReadSheetId(Calendar calendar, std::string_view month, std::optional<std::string_view> secondName,
                    std::string_view year);

// `count` sheets from `first` on (NextSheet), every one checked to lie in
// range (CheckSheetRange) before any is made.
std::vector<SheetId> SheetsFrom(const SheetId& first, std::int32_t count, const RegionalSettings& rs);

// How many sheets one request may ask for, one after another.
inline constexpr std::int32_t kMostSheets = 1200;

// A number of sheets as typed: an integer (ReadIntegerField) from 1 to
// kMostSheets. Raises the integer conversion error, or Input:
//   "0" -> '0' ist keine Zahl von Monaten: 1 bis 1200
std::int32_t ReadSheetCount(std::string_view text);

// The previous and the next sheet of the same calendar, in or out of range:
//   Dezember 2271 -> Januar 2272; Noctro'noctro 523 -> Nargo'nargo 524
//   (the second name advances first, then the first name, then the year);
//   Kar-Merin 11562 -> Sil-Diran 11563.
// Raises IntegerOverflow where the year leaves 32 bits.
SheetId PreviousSheet(const SheetId& sheet);
SheetId NextSheet(const SheetId& sheet);

// The first and the last sheet of a calendar that lie wholly in range:
//   Earth Januar 1 .. Dezember 9999; J'ebeem and Kridan: the first and last
//   whole periods and months.
SheetId FirstSheetInRange(Calendar calendar);
SheetId LastSheetInRange(Calendar calendar);

// Whether a sheet of the same calendar wholly in range lies before or after
// this one (the window's "◀" and "▶").
bool HasSheetBefore(const SheetId& sheet);
bool HasSheetAfter(const SheetId& sheet);

// The sheet of a calendar that holds moment m: Earth the month of its day,
// J'ebeem the period of its day, Kridan the month of the Kridan day in
// progress at m (which may have begun on the day before). The sheet may lie
// out of range near the ends. Raises the moment range error for m out of
// range.
SheetId SheetHolding(Calendar calendar, Moment m, const RegionalSettings& rs);

// The sheet of another calendar that holds the first day of `sheet` (the
// window's switch of calendar): the sheet holding 00:00 of the Earth day of
// its first row's moment; for the same calendar, the sheet itself. Raises
// SheetRangeError for a sheet out of range.
SheetId SwitchedSheet(const SheetId& sheet, Calendar calendar, const RegionalSettings& rs);

// ---- the window's choice and what it shows

// "◀" and "▶" from the sheet chosen: from a sheet in range its neighbour
// (PreviousSheet, NextSheet); from one out of range the first sheet in range
// going forward, the last going back:
//   August 2271 forward -> September 2271; Earth year 10000 back -> Dezember 9999
SheetId SteppedSheet(const SheetId& choice, bool forward);

// The row of `sheet` that holds the moment `now` (the window marks it as
// today): on Earth and J'ebeem sheets the row of now's day, on Kridan sheets
// the Kridan day in progress at now; none where the sheet does not hold now or
// now lies out of range.
std::optional<std::size_t> TodayRow(const Sheet& sheet, Moment now, const RegionalSettings& rs);

// The window's row of one calendar as its controls hold it: the month list's
// index (Earth, Kridan: 0 for the first month), the name lists' indexes
// (J'ebeem), each unused by the other calendars, and the year field's text.
struct SheetRowChoice {
  Calendar calendar;
  std::int32_t monthIndex;
  std::int32_t firstNameIndex;
  std::int32_t secondNameIndex;
  std::string year;
};

// The sheet a row chooses, its year as typed (ReadIntegerField). Raises the
// year's integer conversion error.
SheetId SheetOfRow(const SheetRowChoice& row);

// What the window shows for the choice of its rows.
struct SheetView {
  std::optional<SheetId> choice;     // the chosen row's sheet; none when its year does not read
  std::optional<Sheet> sheet;        // the sheet shown; none when the choice is none or out of range
  std::string title;                 // the sheet's title, or the error's message in its place
  bool hasBefore = false;            // "◀" leads to a sheet in range
  bool hasAfter = false;             // "▶" does
  std::optional<std::size_t> today;  // TodayRow at the moment given
};

// The sheet of the chosen row (SheetOfRow) and the window's state around it:
//   Earth, 7, 0, 0, "2271", now 15.08.2271 07:10 -> "August 2271", 31 rows, row
//     15 marked, both steps open
//   Earth, 7, 0, 0, "x" -> no sheet, "'x' ist keine gültige Ganzzahl", no steps
//   Earth, 0, 0, 0, "0" -> no sheet, SheetRangeError's message, only "▶" open
// Raises RangeError for list indexes outside their lists.
SheetView ViewOfRow(const SheetRowChoice& row, Moment now, const RegionalSettings& rs);

}  // namespace orvik
