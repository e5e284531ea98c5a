// SPDX-License-Identifier: MIT
// The Kridan page's fixed values and its conversion.
#include "kridan/KridanOperations.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "kridan/KridanCalendar.h"
#include "text/Reading.h"

namespace orvik {

TDateTime KridanReferenceDate() {
  const auto [h, m, s, ms] = kKridanReferenceTime;
  return ComposeDateTime(DayFromCivil(kKridanReferenceDay), TimeOfDay(h, m, s, ms));
}

KridanParameterTexts KridanInitialParameters() {
  using namespace std::string_view_literals;
  return {std::string("24"sv),
          std::string("7"sv),
          std::string("11562"sv),
          std::string("18,5"sv),
          std::string("17"sv),
          std::string("30"sv),
          true};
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
    const bool read =
        fixed != nullptr ? TryReadIntegerField(fixed->Line(n), length) : TryReadIntegerField(table(n), length);
    if (!read) unread |= 1u << (n - 1);
  }
  return unread;
}

// The parameters as numbers, read in the page's order; each reading may raise.
KridanCalendarRules ReadParameters(const KridanParameterTexts& p) {
  return KridanCalendarRules{.referenceDay = ReadIntegerField(p.referenceDay),
                             .referenceMonth = ReadIntegerField(p.referenceMonth),
                             .referenceYear = ReadIntegerField(p.referenceYear),
                             .dayLength = ReadFixedPointField(p.dayLength, RegionalSettings::German()),
                             .monthsPerYear = ReadIntegerField(p.monthsPerYear),
                             .varyingMonthLengths = p.varyingMonthLengths};
}

// The tables are fixed, so they are read once, in this order: lines 1..17 of
// the even-year table, lines 1..17 of the odd-year table, then the fixed
// length, each by ReadIntegerField's reading, into rules.lengths. A line that
// does not read is no error here. Returns whether every line the calendar
// uses (lines 1..months per year of both tables, or the fixed length) reads.
bool ReadTables(const KridanPageState& page, KridanCalendarRules& rules) {
  std::uint32_t unread = ReadLengthLines(page.evenYearLengths, rules.lengths.evenYears);  // bit n - 1: line n
  unread |= ReadLengthLines(page.oddYearLengths, rules.lengths.oddYears);
  const bool fixedReads = TryReadIntegerField(page.parameters.fixedMonthLength, rules.lengths.fixed);
  if (!rules.varyingMonthLengths) return fixedReads;
  return rules.monthsPerYear >= 1 && rules.monthsPerYear <= 17 && (unread & ((1u << rules.monthsPerYear) - 1)) == 0;
}

}  // namespace

KridanMonthLengths KridanPageMonthLengths(const KridanPageState& page, std::int32_t referenceMonth) {
  // Line monat of `table`, or the fixed length.
  const auto read = [&page](const KridanTableLine& table, std::int32_t monat) {
    return ReadIntegerField(page.parameters.varyingMonthLengths ? table(monat) : page.parameters.fixedMonthLength);
  };
  return KridanMonthLengths{[read, &page, referenceMonth] { return read(page.evenYearLengths, referenceMonth); },
                            [read, &page](std::int32_t monat, std::int32_t jahr) {
                              return read(jahr % 2 != 0 ? page.oddYearLengths : page.evenYearLengths, monat);
                            }};
}

KridanPageConverter::KridanPageConverter(KridanPageState page, TDateTime reference, const RegionalSettings& rs)
    : page_(std::move(page)), reference_(reference), rs_(rs) {
  try {
    rules_ = ReadParameters(page_.parameters);
  } catch (...) {
    parameterError_ = std::current_exception();
    return;
  }
  if (ReadTables(page_, rules_)) {
    prepared_.emplace(rules_);
    if (!prepared_->Hold()) prepared_.reset();
  }
}

std::string KridanPageConverter::Text(TDateTime target) const {
  if (parameterError_) std::rethrow_exception(parameterError_);
  const KridanDate date = prepared_ ? prepared_->EarthDateToKridan(target, reference_)
                                    : EarthDateToKridan({target, reference_, rules_},
                                                        KridanPageMonthLengths(page_, rules_.referenceMonth));
  return KridanDateText(date, page_.monthNames, rs_);
}

std::string KridanPageText(TDateTime target, TDateTime reference, const KridanPageState& page,
                           const RegionalSettings& rs) {
  return KridanPageConverter(page, reference, rs).Text(target);
}

const KridanCalendarRules& KridanPageRules() {
  static const KridanCalendarRules rules = [] {
    KridanCalendarRules r = ReadParameters(KridanInitialParameters());
    ReadTables(KridanPageState{}, r);
    return r;
  }();
  return rules;
}

const KridanPreparedRules& KridanPagePreparedRules() {
  static const KridanPreparedRules prepared(KridanPageRules());
  return prepared;
}

}  // namespace orvik
