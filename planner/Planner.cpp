// SPDX-License-Identifier: MIT
// The journey planner.
#include "planner/Planner.h"

#include <algorithm>
#include <array>
#include <limits>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "kridan/KridanPageValues.h"
#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Reading.h"
#include "travel/TravelCalc.h"

namespace orvik {

namespace {

constexpr std::int64_t kMinutesPerHalfHour = 30;
constexpr std::int64_t kMinutesPerJulianYear = 525960;  // 365,25 days
constexpr std::int64_t kHalfHourUnits = Currency::kScale / 2;

[[noreturn]] void Problem(std::string message) { throw CalcError(ErrorKind::Input, std::move(message)); }

[[noreturn]] void QuotedProblem(std::string_view text, std::string_view rest) { Problem(QuotedMessage(text, rest)); }

const JebeemNames& Names() {
  static const JebeemNames names = DefaultJebeemNames();
  return names;
}

// The start of 16.06.2271: hour 0 of the reference day.
Moment KridanReferenceMoment() { return MomentOf(DayFromCivil(kKridanReferenceDay), 0, 0); }

// The month's name without the blank that ends "Selif-Anin ".
std::string TrimmedMonthName(std::int32_t monat) {
  return TrimBlanks(kKridanMonthNames[static_cast<std::size_t>(monat - 1)]);
}

std::int32_t KridanMonthOf(std::string_view text) {
  std::int32_t number = 0;
  if (TryReadIntegerField(text, number) && number >= 1 && number <= 17) return number;
  const std::string wanted = LowerCaseAscii(text);
  for (std::int32_t monat = 1; monat <= 17; ++monat) {
    const std::string_view name = kKridanMonthNames[static_cast<std::size_t>(monat - 1)];
    if (wanted == LowerCaseAscii(name) || wanted == LowerCaseAscii(TrimmedMonthName(monat))) return monat;
  }
  QuotedProblem(text, " ist kein kridanscher Monat: 1 bis 17 oder sein Name");
}

Currency KridanHourOf(std::string_view text, const RegionalSettings& rs) {
  const std::string grid = "0 bis 18 in Schritten von 0" + rs.decimalSeparator + "5";
  if (text.empty()) return Currency{};
  Currency hour{};
  try {
    hour = ReadFixedPointField(text, rs);
  } catch (const CalcError&) {
    QuotedProblem(text, " ist keine kridansche Stunde: " + grid);
  }
  if (hour.units < 0 || hour.units > 18 * Currency::kScale || hour.units % kHalfHourUnits != 0) {
    QuotedProblem(text, " ist keine kridansche Stunde: " + grid);
  }
  return hour;
}

std::int32_t JebeemNameIndex(std::string_view text, bool lowerCase) {
  const std::string wanted = LowerCaseAscii(text);
  for (std::size_t i = 0; i < kJebeemNames.size(); ++i) {
    if (LowerCaseAscii(kJebeemNames[i]) == wanted) return static_cast<std::int32_t>(i);
  }
  std::string choices;
  for (const std::string_view name : kJebeemNames) {
    choices += (choices.empty() ? "" : ", ") + (lowerCase ? LowerCaseAscii(name) : std::string(name));
  }
  QuotedProblem(text, " ist kein j'ebeemscher Name: " + choices);
}

// Strict decimal reading of a journey's field.
Double ReadJourneyNumber(std::string_view text, const RegionalSettings& rs) {
  Double value = 0;
  if (!TryReadDecimalField(text, value, rs)) throw CalcError::DecimalConversion(text);
  return value;
}
}  // namespace

std::string JebeemTextOfMoment(Moment m) {
  return EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), ReadJebeemEpoch(), Names()).text;
}

KridanDate KridanDateOfMoment(Moment m) {
  const std::int64_t halfHours = FloorDiv(m.minutes - KridanReferenceMoment().minutes, kMinutesPerHalfHour);
  return KridanAfterHalfHours(halfHours, KridanPageRules());
}

std::string KridanTextOfMoment(Moment m, const RegionalSettings& rs) {
  return KridanDateText(KridanDateOfMoment(m), KridanTable(kKridanMonthNames), rs);
}

CalendarTexts TextsOfMoment(Moment m, const RegionalSettings& rs) {
  return {MomentText(m, rs), JebeemTextOfMoment(m), KridanTextOfMoment(m, rs)};
}

