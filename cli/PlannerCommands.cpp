// SPDX-License-Identifier: MIT
// orvik's journey planner commands: a moment in all three calendars, a Kridan
// hour's moment and the planner page's journey, as text or JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Batch.h"
#include "cli/Commands.h"
#include "planner/Planner.h"
#include "planner/PlannerJson.h"
#include "text/Moment.h"
#include "travel/TravelOperations.h"

namespace orvik::cli {

namespace {

// "Erde<TAB>J'ebeem<TAB>Kridan", or the moment's JSON object, into line.
void WriteCalendarsLine(Moment m, bool json, const RegionalSettings& rs, std::string& line) {
  if (json) {
    WriteMomentJson(m, rs, line);
  } else {
    line = CalendarsRow(TextsOfMoment(m, rs));
  }
}

std::string CalendarsLine(Moment m, bool json, const RegionalSettings& rs) {
  std::string line;
  WriteCalendarsLine(m, json, rs, line);
  return line;
}

int RunAlle(const Arguments& a, const Environment& env, Io& io) {
  const bool json = a.Has("json");
  return RunInputs(
      [&](std::string_view text, std::string& line) -> std::optional<CalcError> {
        Moment m;
        if (std::optional<CalcError> error = TryReadMomentText(text, env.settings, env.clock, m)) return error;
        WriteCalendarsLine(m, json, env.settings, line);
        return std::nullopt;
      },
      a.positional, [&] { return CalendarsLine(MomentRows{}.earth, json, env.settings); }, io,
      json ? BadLineOutput::Json : BadLineOutput::Empty);
}

// The Kridan date and hour of kridan-erde's arguments: the whole date as one
// text, as plan --abreise-kridan takes it, or its parts.
KridanDateFields KridanDateOfArguments(const std::vector<std::string>& p) {
  if (p.size() == 1) return KridanDateFieldsOfText(p[0]);
  if (p.size() < 3 || p.size() > 4) {
    throw UsageError{
        "kridan-erde braucht ein, drei oder vier Argumente: \"KRIDAN-DATUM\" oder TAG MONAT JAHR "
        "und wahlweise STUNDE"};
  }
  return {.day = p[0], .month = p[1], .year = p[2], .hour = p.size() == 4 ? p[3] : std::string()};
}

int RunKridanErde(const Arguments& a, const Environment& env, Io& io) {
  const KridanDateFields k = KridanDateOfArguments(a.positional);
  const Moment m = KridanMomentOfTexts(k.day, k.month, k.year, k.hour, env.settings);
  io.out.WriteLine(a.Has("json") ? CalendarsLine(m, true, env.settings) : MomentText(m, env.settings));
  return kExitOk;
}

// How many of the options of a moment given as `given` ("abreise" or
// "ankunft") the command line has.
int GivenCount(const Arguments& a, const std::string& given) {
  return a.Has(given) + a.Has(given + "-jebeem") + a.Has(given + "-kridan");
}

// The planner's rows from the options of `given`: --GIVEN, --GIVEN-jebeem or
// --GIVEN-kridan, whichever there is; the initial departure's rows without.
MomentRows RowsOf(const Arguments& a, const std::string& given, const Environment& env) {
  const std::pair<const char*, Calendar> options[] = {
      {"", Calendar::Earth}, {"-jebeem", Calendar::Jebeem}, {"-kridan", Calendar::Kridan}};
  for (const auto& [suffix, calendar] : options) {
    if (const auto it = a.values.find(given + suffix); it != a.values.end()) {
      return RowsOfText(calendar, it->second, env.settings, env.clock);
    }
  }
  return MomentRows{};
}

constexpr std::string_view kOneDeparture = "nur eine Abreise: --abreise, --abreise-jebeem oder --abreise-kridan";
constexpr std::string_view kOneArrival = "nur eine Ankunft: --ankunft, --ankunft-jebeem oder --ankunft-kridan";

int RunPlan(const Arguments& a, const Environment& env, Io& io) {
  RequireNoPositional(a);
  const int departures = GivenCount(a, "abreise");
  const int arrivals = GivenCount(a, "ankunft");
  if (departures > 1) throw UsageError{std::string(kOneDeparture)};
  if (arrivals > 1) throw UsageError{std::string(kOneArrival)};
  if (departures && arrivals) throw UsageError{"eine Abreise oder eine Ankunft, nicht beide"};
  const GivenMoment given = arrivals ? GivenMoment::Arrival : GivenMoment::Departure;
  const MomentRows rows = RowsOf(a, arrivals ? "ankunft" : "abreise", env);
  // --faktor and --strecke as the travel commands read them, over the planner's initial texts.
  const JourneyFields initial;
  TravelFields travel{.factor = initial.factor, .distance = initial.distance};
  ReadTravelOptions(a, travel);
  const JourneyFields fields{.factor = travel.factor, .distance = travel.distance};
  // Computed whole before anything is written: an error leaves no lines.
  const Journey journey = ComputeJourney(given, rows, fields, env.settings);
  if (!a.Has("json")) {
    WriteLines(io.out, JourneyLines(journey));
    return kExitOk;
  }
  io.out.WriteLine(JourneyJson(journey));
  return kExitOk;
}

}  // namespace

std::vector<Command> PlannerCommands() {
  return {
      {"alle",
       "alle [--json] [ZEITPUNKT ...]",
       "ein Zeitpunkt in allen drei Kalendern: Erde, J'ebeem und Kridan, durch Tabulatoren getrennt;\n"
       "      --json schreibt je Zeitpunkt ein JSON-Objekt mit \"erde\", \"jebeem\" und \"kridan\"",
       "alle 2271-08-16T11:03",
       {{"json", false}},
       RunAlle},
      {"kridan-erde",
       "kridan-erde [--json] TAG MONAT JAHR [STUNDE] | \"KRIDAN-DATUM\"",
       "der Zeitpunkt, an dem eine kridansche Stunde beginnt; MONAT als Zahl 1 bis 17 oder Name,\n"
       "      STUNDE wie unten (fehlt sie: 0); ein Argument allein ist das ganze Datum in einem Text",
       "kridan-erde 17 Tsempir-Dan 11562 15,5",
       {{"json", false}},
       RunKridanErde},
      {"plan",
       "plan [--json] [--abreise ZEITPUNKT | --abreise-jebeem \"J'EBEEM-DATUM\" |\n"
       "             --abreise-kridan \"KRIDAN-DATUM\" | --ankunft ZEITPUNKT |\n"
       "             --ankunft-jebeem \"J'EBEEM-DATUM\" | --ankunft-kridan \"KRIDAN-DATUM\"]\n"
       "             [--faktor T] [--strecke T]",
       "Reisezeit, Abreise und Ankunft in allen drei Kalendern (die Seite \"Reiseplaner\"): die Ankunft\n"
       "      zur Abreise, mit --ankunft... die Abreise zur Ankunft; ohne beide die Abreise\n"
       "      15.08.2271 00:00, ohne Faktor und Strecke 30000 und 120",
       "plan --abreise 2271-08-15T00:00 --faktor 30000 --strecke 120",
       {{"json", false},
        {"abreise", true, kOneDeparture},
        {"abreise-jebeem", true, kOneDeparture},
        {"abreise-kridan", true, kOneDeparture},
        {"ankunft", true, kOneArrival},
        {"ankunft-jebeem", true, kOneArrival},
        {"ankunft-kridan", true, kOneArrival},
        {"faktor", true},
        {"strecke", true}},
       RunPlan},
  };
}

}  // namespace orvik::cli
