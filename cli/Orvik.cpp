// SPDX-License-Identifier: MIT
// The command line of orvik: reads the arguments as the window's fields, runs
// the calculators' cores and writes the texts the window shows.
#include "cli/Orvik.h"

#include <exception>
#include <functional>
#include <span>

#include "cli/CommandLine.h"
#include "cli/ShownText.h"
#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "kridan/KridanPageValues.h"
#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Reading.h"
#include "travel/TravelCalc.h"

namespace orvik::cli {

namespace {

// A subcommand: gets its arguments already read, the environment and the
// streams; returns its exit status or raises CalcError, UsageError or IoError.
using Action = int (*)(const Arguments&, const Environment&, Io&);

struct Command {
  std::string_view name;
  std::string_view synopsis;  // after "orvik "
  std::string_view purpose;
  std::string_view example;   // after "orvik "
  std::vector<OptionSpec> options;
  Action run;
};

// orvik's own options, given without a subcommand (-h and --help come with every table).
const std::vector<OptionSpec> kOwnOptions = {{"version", false}};

// The error box's text as orvik writes it on standard error, with its newline.
std::string ErrorLine(std::string_view prefix, const CalcError& e) {
  return std::string(prefix) + ShownText(MessageBoxText(e.message())) + '\n';
}

void RequireNoPositional(const Arguments& a) {
  if (!a.positional.empty()) throw UsageError{"unerwartetes Argument '" + a.positional.front() + "'"};
}

// ---- travel page -----------------------------------------------------------

using TravelOperation = std::function<void(const TravelFields&, LineSink&, const RegionalSettings&)>;

void WriteLines(DescriptorWriter& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out.WriteLine(line);
}

int RunTravel(const TravelOperation& operation, const Arguments& a, const Environment& env, Io& io) {
  RequireNoPositional(a);
  TravelFields fields;  // the page's initial texts
  const std::pair<const char*, std::string*> options[] = {{"faktor", &fields.factor},
                                                          {"strecke", &fields.distance},
                                                          {"tage", &fields.days},
                                                          {"stunden", &fields.hours},
                                                          {"minuten", &fields.minutes}};
  for (const auto& [name, field] : options) {
    if (const auto it = a.values.find(name); it != a.values.end()) *field = it->second;
  }
  // The memo: what an operation appended after emptying it stays when it fails.
  LineBuffer memo;
  try {
    operation(fields, memo, env.settings);
  } catch (const CalcError&) {
    WriteLines(io.out, memo.lines);
    throw;
  }
  WriteLines(io.out, memo.lines);
  return kExitOk;
}

int RunReisedauer(const Arguments& a, const Environment& env, Io& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeTravelDuration(f, s, rs); }, a,
      env, io);
}

int RunStrecke(const Arguments& a, const Environment& env, Io& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeDistance(f, s, rs); }, a, env,
      io);
}

int RunFaktor(const Arguments& a, const Environment& env, Io& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeFactor(f, s, rs); }, a, env, io);
}

// ---- calendar pages --------------------------------------------------------

using DayConversion = std::function<std::string(TDateTime day)>;

// Whether a text can be a date: both readings, ISO 8601 and the short date
// format, want a digit first after the blanks. "" and "morgen" cannot be one
// and are told without an exception, which would cost several good lines;
// "31.02.2271" can, and ReadEarthDate tells.
bool MayBeDate(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos && text[first] >= '0' && text[first] <= '9';
}

// One date per line of standard input; a bad line leaves an empty line and
// "Zeile N: <message>" on standard error, and the run goes on. A UTF-8
// byte-order mark at the start and a "\r" before each "\n" are not read.
int ConvertLines(const DayConversion& convert, const Environment& env, Io& io) {
  io.in.SkipPrefix("\xEF\xBB\xBF");
  int status = kExitOk;
  const auto badLine = [&io, &status](std::int64_t number, const CalcError& e) {
    io.out.WriteLine("");
    io.err.Write(ErrorLine("Zeile " + IntegerText(number) + ": ", e));
    status = kExitCalcError;
  };
  std::string_view line;
  for (std::int64_t number = 1; io.in.Next(line); ++number) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!MayBeDate(line)) {
      badLine(number, CalcError::DateConversion(line));
      continue;
    }
    try {
      io.out.WriteLine(convert(ReadEarthDate(line, env)));
    } catch (const CalcError& e) {
      badLine(number, e);
    }
  }
  return status;
}

// Dates from the arguments (the first error ends the run); else, and for a
// lone "-", from standard input; else, on a terminal, the calendar's initial
// date.
int RunDates(const DayConversion& convert, const std::vector<std::string>& dates, std::int32_t initialDay,
             const Environment& env, Io& io) {
  const bool lone = dates.size() == 1 && dates.front() == "-";
  if (lone || (dates.empty() && !io.inIsTerminal)) return ConvertLines(convert, env, io);
  if (dates.empty()) {
    io.out.WriteLine(convert(initialDay));
    return kExitOk;
  }
  for (const std::string& text : dates) io.out.WriteLine(convert(ReadEarthDate(text, env)));
  return kExitOk;
}

