// SPDX-License-Identifier: MIT
// Journeys as JSON objects.
#include "planner/PlannerJson.h"

namespace orvik {

// Writes a planned journey as one JSON object, with WriteCalendars filling each of the two moments
// between its own Begin and End; keys come out in call order, so the calls stay alphabetical.
std::string JourneyJson(const Journey& journey) {
  const JourneyDuration& d = journey.duration;
  std::string line;
  JsonWriter json(line);
  json.Begin("abreise");
  WriteCalendars(json, journey.departureTexts, journey.departureValues);
  json.End().Begin("ankunft");
  WriteCalendars(json, journey.arrivalTexts, journey.arrivalValues);
  json.End()
      .Integer("minuten_gesamt", d.totalMinutes)
      .Begin("reisedauer")
      .Integer("jahre", d.years)
      .Integer("minuten", d.minutes)
      .Number("sekunden", d.seconds)
      .Integer("stunden", d.hours)
      .Integer("tage", d.days)
      .End()
      .Texts("reisezeit", journey.travelTime)
      .End();
  // The last End above closes the outermost object.
  return line;
}

}  // namespace orvik
