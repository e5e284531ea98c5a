// SPDX-License-Identifier: MIT
// orvik's travel commands: the travel page's three buttons.
#include <functional>
#include <string>
#include <utility>

#include "cli/Commands.h"
#include "text/LineSink.h"
#include "travel/TravelOperations.h"

namespace orvik::cli {

namespace {

using TravelOperation = std::function<void(const TravelFields&, LineSink&, const RegionalSettings&)>;

// The run shared by the three subcommands, which differ only in the operation passed in. The
// operation appends its lines to a memo instead of writing to io.out, so the output starts only
// once it has returned or failed.
int RunTravel(const TravelOperation& operation, const Arguments& a, const Environment& env, Io& io) {
  RequireNoPositional(a);
  TravelFields fields;  // the page's initial texts
  ReadTravelOptions(a, fields);
  // The memo: what an operation appended after emptying it stays when it fails.
  LineBuffer memo;
  try {
    operation(fields, memo, env.settings);
  } catch (const CalcError&) {
    // The lines go out before the error travels on to Run, whose ReportFailure flushes io.out
    // first, so they stand above the message. Another kind of exception passes this handler by and
    // its memo lines are not written.
    WriteLines(io.out, memo.lines);
    throw;
  }
  WriteLines(io.out, memo.lines);
  return kExitOk;
}

int RunReisedauer(const Arguments& a, const Environment& env, Io& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeTravelDuration(f, s, rs); }, a, env,
      io);
}

int RunStrecke(const Arguments& a, const Environment& env, Io& io) {
  return RunTravel([](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeDistance(f, s, rs); },
                   a, env, io);
}

int RunFaktor(const Arguments& a, const Environment& env, Io& io) {
  return RunTravel([](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeFactor(f, s, rs); }, a,
                   env, io);
}

}  // namespace

// Overwrites only the fields whose option was given, so the caller's texts are the defaults: the
// page's for RunTravel, the planner's for plan. For "strecke --faktor 1 --tage 365 --stunden 6"
// factor, days and hours become "1", "365" and "6", while minutes and distance keep their initial
// texts. Presence decides, so an option given with an empty text still replaces the default.
void ReadTravelOptions(const Arguments& a, TravelFields& fields) {
  // These names must match those in the commands' option lists; one renamed only there would be
  // accepted but never reach its field.
  const std::pair<const char*, std::string*> options[] = {{"faktor", &fields.factor},
                                                          {"strecke", &fields.distance},
                                                          {"tage", &fields.days},
                                                          {"stunden", &fields.hours},
                                                          {"minuten", &fields.minutes}};
  for (const auto& [name, field] : options) {
    if (const auto it = a.values.find(name); it != a.values.end()) *field = it->second;
  }
}

// The rows appear in the help in this order, and FindCommand takes the first row with a matching
// name, so a name must be unique among all families. The flag beside an option tells whether it
// takes a value.
std::vector<Command> TravelCommands() {
  return {
      {"reisedauer",
       "reisedauer [--faktor T] [--strecke T]",
       "Reisedauer aus ÜL-Faktor und Reisestrecke in Lichtjahren (\"berechne Reisedauer\")",
       "reisedauer --faktor 30000 --strecke 120",
       {{"faktor", true}, {"strecke", true}},
       RunReisedauer},
      {"strecke",
       "strecke [--faktor T] [--tage T] [--stunden T] [--minuten T]",
       "zurückgelegte Strecke aus Reisedauer und ÜL-Faktor (\"berechne Strecke\")",
       "strecke --faktor 1 --tage 365 --stunden 6",
       {{"faktor", true}, {"tage", true}, {"stunden", true}, {"minuten", true}},
       RunStrecke},
      {"faktor",
       "faktor [--strecke T] [--tage T] [--stunden T] [--minuten T]",
       "ÜL-Faktor aus Reisestrecke und Reisedauer (\"berechne ÜL-Faktor\")",
       "faktor --strecke 120 --tage 1",
       {{"strecke", true}, {"tage", true}, {"stunden", true}, {"minuten", true}},
       RunFaktor},
  };
}

}  // namespace orvik::cli