int RunKridan(const Arguments& a, const Environment& env, Io& io) {
  const RegionalSettings& rs = env.settings;
  const TDateTime reference = KridanReferenceDate();
  const KridanPageState page;
  return RunDates([&](TDateTime day) { return KridanPageText(day, reference, page, rs); }, a.positional,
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

// The item of a list that shows `text`, letters compared in any case.
std::int32_t ListIndex(std::string_view what, const std::string& text, const std::vector<std::string>& items) {
  const std::string wanted = LowerCaseAscii(text);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (LowerCaseAscii(items[i]) == wanted) return static_cast<std::int32_t>(i);
  }
  std::string choices;
  for (const std::string& item : items) choices += (choices.empty() ? "" : ", ") + item;
  throw UsageError{std::string(what) + " '" + text + "' steht nicht in der Liste (" + choices + ")"};
}

int RunErde(const Arguments& a, const Environment& env, Io& io) {
  if (a.positional.size() != 4) throw UsageError{"erde braucht genau vier Argumente: TAG NAME1 NAME2 JAHR"};
  const JebeemNames names = DefaultJebeemNames();
  std::vector<std::string> days, firstNames, secondNames;
  for (std::int32_t d = 1; d <= kJebeemDaysPerPeriod; ++d) days.push_back(IntegerText(d));
  for (const std::string& name : names) {
    firstNames.push_back(name);
    secondNames.push_back(LowerCaseAscii(name));
  }
  const std::int32_t tagItem = ListIndex("TAG", a.positional[0], days);
  const std::int32_t monat1 = ListIndex("NAME1", a.positional[1], firstNames);
  const std::int32_t monat2 = ListIndex("NAME2", a.positional[2], secondNames);
  const JebeemBackFields fields{days[static_cast<std::size_t>(tagItem)], monat1, monat2, a.positional[3]};
  io.out.WriteLine(ConvertJebeemToEarth(fields, env.settings));
  return kExitOk;
}

// One entry and one function per subcommand.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"reisedauer", "reisedauer [--faktor T] [--strecke T]",
       "Reisedauer aus ÜL-Faktor und Reisestrecke in Lichtjahren (\"berechne Reisedauer\")",
       "reisedauer --faktor 30000 --strecke 120",
       {{"faktor", true}, {"strecke", true}},
       RunReisedauer},
      {"strecke", "strecke [--faktor T] [--tage T] [--stunden T] [--minuten T]",
       "zurückgelegte Strecke aus Reisedauer und ÜL-Faktor (\"berechne Strecke\")",
       "strecke --faktor 1 --tage 365 --stunden 6",
       {{"faktor", true}, {"tage", true}, {"stunden", true}, {"minuten", true}},
       RunStrecke},
      {"faktor", "faktor [--strecke T] [--tage T] [--stunden T] [--minuten T]",
       "ÜL-Faktor aus Reisestrecke und Reisedauer (\"berechne ÜL-Faktor\")",
       "faktor --strecke 120 --tage 1",
       {{"strecke", true}, {"tage", true}, {"stunden", true}, {"minuten", true}},
       RunFaktor},
      {"jebeem", "jebeem [--tage] [DATUM ...]",
       "j'ebeemsches Datum je Erddatum; --tage hängt nach einem Tabulator die Tageszahl an,\n"
       "      die die Seite ins Feld \"Tage\" schreibt",
       "jebeem --tage 2272-04-30",
       {{"tage", false}},
       RunJebeem},
      {"erde", "erde TAG NAME1 NAME2 JAHR",
       "Erddatum eines j'ebeemschen Datums; Namen wie in den Listen, in beliebiger Schreibung",
       "erde 6 Vriha vriha 524",
       {},
       RunErde},
      {"kridan", "kridan [DATUM ...]", "kridansches Datum und Stunde je Erddatum",
       "kridan 2271-08-15",
       {},
       RunKridan},
  };
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& c : Commands()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

