// SPDX-License-Identifier: MIT
// The J'ebeem calendar: conversions between Earth day numbers and J'ebeem dates.
#include "jebeem/JebeemCalendar.h"

#include <algorithm>
#include <utility>

#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {

namespace {

// Converts both ways between Earth day numbers and dates in a 1500-day year, and reads such dates
// from typed text. Towards the calendar, EarthDayToJebeem forms a signed offset from the epoch,
// JebeemDateOfOffset splits it and JebeemDateText writes it. On the way back,
// JebeemDateFieldsOfText cuts a text into four, TryEarthDayOfJebeemTexts reads them and
// TryJebeemToEarthDay adds them up. Typed names are matched against kJebeemNames, while dates are
// written with the table the caller passes. The functions share no mutable state, and those that
// return an error leave their output argument unwritten when they fail.
const std::string& NameAt(const JebeemNames& names, std::int32_t index) {
  // Must come before the cast below, which would turn -1 into a huge index; the array's [] does
  // not check.
  if (index < 0 || index >= static_cast<std::int32_t>(names.size())) Raise(ErrorKind::RangeError);
  return names[static_cast<std::size_t>(index)];
}

}  // namespace

JebeemNames DefaultJebeemNames() {
  JebeemNames names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(kJebeemNames[i]);
  return names;
}

std::string JebeemNameItem(std::string_view name, JebeemNamePosition position) {
  return position == JebeemNamePosition::Second ? LowerCaseAscii(name) : std::string(name);
}

std::vector<std::string> JebeemNameItems(JebeemNamePosition position, const JebeemNames& names) {
  std::vector<std::string> items;
  for (const std::string& name : names) items.push_back(JebeemNameItem(name, position));
  return items;
}

std::vector<std::string> JebeemDayItems() {
  std::vector<std::string> items;
  for (std::int32_t day = 1; day <= kJebeemDaysPerPeriod; ++day) items.push_back(IntegerText(day));
  return items;
}

std::int32_t JebeemNameIndex(std::string_view text, JebeemNamePosition position) {
  std::int32_t index = 0;
  RaiseIf(TryJebeemNameIndex(text, position, index));
  return index;
}

std::optional<CalcError> TryJebeemNameIndex(std::string_view text, JebeemNamePosition position, std::int32_t& index) {
  // Both sides are lowered, so "LAGGA" and "lagga" give 6 in either position; the position only
  // shapes the choices listed in the error.
  const std::string wanted = LowerCaseAscii(text);
  for (std::size_t i = 0; i < kJebeemNames.size(); ++i) {
    if (LowerCaseAscii(kJebeemNames[i]) == wanted) {
      index = static_cast<std::int32_t>(i);
      return std::nullopt;
    }
  }
  std::string choices;
  for (const std::string_view name : kJebeemNames) {
    choices += (choices.empty() ? "" : ", ") + JebeemNameItem(name, position);
  }
  return CalcError(ErrorKind::Input, QuotedMessage(text, " ist kein j'ebeemscher Name: " + choices));
}

std::int32_t JebeemDayOfText(std::string_view text) {
  std::int32_t day = 0;
  RaiseIf(TryJebeemDayOfText(text, day));
  return day;
}

std::optional<CalcError> TryJebeemDayOfText(std::string_view text, std::int32_t& day) {
  std::int32_t read = 0;
  // Read into a local first, so that a refused day such as 16 never reaches the caller's variable.
  if (!TryReadIntegerField(text, read)) return CalcError::IntegerConversion(text);
  if (read < 1 || read > kJebeemDaysPerPeriod) {
    return CalcError(ErrorKind::Input, "Den Tag " + IntegerText(read) +
                                           " gibt es im j'ebeemschen Kalender nicht, nur 1 bis " +
                                           IntegerText(kJebeemDaysPerPeriod));
  }
  day = read;
  return std::nullopt;
}

