// SPDX-License-Identifier: MIT
// A journey at an FTL factor over a distance: its travel time, and its
// departure and arrival in the three calendars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planner/MomentCalendars.h"
#include "planner/PlannerInputError.h"
#include "text/Moment.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

// A journey's factor and distance (light years) as typed; the defaults are
// the planner's initial texts.
struct JourneyFields {
  std::string factor = "30000";
  std::string distance = "120";
};

// A journey's travel time as its lines show it: each count of a line, 0
// where the breakdown has no such line, the seconds as their line shows them
// (ShownSeconds), and the minutes from departure to arrival.
struct JourneyDuration {
  std::int32_t years = 0;
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  Double seconds = 0;
  std::int64_t totalMinutes = 0;  // years x 525960 + days x 1440 + hours x 60 + minutes
  friend bool operator==(const JourneyDuration&, const JourneyDuration&) = default;
};

struct Journey {
  std::vector<std::string> travelTime;  // "Reisezeit:" and the lines below it
  JourneyDuration duration;
  Moment departure;
  Moment arrival;
  CalendarTexts departureTexts;
  CalendarTexts arrivalTexts;
  CalendarValues departureValues;
  CalendarValues arrivalValues;
};

// The travel time is the breakdown of "berechne Reisedauer" for the two texts
// (its lines from "Reisezeit:" on); the arrival is the departure plus its
// years x 365,25 days, days, hours and minutes (the seconds dropped):
//   15.08.2271 00:00, "30000", "120" -> "Reisezeit:", "1 Tag(e)", "11 Stunde(n)",
//   "3 Minute(n)", "50,40 Sekunde(n)"; duration 1 day, 11 hours, 3 minutes,
//   50.4 seconds, 2103 minutes in all; arrival 16.08.2271 11:03
// Raises the decimal conversion error for a text the decimal reading rejects
// ("" included), Input for a factor not above 0 or a distance below 0 (as
// PlannerInputError naming the field), the breakdown's own errors, and Input
// for an arrival after 31.12.9999 23:59.
Journey PlanJourney(Moment departure, const JourneyFields& fields, const RegionalSettings& rs);

// The journey of the same travel time that arrives at `arrival`: it departs
// the travel time's minutes in all (JourneyDuration::totalMinutes) earlier, so
// that PlanJourney from that departure arrives at `arrival` again:
//   16.08.2271 11:03, "30000", "120" -> departure 15.08.2271 00:00
// Raises PlanJourney's errors of the texts and the breakdown, and Input for a
// departure before 01.01.0001 00:00 ("Die Abreise liegt vor 01.01.0001 00:00",
// the date in the settings' notation).
Journey PlanJourneyTo(Moment arrival, const JourneyFields& fields, const RegionalSettings& rs);

// The journey as text: the travel-time lines, then "Abreise:" and "Ankunft:",
// each followed by the three calendars' texts after tabs.
std::vector<std::string> JourneyLines(const Journey& journey);

// The journey's lines as one text, as the planner copies it and `orvik plan`
// writes it: each line followed by a newline.
std::string JourneyText(const Journey& journey);

}  // namespace orvik
