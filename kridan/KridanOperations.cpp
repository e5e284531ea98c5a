// SPDX-License-Identifier: MIT
// The Kridan page's fixed values and its conversion.
#include "kridan/KridanOperations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kridan/KridanCalendar.h"
#include "text/Reading.h"

namespace orvik {

// Turns the Kridan page's fixed texts and tables into numbers and converts an Earth date with
// them. The parameter texts feed both the form and KridanPageRules, so the page shows what the
// conversion uses. KridanPageText runs on the prepared rules, which are built from those rules on
// first use and then shared.
TDateTime KridanReferenceDate() {
  const auto [h, m, s, ms] = kKridanReferenceTime;
  return ComposeDateTime(DayFromCivil(kKridanReferenceDay), TimeOfDay(h, m, s, ms));
}

KridanParameterTexts KridanInitialParameters() {
  using namespace std::string_view_literals;
  // Filled by position: six strings in a row, so a swapped pair would still compile and change the
  // calendar.
  return {std::string("24"sv),
          std::string("7"sv),
          std::string("11562"sv),
          std::string("18,5"sv),
          std::string("17"sv),
          std::string("30"sv),
          true};
}

namespace {

// Lines 1..17 of a month-length table as integer fields.
std::array<std::int32_t, 17> LengthNumbers(const std::array<std::string_view, 17>& table) {
  std::array<std::int32_t, 17> lengths{};
  for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] = ReadIntegerField(table[i]);
  return lengths;
}

}  // namespace

const KridanCalendarRules& KridanPageRules() {
  // Built on the first call, also when threads race for it; if a field fails to read, the
  // exception leaves the static unset and the next call tries again.
  static const KridanCalendarRules rules = [] {
    const KridanParameterTexts p = KridanInitialParameters();
    return KridanCalendarRules{
        .referenceDay = ReadIntegerField(p.referenceDay),
        .referenceMonth = ReadIntegerField(p.referenceMonth),
        .referenceYear = ReadIntegerField(p.referenceYear),
        .dayLength = ReadFixedPointField(p.dayLength, RegionalSettings::German()),  // the program's own text
        .monthsPerYear = ReadIntegerField(p.monthsPerYear),
        .varyingMonthLengths = p.varyingMonthLengths,
        .lengths = {.evenYears = LengthNumbers(kKridanEvenYearLengths),
                    .oddYears = LengthNumbers(kKridanOddYearLengths),
                    .fixed = ReadIntegerField(p.fixedMonthLength)}};
  }();
  return rules;
}

const KridanPreparedRules& KridanPagePreparedRules() {
  // The call completes the rules first, so at exit they are destroyed after this object.
  static const KridanPreparedRules prepared(KridanPageRules());
  return prepared;
}

std::string KridanPageMonthName(std::int32_t month) {
  // The range test must come before the cast, where month 0 would wrap to a huge index.
  return month >= 1 && month <= 17 ? std::string(kKridanMonthNames[static_cast<std::size_t>(month - 1)])
                                   : std::string();
}

std::string KridanPageText(TDateTime target, const RegionalSettings& rs) {
  // For 15.08.2271, 60 days after the reference day, 2880 half-hours at 37 per Kridan day give 77
  // days and 31 half-hours: 15 Uhr 30 Min. From day 24 of month 7, the 77 days end on day 17 of
  // month 11.
  return KridanDateText(KridanPagePreparedRules().EarthDateToKridan(target, KridanReferenceDate()),
                        KridanPageMonthName, rs);
}

}  // namespace orvik
