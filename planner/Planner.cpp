// SPDX-License-Identifier: MIT
// The journey planner.
#include "planner/Planner.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "text/Arithmetic.h"
#include "text/DateField.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"
#include "travel/TravelOperations.h"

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

// A name of the table as the J'ebeem page's lists show it in its position.
std::string JebeemNameItemOf(std::int32_t index, JebeemNamePosition position) {
  return JebeemNameItem(kJebeemNames[static_cast<std::size_t>(index)], position);
}

// A Kridan hour, a multiple of 0,5, as a Double (exact).
Double HoursOf(Currency stunden) { return static_cast<Double>(stunden.units / kHalfHourUnits) / 2; }

// The start of 16.06.2271: hour 0 of the reference day.
Moment KridanReferenceMoment() { return MomentOf(DayFromCivil(kKridanReferenceDay), 0, 0); }

// The month's name without the blank that ends "Selif-Anin ".
std::string TrimmedMonthName(std::int32_t monat) {
  return TrimBlanks(kKridanMonthNames[static_cast<std::size_t>(monat - 1)]);
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// An hour as the date text writes it, "13 Uhr" or "13 Uhr 30 Min.": the
// whole hours in decimal digits without a leading zero, "Uhr" and "Min." in
// any case, words between runs of blanks; none for any other text.
std::optional<Currency> WrittenKridanHour(std::string_view text) {
  const std::vector<std::string_view> words = BlankSeparatedWords(text);
  if (words.size() != 2 && words.size() != 4) return std::nullopt;
  const std::string_view whole = words[0];
  if (whole.empty() || whole.size() > 2 || !std::all_of(whole.begin(), whole.end(), IsAsciiDigit) ||
      (whole.size() > 1 && whole[0] == '0') || !SameIgnoringAsciiCase(words[1], "Uhr")) {
    return std::nullopt;
  }
  const bool half = words.size() == 4;
  if (half && (words[2] != "30" || !SameIgnoringAsciiCase(words[3], "Min."))) return std::nullopt;
  std::int64_t hours = 0;
  for (const char digit : whole) hours = hours * 10 + (digit - '0');
  return Currency::FromUnits(hours * Currency::kScale + (half ? kHalfHourUnits : 0));
}

CalcError NoKridanHour(std::string_view text, const RegionalSettings& rs) {
  return CalcError(ErrorKind::Input,
                   QuotedMessage(text, " ist keine kridansche Stunde: 0 bis 18 in Schritten von 0" +
                                           rs.decimalSeparator + "5 oder wie \"13 Uhr\" und \"13 Uhr 30 Min.\""));
}

// The hour of a Kridan date as typed (KridanDepartureMoment); none where
// `stunden` holds it.
std::optional<CalcError> TryKridanHour(std::string_view text, const RegionalSettings& rs, Currency& stunden) {
  if (text.empty()) {
    stunden = Currency{};
    return std::nullopt;
  }
  std::optional<Currency> hour = WrittenKridanHour(text);
  Currency decimal;
  if (!hour && TryReadFixedPointField(text, rs, decimal)) hour = decimal;
  if (!hour || hour->units < 0 || hour->units > 18 * Currency::kScale || hour->units % kHalfHourUnits != 0) {
    return NoKridanHour(text, rs);
  }
  stunden = *hour;
  return std::nullopt;
}

// The error of a month KridanMonthOfText does not read.
CalcError NoKridanMonth(std::string_view text) {
  return CalcError(ErrorKind::Input, QuotedMessage(text, " ist kein kridanscher Monat: 1 bis 17 oder sein Name"));
}

// The month KridanMonthOfText reads, none for any other text.
std::optional<std::int32_t> KridanMonthNumber(std::string_view text) {
  std::int32_t number = 0;
  if (TryReadIntegerField(text, number) && number >= 1 && number <= 17) return number;
  const std::string wanted = LowerCaseAscii(text);
  for (std::int32_t monat = 1; monat <= 17; ++monat) {
    const std::string_view name = kKridanMonthNames[static_cast<std::size_t>(monat - 1)];
    if (wanted == LowerCaseAscii(name) || wanted == LowerCaseAscii(TrimmedMonthName(monat))) return monat;
  }
  return std::nullopt;
}

// A journey's field by the strict decimal reading; an error is the field's.
Double ReadJourneyNumber(std::string_view text, PlannerField field, const RegionalSettings& rs) {
  Double value = 0;
  if (std::optional<CalcError> error = TryReadDecimalNumber(text, rs, value)) {
    throw PlannerInputError(*error, field);
  }
  return value;
}

PlannerInputError FieldError(PlannerField field, std::string message) {
  return PlannerInputError(CalcError(ErrorKind::Input, std::move(message)), field);
}

[[noreturn]] void FieldProblem(PlannerField field, std::string message) {
  throw FieldError(field, std::move(message));
}

// The field a J'ebeem date's error is due to.
PlannerField JebeemField(JebeemDatePart part) {
  switch (part) {
    case JebeemDatePart::Day: return PlannerField::JebeemTag;
    case JebeemDatePart::FirstName: return PlannerField::JebeemName1;
    case JebeemDatePart::SecondName: return PlannerField::JebeemName2;
    case JebeemDatePart::Year: break;
  }
  return PlannerField::JebeemJahr;
}

// The travel time of a journey's texts, with the counts its lines show.
struct TravelOfJourney {
  std::vector<std::string> lines;
  JourneyDuration duration;
};

TravelOfJourney TravelOf(const JourneyFields& fields, const RegionalSettings& rs) {
  const Double factor = ReadJourneyNumber(fields.factor, PlannerField::Faktor, rs);
  const Double distance = ReadJourneyNumber(fields.distance, PlannerField::Strecke, rs);
  if (!(factor > 0)) FieldProblem(PlannerField::Faktor, "Der ÜL-Faktor muss größer als 0 sein");
  if (!(distance >= 0)) FieldProblem(PlannerField::Strecke, "Die Strecke darf nicht negativ sein");

  TravelBreakdown travel = ComputeTravelTime(factor, distance, rs);
  const TravelTime& time = travel.time;
  // A count that got no line counts 0.
  const auto count = [](std::int32_t c) { return std::max(c, 0); };
  TravelOfJourney result{.lines = std::move(travel.lines),
                         .duration = {.years = count(time.years),
                                      .days = count(time.days),
                                      .hours = count(time.hours),
                                      .minutes = count(time.minutes),
                                      .seconds = time.seconds ? ShownSeconds(*time.seconds) : 0}};
  JourneyDuration& d = result.duration;
  // < 2^31 x 525960 x 2: no overflow
  d.totalMinutes = std::int64_t{d.years} * kMinutesPerJulianYear + std::int64_t{d.days} * kMinutesPerDay +
                   std::int64_t{d.hours} * 60 + d.minutes;
  return result;
}

// The journey of that travel time between the two moments, with their texts.
Journey JourneyBetween(TravelOfJourney travel, Moment departure, Moment arrival, const RegionalSettings& rs) {
  Journey journey;
  journey.travelTime = std::move(travel.lines);
  journey.duration = travel.duration;
  journey.departure = departure;
  journey.arrival = arrival;
  MomentCalendars from = CalendarsOfMoment(departure, rs);
  MomentCalendars to = CalendarsOfMoment(arrival, rs);
  journey.departureTexts = std::move(from.texts);
  journey.departureValues = std::move(from.values);
  journey.arrivalTexts = std::move(to.texts);
  journey.arrivalValues = std::move(to.values);
  return journey;
}
}  // namespace

