// SPDX-License-Identifier: MIT
// Fuzz target: the Kridan page's conversion. Input: a selector byte, then
//   even: the page's own parameters and tables, a calendar day (4 bytes) and
//         a time of day (4 bytes); the result text must come without error;
//   odd:  the calendar core with any parameters that keep its invariants
//         (day length 0,5..48 hours, 1..17 months of 1..40 days in two tables,
//         fixed or varying, reference day and month inside, any reference
//         year), a target within 150 days of the reference: the strided
//         conversion must equal the half-hour walk, errors included.
// The calendar day lies within 4000 days of the reference, where a conversion
// takes microseconds. Built with ORVIK_FUZZ_WHOLE_CALENDAR the target takes
// only the page's conversion, over the whole calendar 01.01.0001..31.12.9999,
// where the farthest days walk 135000 months.
// The page's hidden parameter texts are fixed; their readings are fuzzed by
// the reading targets. Parameters that break the invariants make the walk
// arbitrarily long, so they are not fuzzed here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "kridan/KridanPageValues.h"
#include "kridan/KridanCalendar.h"
#include "kridan/KridanReference.h"
#include "tests/fuzz/FuzzSupport.h"
#include "text/Dates.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

TDateTime CalendarValue(fuzz::ByteReader& in, std::int32_t firstDay, std::int32_t lastDay) {
  const std::int32_t day =
      firstDay + static_cast<std::int32_t>(in.Take(4) % static_cast<std::uint32_t>(lastDay - firstDay + 1));
  const std::int32_t ms = static_cast<std::int32_t>(in.Take(4) % 86400000);
  return ComposeDateTime(day, TimeOfDay(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
}

[[maybe_unused]] constexpr std::int32_t kReferenceDay = DayFromCivil(2271, 6, 16);

void PageConversion(fuzz::ByteReader& in) {
#ifdef ORVIK_FUZZ_WHOLE_CALENDAR
  const TDateTime target = CalendarValue(in, kFirstDay, kLastDay);
#else
  const TDateTime target = CalendarValue(in, kReferenceDay - 4000, kReferenceDay + 4000);
#endif
  const RegionalSettings& rs = fuzz::kSettings[in.Take(1) % 2];
  std::string text;
  try {
    text = KridanPageText(target, KridanReferenceDate(), KridanPageState{}, rs);
  } catch (const CalcError& e) {
    Fail("the page's conversion of a calendar day raised " + e.message());
  } catch (...) {
    Fail("the page's conversion raised a foreign exception");
  }
  // "<day>. <name> <year>   <hour> Uhr[ 30 Min.]" with a month name of the table.
  static const std::regex form(R"(([1-9][0-9]?)\. ([A-Za-z-]+ ?) (-?[0-9]+)   ([0-9]|1[0-8]) Uhr( 30 Min\.)?)");
  std::smatch m;
  Check(std::regex_match(text, m, form), "result text: " + text);
  bool known = false;
  for (std::string_view name : kKridanMonthNames) known = known || m[2].str() == name;
  Check(known, "month name: " + text);
}

#ifndef ORVIK_FUZZ_WHOLE_CALENDAR
struct Parameters {
  KridanInputs inputs;
  std::vector<std::int32_t> even, odd;  // month lengths, index monat - 1
};

void CoreAgainstWalk(fuzz::ByteReader& in) {
  Parameters p;
  KridanInputs& k = p.inputs;
  k.dayLength = Currency::FromUnits(5000 * (1 + static_cast<std::int64_t>(in.Take(1) % 96)));
  k.monthsPerYear = 1 + static_cast<std::int32_t>(in.Take(1) % 17);
  k.varyingMonthLengths = in.Take(1) % 2 != 0;
  const std::int32_t fixedLength = 1 + static_cast<std::int32_t>(in.Take(1) % 40);
  for (std::int32_t m = 0; m < k.monthsPerYear; ++m) {
    p.even.push_back(1 + static_cast<std::int32_t>(in.Take(1) % 40));
    p.odd.push_back(1 + static_cast<std::int32_t>(in.Take(1) % 40));
  }
  k.referenceMonth = 1 + static_cast<std::int32_t>(in.Take(1) % static_cast<std::uint32_t>(k.monthsPerYear));
  const std::int32_t refLength = k.varyingMonthLengths ? p.even[k.referenceMonth - 1] : fixedLength;
  k.referenceDay = 1 + static_cast<std::int32_t>(in.Take(1) % static_cast<std::uint32_t>(refLength));
  k.referenceYear = static_cast<std::int32_t>(in.Take(4));
  k.reference = ComposeDateTime(kReferenceDay, Extended(in.Take(4) % 86400000) / 86400000);
  k.target = CalendarValue(in, kReferenceDay - 150, kReferenceDay + 150);

  std::vector<std::pair<std::int32_t, std::int32_t>> calls;
  const auto length = [&](std::int32_t monat, std::int32_t jahr) {
    calls.emplace_back(monat, jahr);
    if (!k.varyingMonthLengths) return fixedLength;
    Check(monat >= 1 && monat <= k.monthsPerYear, "a month outside the year was asked for");
    return (jahr % 2 != 0 ? p.odd : p.even)[static_cast<std::size_t>(monat - 1)];
  };
  const KridanMonthLengths lengths{[&] { return k.varyingMonthLengths ? p.even[k.referenceMonth - 1] : fixedLength; },
                                   length};

  const auto run = [&](auto convert, std::optional<KridanDate>& date, std::optional<ErrorKind>& error) {
    try {
      date = convert(k, lengths);
    } catch (const CalcError& e) {
      fuzz::CheckOneOfTheEight(e, std::array<std::string, 0>{});
      error = e.kind();
    } catch (...) {
      Fail("the Kridan conversion raised a foreign exception");
    }
  };
  std::optional<KridanDate> strided, walked;
  std::optional<ErrorKind> stridedError, walkedError;
  run(EarthDateToKridan, strided, stridedError);
  const auto stridedCalls = calls;
  calls.clear();
  run(reference::EarthDateToKridanByHalfHours, walked, walkedError);
  Check(strided == walked && stridedError == walkedError, "strided conversion differs from the half-hour walk");
  // Month lengths are asked for in the walk's order (the strides may skip
  // fixed-length questions, whose answer never changes).
  if (k.varyingMonthLengths) Check(stridedCalls == calls, "month lengths asked for in another order");
  if (strided) {
    const KridanDate& d = *strided;
    Check(d.monat >= 1 && d.monat <= k.monthsPerYear, "month outside the year");
    Check(d.stunden.units >= 0 && d.stunden.units < k.dayLength.units && d.stunden.units % 5000 == 0,
          "hour outside the day");
    Check(d.tag >= 1, "day below 1");
  }
}

#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
#ifdef ORVIK_FUZZ_WHOLE_CALENDAR
  PageConversion(in);
#else
  if (in.Take(1) % 2 == 0) PageConversion(in);
  else CoreAgainstWalk(in);
#endif
  return 0;
}
