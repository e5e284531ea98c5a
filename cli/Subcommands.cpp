// SPDX-License-Identifier: MIT
// orvik's subcommands: the options and arguments into the command layer's
// requests, the results as lines or JSON on standard output.
#include <span>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Commands.h"
#include "commands/Requests.h"
#include "commands/SheetEntries.h"
#include "planner/PlannerJson.h"
#include "text/LineSink.h"

namespace orvik::cli {

// Throws a usage error naming the first surplus argument only: `plan 5 6` complains about '5'.
// RunTravel and RunPlan call it before they read their options.
void RequireNoPositional(const Arguments& a) {
  if (!a.positional.empty()) throw UsageError{"unerwartetes Argument '" + a.positional.front() + "'"};
}

// Keeps an option that was not given (nullopt) apart from one given with an empty text. The text
// is copied, so the result does not depend on `a` staying alive.
std::optional<std::string> OptionText(const Arguments& a, std::string_view name) {
  const auto it = a.values.find(name);
  return it == a.values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Shared by RunAlle and RunKridanErde, so both write a moment's JSON in the same form. The text
// form replaces what `line` held, which lets a caller reuse one string.
void WriteCalendarsLine(Moment m, bool json, const RegionalSettings& rs, std::string& line) {
  if (json) {
    WriteMomentJson(m, rs, line);
  } else {
    line = CalendarsRow(TextsOfMoment(m, rs));
  }
}

namespace {

// The memo's lines straight to standard output: the travel operations empty
// the memo before they write the first line, so nothing written is undone.
class OutputLines final : public LineSink {
 public:
  explicit OutputLines(DescriptorWriter& out) : out_(out) {}
  void Clear() override {}
  void Append(const std::string& line) override { out_.WriteLine(line); }

 private:
  DescriptorWriter& out_;
};

using TravelOperation = void (*)(const commands::TravelRequest&, LineSink&, const RegionalSettings&);

// The operation is a template argument rather than a captured value, so each instantiation has the
// plain signature of the other Run functions and fits the table in ActionOf.
template <TravelOperation operation>
int RunTravel(const Arguments& a, const Environment& env, Io& io) {
  RequireNoPositional(a);
  OutputLines memo(io.out);
  operation(OptionsRequest<commands::TravelRequest>(a), memo, env.settings);
  return kExitOk;
}

int RunJebeem(const Arguments& a, const Environment& env, Io& io) {
  const bool withDays = a.Has("tage");
  // One result serves all inputs. It is read only after TryJebeem returned no error, so a failed
  // input never prints the values of the one before it.
  JebeemForward result;
  return RunInputs(
      [&](std::optional<std::string_view> date, std::string& line) -> std::optional<CalcError> {
        if (std::optional<CalcError> error = commands::TryJebeem(date, env, result)) return error;
        line = result.jebeemText;
        // The day count the page writes into the travel page; none for the epoch.
        if (withDays) line.append("\t").append(result.travelDays.value_or(std::string()));
        return std::nullopt;
      },
      a.positional, io);
}

int RunKridan(const Arguments& a, const Environment& env, Io& io) {
  return RunInputs(
      [&](std::optional<std::string_view> date, std::string& line) { return commands::TryKridan(date, env, line); },
      a.positional, io);
}

int RunAlle(const Arguments& a, const Environment& env, Io& io) {
  const bool json = a.Has("json");
  // Filled by TryAlle for each input and written only when that reported no error.
  Moment m;
  return RunInputs(
      [&](std::optional<std::string_view> moment, std::string& line) -> std::optional<CalcError> {
        if (std::optional<CalcError> error = commands::TryAlle(moment, env, m)) return error;
        WriteCalendarsLine(m, json, env.settings, line);
        return std::nullopt;
      },
      a.positional, io, json ? BadLineOutput::Json : BadLineOutput::Empty);
}

// Takes one date and no batch input. Parsing and conversion finish before WriteLine runs, so an
// error thrown by either leaves no line.
int RunErde(const Arguments& a, const Environment& env, Io& io) {
  io.out.WriteLine(commands::Erde(commands::JebeemDateOfArguments(a.positional), env.settings));
  return kExitOk;
}

// Without --json this writes the MomentText alone, not the row of all three calendars that `alle`
// writes.
int RunKridanErde(const Arguments& a, const Environment& env, Io& io) {
  const Moment m = commands::KridanErde(commands::KridanDateOfArguments(a.positional), env.settings);
  std::string line;
  if (a.Has("json")) {
    WriteCalendarsLine(m, true, env.settings, line);
  } else {
    line = MomentText(m, env.settings);
  }
  io.out.WriteLine(line);
  return kExitOk;
}

int RunPlan(const Arguments& a, const Environment& env, Io& io) {
  RequireNoPositional(a);
  // Computed whole before anything is written: an error leaves no lines.
  const Journey journey = commands::Plan(OptionsRequest<commands::PlanRequest>(a), env);
  if (a.Has("json")) {
    io.out.WriteLine(JourneyJson(journey));
  } else {
    for (const std::string& line : JourneyLines(journey)) io.out.WriteLine(line);
  }
  return kExitOk;
}

int RunBlatt(const Arguments& a, const Environment& env, Io& io) {
  const commands::SheetRequest request = commands::SheetOfArguments(a.positional, OptionText(a, "monate"));
  const bool json = a.Has("json");
  const std::optional<std::string> chronik = OptionText(a, "chronik");
  // Checked before the Chronik file is opened, so a mistake in the options is reported ahead of
  // any read error.
  if (a.Has("fuer-spieler") && !chronik) throw UsageError{"--fuer-spieler nur mit --chronik"};
  // Every sheet is checked and the Chronik read before anything is written:
  // an error leaves no lines.
  const std::vector<SheetId> sheets = commands::Blatt(request, env.settings);
  // One flat list over all sheets, in the order of `sheets`, with one element per day row. Without
  // --chronik it stays empty, and both output forms take that as no entries.
  const std::vector<SheetRowEntries> entries =
      chronik ? commands::SheetEntries(sheets, ReadChronikFile(*chronik), a.Has("fuer-spieler"), env.settings)
              : std::vector<SheetRowEntries>{};
  if (json) {
    // Each object becomes a line of its own; unlike the text form, no empty line separates the
    // sheets.
    commands::SheetRowsJson(
        sheets, env.settings, [&io](const std::string& object) { io.out.WriteLine(object); }, entries);
    return kExitOk;
  }
  std::span<const SheetRowEntries> rest = entries;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    if (n > 0) io.out.Write("\n");
    const Sheet sheet = MakeSheet(sheets[n], env.settings);
    // Cuts this sheet's rows off the front of the flat list. With sheets of 31 and 30 rows, the
    // first takes elements 0 to 30 and the second the remaining 30. A non-empty `rest` must hold
    // at least as many elements as the sheet has rows, as first() requires. Without a Chronik
    // `own` is empty and subspan(0) changes nothing.
    const std::span<const SheetRowEntries> own = rest.empty() ? rest : rest.first(sheet.rows.size());
    io.out.Write(SheetText(sheet, own));
    rest = rest.subspan(own.size());
  }
  return kExitOk;
}

}  // namespace

// Looks the name up by exact comparison and gives nullptr for a name not in the table, so a caller
// has to test the result before calling it. A new subcommand needs its row here.
Action ActionOf(std::string_view command) {
  const std::pair<std::string_view, Action> actions[] = {
      {"reisedauer", RunTravel<commands::Reisedauer>},
      {"strecke", RunTravel<commands::Strecke>},
      {"faktor", RunTravel<commands::Faktor>},
      {"jebeem", RunJebeem},
      {"erde", RunErde},
      {"kridan", RunKridan},
      {"alle", RunAlle},
      {"kridan-erde", RunKridanErde},
      {"plan", RunPlan},
      {"blatt", RunBlatt},
      {"chronik", RunChronik},
  };
  for (const auto& [name, action] : actions) {
    if (name == command) return action;
  }
  return nullptr;
}

}  // namespace orvik::cli
