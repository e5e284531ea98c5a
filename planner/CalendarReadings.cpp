// SPDX-License-Identifier: MIT
// J'ebeem and Kridan dates as typed, read as moments.
#include "planner/CalendarReadings.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "planner/MomentCalendars.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {

namespace {

// Turns the typed parts of a Kridan or J'ebeem date into a moment, and cuts a Kridan date typed as
// one text into such parts. The Try functions do the work: they return the first problem found,
// tied to the input it belongs to, and write the moment on success; the raising functions wrap
// them. Kridan parts are read one by one, checked together against the calendar, converted and
// then held to the moment range. J'ebeem parts go through the J'ebeem reading, whose error part is
// mapped to a planner field.
constexpr std::int64_t kHalfHourUnits = Currency::kScale / 2;

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// An hour as the date text writes it, "13 Uhr" or "13 Uhr 30 Min.": the
// whole hours in decimal digits without a leading zero, "Uhr" and "Min." in
// any case, words between runs of blanks; none for any other text.
std::optional<Currency> WrittenKridanHour(std::string_view text) {
  const std::vector<std::string_view> words = BlankSeparatedWords(text);
  // Two words are a full hour, four a half hour. A single word such as "13" or "15,5" yields none
  // here, and TryKridanHour then tries it as a decimal number.
  if (words.size() != 2 && words.size() != 4) return std::nullopt;
  const std::string_view whole = words[0];
  // At most two digits keeps the value below 100, so the sum further down cannot overflow. Whether
  // the hour is within 0 to 18 is left to TryKridanHour.
  if (whole.empty() || whole.size() > 2 || !std::all_of(whole.begin(), whole.end(), IsAsciiDigit) ||
      (whole.size() > 1 && whole[0] == '0') || !SameIgnoringAsciiCase(words[1], "Uhr")) {
    return std::nullopt;
  }
  const bool half = words.size() == 4;
  if (half && (words[2] != "30" || !SameIgnoringAsciiCase(words[3], "Min."))) return std::nullopt;
  std::int64_t hours = 0;
  for (const char digit : whole) hours = hours * 10 + (digit - '0');
  // Currency counts in units of 1/kScale, so "13 Uhr 30 Min." gives 13 x kScale + kScale / 2,
  // which is 13,5.
  return Currency::FromUnits(hours * Currency::kScale + (half ? kHalfHourUnits : 0));
}

CalcError NoKridanHour(std::string_view text, const RegionalSettings& rs) {
  return CalcError(ErrorKind::Input,
                   QuotedMessage(text, " ist keine kridansche Stunde: 0 bis 18 in Schritten von 0" +
                                           rs.decimalSeparator + "5 oder wie \"13 Uhr\" und \"13 Uhr 30 Min.\""));
}

// The hour of a Kridan date as typed (KridanMomentOfTexts); none where
// `hours` holds it.
std::optional<CalcError> TryKridanHour(std::string_view text, const RegionalSettings& rs, Currency& hours) {
  if (text.empty()) {
    hours = Currency{};
    return std::nullopt;
  }
  std::optional<Currency> hour = WrittenKridanHour(text);
  Currency decimal;
  if (!hour && TryReadFixedPointField(text, rs, decimal)) hour = decimal;
  // Both notations meet here, so they obey the same limits: "18 Uhr" passes, "18 Uhr 30 Min." is
  // 18,5 and fails the upper limit, and "15,25" fails the remainder test. The limits are compared
  // in units, without rounding. `hours` stays as it was when an error is returned.
  if (!hour || hour->units < 0 || hour->units > 18 * Currency::kScale || hour->units % kHalfHourUnits != 0) {
    return NoKridanHour(text, rs);
  }
  hours = *hour;
  return std::nullopt;
}

// The error of a month KridanMonthOfText does not read.
CalcError NoKridanMonth(std::string_view text) {
  return CalcError(ErrorKind::Input, QuotedMessage(text, " ist kein kridanscher Monat: 1 bis 17 oder sein Name"));
}

// The month KridanMonthOfText reads, none for any other text.
std::optional<std::int32_t> KridanMonthNumber(std::string_view text) {
  std::int32_t number = 0;
  // A number outside 1..17 does not end the search; it goes on to the names and gives none unless
  // one of them matches.
  if (TryReadIntegerField(text, number) && number >= 1 && number <= 17) return number;
  const std::string wanted = LowerCaseAscii(text);
  for (std::int32_t month = 1; month <= 17; ++month) {
    const std::string_view name = kKridanMonthNames[static_cast<std::size_t>(month - 1)];
    // The table's spelling and the trimmed item are both compared, because the table ends
    // "Selif-Anin " with a blank: the name is accepted with that blank and without it.
    if (wanted == LowerCaseAscii(name) || wanted == LowerCaseAscii(KridanMonthItem(month))) return month;
  }
  return std::nullopt;
}

// The field a J'ebeem date's error is due to.
PlannerField JebeemField(JebeemDatePart part) {
  switch (part) {
    case JebeemDatePart::Day: return PlannerField::JebeemDay;
    case JebeemDatePart::FirstName: return PlannerField::JebeemFirstName;
    case JebeemDatePart::SecondName: return PlannerField::JebeemSecondName;
    // Year leaves the switch for the return below it, so that each path returns a field.
    case JebeemDatePart::Year: break;
  }
  return PlannerField::JebeemYear;
}

}  // namespace

