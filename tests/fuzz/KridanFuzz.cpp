// SPDX-License-Identifier: MIT
// Fuzz target: the Kridan page's conversion. Input: a selector byte, then
//   even: the page's own calendar, a calendar day (4 bytes) and a time of
//         day (4 bytes); the result text must come without error, and equal
//         the text of the strides with the page's lengths asked as they go;
//   odd:  the calendar core with any parameters that keep its invariants
//         (day length 0,5..48 hours, 1..17 months of 1..40 days in two tables,
//         fixed or varying, reference day and month inside, any reference
//         year; then maybe one month of 2147483647 days, the reference day
//         near its end if it is the reference month), a target within 150
//         days of the reference: the strided conversion and the constant-time
//         one (tables known up front) must equal the half-hour walk, errors
//         included; so must KridanAfterHalfHours for a count of half-hours
//         within 150 days, and HalfHoursOfKridanDate must undo it there, for
//         any 64-bit count and for any date of the calendar.
// The calendar day lies within 4000 days of the reference. Built with
// ORVIK_FUZZ_WHOLE_CALENDAR the target takes only the page's conversion, over
// the whole calendar 01.01.0001..31.12.9999, where the strides walk up to
// 135000 months.
// The page's parameter texts are fixed; their readings are fuzzed by the
// reading targets. Parameters that break the invariants make the walk
// arbitrarily long, so they are not fuzzed here.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanReference.h"
#include "tests/fuzz/FuzzSupport.h"
#include "text/Dates.h"
#include "text/Reading.h"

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
[[maybe_unused]] constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// The page's values with month lengths asked for as the walk goes.
KridanDate PageByStrides(TDateTime target) {
  const KridanInputs in{.target = target, .reference = KridanReferenceDate(), .rules = KridanPageRules()};
  const KridanMonthLengths lengths{[&] { return in.rules.ReferenceMonthLength(); },
                                   [&](std::int32_t month, std::int32_t year) {
                                     Check(month >= 1 && month <= 17, "a month outside the page's year was asked");
                                     return in.rules.MonthLength(month, year);
                                   }};
  return EarthDateToKridan(in, lengths);
}

void PageConversion(fuzz::ByteReader& in) {
#ifdef ORVIK_FUZZ_WHOLE_CALENDAR
  const TDateTime target = CalendarValue(in, kFirstDay, kLastDay);
#else
  const TDateTime target = CalendarValue(in, kReferenceDay - 4000, kReferenceDay + 4000);
#endif
  const RegionalSettings& rs = fuzz::kSettings[in.Take(1) % 2];
  std::string text, strided;
  try {
    text = KridanPageText(target, rs);
    strided = KridanDateText(PageByStrides(target), KridanPageMonthName, rs);
  } catch (const CalcError& e) {
    Fail("the page's conversion of a calendar day raised " + e.message());
  } catch (...) {
    Fail("the page's conversion raised a foreign exception");
  }
  Check(text == strided, "the page's text " + text + " differs from the strides' " + strided);
  // "<day>. <name> <year>   <hour> Uhr[ 30 Min.]" with a month name of the table.
  static const std::regex form(R"(([1-9][0-9]?)\. ([A-Za-z-]+ ?) (-?[0-9]+)   ([0-9]|1[0-8]) Uhr( 30 Min\.)?)");
  std::smatch m;
  Check(std::regex_match(text, m, form), "result text: " + text);
  bool known = false;
  for (std::string_view name : kKridanMonthNames) known = known || m[2].str() == name;
  Check(known, "month name: " + text);
}

