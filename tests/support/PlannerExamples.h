// SPDX-License-Identifier: MIT
// The journey planner's examples: a departure in one of the three calendars,
// a factor and a distance as typed, and the travel time and the departure's
// and arrival's texts that "berechne Ankunft" shows, or its error box's text.
// The core test, the page test and orvik's test each run every row.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "planner/Planner.h"
#include "text/Calendar.h"
#include "tests/support/ExampleSettings.h"

namespace orvik::examples {

struct PlannerExample {
  ExampleSettings settings;
  Calendar calendar;
  // The chosen calendar's inputs as typed or picked:
  //   Erde: the date "dd.mm.yyyy" and the time "hh:mm" (the last two unused)
  //   J'ebeem: day, first name, second name, year
  //   Kridan: day, month name, year, hour
  std::array<const char*, 4> departure;
  const char* factor;
  const char* distance;
  // "Reisezeit:" and the lines below it; empty for an error.
  std::vector<std::string> travelTime;
  CalendarTexts departureTexts;
  CalendarTexts arrivalTexts;
  const char* error;  // the error box's text; "" for none
};

// The page's inputs when it opens; orvik's plan takes them for options left out.
inline bool IsInitial(const PlannerExample& e) {
  return e.settings == ExampleSettings::German && e.calendar == Calendar::Earth &&
         std::string(e.departure[0]) == "15.08.2271" && std::string(e.departure[1]) == "00:00" &&
         std::string(e.factor) == JourneyFields{}.factor && std::string(e.distance) == JourneyFields{}.distance;
}

// The journey as text, as the page copies it and orvik plan writes it:
// the travel time, then "Abreise:" and "Ankunft:" with the three texts.
inline std::vector<std::string> ResultLines(const PlannerExample& e) {
  const auto row = [](const char* caption, const CalendarTexts& t) {
    return std::string(caption) + "\t" + t.earth + "\t" + t.jebeem + "\t" + t.kridan;
  };
  std::vector<std::string> lines = e.travelTime;
  lines.push_back(row("Abreise:", e.departureTexts));
  lines.push_back(row("Ankunft:", e.arrivalTexts));
  return lines;
}

// orvik's arguments for the row:
//   Erde     -> plan --abreise "15.08.2271 00:00" --faktor 30000 --strecke 120
//   J'ebeem  -> plan --abreise-jebeem "2 Deihu lagga 524" ...
//   Kridan   -> plan --abreise-kridan "17 Tsempir-Dan 11562 15,5" ... (no hour when it is "")
inline std::vector<std::string> OrvikArguments(const PlannerExample& e) {
  const auto& d = e.departure;
  std::vector<std::string> args = {"plan"};
  switch (e.calendar) {
    case Calendar::Earth:
      args.insert(args.end(), {"--abreise", DateArgument(d[0], e.settings) + " " + d[1]});
      break;
    case Calendar::Jebeem:
      args.insert(args.end(), {"--abreise-jebeem", std::string(d[0]) + " " + d[1] + " " + d[2] + " " + d[3]});
      break;
    case Calendar::Kridan:
      args.insert(args.end(), {"--abreise-kridan", std::string(d[0]) + " " + d[1] + " " + d[2] +
                                                       (*d[3] ? std::string(" ") + d[3] : std::string())});
      break;
  }
  args.insert(args.end(), {"--faktor", e.factor, "--strecke", e.distance});
  return args;
}

// "German: plan --abreise '15.08.2271 00:00' --faktor '30000' --strecke '120'"
inline std::string Describe(const PlannerExample& e) {
  const std::vector<std::string> args = OrvikArguments(e);
  std::string text = std::string(NameOf(e.settings)) + ": " + args[0];
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) text += " " + args[i] + " '" + args[i + 1] + "'";
  return text;
}

// A row whose click computes the journey.
inline PlannerExample Arrival(ExampleSettings settings, Calendar calendar,
                              std::array<const char*, 4> departure, const char* factor, const char* distance,
                              std::vector<std::string> travelTime, CalendarTexts departureTexts,
                              CalendarTexts arrivalTexts) {
  return {settings,
          calendar,
          departure,
          factor,
          distance,
          std::move(travelTime),
          std::move(departureTexts),
          std::move(arrivalTexts),
          ""};
}