std::int32_t KridanMonthOfText(std::string_view text) {
  const std::optional<std::int32_t> month = KridanMonthNumber(text);
  // The error raised here names no planner field; TryKridanMomentOfTexts uses the same lookup but
  // attaches KridanMonth to the error.
  if (!month) throw NoKridanMonth(text);
  return *month;
}

Moment KridanMomentOfTexts(std::string_view day, std::string_view month, std::string_view year, std::string_view hour,
                           const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryKridanMomentOfTexts(day, month, year, hour, rs, m));
  return m;
}

std::optional<PlannerInputError> TryKridanMomentOfTexts(std::string_view day, std::string_view month,
                                                        std::string_view year, std::string_view hour,
                                                        const RegionalSettings& rs, Moment& m) {
  KridanDate date{};
  // The order of the checks decides which error is reported when several inputs are wrong: day,
  // month, year, hour. Here the day only has to be an integer, since its upper limit depends on
  // the month and year read below.
  if (!TryReadIntegerField(day, date.day)) {
    return PlannerInputError(CalcError::IntegerConversion(day), PlannerField::KridanDay);
  }
  const std::optional<std::int32_t> monthNumber = KridanMonthNumber(month);
  if (!monthNumber) return PlannerInputError(NoKridanMonth(month), PlannerField::KridanMonth);
  date.month = *monthNumber;
  if (!TryReadIntegerField(year, date.year)) {
    return PlannerInputError(CalcError::IntegerConversion(year), PlannerField::KridanYear);
  }
  if (std::optional<CalcError> error = TryKridanHour(hour, rs, date.hours)) {
    return PlannerInputError(*error, PlannerField::KridanHour);
  }
  const KridanPreparedRules& calendar = KridanPagePreparedRules();
  // This has to follow the reading of month and year, as a month's length can change with the
  // year: day 5 of month 10 exists in an odd year (11 days) but not in an even one (1 day). A
  // failure is put down to the day.
  if (!calendar.IsDate(date)) {
    return FieldError(PlannerField::KridanDay, "Den Tag " + IntegerText(date.day) + " gibt es im Monat " +
                                                   KridanMonthItem(date.month) + " des kridanschen Jahres " +
                                                   IntegerText(date.year) + " nicht, nur 1 bis " +
                                                   IntegerText(calendar.Rules().MonthLength(date.month, date.year)));
  }
  // A year far from the reference lies beyond every Earth moment: a count
  // outside 64 bits stands for the farthest moment on its side.
  const Moment moment = MomentOfKridanDate(date).value_or(Moment{date.year < calendar.Rules().referenceYear
                                                                     ? std::numeric_limits<std::int64_t>::min()
                                                                     : std::numeric_limits<std::int64_t>::max()});
  // The extreme values substituted for an uncountable date lie outside the permitted range, so
  // they end in the same year error as a countable moment that is too early or too late.
  if (std::optional<CalcError> error = MomentRangeProblem(moment, rs)) {
    return PlannerInputError(*error, PlannerField::KridanYear);
  }
  // `m` is written only after the last check, so a caller's moment is unchanged when an error is
  // returned.
  m = moment;
  return std::nullopt;
}

KridanDateFields KridanDateFieldsOfText(std::string_view text) {
  const std::vector<std::string_view> words = BlankSeparatedWords(text);
  if (words.size() < 3) {
    throw CalcError(ErrorKind::Input, QuotedMessage(text,
                                                    " ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder wie "
                                                    "\"19. Tsempir-Dan 11562 13 Uhr 30 Min.\""));
  }
  std::string_view day = words[0];
  // A lone "." is kept, so that the later reading of the day can quote it instead of an empty
  // text. One point is removed at most: "19." becomes "19", "19.." becomes "19.".
  if (day.size() > 1 && day.back() == '.') day.remove_suffix(1);
  // The hour keeps its blanks as typed, from its first word to its last.
  std::string_view hour;
  if (words.size() > 3) {
    // The pointer differences rely on the words being views into `text` itself. In "17 11 11562
    // 15,5" the fourth word begins at 12 and the last ends at 16, so the hour is the 4 characters
    // "15,5". With several hour words, the blanks between them are kept.
    const std::size_t begin = static_cast<std::size_t>(words[3].data() - text.data());
    const std::size_t end = static_cast<std::size_t>(words.back().data() - text.data()) + words.back().size();
    hour = text.substr(begin, end - begin);
  }
  return {.day = std::string(day),
          .month = std::string(words[1]),
          .year = std::string(words[2]),
          .hour = std::string(hour)};
}

Moment JebeemMomentOfTexts(std::string_view day, std::string_view firstName, std::string_view secondName,
                           std::string_view year, const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryJebeemMomentOfTexts(day, firstName, secondName, year, rs, m));
  return m;
}

std::optional<PlannerInputError> TryJebeemMomentOfTexts(std::string_view day, std::string_view firstName,
                                                        std::string_view secondName, std::string_view year,
                                                        const RegionalSettings& rs, Moment& m) {
  std::int32_t earthDay = 0;
  if (std::optional<JebeemDateError> error =
          TryEarthDayOfJebeemTexts(day, firstName, secondName, year, rs, earthDay)) {
    // The J'ebeem reading names the part at fault in its own terms; JebeemField turns that into
    // the planner's input, and the error itself is passed on as it is.
    return PlannerInputError(error->error, JebeemField(error->part));
  }
  m = MomentOf(earthDay, 0, 0);
  return std::nullopt;
}

}  // namespace orvik
