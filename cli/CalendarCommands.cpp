// SPDX-License-Identifier: MIT
// orvik's calendar commands: the J'ebeem page's two buttons and the Kridan
// page's one.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/Batch.h"
#include "cli/Commands.h"
#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "kridan/KridanOperations.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Moment.h"

namespace orvik::cli {

namespace {

using DayConversion = std::function<std::string(TDateTime day)>;

// RunInputs for Earth dates.
int RunDates(const DayConversion& convert, const std::vector<std::string>& dates, std::int32_t initialDay,
             const Environment& env, Io& io) {
  return RunInputs(
      [&](std::string_view text, std::string& line) -> std::optional<CalcError> {
        std::int32_t day = 0;
        if (!TryReadEarthDay(text, env.settings, env.clock, day)) return CalcError::DateConversion(text);
        line = convert(day);
        return std::nullopt;
      },
      dates, [&] { return convert(initialDay); }, io);
}

int RunKridan(const Arguments& a, const Environment& env, Io& io) {
  return RunDates([&env](TDateTime day) { return KridanPageText(day, env.settings); }, a.positional,
                  DayFromCivil(kKridanCalendarInitialDay), env, io);
}

int RunJebeem(const Arguments& a, const Environment& env, Io& io) {
  const JebeemNames names = DefaultJebeemNames();
  const bool withDays = a.Has("tage");
  return RunDates(
      [&names, withDays](TDateTime date) {
        const JebeemForward result = ConvertEarthToJebeem(date, names);
        if (!withDays) return result.jebeemText;
        // The day count the page writes into the travel page; none for the epoch.
        return result.jebeemText + '\t' + result.travelDays.value_or(std::string());
      },
      a.positional, DayFromCivil(kJebeemCalendarInitialDay), env, io);
}

// The J'ebeem date of erde's arguments: the whole date as one text, as
// plan --abreise-jebeem takes it, or its parts, the pair in place of the two
// names or not.
JebeemDateFields JebeemDateOfArguments(const std::vector<std::string>& p) {
  switch (p.size()) {
    case 1: return JebeemDateFieldsOfText(p[0]);
    case 3: {
      const std::array<std::string_view, 2> names = JebeemNamePairTexts(p[1]);
      return {.day = p[0], .firstName = std::string(names[0]), .secondName = std::string(names[1]), .year = p[2]};
    }
    case 4: return {.day = p[0], .firstName = p[1], .secondName = p[2], .year = p[3]};
    default:
      throw UsageError{
          "erde braucht ein, drei oder vier Argumente: \"TAG. NAME1'NAME2 JAHR nach der stummen Zeit\", "
          "TAG NAME1'NAME2 JAHR oder TAG NAME1 NAME2 JAHR"};
  }
}

int RunErde(const Arguments& a, const Environment& env, Io& io) {
  // Read as plan --abreise-jebeem reads it: any year whose Earth day exists.
  const std::int32_t day = EarthDayOfJebeemTexts(JebeemDateOfArguments(a.positional), env.settings);
  io.out.WriteLine(DateText(day, env.settings));
  return kExitOk;
}

}  // namespace

std::vector<Command> CalendarCommands() {
  return {
      {"jebeem",
       "jebeem [--tage] [DATUM ...]",
       "j'ebeemsches Datum je Erddatum; --tage hängt nach einem Tabulator die Tageszahl an,\n"
       "      die die Seite ins Feld \"Tage\" schreibt",
       "jebeem --tage 2272-04-30",
       {{"tage", false}},
       RunJebeem},
      {"erde",
       "erde TAG NAME1 NAME2 JAHR | TAG NAME1'NAME2 JAHR | \"J'EBEEM-DATUM\"",
       "Erddatum eines j'ebeemschen Datums; Namen wie in den Listen, in beliebiger Schreibung;\n"
       "      ein Argument allein ist das ganze Datum in einem Text, etwa wie jebeem es schreibt",
       "erde 6 Vriha vriha 524",
       {},
       RunErde},
      {"kridan",
       "kridan [DATUM ...]",
       "kridansches Datum und Stunde je Erddatum",
       "kridan 2271-08-15",
       {},
       RunKridan},
  };
}

}  // namespace orvik::cli