std::string JebeemTextOfMoment(Moment m) {
  return EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), kJebeemEpochDay, Names()).text;
}

KridanDate KridanDateOfMoment(Moment m) {
  const std::int64_t halfHours = FloorDiv(m.minutes - KridanReferenceMoment().minutes, kMinutesPerHalfHour);
  return KridanPagePreparedRules().AfterHalfHours(halfHours);
}

std::string KridanTextOfMoment(Moment m, const RegionalSettings& rs) {
  return KridanDateText(KridanDateOfMoment(m), KridanPageMonthName, rs);
}

CalendarTexts TextsOfMoment(Moment m, const RegionalSettings& rs) {
  return {MomentText(m, rs), JebeemTextOfMoment(m), KridanTextOfMoment(m, rs)};
}

MomentCalendars CalendarsOfMoment(Moment m, const RegionalSettings& rs) {
  JebeemConversion jebeem = EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), kJebeemEpochDay, Names());
  const KridanDate kridan = KridanDateOfMoment(m);
  const JebeemDate& jb = jebeem.date;
  return {.texts = {MomentText(m, rs), std::move(jebeem.text), KridanDateText(kridan, KridanPageMonthName, rs)},
          .values = {.erde = m,
                     .jebeem = {.tag = jb.tag,
                                .name1 = JebeemNameItemOf(jb.monat1, JebeemNamePosition::First),
                                .name2 = JebeemNameItemOf(jb.monat2, JebeemNamePosition::Second),
                                .jahr = jb.jahr},
                     .kridan = {.tag = kridan.tag,
                                .monat = kridan.monat,
                                .name = TrimmedMonthName(kridan.monat),
                                .jahr = kridan.jahr,
                                .stunde = HoursOf(kridan.stunden)}}};
}