std::array<std::string_view, 2> JebeemNamePairTexts(std::string_view pair) {
  const std::size_t apostrophe = pair.find('\'');
  // Looks for a second apostrophe only after the first. An empty half passes: "'lagga" gives ""
  // and "lagga", and the empty name is refused later by the name lookup.
  if (apostrophe == std::string_view::npos || pair.find('\'', apostrophe + 1) != std::string_view::npos) {
    throw CalcError(ErrorKind::Input,
                    QuotedMessage(pair, " ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga"));
  }
  // Both views point into the caller's text, which must outlive them.
  return {pair.substr(0, apostrophe), pair.substr(apostrophe + 1)};
}

JebeemDateFields JebeemDateFieldsOfText(std::string_view text) {
  std::vector<std::string_view> words = BlankSeparatedWords(text);
  static constexpr std::array<std::string_view, 4> kSuffix = {"nach", "der", "stummen", "Zeit"};
  // The size test also keeps words.end() - 4 inside the list. "3. Deihu'lagga 524 nach der stummen
  // Zeit" has seven words; the last four match and three remain.
  if (words.size() > kSuffix.size() &&
      std::equal(kSuffix.begin(), kSuffix.end(), words.end() - kSuffix.size(), SameIgnoringAsciiCase)) {
    words.resize(words.size() - kSuffix.size());
  }
  if (words.size() != 3 && words.size() != 4) {
    throw CalcError(ErrorKind::Input, QuotedMessage(text,
                                                    " ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder "
                                                    "TAG. NAME1'NAME2 JAHR nach der stummen Zeit"));
  }
  std::string_view day = words[0];
  // Removes one dot at most, and leaves a lone "." as it is, so that a later error can still quote
  // it.
  if (day.size() > 1 && day.back() == '.') day.remove_suffix(1);
  // The word count decides the form: with three words the middle one must be a pair, with four the
  // names stand apart. The year is the last word in both.
  const std::array<std::string_view, 2> names =
      words.size() == 3 ? JebeemNamePairTexts(words[1]) : std::array<std::string_view, 2>{words[1], words[2]};
  // Copies the pieces into strings, so the result does not depend on the lifetime of the text.
  return {.day = std::string(day),
          .firstName = std::string(names[0]),
          .secondName = std::string(names[1]),
          .year = std::string(words.back())};
}

std::int32_t EarthDayOfJebeemTexts(const JebeemDateFields& fields, const RegionalSettings& rs) {
  return EarthDayOfJebeemTexts(fields.day, fields.firstName, fields.secondName, fields.year, rs);
}

std::int32_t EarthDayOfJebeemTexts(std::string_view day, std::string_view firstName, std::string_view secondName,
                                   std::string_view year, const RegionalSettings& rs) {
  std::int32_t earthDay = 0;
  // Only the message is thrown on; callers that need to know which text was wrong use the Try
  // form.
  if (std::optional<JebeemDateError> error =
          TryEarthDayOfJebeemTexts(day, firstName, secondName, year, rs, earthDay)) {
    throw std::move(error->error);
  }
  return earthDay;
}

std::optional<JebeemDateError> TryEarthDayOfJebeemTexts(std::string_view day, std::string_view firstName,
                                                        std::string_view secondName, std::string_view year,
                                                        const RegionalSettings& rs, std::int32_t& earthDay) {
  JebeemDate date{};
  // The first text that fails decides the error, so "16" with an unknown name reports the day.
  if (std::optional<CalcError> error = TryJebeemDayOfText(day, date.day)) {
    return JebeemDateError{JebeemDatePart::Day, std::move(*error)};
  }
  if (std::optional<CalcError> error = TryJebeemNameIndex(firstName, JebeemNamePosition::First, date.firstName)) {
    return JebeemDateError{JebeemDatePart::FirstName, std::move(*error)};
  }
  if (std::optional<CalcError> error = TryJebeemNameIndex(secondName, JebeemNamePosition::Second, date.secondName)) {
    return JebeemDateError{JebeemDatePart::SecondName, std::move(*error)};
  }
  if (!TryReadIntegerField(year, date.year)) {
    return JebeemDateError{JebeemDatePart::Year, CalcError::IntegerConversion(year)};
  }
  // Day and names are in range by now and add at most 14 + 135 + 1350 = 1499 days, so an overflow
  // is put down to the year. For "2", "Deihu", "lagga", "524" the sum is 1 + 90 + 150 + 0 + 135492
  // = 135733.
  const std::optional<std::int32_t> sum = TryJebeemToEarthDay(date, kJebeemEpochDay);
  if (!sum) return JebeemDateError{JebeemDatePart::Year, CalcError::Of(ErrorKind::IntegerOverflow)};
  if (*sum < kFirstDay || *sum > kLastDay) {
    return JebeemDateError{
        JebeemDatePart::Year,
        CalcError(ErrorKind::Input, "Das j'ebeemsche Datum liegt nicht zwischen " + DateText(kFirstDay, rs) +
                                        " und " + DateText(kLastDay, rs))};
  }
  earthDay = *sum;
  return std::nullopt;
}

