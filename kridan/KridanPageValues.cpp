// SPDX-License-Identifier: MIT
// The Kridan page's fixed values and its conversion.
#include "kridan/KridanPageValues.h"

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

KridanTableLine KridanTable(const std::array<std::string_view, 17>& table) {
  return [&table](std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(table.size())) return std::string();
    return std::string(table[static_cast<std::size_t>(n - 1)]);
  };
}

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

  auto monthLength = [&page, &p](std::int32_t monat, std::int32_t jahr) {
    if (!p.varyingMonthLengths) return ReadIntegerField(p.fixedMonthLength);
    return ReadIntegerField((jahr % 2 != 0 ? page.oddYearLengths : page.evenYearLengths)(monat));
  };
  const std::int32_t referenceMonth = in.referenceMonth;
  const KridanMonthLengths lengths{
      // Before the first step forward: the reference month's line of the
      // even-year table, whatever the reference year.
      [&page, &p, referenceMonth] {
        return p.varyingMonthLengths ? ReadIntegerField(page.evenYearLengths(referenceMonth))
                                     : ReadIntegerField(p.fixedMonthLength);
      },
      monthLength};
  return KridanDateText(EarthDateToKridan(in, lengths), page.monthNames, rs);
}

}  // namespace orvik
