// SPDX-License-Identifier: MIT
// Fixed inputs and reading rules of the J'ebeem and Kridan pages, for orvik.
#include "app/cli/PageRules.h"

#include <algorithm>

#include "kridan/KridanCalendar.h"
#include "text/Reading.h"

namespace orvik::cli {

namespace {

constexpr std::int32_t kJebeemYearMinimum = 0;
constexpr std::int32_t kJebeemYearMaximum = 1000;

// Line `monat` of a 17-line table; a month outside it reads an empty line, as
// a memo gives for a line it does not have.
std::string_view TableLine(const std::array<std::string_view, 17>& table, std::int32_t monat) {
  if (monat < 1 || monat > static_cast<std::int32_t>(table.size())) return {};
  return table[static_cast<std::size_t>(monat - 1)];
}

// The month-length look-up as the page serves it: the table of the year's
// parity (-1 is odd), or the fixed length, each line read as an integer field.
std::int32_t MonthLength(std::int32_t monat, std::int32_t jahr) {
  if (!kKridanVaryingMonthLengths) return ReadIntegerField(kKridanFixedMonthLengthText);
  return ReadIntegerField(TableLine(jahr % 2 != 0 ? kKridanOddYearLengths : kKridanEvenYearLengths, monat));
}

}  // namespace

std::int32_t JebeemYearOfFieldText(std::string_view text) {
  std::int32_t value = 0;
  if (!TryReadIntegerField(text, value)) return kJebeemYearMinimum;
  return std::clamp(value, kJebeemYearMinimum, kJebeemYearMaximum);
}

TDateTime KridanReferenceDate() {
  static const TDateTime reference = ComposeDateTime(DayFromCivil(2271, 6, 16), TimeOfDay(14, 39, 20, 765));
  return reference;
}

std::string KridanTextOfEarthDate(TDateTime target, const RegionalSettings& rs) {
  KridanInputs in{};
  in.reference = KridanReferenceDate();
  in.target = target;
  in.referenceDay = ReadIntegerField(kKridanReferenceDayText);
  in.referenceMonth = ReadIntegerField(kKridanReferenceMonthText);
  in.referenceYear = ReadIntegerField(kKridanReferenceYearText);
  // The program's own text in German notation, read as such under any settings.
  in.dayLength = ReadFixedPointField(kKridanDayLengthText, RegionalSettings::German());
  in.monthsPerYear = ReadIntegerField(kKridanMonthsPerYearText);
  in.varyingMonthLengths = kKridanVaryingMonthLengths;
  const std::int32_t referenceMonth = in.referenceMonth;
  const KridanMonthLengths lengths{
      [referenceMonth] {
        return kKridanVaryingMonthLengths
                   ? ReadIntegerField(TableLine(kKridanEvenYearLengths, referenceMonth))
                   : ReadIntegerField(kKridanFixedMonthLengthText);
      },
      MonthLength};
  const KridanDate date = EarthDateToKridan(in, lengths);
  return KridanDateText(
      date, [](std::int32_t monat) { return std::string(TableLine(kKridanMonthNames, monat)); }, rs);
}

}  // namespace orvik::cli
