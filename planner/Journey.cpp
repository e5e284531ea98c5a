// SPDX-License-Identifier: MIT
// Journeys.
#include "planner/Journey.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"
#include "travel/TravelOperations.h"

namespace orvik {

namespace {

// Works out a journey from a typed factor and distance and one fixed end, either the departure or
// the arrival. TravelOf reads the two texts and derives the displayed counts and a total in whole
// minutes; the planning functions add that total to the departure or subtract it from the arrival,
// and JourneyBetween fills in the calendars of both ends. The fixed end is range-checked before
// the arithmetic and the computed end after it. The finished journey can then be written as lines
// or as one text.
constexpr std::int64_t kMinutesPerJulianYear = 525960;  // 365,25 days

[[noreturn]] void Problem(std::string message) { throw CalcError(ErrorKind::Input, std::move(message)); }

// A journey's field by the strict decimal reading; an error is the field's.
Double ReadJourneyNumber(std::string_view text, PlannerField field, const RegionalSettings& rs) {
  Double value = 0;
  if (std::optional<CalcError> error = TryReadDecimalNumber(text, rs, value)) {
    throw PlannerInputError(*error, field);
  }
  return value;
}

// Used for errors that belong to one typed input; Problem is for a computed departure or arrival
// out of range, which is tied to neither text.
[[noreturn]] void FieldProblem(PlannerField field, std::string message) {
  throw FieldError(field, std::move(message));
}

// The travel time of a journey's texts, with the counts its lines show.
struct TravelOfJourney {
  std::vector<std::string> lines;
  JourneyDuration duration;
};

TravelOfJourney TravelOf(const JourneyFields& fields, const RegionalSettings& rs) {
  // Both texts are read before either value is checked, so an unreadable distance is reported
  // ahead of a factor of 0.
  const Double factor = ReadJourneyNumber(fields.factor, PlannerField::Factor, rs);
  const Double distance = ReadJourneyNumber(fields.distance, PlannerField::Distance, rs);
  // The negated comparison also refuses a NaN, for which `factor > 0` is false; `factor <= 0`
  // would let it through. The distance test below works the same way, but admits 0.
  if (!(factor > 0)) FieldProblem(PlannerField::Factor, "Der ÜL-Faktor muss größer als 0 sein");
  if (!(distance >= 0)) FieldProblem(PlannerField::Distance, "Die Strecke darf nicht negativ sein");

  TravelBreakdown travel = ComputeTravelTime(factor, distance, rs);
  const TravelTime& time = travel.time;
  // A count that got no line counts 0.
  const auto count = [](std::int32_t c) { return std::max(c, 0); };
  // Moving the lines out leaves `travel.time` intact, so `time` can still be read for the counts.
  TravelOfJourney result{.lines = std::move(travel.lines),
                         .duration = {.years = count(time.years),
                                      .days = count(time.days),
                                      .hours = count(time.hours),
                                      .minutes = count(time.minutes),
                                      .seconds = time.seconds ? ShownSeconds(*time.seconds) : 0}};
  // The total is built from the displayed counts, not from the unrounded travel time, and leaves
  // the seconds out: 2 years, 3 days, 4 hours and 5 minutes give 1051920 + 4320 + 240 + 5 =
  // 1056485.
  JourneyDuration& d = result.duration;
  // < 2^31 x 525960 x 2: no overflow
  d.totalMinutes = std::int64_t{d.years} * kMinutesPerJulianYear + std::int64_t{d.days} * kMinutesPerDay +
                   std::int64_t{d.hours} * 60 + d.minutes;
  return result;
}

// The journey of that travel time between the two moments, with their texts.
Journey JourneyBetween(TravelOfJourney travel, Moment departure, Moment arrival, const RegionalSettings& rs) {
  // Both moments must already be in range; the callers see to that before they come here.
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

Journey PlanJourney(Moment departure, const JourneyFields& fields, const RegionalSettings& rs) {
  // Checking first keeps the addition below from overflowing: a moment in range plus the largest
  // possible total is far below the 64-bit limit.
  CheckMomentRange(departure, rs);
  TravelOfJourney travel = TravelOf(fields, rs);
  const Moment arrival{departure.minutes + travel.duration.totalMinutes};
  // The counts are never negative, so the arrival cannot precede the departure and only the upper
  // end needs a check. An arrival exactly at kLastMoment is allowed.
  if (arrival > kLastMoment) Problem("Die Ankunft liegt nach " + MomentText(kLastMoment, rs));
  return JourneyBetween(std::move(travel), departure, arrival, rs);
}

Journey PlanJourneyTo(Moment arrival, const JourneyFields& fields, const RegionalSettings& rs) {
  CheckMomentRange(arrival, rs);
  TravelOfJourney travel = TravelOf(fields, rs);
  const Moment departure{arrival.minutes - travel.duration.totalMinutes};
  // The mirror case: subtracting a total of 0 or more can only pass the lower end, and a departure
  // exactly at kFirstMoment is allowed.
  if (departure < kFirstMoment) Problem("Die Abreise liegt vor " + MomentText(kFirstMoment, rs));
  return JourneyBetween(std::move(travel), departure, arrival, rs);
}

std::vector<std::string> JourneyLines(const Journey& journey) {
  std::vector<std::string> lines = journey.travelTime;
  const auto row = [](const char* caption, const CalendarTexts& t) {
    return std::string(caption) + '\t' + CalendarsRow(t);
  };
  lines.push_back(row("Abreise:", journey.departureTexts));
  lines.push_back(row("Ankunft:", journey.arrivalTexts));
  return lines;
}

std::string JourneyText(const Journey& journey) {
  std::string text;
  for (const std::string& line : JourneyLines(journey)) text += line + '\n';
  return text;
}

}  // namespace orvik