// A row whose click fails: the error box's text and an empty result.
inline PlannerExample Failure(ExampleSettings settings, Calendar calendar,
                              std::array<const char*, 4> departure, const char* factor, const char* distance,
                              const char* error) {
  return {settings, calendar, departure, factor, distance, {}, {}, {}, error};
}

inline const std::vector<PlannerExample>& PlannerExamples() {
  constexpr ExampleSettings G = ExampleSettings::German;
  constexpr ExampleSettings C = ExampleSettings::C;
  constexpr Calendar E = Calendar::Earth;
  constexpr Calendar J = Calendar::Jebeem;
  constexpr Calendar K = Calendar::Kridan;
  // 1 day and 11:03:50.4 at factor 30000 for 120 light years.
  const std::vector<std::string> kDay = {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"};
  const std::vector<std::string> kDotDay = {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)",
                                            "50.40 Sekunde(n)"};
  const char* const kDeihuLagga2 = "2. Deihu'lagga 524 nach der stummen Zeit";
  const char* const kDeihuLagga3 = "3. Deihu'lagga 524 nach der stummen Zeit";
  const CalendarTexts kStart = {"15.08.2271 00:00", kDeihuLagga2, "17. Tsempir-Dan 11562   15 Uhr 30 Min."};
  const CalendarTexts kEnd = {"16.08.2271 11:03", kDeihuLagga3, "19. Tsempir-Dan 11562   13 Uhr 30 Min."};
  static const std::vector<PlannerExample> examples = {
      // The example, departing in each calendar at the same moment.
      Arrival(G, E, {"15.08.2271", "00:00", "", ""}, "30000", "120", kDay, kStart, kEnd),
      Arrival(G, J, {"2", "Deihu", "lagga", "524"}, "30000", "120", kDay, kStart, kEnd),
      Arrival(G, K, {"17", "Tsempir-Dan", "11562", "15,5"}, "30000", "120", kDay, kStart, kEnd),
      Arrival(G, K, {"17", "Tsempir-Dan", "11562", "15 Uhr 30 Min."}, "30000", "120", kDay, kStart, kEnd),
      // Half an hour later by Kridan reckoning, the hour as a number and as written.
      Arrival(G, K, {"17", "Tsempir-Dan", "11562", "16"}, "30000", "120", kDay,
              {"15.08.2271 00:30", kDeihuLagga2, "17. Tsempir-Dan 11562   16 Uhr"},
              {"16.08.2271 11:33", kDeihuLagga3, "19. Tsempir-Dan 11562   14 Uhr"}),
      Arrival(G, K, {"17", "Tsempir-Dan", "11562", "16 Uhr"}, "30000", "120", kDay,
              {"15.08.2271 00:30", kDeihuLagga2, "17. Tsempir-Dan 11562   16 Uhr"},
              {"16.08.2271 11:33", kDeihuLagga3, "19. Tsempir-Dan 11562   14 Uhr"}),
      // No hour: hour 0, which begins on the Earth day before. Nothing to
      // travel: no line below "Reisezeit:", the arrival is the departure.
      Arrival(G, K, {"17", "Tsempir-Dan", "11562", ""}, "1", "0", {"Reisezeit:"},
              {"14.08.2271 08:30", "1. Deihu'lagga 524 nach der stummen Zeit", "17. Tsempir-Dan 11562   0 Uhr"},
              {"14.08.2271 08:30", "1. Deihu'lagga 524 nach der stummen Zeit", "17. Tsempir-Dan 11562   0 Uhr"}),
      // Another J'ebeem year than the J'ebeem page allows.
      Arrival(
          G, J, {"1", "Nargo", "nargo", "2000"}, "30000", "120", kDay,
          {"08.09.8332 00:00", "1. Nargo'nargo 2000 nach der stummen Zeit", "2. Warun-Kar 17699   7 Uhr 30 Min."},
          {"09.09.8332 11:03", "2. Nargo'nargo 2000 nach der stummen Zeit", "4. Warun-Kar 17699   5 Uhr 30 Min."}),
      // One light year at factor 1: one Julian year of 365,25 days.
      Arrival(G, E, {"30.04.2272", "12:00", "", ""}, "1", "1", {"Reisezeit:", "1 Jahr(e)", "0,00 Sekunde(n)"},
              {"30.04.2272 12:00", "6. Vriha'vriha 524 nach der stummen Zeit", "6. Tunan-Rin 11563   9 Uhr"},
              {"30.04.2273 18:00", "11. Kahleh'haerth 524 nach der stummen Zeit", "7. Tunan-Rin 11564   6 Uhr"}),
      // Each kind of error.
      Failure(G, E, {"15.08.2271", "00:00", "", ""}, "", "120", "'' ist kein gültiger Gleitkommawert."),
      Failure(G, E, {"15.08.2271", "00:00", "", ""}, "abc", "120", "'abc' ist kein gültiger Gleitkommawert."),
      Failure(G, E, {"15.08.2271", "00:00", "", ""}, "0", "120", "Der ÜL-Faktor muss größer als 0 sein."),
      Failure(G, E, {"15.08.2271", "00:00", "", ""}, "30000", "-1", "Die Strecke darf nicht negativ sein."),
      Failure(G, E, {"15.08.2271", "00:00", "", ""}, "1", "8000", "Die Ankunft liegt nach 31.12.9999 23:59."),
      Failure(G, J, {"2", "Deihu", "lagga", "x"}, "30000", "120", "'x' ist kein gültiger Integerwert."),
      Failure(G, J, {"2", "Deihu", "lagga", "-100"}, "30000", "120",
              "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999."),
      Failure(G, K, {"2", "Janun-Din", "11562", "15,5"}, "30000", "120",
              "Den Tag 2 gibt es im Monat Janun-Din des kridanschen Jahres 11562 nicht, nur 1 bis 1."),
      Failure(G, K, {"17", "Tsempir-Dan", "11562", "18,5"}, "30000", "120",
              "'18,5' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5 oder wie \"13 Uhr\" und "
              "\"13 Uhr 30 Min.\""),
      Failure(G, K, {"17", "Tsempir-Dan", "11562", "18 Uhr 30 Min."}, "30000", "120",
              "'18 Uhr 30 Min.' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5 oder wie \"13 Uhr\" "
              "und \"13 Uhr 30 Min.\""),
      Failure(G, K, {"17", "Tsempir-Dan", "30000", "15,5"}, "30000", "120",
              "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59."),
      // The settings' dates and decimal point.
      Arrival(C, E, {"15.08.2271", "00:00", "", ""}, "30000", "120", kDotDay,
              {"8/15/2271 00:00", kDeihuLagga2, "17. Tsempir-Dan 11562   15 Uhr 30 Min."},
              {"8/16/2271 11:03", kDeihuLagga3, "19. Tsempir-Dan 11562   13 Uhr 30 Min."}),
      Arrival(C, K, {"17", "Tsempir-Dan", "11562", "16.5"}, "30000", "120", kDotDay,
              {"8/15/2271 01:00", kDeihuLagga2, "17. Tsempir-Dan 11562   16 Uhr 30 Min."},
              {"8/16/2271 12:03", kDeihuLagga3, "19. Tsempir-Dan 11562   14 Uhr 30 Min."}),
      Failure(C, K, {"17", "Tsempir-Dan", "11562", "16,5"}, "30000", "120",
              "'16,5' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0.5 oder wie \"13 Uhr\" und "
              "\"13 Uhr 30 Min.\""),
      // The hour as the date text writes it, in any case, any run of blanks as one.
      Arrival(C, K, {"17", "Tsempir-Dan", "11562", "16  UHR 30 min."}, "30000", "120", kDotDay,
              {"8/15/2271 01:00", kDeihuLagga2, "17. Tsempir-Dan 11562   16 Uhr 30 Min."},
              {"8/16/2271 12:03", kDeihuLagga3, "19. Tsempir-Dan 11562   14 Uhr 30 Min."}),
  };
  return examples;
}

}  // namespace orvik::examples
