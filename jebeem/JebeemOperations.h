// SPDX-License-Identifier: MIT
// The J'ebeem page's two buttons as functions of what its controls hold, shared
// by the window, the command line and the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "jebeem/JebeemCalendar.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

// What the upper "umrechnen" writes for the calendar's value.
struct JebeemForward {
  std::string jebeemText;  // inp_jb_Jbeem
  // The travel page's days field: the step count, none on the epoch day.
  std::optional<std::string> travelDays;
  // The lower half set to the same date: day list index [0, 14], name list
  // indices [0, 9] and the year, which the year field puts into its limits.
  std::int32_t dayIndex;
  std::int32_t firstName;
  std::int32_t secondName;
  std::int32_t year;
};

// The calendar's value (its whole day counts) -> the J'ebeem date:
//   30.04.2272 -> "6. Vriha'vriha 524 nach der stummen Zeit", days "500",
//                 lists 5, 3, 3, year 524
//   17.12.2270 -> kJebeemEpochText, no days
// Raises IntegerOverflow for a step count beyond 32 bits (no calendar day
// has one) and RangeError for a value beyond the 32-bit day range.
JebeemForward ConvertEarthToJebeem(TDateTime calendarValue, const JebeemNames& names);

// What the lower half holds at a click of the lower "umrechnen".
struct JebeemBackFields {
  std::string dayText;      // the day list's text, "1" to "15"
  std::int32_t firstName;   // index in the first name list; -1: none chosen
  std::int32_t secondName;  // index in the second name list; -1: none chosen
  std::string yearText;     // the year field's text
};

// The lower half -> the Earth date text (inp_jb_undwiederzurueck):
//   "6", 3, 3, "524" -> "30.04.2272" (German)
//   "1", 0, 0, ""    -> "19.12.0118" (an empty year field reads as 0)
// The year is the year field's value at the click (JebeemYearOfFieldText).
// A name list without a selection raises JebeemNameMissing before anything is
// read; then the day text's integer conversion error and IntegerOverflow.
std::string ConvertJebeemToEarth(const JebeemBackFields& fields, const RegionalSettings& rs);

}  // namespace orvik
