// SPDX-License-Identifier: MIT
// The J'ebeem calendar: Earth day numbers to J'ebeem dates and back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Error.h"
#include "text/Regional.h"
#include "text/SpinField.h"

namespace orvik {

// A J'ebeem year has 10 first names x 10 second names x 15 days = 1500 days;
// there are no leap days. The epoch day is 1. Nargo'nargo 524.
inline constexpr std::int32_t kJebeemDaysPerPeriod = 15;  // one second name
inline constexpr std::int32_t kJebeemDaysPerFirstName = 150;
inline constexpr std::int32_t kJebeemDaysPerYear = 1500;
inline constexpr std::int32_t kJebeemEpochYear = 524;

// The fixed text of the epoch day, with its capital "Stummen".
inline constexpr std::string_view kJebeemEpochText = "1. Nargo'nargo 524 nach der Stummen Zeit";

// The epoch's Earth day: 17.12.2270, as its text in German notation reads.
inline constexpr std::int32_t kJebeemEpochDay = DayFromCivil(2270, 12, 17);
inline constexpr std::string_view kJebeemEpochDateText = "17.12.2270";
static_assert(kJebeemEpochDay == 135492 && CivilFromDay(kJebeemEpochDay) == CivilDate{2270, 12, 17});

// The ten names in table order; index 0 is "Nargo".
inline constexpr std::array<std::string_view, 10> kJebeemNames = {"Nargo",  "Deihu", "Menkha", "Vriha",  "Auethn",
                                                                  "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"};

// The window's name table (JebeemPage::Names()): ten texts, index 0 to 9.
using JebeemNames = std::array<std::string, 10>;

// In the order the date is written: "<day>. <first name>'<second name> <year>".
struct JebeemDate {
  std::int32_t day;         // day within the 15-day period, [1, 15]
  std::int32_t firstName;   // first name, index into the name table, [0, 9]; advances every 150 days
  std::int32_t secondName;  // second name, [0, 9]; advances every 15 days
  std::int32_t year;        // year "nach der Stummen Zeit", 524 at the epoch, unbounded
  friend constexpr bool operator==(const JebeemDate&, const JebeemDate&) = default;
};

struct JebeemConversion {
  JebeemDate date;
  std::string text;
  // Whole days between the Earth day and the epoch, >= 1; none for the epoch day.
  std::optional<std::int32_t> steps;
};

// The name table filled from kJebeemNames.
JebeemNames DefaultJebeemNames();

// Which of a date's two names: the first advances every 150 days, the second every 15.
enum class JebeemNamePosition { First, Second };

// A name as the pages' lists and the date text show it in its position: a
// first name as the table writes it, a second one with A..Z lowered:
//   "Vriha", First -> "Vriha"   "Vriha", Second -> "vriha"
std::string JebeemNameItem(std::string_view name, JebeemNamePosition position);

// The ten items of a name list, in table order.
std::vector<std::string> JebeemNameItems(JebeemNamePosition position,
                                         const JebeemNames& names = DefaultJebeemNames());

// The items of a day list: "1" to "15".
std::vector<std::string> JebeemDayItems();

// The table index of a name typed as its list shows it, letters in any case:
//   "VRIHA", First -> 3   "Lagga", Second -> 6
// Raises Input naming the list's items for any other text:
//   "foo", First -> 'foo' ist kein j'ebeemscher Name: Nargo, Deihu, ..., Noctro
//   "foo", Second -> 'foo' ist kein j'ebeemscher Name: nargo, deihu, ..., noctro
std::int32_t JebeemNameIndex(std::string_view text, JebeemNamePosition position);
// As JebeemNameIndex, with the error returned; none when `index` holds the index.
std::optional<CalcError> TryJebeemNameIndex(std::string_view text, JebeemNamePosition position, std::int32_t& index);

// The day of a date typed as an integer ("6", "06" -> 6). Raises the integer
// conversion error, and Input for a day outside 1..15:
//   "16" -> Den Tag 16 gibt es im j'ebeemschen Kalender nicht, nur 1 bis 15
std::int32_t JebeemDayOfText(std::string_view text);
// As JebeemDayOfText, with the error returned; none when `day` holds the day.
std::optional<CalcError> TryJebeemDayOfText(std::string_view text, std::int32_t& day);

// A J'ebeem date's four texts as typed or picked, in the order EarthDayOfJebeemTexts reads them.
struct JebeemDateFields {
  std::string day;
  std::string firstName;
  std::string secondName;
  std::string year;
  friend bool operator==(const JebeemDateFields&, const JebeemDateFields&) = default;
};

// The two names of a pair as the date text writes them, the texts before and
// after its one "'" (JebeemNameIndex reads each in its position):
//   "Deihu'lagga" -> "Deihu", "lagga"   "VRIHA'vriha" -> "VRIHA", "vriha"
// Raises Input naming the form for a text without exactly one "'":
//   "vriha" -> 'vriha' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga
std::array<std::string_view, 2> JebeemNamePairTexts(std::string_view pair);

// A J'ebeem date typed as one text, cut into its four texts. Its words are
// taken between runs of blanks (" "); they are the day, with or without the
// "." the date text puts after it, the two names or their pair, the year,
// and optionally the date text's "nach der stummen Zeit" in any case:
//   "3. Deihu'lagga 524 nach der stummen Zeit" -> "3", "Deihu", "lagga", "524"
//   "1. NARGO'nargo 524 nach der Stummen Zeit" -> "1", "NARGO", "nargo", "524"
//   "6 Vriha vriha 524" -> "6", "Vriha", "vriha", "524"   "6 Vriha'vriha 524" -> the same
// The texts are not read here: EarthDayOfJebeemTexts tells what is wrong with
// them. Raises Input naming the forms for any other number of words, and the
// error of JebeemNamePairTexts for a pair without one "'":
//   "foo" -> 'foo' ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder
//            TAG. NAME1'NAME2 JAHR nach der stummen Zeit
JebeemDateFields JebeemDateFieldsOfText(std::string_view text);

// The Earth day of a J'ebeem date typed as four texts: the day as
// JebeemDayOfText and the names as JebeemNameIndex read them, any integer year
// (ReadIntegerField) whose day lies in 01.01.0001..31.12.9999:
//   "2", "Deihu", "lagga", "524" -> 15.08.2271   "1", "Nargo", "nargo", "-5" -> 06.06.0098
// Raises their errors, in this order, the integer conversion error for the
// year, IntegerOverflow where JebeemToEarthDay overflows and Input for a day
// outside the Earth calendar, with its ends in the settings' notation:
//   Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999
std::int32_t EarthDayOfJebeemTexts(std::string_view day, std::string_view firstName, std::string_view secondName,
                                   std::string_view year, const RegionalSettings& rs);
std::int32_t EarthDayOfJebeemTexts(const JebeemDateFields& fields, const RegionalSettings& rs);

// The text of a J'ebeem date that an error of EarthDayOfJebeemTexts is due
// to: the day's, a name's, or the year's (for the year's conversion error, the
// overflow and a day outside the Earth calendar).
enum class JebeemDatePart { Day, FirstName, SecondName, Year };
struct JebeemDateError {
  JebeemDatePart part;
  CalcError error;
};
// As EarthDayOfJebeemTexts, with the error returned and the text it is due
// to; none when `earthDay` holds the day:
//   "16", "Deihu", "lagga", "524" -> Day: Den Tag 16 gibt es im j'ebeemschen Kalender nicht, nur 1 bis 15
//   "2", "Deihu", "lagga", "x" -> Year: 'x' ist kein gültiger Integerwert
std::optional<JebeemDateError> TryEarthDayOfJebeemTexts(std::string_view day, std::string_view firstName,
                                                        std::string_view secondName, std::string_view year,
                                                        const RegionalSettings& rs, std::int32_t& earthDay);

// The J'ebeem date of the signed day offset n = Earth day - epoch (floor division):
//   0 -> 1. Nargo'nargo 524   -1 -> 15. Noctro'noctro 523   500 -> 6. Vriha'vriha 524
constexpr JebeemDate JebeemDateOfOffset(std::int32_t n) {
  const std::int32_t years = FloorDiv(n, kJebeemDaysPerYear);  // |years| < 1431656
  const std::int32_t r = FloorMod(n, kJebeemDaysPerYear);      // [0, 1499]
  const std::int32_t inFirst = r % kJebeemDaysPerFirstName;    // [0, 149]
  return JebeemDate{
      .day = inFirst % kJebeemDaysPerPeriod + 1,     // [1, 15]
      .firstName = r / kJebeemDaysPerFirstName,      // [0, 9]
      .secondName = inFirst / kJebeemDaysPerPeriod,  // [0, 9]
      .year = kJebeemEpochYear + years,              // cannot overflow
  };
}

static_assert(JebeemDateOfOffset(0) == JebeemDate{.day = 1, .firstName = 0, .secondName = 0, .year = 524});
static_assert(JebeemDateOfOffset(-1) == JebeemDate{.day = 15, .firstName = 9, .secondName = 9, .year = 523});
static_assert(JebeemDateOfOffset(1499) == JebeemDate{.day = 15, .firstName = 9, .secondName = 9, .year = 524});
static_assert(JebeemDateOfOffset(500) == JebeemDate{.day = 6, .firstName = 3, .secondName = 3, .year = 524});
static_assert(JebeemDateOfOffset(165) == JebeemDate{.day = 1, .firstName = 1, .secondName = 1, .year = 524});
static_assert(JebeemDateOfOffset(150) == JebeemDate{.day = 1, .firstName = 1, .secondName = 0, .year = 524});

// The date of an Earth day, its text and the step count; the cost does not
// depend on the distance from the epoch. Epoch 135492:
//   135492 -> 1. Nargo'nargo 524, kJebeemEpochText, no steps
//   135491 -> 15. Noctro'noctro 523, "15. Noctro'noctro 523 nach der stummen Zeit", 1
// Raises IntegerOverflow when the step count does not fit in 32 bits.
JebeemConversion EarthDayToJebeem(std::int32_t earthDay, std::int32_t epoch, const JebeemNames& names);

// epoch + (year - 524) x 1500 + firstName x 150 + secondName x 15 + (day - 1), summed in
// checked 32-bit arithmetic as (day - 1) + secondName x 15 + firstName x 150, then the
// years, then the epoch. The fields are not range-tested: firstName -1 enters as -150.
//   {1, 0, 0, 0}, 135492 -> -42508 (19.12.0118)
// Raises IntegerOverflow when a term or partial sum leaves the 32-bit range.
std::int32_t JebeemToEarthDay(const JebeemDate& date, std::int32_t epoch);
// As JebeemToEarthDay, none where it raises IntegerOverflow.
std::optional<std::int32_t> TryJebeemToEarthDay(const JebeemDate& date, std::int32_t epoch);

// "<day>. <first name>'<second name> <year> nach der stummen Zeit", each name as its list shows it:
//   {6, 3, 3, 524} -> "6. Vriha'vriha 524 nach der stummen Zeit"
// Raises RangeError for a name index outside [0, 9].
std::string JebeemDateText(const JebeemDate& date, const JebeemNames& names);

// The page's year field holds [0, 1000]; it starts at the epoch year.
inline constexpr std::int32_t kJebeemYearFieldMinimum = 0;
inline constexpr std::int32_t kJebeemYearFieldMaximum = 1000;
inline constexpr SpinFieldRange kJebeemYearField{kJebeemYearFieldMinimum, kJebeemYearFieldMaximum};

// The year field's value when a button is clicked, from its text: the click
// takes the focus first, and a field losing the focus puts an integer outside
// [0, 1000] to the nearer limit; a text that is no integer reads as 0.
//   "524" -> 524   "2000" -> 1000   "-5" -> 0   "$3E8" -> 1000   "" "-" "1,5" -> 0
std::int32_t JebeemYearOfFieldText(std::string_view text);

// The page's month calendar starts at 30.04.2272.
inline constexpr CivilDate kJebeemCalendarInitialDay{2272, 4, 30};

}  // namespace orvik