std::string CalendarsRow(const CalendarTexts& texts) {
  return texts.erde + '\t' + texts.jebeem + '\t' + texts.kridan;
}

std::vector<std::string> KridanMonthItems() {
  std::vector<std::string> items;
  for (std::int32_t monat = 1; monat <= 17; ++monat) items.push_back(TrimmedMonthName(monat));
  return items;
}

std::int32_t KridanMonthOfText(std::string_view text) {
  const std::optional<std::int32_t> monat = KridanMonthNumber(text);
  if (!monat) throw NoKridanMonth(text);
  return *monat;
}

Moment KridanDepartureMoment(std::string_view day, std::string_view month, std::string_view year,
                             std::string_view hour, const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryKridanDepartureMoment(day, month, year, hour, rs, m));
  return m;
}

std::optional<PlannerInputError> TryKridanDepartureMoment(std::string_view day, std::string_view month,
                                                          std::string_view year, std::string_view hour,
                                                          const RegionalSettings& rs, Moment& m) {
  std::int32_t tag = 0;
  if (!TryReadIntegerField(day, tag)) {
    return PlannerInputError(CalcError::IntegerConversion(day), PlannerField::KridanTag);
  }
  const std::optional<std::int32_t> monat = KridanMonthNumber(month);
  if (!monat) return PlannerInputError(NoKridanMonth(month), PlannerField::KridanMonat);
  std::int32_t jahr = 0;
  if (!TryReadIntegerField(year, jahr)) {
    return PlannerInputError(CalcError::IntegerConversion(year), PlannerField::KridanJahr);
  }
  Currency stunden;
  if (std::optional<CalcError> error = TryKridanHour(hour, rs, stunden)) {
    return PlannerInputError(*error, PlannerField::KridanStunde);
  }
  const KridanPreparedRules& calendar = KridanPagePreparedRules();
  const KridanDate date{tag, *monat, jahr, stunden};
  if (!calendar.IsDate(date)) {
    return FieldError(PlannerField::KridanTag, "Den Tag " + IntegerText(tag) + " gibt es im Monat " +
                                                   TrimmedMonthName(*monat) + " des kridanschen Jahres " +
                                                   IntegerText(jahr) + " nicht, nur 1 bis " +
                                                   IntegerText(calendar.Rules().MonthLength(*monat, jahr)));
  }
  // A year far from the reference lies beyond every Earth moment: a count
  // outside 64 bits, in half-hours or in minutes, stands for the farthest
  // moment on its side.
  const std::optional<std::int64_t> halfHours = calendar.TryHalfHoursOf(date);
  Moment moment{};
  if (!halfHours || __builtin_mul_overflow(*halfHours, kMinutesPerHalfHour, &moment.minutes) ||
      __builtin_add_overflow(moment.minutes, KridanReferenceMoment().minutes, &moment.minutes)) {
    moment = Moment{jahr < calendar.Rules().referenceYear ? std::numeric_limits<std::int64_t>::min()
                                                          : std::numeric_limits<std::int64_t>::max()};
  }
  if (std::optional<CalcError> error = MomentRangeProblem(moment, rs)) {
    return PlannerInputError(*error, PlannerField::KridanJahr);
  }
  m = moment;
  return std::nullopt;
}