Moment KridanDepartureMoment(std::string_view day, std::string_view month, std::string_view year,
                             std::string_view hour, const RegionalSettings& rs) {
  const std::int32_t tag = ReadIntegerField(day);
  const std::int32_t monat = KridanMonthOf(month);
  const std::int32_t jahr = ReadIntegerField(year);
  const Currency stunden = KridanHourOf(hour, rs);
  const KridanCalendarRules& rules = KridanPageRules();
  const KridanDate date{tag, monat, jahr, stunden};
  if (!IsKridanDateOf(date, rules)) {
    const auto& table = jahr % 2 != 0 ? rules.lengths.oddYears : rules.lengths.evenYears;
    const std::int32_t length = table[static_cast<std::size_t>(monat - 1)];
    Problem("Den Tag " + IntegerText(tag) + " gibt es im Monat " + TrimmedMonthName(monat) +
            " des kridanschen Jahres " + IntegerText(jahr) + " nicht, nur 1 bis " + IntegerText(length));
  }
  // A year far from the reference lies beyond every Earth moment.
  std::int64_t halfHours = 0;
  try {
    halfHours = HalfHoursOfKridanDate(date, rules);
  } catch (const CalcError& e) {
    if (e.kind() != ErrorKind::IntegerOverflow) throw;
    CheckMomentRange(jahr < rules.referenceYear ? Moment{std::numeric_limits<std::int64_t>::min()} : Moment{std::numeric_limits<std::int64_t>::max()}, rs);
  }
  std::int64_t minutes = 0;
  if (__builtin_mul_overflow(halfHours, kMinutesPerHalfHour, &minutes) ||
      __builtin_add_overflow(minutes, KridanReferenceMoment().minutes, &minutes)) {
    minutes = halfHours < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  CheckMomentRange(Moment{minutes}, rs);
  return Moment{minutes};
}

Moment JebeemDepartureMoment(std::string_view day, std::string_view firstName, std::string_view secondName,
                             std::string_view year, const RegionalSettings& rs) {
  const std::int32_t tag = ReadIntegerField(day);
  if (tag < 1 || tag > kJebeemDaysPerPeriod) {
    Problem("Den Tag " + IntegerText(tag) + " gibt es im j'ebeemschen Kalender nicht, nur 1 bis 15");
  }
  const std::int32_t monat1 = JebeemNameIndex(firstName, false);
  const std::int32_t monat2 = JebeemNameIndex(secondName, true);
  const std::int32_t jahr = ReadIntegerField(year);
  const std::int32_t earthDay = JebeemToEarthDay(JebeemDate{tag, monat2, monat1, jahr}, ReadJebeemEpoch());
  if (earthDay < kFirstDay || earthDay > kLastDay) {
    Problem("Das j'ebeemsche Datum liegt nicht zwischen " + DateText(kFirstDay, rs) + " und " +
            DateText(kLastDay, rs));
  }
  return MomentOf(earthDay, 0, 0);
}

Journey PlanJourney(Moment departure, const JourneyFields& fields, const RegionalSettings& rs) {
  CheckMomentRange(departure, rs);
  const Double factor = ReadJourneyNumber(fields.factor, rs);
  const Double distance = ReadJourneyNumber(fields.distance, rs);
  if (!(factor > 0)) Problem("Der ÜL-Faktor muss größer als 0 sein");
  if (!(distance >= 0)) Problem("Die Strecke darf nicht negativ sein");

  TravelFields travel;
  travel.factor = fields.factor;
  travel.distance = fields.distance;
  LineBuffer lines;
  const TravelTime time = ComputeTravelDuration(travel, lines, rs);

  Journey journey;
  const auto from = std::find(lines.lines.begin(), lines.lines.end(), "Reisezeit:");
  journey.travelTime.assign(from, lines.lines.end());

  // A count that got no line counts 0.
  const auto count = [](std::int32_t c) { return std::int64_t{std::max(c, 0)}; };
  const std::int64_t minutes = count(time.years) * kMinutesPerJulianYear + count(time.days) * kMinutesPerDay +
                               count(time.hours) * 60 + count(time.minutes);  // < 2^31 x 525960 x 2: no overflow
  journey.departure = departure;
  journey.arrival = Moment{departure.minutes + minutes};
  if (journey.arrival > kLastMoment) Problem("Die Ankunft liegt nach " + MomentText(kLastMoment, rs));
  journey.departureTexts = TextsOfMoment(departure, rs);
  journey.arrivalTexts = TextsOfMoment(journey.arrival, rs);
  return journey;
}

Departure DepartureAt(Moment m, const RegionalSettings& rs) {
  Departure d;
  d.erde = m;
  const JebeemDate jb = EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), ReadJebeemEpoch(), Names()).date;
  d.jebeem = {IntegerText(jb.tag), std::string(kJebeemNames[static_cast<std::size_t>(jb.monat1)]),
              LowerCaseAscii(kJebeemNames[static_cast<std::size_t>(jb.monat2)]), IntegerText(jb.jahr)};
  const KridanDate kr = KridanDateOfMoment(m);
  d.kridan = {IntegerText(kr.tag), TrimmedMonthName(kr.monat), IntegerText(kr.jahr), FixedPointText(kr.stunden, rs)};
  return d;
}

Moment DepartureMoment(const Departure& d, const RegionalSettings& rs) {
  switch (d.calendar) {
    case Departure::Calendar::Jebeem: return JebeemDepartureMoment(d.jebeem[0], d.jebeem[1], d.jebeem[2], d.jebeem[3], rs);
    case Departure::Calendar::Kridan: return KridanDepartureMoment(d.kridan[0], d.kridan[1], d.kridan[2], d.kridan[3], rs);
    case Departure::Calendar::Erde: break;
  }
  CheckMomentRange(d.erde, rs);
  return d.erde;
}

Journey ComputeArrival(const Departure& departure, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourney(DepartureMoment(departure, rs), fields, rs);
}

std::vector<std::string> JourneyLines(const Journey& journey) {
  std::vector<std::string> lines = journey.travelTime;
  const auto row = [](const char* caption, const CalendarTexts& t) {
    return std::string(caption) + '\t' + t.erde + '\t' + t.jebeem + '\t' + t.kridan;
  };
  lines.push_back(row("Abreise:", journey.departureTexts));
  lines.push_back(row("Ankunft:", journey.arrivalTexts));
  return lines;
}

}  // namespace orvik
