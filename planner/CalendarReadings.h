// SPDX-License-Identifier: MIT
// J'ebeem and Kridan dates as typed, read as moments: the planner's rows,
// orvik's arguments and the module's values give them so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "jebeem/JebeemCalendar.h"
#include "planner/PlannerInputError.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik {

// A Kridan month as typed: 1..17 or its name in any case, "Selif-Anin" with
// or without its blank:
//   "11", "tsempir-dan", "Selif-Anin" -> 11, 11, 12
// Raises Input "'<text>' ist kein kridanscher Monat: 1 bis 17 oder sein Name".
std::int32_t KridanMonthOfText(std::string_view text);

// The moment at which a Kridan hour begins, from what the user typed: day
// (integer), month (1..17 or its name in any case, "Selif-Anin" with or
// without its blank), year (any integer) and hour (0 to 18 in steps of 0,5 in
// the settings' decimal notation, or as the date text writes it, "13 Uhr" and
// "13 Uhr 30 Min." with "Uhr" and "Min." in any case and any run of blanks
// between the words; "" is 0). The exact inverse of KridanTextOfMoment:
//   "17", "Tsempir-Dan", "11562", "15,5" -> 15.08.2271 00:00
//   "17", "Tsempir-Dan", "11562", "15 Uhr 30 Min." -> 15.08.2271 00:00
// Raises the integer conversion error for day or year; Input naming the
// problem for an unknown month, a day outside its month in that year (month
// 10 has 1 day in even years, 11 in odd ones), an hour off the half-hour grid
// or outside 0..18, and a moment outside 01.01.0001 00:00..31.12.9999 23:59;
// each as PlannerInputError naming the input (the day for a day outside its
// month, the year for a moment outside the range).
Moment KridanMomentOfTexts(std::string_view day, std::string_view month, std::string_view year, std::string_view hour,
                           const RegionalSettings& rs);
// As KridanMomentOfTexts, with the error returned; none when `m` holds the moment.
std::optional<PlannerInputError> TryKridanMomentOfTexts(std::string_view day, std::string_view month,
                                                        std::string_view year, std::string_view hour,
                                                        const RegionalSettings& rs, Moment& m);

// 00:00 of the Earth day of a J'ebeem date read by EarthDayOfJebeemTexts: day
// 1..15, the names as the J'ebeem page's lists show them (any case), any
// integer year:
//   "2", "Deihu", "lagga", "524" -> 15.08.2271 00:00
// Raises the integer conversion error for day or year, Input for a day outside
// 1..15, an unknown name and an Earth day outside 01.01.0001..31.12.9999, and
// IntegerOverflow where the J'ebeem page's arithmetic overflows; each as
// PlannerInputError naming the input (the year for a day outside the range
// and for an overflow).
Moment JebeemMomentOfTexts(std::string_view day, std::string_view firstName, std::string_view secondName,
                           std::string_view year, const RegionalSettings& rs);
// As JebeemMomentOfTexts, with the error returned; none when `m` holds the moment.
std::optional<PlannerInputError> TryJebeemMomentOfTexts(std::string_view day, std::string_view firstName,
                                                        std::string_view secondName, std::string_view year,
                                                        const RegionalSettings& rs, Moment& m);

// A Kridan date's inputs as typed or picked (KridanMomentOfTexts); a J'ebeem
// date's are JebeemDateFields.
struct KridanDateFields {
  std::string day;
  std::string month;
  std::string year;
  std::string hour;
  friend bool operator==(const KridanDateFields&, const KridanDateFields&) = default;
};

// A Kridan date and hour typed as one text, as orvik takes it for a departure
// or an arrival (a J'ebeem one: JebeemDateFieldsOfText), cut into the four texts KridanMomentOfTexts reads. Its
// words are taken between runs of blanks (" "): the day, with or without the
// "." the date text puts after it, the month, the year and, from the fourth
// word to the last, the hour ("" where there is none):
//   "19. Tsempir-Dan 11562   13 Uhr 30 Min." -> "19", "Tsempir-Dan", "11562", "13 Uhr 30 Min."
//   "17 11 11562 15,5" -> "17", "11", "11562", "15,5"   "25 7 11562" -> "25", "7", "11562", ""
// The texts are not read here: KridanMomentOfTexts tells what is wrong with
// them. Raises Input naming the forms for fewer than three words:
//   "foo" -> 'foo' ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder
//            wie "19. Tsempir-Dan 11562 13 Uhr 30 Min."
KridanDateFields KridanDateFieldsOfText(std::string_view text);

}  // namespace orvik
