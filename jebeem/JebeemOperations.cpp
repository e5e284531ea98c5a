// SPDX-License-Identifier: MIT
// The J'ebeem page's buttons.
#include "jebeem/JebeemOperations.h"

#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {

// Turns what the page's controls hold into the values a click shows, leaving the arithmetic to
// EarthDayToJebeem and JebeemToEarthDay, both with kJebeemEpochDay as epoch.
JebeemForward ConvertEarthToJebeem(TDateTime calendarValue, const JebeemNames& names) {
  const std::int32_t day = NarrowToInt32(TruncToInteger(calendarValue));
  const JebeemConversion result = EarthDayToJebeem(day, kJebeemEpochDay, names);
  // The day list counts from 0, so day 6 becomes index 5; the name indices pass unchanged.
  JebeemForward forward{.jebeemText = result.text,
                        .travelDays = std::nullopt,
                        .dayIndex = CheckedSub(result.date.day, 1),
                        .firstName = result.date.firstName,
                        .secondName = result.date.secondName,
                        .year = result.date.year};
  if (result.steps) forward.travelDays = IntegerText(*result.steps);
  return forward;
}

std::string ConvertJebeemToEarth(const JebeemBackFields& fields, const RegionalSettings& rs) {
  // Tested first, because the sum would accept -1 as a negative term.
  if (fields.firstName < 0 || fields.secondName < 0) Raise(ErrorKind::JebeemNameMissing);
  const std::int32_t day = ReadIntegerField(fields.dayText);
  // An empty field reads as year 0, which for "1", 0, 0 gives 0 - 786000 + 135492 = -650508.
  const std::int32_t year = JebeemYearOfFieldText(fields.yearText);
  const std::int32_t earthDay = JebeemToEarthDay(
      JebeemDate{.day = day, .firstName = fields.firstName, .secondName = fields.secondName, .year = year},
      kJebeemEpochDay);
  return DateText(earthDay, rs);
}

}  // namespace orvik
