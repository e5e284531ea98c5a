// SPDX-License-Identifier: MIT
// The Kridan page's fixed values and its conversion.
#include "kridan/KridanPageValues.h"

#include <cstdint>

#include "kridan/KridanCalendar.h"
#include "text/Reading.h"

namespace orvik {

TDateTime KridanReferenceDate() {
  const auto [h, m, s, ms] = kKridanReferenceTime;
  return ComposeDateTime(DayFromCivil(kKridanReferenceDay), TimeOfDay(h, m, s, ms));
}

KridanParameterTexts KridanInitialParameters() {
  using namespace std::string_view_literals;
  return {std::string("24"sv), std::string("7"sv),  std::string("11562"sv), std::string("18,5"sv),
          std::string("17"sv), std::string("30"sv), true};
}

KridanTableLine KridanTable(const std::array<std::string_view, 17>& table) { return KridanFixedTable{&table}; }

namespace {

// Lines 1..17 of a month-length table read as integer fields, in order, into
// `lengths`; returns a bit (n - 1) for each line n that does not read.
std::uint32_t ReadLengthLines(const KridanTableLine& table, std::array<std::int32_t, 17>& lengths) {
  const KridanFixedTable* fixed = table.target<KridanFixedTable>();
  std::uint32_t unread = 0;
  for (std::int32_t n = 1; n <= 17; ++n) {
    std::int32_t& length = lengths[static_cast<std::size_t>(n - 1)];
    const bool read = fixed != nullptr ? TryReadIntegerField(fixed->Line(n), length)
                                       : TryReadIntegerField(table(n), length);
    if (!read) unread |= 1u << (n - 1);
  }
  return unread;
}

}  // namespace

std::string KridanPageText(TDateTime target, TDateTime reference, const KridanPageState& page,
                           const RegionalSettings& rs) {
  const KridanParameterTexts& p = page.parameters;
  KridanInputs in{};
  in.reference = reference;
  in.target = target;
  in.referenceDay = ReadIntegerField(p.referenceDay);
  in.referenceMonth = ReadIntegerField(p.referenceMonth);
  in.referenceYear = ReadIntegerField(p.referenceYear);
  in.dayLength = ReadFixedPointField(p.dayLength, RegionalSettings::German());
  in.monthsPerYear = ReadIntegerField(p.monthsPerYear);
  in.varyingMonthLengths = p.varyingMonthLengths;

  // The walk asks for month lengths when it changes month: line monat of the
  // even-year or odd-year table, each read by ReadIntegerField, or the fixed
  // length. These callables keep that reading, for calendars that break the
  // invariants and for tables with a line that does not read.
  KridanMonthLengths lengths{
      // Before the first step forward: the reference month's line of the
      // even-year table, whatever the reference year.
      [&page, &in] {
        return in.varyingMonthLengths ? ReadIntegerField(page.evenYearLengths(in.referenceMonth))
                                      : ReadIntegerField(page.parameters.fixedMonthLength);
      },
      [&page, &in](std::int32_t monat, std::int32_t jahr) {
        if (!in.varyingMonthLengths) return ReadIntegerField(page.parameters.fixedMonthLength);
        return ReadIntegerField((jahr % 2 != 0 ? page.oddYearLengths : page.evenYearLengths)(monat));
      }};

  // The tables are fixed, so they are read once, before the conversion, in
  // this order: lines 1..17 of the even-year table, lines 1..17 of the
  // odd-year table, then the fixed length, each by ReadIntegerField's reading.
  // A line that does not read is no error here. When every line the calendar
  // uses (lines 1..months per year of both tables, or the fixed length) reads,
  // the conversion takes the numbers: in constant time when the invariants
  // hold. Otherwise the walk reads its lines as it goes, with its errors (a
  // line it never asks for raises nothing).
  KridanLengthTables tables;
  std::uint32_t unread = ReadLengthLines(page.evenYearLengths, tables.evenYears);  // bit n - 1: line n
  unread |= ReadLengthLines(page.oddYearLengths, tables.oddYears);
  const bool fixedReads = TryReadIntegerField(p.fixedMonthLength, tables.fixed);
  const bool usable = in.varyingMonthLengths
                          ? in.monthsPerYear >= 1 && in.monthsPerYear <= 17 &&
                                (unread & ((1u << in.monthsPerYear) - 1)) == 0
                          : fixedReads;
  if (usable) lengths.tables = tables;
  return KridanDateText(EarthDateToKridan(in, lengths), page.monthNames, rs);
}

const KridanCalendarRules& KridanPageRules() {
  static const KridanCalendarRules rules = [] {
    const KridanParameterTexts p = KridanInitialParameters();
    KridanCalendarRules r{};
    r.referenceDay = ReadIntegerField(p.referenceDay);
    r.referenceMonth = ReadIntegerField(p.referenceMonth);
    r.referenceYear = ReadIntegerField(p.referenceYear);
    r.dayLength = ReadFixedPointField(p.dayLength, RegionalSettings::German());
    r.monthsPerYear = ReadIntegerField(p.monthsPerYear);
    r.varyingMonthLengths = p.varyingMonthLengths;
    for (std::size_t i = 0; i < 17; ++i) {
      r.lengths.evenYears[i] = ReadIntegerField(kKridanEvenYearLengths[i]);
      r.lengths.oddYears[i] = ReadIntegerField(kKridanOddYearLengths[i]);
    }
    r.lengths.fixed = ReadIntegerField(p.fixedMonthLength);
    return r;
  }();
  return rules;
}

}  // namespace orvik