JebeemConversion EarthDayToJebeem(std::int32_t earthDay, std::int32_t epoch, const JebeemNames& names) {
  // The epoch day takes its fixed text, whatever names the table holds, and has no step count.
  if (earthDay == epoch) {
    return JebeemConversion{JebeemDateOfOffset(0), std::string(kJebeemEpochText), std::nullopt};
  }
  // The step count is formed in the direction of the walk, as the day-by-day
  // stepping forms it; n is then the signed offset from the epoch.
  std::int32_t steps = 0;  // [1, 2^31 - 1]
  std::int32_t n = 0;
  if (earthDay > epoch) {
    steps = CheckedSub(earthDay, epoch);
    n = steps;
  } else {
    steps = CheckedSub(epoch, earthDay);
    // Cannot overflow, as steps is at most 2^31 - 1.
    n = -steps;
  }
  // For n = -1 the floor division gives year offset -1 and remainder 1499, hence first name 9,
  // second name 149 / 15 = 9 and day 14 + 1 = 15 of year 523.
  const JebeemDate date = JebeemDateOfOffset(n);
  return JebeemConversion{date, JebeemDateText(date, names), steps};
}

std::int32_t JebeemToEarthDay(const JebeemDate& date, std::int32_t epoch) {
  const std::optional<std::int32_t> day = TryJebeemToEarthDay(date, epoch);
  if (!day) RaiseIntegerOverflow();
  return *day;
}

std::optional<std::int32_t> TryJebeemToEarthDay(const JebeemDate& date, std::int32_t epoch) {
  std::int32_t sum = 0;
  std::int32_t term = 0;
  std::int32_t years = 0;
  // Each builtin returns true on overflow, and the chain stops there. The order is part of the
  // result: a partial sum out of range fails even if a later term would bring it back. {6, 3, 3,
  // 524} gives 5 + 45 + 450 + 0 + 135492 = 135992.
  if (__builtin_sub_overflow(date.day, 1, &sum) ||
      __builtin_mul_overflow(date.secondName, kJebeemDaysPerPeriod, &term) ||
      __builtin_add_overflow(sum, term, &sum) ||
      __builtin_mul_overflow(date.firstName, kJebeemDaysPerFirstName, &term) ||
      __builtin_add_overflow(sum, term, &sum) || __builtin_sub_overflow(date.year, kJebeemEpochYear, &years) ||
      __builtin_mul_overflow(years, kJebeemDaysPerYear, &term) || __builtin_add_overflow(sum, term, &sum) ||
      __builtin_add_overflow(sum, epoch, &sum)) {
    return std::nullopt;
  }
  return sum;
}

std::string JebeemDateText(const JebeemDate& date, const JebeemNames& names) {
  std::string text = IntegerText(date.day);
  text += ". ";
  // A bad index raises here or at the second name; day and year are written unchecked.
  text += NameAt(names, date.firstName);
  text += '\'';
  text += JebeemNameItem(NameAt(names, date.secondName), JebeemNamePosition::Second);
  text += ' ';
  text += IntegerText(date.year);
  // Small "stummen" for every date, so the epoch's date passed here does not give
  // kJebeemEpochText.
  text += " nach der stummen Zeit";
  return text;
}

std::int32_t JebeemYearOfFieldText(std::string_view text) {
  // The clamp keeps the result within [0, 1000] whatever number the field text yields.
  return std::clamp(SpinFieldValue(text, kJebeemYearField), kJebeemYearFieldMinimum, kJebeemYearFieldMaximum);
}

}  // namespace orvik