void WriteHelp(DescriptorWriter& out) {
  std::string help =
      "orvik – die Rechner von Orvik-Messer auf der Kommandozeile\n"
      "\n"
      "Aufruf: orvik BEFEHL [OPTIONEN] [ARGUMENTE]\n"
      "        orvik -h | --help | --version\n"
      "\n"
      "Befehle:\n";
  for (const Command& c : Commands()) {
    help.append("  orvik ").append(c.synopsis).append("\n");
    help.append("      ").append(c.purpose).append("\n");
    help.append("      Beispiel: orvik ").append(c.example).append("\n");
  }
  help +=
      "\n"
      "Ein Wert T wird gelesen wie der Text im Feld des Fensters; eine fehlende Option\n"
      "steht für den Anfangstext des Feldes. Zahlen und Daten folgen der Ländereinstellung\n"
      "(LC_ALL, LC_NUMERIC, LC_TIME, LANG). Ein Argument, das mit einem einzelnen \"-\"\n"
      "beginnt (\"-5\", \"-\"), ist ein Wert oder Argument und keine Option, außer -h;\n"
      "\"--\" beendet die Optionen.\n"
      "Ein DATUM steht im kurzen Datumsformat der Ländereinstellung oder in ISO 8601\n"
      "(2271-08-15). Ohne DATUM lesen jebeem und kridan ein Datum je Zeile von der\n"
      "Standardeingabe und schreiben ein Ergebnis je Zeile; ist sie ein Terminal, rechnen\n"
      "sie mit dem Anfangsdatum des Kalenders der Seite. Ein einzelnes DATUM \"-\" liest\n"
      "die Standardeingabe auch von einem Terminal.\n"
      "\n"
      "Ausgabe: die Zeilen, die das Fenster zeigt. Ein Fehler schreibt die Meldung des\n"
      "Fehlerfensters auf die Standardfehlerausgabe (im Zeilenbetrieb mit \"Zeile N: \"\n"
      "davor und einer leeren Ausgabezeile); Steuerzeichen und Bytes, die kein UTF-8\n"
      "sind, stehen in Meldungen als \\xHH. Scheitert das Schreiben der Ausgabe oder das\n"
      "Lesen der Eingabe, endet der Lauf mit einer Meldung.\n"
      "Exit-Status: 0 fehlerfrei, 1 Rechen-, Lese- oder Schreibfehler, 2 Aufruffehler.\n";
  out.Write(help);
}

// orvik without a subcommand: its version, or a mistake.
int RunOwnOptions(const Arguments& a, Io& io) {
  if (!a.Has("version")) {
    if (a.positional.empty()) throw UsageError{"kein Befehl angegeben"};
    throw UsageError{"unbekannter Befehl '" + a.positional.front() + "'"};
  }
  RequireNoPositional(a);
  io.out.WriteLine("orvik " ORVIK_VERSION);
  return kExitOk;
}

// The one place where an error that ends the run becomes its message on
// standard error and the exit status:
//   UsageError -> "orvik: <message>" and the usage lines, 2
//   CalcError  -> the error box's text, 1
//   IoError    -> "orvik: <message>", 1
//   any other std::exception -> "orvik: <what()>", 1
// What the text quotes is shown as ShownText shows it. Lines written before the
// error stand before its message.
int ReportFailure(const std::exception_ptr& failure, const Command* command, Io& io) {
  std::string text;
  int status = kExitCalcError;
  try {
    std::rethrow_exception(failure);
  } catch (const UsageError& e) {
    status = kExitUsage;
    text = "orvik: " + ShownText(e.message) + "\nAufruf: orvik " +
           std::string(command ? command->synopsis : "BEFEHL [OPTIONEN] [ARGUMENTE]") +
           "\n'orvik --help' zeigt alle Befehle mit Beispielen.\n";
  } catch (const CalcError& e) {
    text = ErrorLine("", e);
  } catch (const IoError& e) {
    text = "orvik: " + ShownText(e.message) + '\n';
  } catch (const std::exception& e) {
    text = "orvik: " + ShownText(e.what()) + '\n';
  }
  try {
    io.out.Flush();
  } catch (const IoError& e) {
    text = "orvik: " + ShownText(e.message) + '\n' + text;
  }
  try {
    io.err.Write(text);
    io.err.Flush();
  } catch (const IoError&) {
    // Standard error is gone: the exit status is all that is left to tell.
  }
  return status;
}

}  // namespace

TDateTime ReadEarthDate(std::string_view text, const Environment& env) {
  // Blanks around an ISO date are allowed, as the short date format allows them.
  std::string_view iso = text;
  while (!iso.empty() && iso.front() == ' ') iso.remove_prefix(1);
  while (!iso.empty() && iso.back() == ' ') iso.remove_suffix(1);
  const auto digits = [&iso](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (iso[i] < '0' || iso[i] > '9') return -1;
      value = value * 10 + (iso[i] - '0');
    }
    return value;
  };
  if (iso.size() == 10 && iso[4] == '-' && iso[7] == '-') {
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y >= 1 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m)) return DayFromCivil(y, m, d);
  }
  // Not a valid ISO date: the short date format decides, and names the text on failure.
  return ReadDateText(text, env.settings, env.currentYear);
}

int Run(const std::vector<std::string>& args, const Environment& env, Io io) {
  const Command* command = nullptr;
  try {
    const std::span<const std::string> all(args);
    command = args.empty() ? nullptr : FindCommand(args.front());
    const Arguments arguments = command != nullptr ? ParseArguments(all.subspan(1), command->options, command->name)
                                                   : ParseArguments(all, kOwnOptions, "");
    int status = kExitOk;
    if (arguments.help) {
      WriteHelp(io.out);
    } else {
      status = command != nullptr ? command->run(arguments, env, io) : RunOwnOptions(arguments, io);
    }
    io.out.Flush();
    io.err.Flush();
    return status;
  } catch (...) {
    return ReportFailure(std::current_exception(), command, io);
  }
}

}  // namespace orvik::cli