KridanDepartureFields KridanDepartureFieldsOfText(std::string_view text) {
  const std::vector<std::string_view> words = BlankSeparatedWords(text);
  if (words.size() < 3) {
    QuotedProblem(text,
                  " ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder wie "
                  "\"19. Tsempir-Dan 11562 13 Uhr 30 Min.\"");
  }
  std::string_view day = words[0];
  if (day.size() > 1 && day.back() == '.') day.remove_suffix(1);
  // The hour keeps its blanks as typed, from its first word to its last.
  std::string_view hour;
  if (words.size() > 3) {
    const std::size_t begin = static_cast<std::size_t>(words[3].data() - text.data());
    const std::size_t end = static_cast<std::size_t>(words.back().data() - text.data()) + words.back().size();
    hour = text.substr(begin, end - begin);
  }
  return {.day = std::string(day),
          .month = std::string(words[1]),
          .year = std::string(words[2]),
          .hour = std::string(hour)};
}

Moment JebeemDepartureMoment(std::string_view day, std::string_view firstName, std::string_view secondName,
                             std::string_view year, const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryJebeemDepartureMoment(day, firstName, secondName, year, rs, m));
  return m;
}

std::optional<PlannerInputError> TryJebeemDepartureMoment(std::string_view day, std::string_view firstName,
                                                          std::string_view secondName, std::string_view year,
                                                          const RegionalSettings& rs, Moment& m) {
  std::int32_t earthDay = 0;
  if (std::optional<JebeemDateError> error =
          TryEarthDayOfJebeemTexts(day, firstName, secondName, year, rs, earthDay)) {
    return PlannerInputError(error->error, JebeemField(error->part));
  }
  m = MomentOf(earthDay, 0, 0);
  return std::nullopt;
}

Journey PlanJourney(Moment departure, const JourneyFields& fields, const RegionalSettings& rs) {
  CheckMomentRange(departure, rs);
  TravelOfJourney travel = TravelOf(fields, rs);
  const Moment arrival{departure.minutes + travel.duration.totalMinutes};
  if (arrival > kLastMoment) Problem("Die Ankunft liegt nach " + MomentText(kLastMoment, rs));
  return JourneyBetween(std::move(travel), departure, arrival, rs);
}

Journey PlanJourneyTo(Moment arrival, const JourneyFields& fields, const RegionalSettings& rs) {
  CheckMomentRange(arrival, rs);
  TravelOfJourney travel = TravelOf(fields, rs);
  const Moment departure{arrival.minutes - travel.duration.totalMinutes};
  if (departure < kFirstMoment) Problem("Die Abreise liegt vor " + MomentText(kFirstMoment, rs));
  return JourneyBetween(std::move(travel), departure, arrival, rs);
}

Departure RowsOfText(Departure::Calendar calendar, std::string_view text, const RegionalSettings& rs,
                     const Clock& clock) {
  Departure rows;
  rows.calendar = calendar;
  switch (calendar) {
    case Departure::Calendar::Erde: rows.erde = ReadMomentText(text, rs, clock); break;
    case Departure::Calendar::Jebeem: rows.jebeem = JebeemDateFieldsOfText(text); break;
    case Departure::Calendar::Kridan: rows.kridan = KridanDepartureFieldsOfText(text); break;
  }
  return rows;
}

void ReadEarthRow(Departure& rows, std::string_view date, std::string_view time, std::string_view format) {
  const std::optional<std::int32_t> day = ReadDateFieldText(date, format).day;
  const std::optional<int> minute = ReadTimeFieldText(time);
  rows.erdeError.reset();
  if (!day) {
    rows.erdeError.emplace(CalcError::DateConversion(date), PlannerField::ErdeDatum);
  } else if (!minute) {
    rows.erdeError.emplace(NoMomentError(time), PlannerField::ErdeZeit);
  } else {
    rows.erde = MomentOf(*day, *minute / 60, *minute % 60);
  }
}

