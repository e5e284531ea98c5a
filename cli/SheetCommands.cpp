// SPDX-License-Identifier: MIT
// orvik's calendar sheet: one or more months of one calendar, each day in all
// three calendars, as text or JSON.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "jebeem/JebeemCalendar.h"
#include "planner/Planner.h"
#include "sheet/Sheet.h"
#include "text/Calendar.h"

namespace orvik::cli {

namespace {

// The first sheet: the calendar word, then its month and year, or for
// J'ebeem the two names as `orvik erde` reads them (JebeemNameIndex), or their
// pair (JebeemNamePairTexts), then the year.
SheetId ReadSheet(const std::vector<std::string>& p) {
  if (p.empty()) throw UsageError{"blatt braucht einen Kalender: erde, jebeem oder kridan"};
  const std::string& name = p.front();
  const std::optional<Calendar> calendar = CalendarNamed(name);
  const std::span<const std::string> args = std::span(p).subspan(1);
  if (!calendar) throw UsageError{"unbekannter Kalender '" + name + "': erde, jebeem oder kridan"};
  if (calendar == Calendar::Jebeem) {
    if (args.size() != 2 && args.size() != 3) {
      throw UsageError{"blatt jebeem braucht zwei oder drei Argumente: NAME1'NAME2 JAHR oder NAME1 NAME2 JAHR"};
    }
    const std::optional<std::string_view> second =
        args.size() == 3 ? std::optional<std::string_view>(args[1]) : std::nullopt;
    return ReadSheetId(Calendar::Jebeem, args[0], second, args.back());
  }
  if (args.size() != 2) throw UsageError{"blatt " + name + " braucht genau zwei Argumente: MONAT JAHR"};
  return ReadSheetId(*calendar, args[0], std::nullopt, args[1]);
}

// --monate: 1 to kMostSheets; 1 without it.
std::int32_t SheetCount(const Arguments& a) {
  const auto it = a.values.find("monate");
  return it == a.values.end() ? 1 : ReadSheetCount(it->second);
}

int RunBlatt(const Arguments& a, const Environment& env, Io& io) {
  const SheetId first = ReadSheet(a.positional);
  const bool json = a.Has("json");
  // Every sheet is checked before anything is written: an error leaves no lines.
  const std::vector<SheetId> sheets = SheetsFrom(first, SheetCount(a), env.settings);
  std::string line;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    const Sheet sheet = MakeSheet(sheets[n], env.settings);
    if (json) {
      for (const SheetRow& row : sheet.rows) {
        WriteSheetRowJson(sheet.title, row, line);
        io.out.WriteLine(line);
      }
      continue;
    }
    if (n > 0) io.out.Write("\n");
    io.out.Write(SheetText(sheet));
  }
  return kExitOk;
}

}  // namespace

std::vector<Command> SheetCommands() {
  return {
      {"blatt",
       "blatt [--json] [--monate N] erde MONAT JAHR\n"
       "        orvik blatt [--json] [--monate N] jebeem NAME1 NAME2 JAHR | NAME1'NAME2 JAHR\n"
       "        orvik blatt [--json] [--monate N] kridan MONAT JAHR",
       "ein Kalenderblatt: der Titel, dann je Tag Erde, Wochentag, J'ebeem und Kridan durch\n"
       "      Tabulatoren getrennt; MONAT der Erde 1 bis 12 oder sein Name, der Kridan wie bei\n"
       "      kridan-erde; --monate N (1 bis 1200) schreibt N Blätter nacheinander, getrennt durch\n"
       "      eine leere Zeile; --json schreibt je Tag ein JSON-Objekt mit \"blatt\", \"erde\",\n"
       "      \"wochentag\", \"jebeem\", \"kridan\" und den Zahlen von alle --json",
       "blatt kridan Tsempir-Dan 11562",
       {{"json", false}, {"monate", true}},
       RunBlatt},
  };
}

}  // namespace orvik::cli