#ifndef ORVIK_FUZZ_WHOLE_CALENDAR
void CoreAgainstWalk(fuzz::ByteReader& in) {
  KridanInputs k{};
  KridanCalendarRules& rules = k.rules;
  rules.dayLength = Currency::FromUnits(5000 * (1 + static_cast<std::int64_t>(in.Take(1) % 96)));
  rules.monthsPerYear = 1 + static_cast<std::int32_t>(in.Take(1) % 17);
  rules.varyingMonthLengths = in.Take(1) % 2 != 0;
  rules.lengths.fixed = 1 + static_cast<std::int32_t>(in.Take(1) % 40);
  for (std::size_t m = 0; m < static_cast<std::size_t>(rules.monthsPerYear); ++m) {
    rules.lengths.evenYears[m] = 1 + static_cast<std::int32_t>(in.Take(1) % 40);
    rules.lengths.oddYears[m] = 1 + static_cast<std::int32_t>(in.Take(1) % 40);
  }
  rules.referenceMonth = 1 + static_cast<std::int32_t>(in.Take(1) % static_cast<std::uint32_t>(rules.monthsPerYear));
  rules.referenceDay =
      1 + static_cast<std::int32_t>(in.Take(1) % static_cast<std::uint32_t>(rules.ReferenceMonthLength()));
  rules.referenceYear = static_cast<std::int32_t>(in.Take(4));
  k.reference = ComposeDateTime(kReferenceDay, Extended(in.Take(4) % 86400000) / 86400000);
  k.target = CalendarValue(in, kReferenceDay - 150, kReferenceDay + 150);
  if (in.Take(1) % 4 == 0) {
    // One month of the largest length, which the forward walk cannot pass;
    // when it is the reference month's, maybe the reference day near its end.
    const std::uint32_t which = in.Take(1);
    const auto month = static_cast<std::size_t>(which % static_cast<std::uint32_t>(rules.monthsPerYear));
    const bool evenYears = which & 0x20;
    if (rules.varyingMonthLengths) {
      (evenYears ? rules.lengths.evenYears : rules.lengths.oddYears)[month] = kTop;
    } else {
      rules.lengths.fixed = kTop;
    }
    const bool referenceMonth =
        !rules.varyingMonthLengths || (evenYears && month + 1 == static_cast<std::size_t>(rules.referenceMonth));
    if (referenceMonth && (which & 0x40)) rules.referenceDay = kTop - static_cast<std::int32_t>(in.Take(1) % 64);
  }

  std::vector<std::pair<std::int32_t, std::int32_t>> calls;
  const auto length = [&](std::int32_t month, std::int32_t year) {
    calls.emplace_back(month, year);
    if (rules.varyingMonthLengths) {
      Check(month >= 1 && month <= rules.monthsPerYear, "a month outside the year was asked for");
    }
    return rules.MonthLength(month, year);
  };
  const KridanMonthLengths lengths{[&] { return rules.ReferenceMonthLength(); }, length};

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
  if (rules.varyingMonthLengths) Check(stridedCalls == calls, "month lengths asked for in another order");
  if (strided) {
    const KridanDate& d = *strided;
    Check(d.month >= 1 && d.month <= rules.monthsPerYear, "month outside the year");
    Check(d.hours.units >= 0 && d.hours.units < rules.dayLength.units && d.hours.units % 5000 == 0,
          "hour outside the day");
    Check(d.day >= 1, "day below 1");
  }

  // The same conversion with the tables known up front: constant time, and
  // nothing asked.
  Check(KridanRulesHold(rules), "the parameters break the calendar's invariants");
  KridanMonthLengths known = lengths;
  known.tablesKnown = true;
  std::optional<KridanDate> fast;
  std::optional<ErrorKind> fastError;
  calls.clear();
  run([&known](const KridanInputs& i, const KridanMonthLengths&) { return EarthDateToKridan(i, known); }, fast,
      fastError);
  Check(calls.empty(), "month lengths asked for although the tables were known");
  Check(fast == walked && fastError == walkedError, "constant-time conversion differs from the half-hour walk");

  // Any count of half-hours within 150 days, on both sides.
  const std::int64_t count = static_cast<std::int64_t>(in.Take(4) % (2 * 7200 + 1)) - 7200;
  std::optional<KridanDate> after, stepped;
  std::optional<ErrorKind> afterError, steppedError;
  run([&](const KridanInputs&, const KridanMonthLengths&) { return KridanAfterHalfHours(count, rules); }, after,
      afterError);
  run([&](const KridanInputs&,
          const KridanMonthLengths&) { return reference::KridanAfterHalfHoursByWalk(count, rules); },
      stepped, steppedError);
  Check(after == stepped && afterError == steppedError, "KridanAfterHalfHours differs from the half-hour walk");

  // The inverse: for that count, for any 64-bit count, for any date.
  const std::int64_t anyCount =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(in.Take(4)) | std::uint64_t{in.Take(4)} << 32);
  for (const std::int64_t c : {count, anyCount}) {
    std::optional<KridanDate> d;
    try {
      d = KridanAfterHalfHours(c, rules);
    } catch (const CalcError& e) {
      Check(e.kind() == ErrorKind::IntegerOverflow, "KridanAfterHalfHours raised " + e.message());
    }
    if (!d) continue;
    Check(IsKridanDateOf(*d, rules), "KridanAfterHalfHours gave no date of the calendar");
    try {
      Check(HalfHoursOfKridanDate(*d, rules) == c, "HalfHoursOfKridanDate does not undo KridanAfterHalfHours");
    } catch (const CalcError& e) {
      Fail("HalfHoursOfKridanDate raised " + e.message() + " for a date KridanAfterHalfHours gave");
    }
  }
  const std::uint32_t tagByte = in.Take(1);
  const std::int32_t day =
      tagByte < 128 ? static_cast<std::int32_t>(tagByte % 48) : kTop - static_cast<std::int32_t>(tagByte % 64);
  const std::int32_t month = static_cast<std::int32_t>(in.Take(1) % 19);
  const std::int64_t nearYear = std::int64_t{rules.referenceYear} + static_cast<std::int64_t>(in.Take(1)) - 128;
  const std::uint32_t anyYear = in.Take(4);
  const std::int32_t year =
      anyYear % 2 == 0 && nearYear >= std::numeric_limits<std::int32_t>::min() && nearYear <= kTop
          ? static_cast<std::int32_t>(nearYear)
          : static_cast<std::int32_t>(anyYear);
  const KridanDate date{day, month, year, Currency::FromUnits(2500 * (in.Take(4) % 400))};
  if (IsKridanDateOf(date, rules)) {
    std::optional<std::int64_t> c;
    try {
      c = HalfHoursOfKridanDate(date, rules);
    } catch (const CalcError& e) {
      Check(e.kind() == ErrorKind::IntegerOverflow, "HalfHoursOfKridanDate raised " + e.message());
    }
    try {
      if (c)
        Check(KridanAfterHalfHours(*c, rules) == date, "KridanAfterHalfHours does not undo HalfHoursOfKridanDate");
    } catch (const CalcError& e) {
      Fail("KridanAfterHalfHours raised " + e.message() + " for a count HalfHoursOfKridanDate gave");
    }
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