Departure DepartureAt(Moment m, const RegionalSettings& rs) {
  Departure d;
  d.erde = m;
  const JebeemDate jb = EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), kJebeemEpochDay, Names()).date;
  d.jebeem = {.day = IntegerText(jb.tag),
              .firstName = JebeemNameItemOf(jb.monat1, JebeemNamePosition::First),
              .secondName = JebeemNameItemOf(jb.monat2, JebeemNamePosition::Second),
              .year = IntegerText(jb.jahr)};
  const KridanDate kr = KridanDateOfMoment(m);
  d.kridan = {.day = IntegerText(kr.tag),
              .month = TrimmedMonthName(kr.monat),
              .year = IntegerText(kr.jahr),
              .hour = FixedPointText(kr.stunden, rs)};
  return d;
}

Departure WithCalendar(const Departure& rows, Departure::Calendar to, const RegionalSettings& rs) {
  Departure result = rows;
  result.calendar = to;
  const std::optional<Moment> m = MomentOfRows(rows, rs);
  if (!m) return result;
  const Departure shown = DepartureAt(*m, rs);
  switch (to) {
    case Departure::Calendar::Erde:
      result.erde = shown.erde;
      result.erdeError.reset();
      break;
    case Departure::Calendar::Jebeem: result.jebeem = shown.jebeem; break;
    case Departure::Calendar::Kridan: result.kridan = shown.kridan; break;
  }
  return result;
}

Moment DepartureMoment(const Departure& d, const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryDepartureMoment(d, rs, m));
  return m;
}

std::optional<PlannerInputError> TryDepartureMoment(const Departure& d, const RegionalSettings& rs, Moment& m) {
  switch (d.calendar) {
    case Departure::Calendar::Jebeem: {
      const JebeemDepartureFields& j = d.jebeem;
      return TryJebeemDepartureMoment(j.day, j.firstName, j.secondName, j.year, rs, m);
    }
    case Departure::Calendar::Kridan: {
      const KridanDepartureFields& k = d.kridan;
      return TryKridanDepartureMoment(k.day, k.month, k.year, k.hour, rs, m);
    }
    case Departure::Calendar::Erde: break;
  }
  if (d.erdeError) return d.erdeError;
  if (std::optional<CalcError> error = MomentRangeProblem(d.erde, rs)) {
    return PlannerInputError(*error, PlannerField::ErdeDatum);
  }
  m = d.erde;
  return std::nullopt;
}

std::optional<Moment> MomentOfRows(const Departure& rows, const RegionalSettings& rs) {
  Moment m;
  if (TryDepartureMoment(rows, rs, m)) return std::nullopt;
  return m;
}

Journey ComputeArrival(const Departure& departure, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourney(DepartureMoment(departure, rs), fields, rs);
}

Journey ComputeDeparture(const Departure& arrival, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourneyTo(DepartureMoment(arrival, rs), fields, rs);
}

Journey ComputeJourney(GivenMoment given, const Departure& rows, const JourneyFields& fields,
                       const RegionalSettings& rs) {
  return given == GivenMoment::Arrival ? ComputeDeparture(rows, fields, rs) : ComputeArrival(rows, fields, rs);
}

std::string JourneyText(const Journey& journey) {
  std::string text;
  for (const std::string& line : JourneyLines(journey)) text += line + '\n';
  return text;
}

GivenMomentTexts TextsOfGivenMoment(GivenMoment given) {
  const bool arrival = given == GivenMoment::Arrival;
  const std::string moment = arrival ? "Ankunft" : "Abreise";
  const std::string other = arrival ? "Abreise" : "Ankunft";
  return {.rows = moment,
          .button = "berechne " + other,
          .toolTip = "Aus " + moment + ", ÜL-Faktor und Strecke werden Reisezeit und " + other +
                     " in allen drei Kalendern errechnet"};
}

Departure InitialRows(const RegionalSettings& rs) { return DepartureAt(Departure{}.erde, rs); }

std::vector<std::string> JourneyLines(const Journey& journey) {
  std::vector<std::string> lines = journey.travelTime;
  const auto row = [](const char* caption, const CalendarTexts& t) {
    return std::string(caption) + '\t' + CalendarsRow(t);
  };
  lines.push_back(row("Abreise:", journey.departureTexts));
  lines.push_back(row("Ankunft:", journey.arrivalTexts));
  return lines;
}

}  // namespace orvik
