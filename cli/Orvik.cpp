// SPDX-License-Identifier: MIT
// The command line of orvik: reads the arguments as the window's fields, runs
// the calculators' cores and writes the texts the window shows.
#include "cli/Orvik.h"

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>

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

// A mistake in the command line: exit status 2 with a short usage text.
struct UsageError {
  std::string message;
};

struct OptionSpec {
  std::string_view name;  // without the leading "--"
  bool takesValue;
};

struct Parsed {
  std::map<std::string, std::string, std::less<>> values;  // option name -> text (flags: "")
  std::vector<std::string> positional;
  bool help = false;

  bool Has(std::string_view name) const { return values.find(name) != values.end(); }
};

using Action = int (*)(const Parsed&, const Environment&, Streams&);

struct Command {
  std::string_view name;
  std::string_view synopsis;  // after "orvik "
  std::string_view purpose;
  std::string_view example;   // after "orvik "
  std::vector<OptionSpec> options;
  Action run;
};

const std::vector<Command>& Commands();

// --name T, --name=T, --flag; "--" ends the options. Any other argument, one
// that starts with a single "-" included ("-120"), is positional. An option's
// value is taken whatever it looks like, so "--strecke -120" works.
Parsed ParseArguments(const Command& command, const std::vector<std::string>& args, std::size_t first) {
  Parsed parsed;
  bool optionsEnded = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      if (arg == "--" && !optionsEnded) {
        optionsEnded = true;
        continue;
      }
      parsed.positional.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (name == "help" && equals == std::string::npos) {
      parsed.help = true;
      continue;
    }
    const OptionSpec* option = nullptr;
    for (const OptionSpec& o : command.options) {
      if (o.name == name) option = &o;
    }
    if (option == nullptr) {
      throw UsageError{"unbekannte Option --" + name + " für '" + std::string(command.name) + "'"};
    }
    if (!option->takesValue) {
      if (equals != std::string::npos) throw UsageError{"--" + name + " nimmt keinen Wert"};
      parsed.values[name] = "";
    } else if (equals != std::string::npos) {
      parsed.values[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      parsed.values[name] = args[++i];
    } else {
      throw UsageError{"--" + name + " braucht einen Wert"};
    }
  }
  return parsed;
}

void WriteError(Streams& io, const std::string& prefix, const CalcError& e) {
  io.out.flush();  // lines written before the error stand before it on a terminal
  io.err << prefix << MessageBoxText(e.message()) << '\n';
}

// ---- travel page -----------------------------------------------------------

using TravelOperation = std::function<void(const TravelFields&, LineSink&, const RegionalSettings&)>;

int RunTravel(const TravelOperation& operation, const Parsed& p, const Environment& env, Streams& io) {
  if (!p.positional.empty()) throw UsageError{"unerwartetes Argument '" + p.positional.front() + "'"};
  TravelFields fields;  // the page's initial texts
  const std::pair<const char*, std::string*> options[] = {{"faktor", &fields.factor},
                                                          {"strecke", &fields.distance},
                                                          {"tage", &fields.days},
                                                          {"stunden", &fields.hours},
                                                          {"minuten", &fields.minutes}};
  for (const auto& [name, field] : options) {
    if (const auto it = p.values.find(name); it != p.values.end()) *field = it->second;
  }
  // The memo: what an operation appended after emptying it stays when it fails.
  LineBuffer memo;
  std::optional<CalcError> error;
  try {
    operation(fields, memo, env.settings);
  } catch (const CalcError& e) {
    error = e;
  }
  for (const std::string& line : memo.lines) io.out << line << '\n';
  if (error) {
    WriteError(io, "", *error);
    return kExitCalcError;
  }
  return kExitOk;
}

int RunReisedauer(const Parsed& p, const Environment& env, Streams& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeTravelDuration(f, s, rs); }, p,
      env, io);
}

int RunStrecke(const Parsed& p, const Environment& env, Streams& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeDistance(f, s, rs); }, p, env,
      io);
}

int RunFaktor(const Parsed& p, const Environment& env, Streams& io) {
  return RunTravel(
      [](const TravelFields& f, LineSink& s, const RegionalSettings& rs) { ComputeFactor(f, s, rs); }, p, env, io);
}

// ---- calendar pages --------------------------------------------------------

using DayConversion = std::function<std::string(TDateTime day)>;

// Dates from the arguments (the first error ends the run), else one per line
// from standard input (a bad line leaves an empty line and the run goes on),
// else, on a terminal, the calendar's initial date.
int RunDates(const DayConversion& convert, const std::vector<std::string>& dates, std::int32_t initialDay,
             const Environment& env, Streams& io) {
  if (!dates.empty()) {
    for (const std::string& text : dates) {
      try {
        io.out << convert(ReadEarthDate(text, env)) << '\n';
      } catch (const CalcError& e) {
        WriteError(io, "", e);
        return kExitCalcError;
      }
    }
    return kExitOk;
  }
  if (io.inIsTerminal) {
    try {
      io.out << convert(initialDay) << '\n';
    } catch (const CalcError& e) {
      WriteError(io, "", e);
      return kExitCalcError;
    }
    return kExitOk;
  }
  int status = kExitOk;
  std::string line;
  for (std::int64_t number = 1; std::getline(io.in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CRLF files
    try {
      io.out << convert(ReadEarthDate(line, env)) << '\n';
    } catch (const CalcError& e) {
      io.out << '\n';
      WriteError(io, "Zeile " + IntegerText(number) + ": ", e);
      status = kExitCalcError;
    }
  }
  return status;
}

int RunKridan(const Parsed& p, const Environment& env, Streams& io) {
  const RegionalSettings& rs = env.settings;
  const TDateTime reference = KridanReferenceDate();
  const KridanPageState page;
  return RunDates([&](TDateTime day) { return KridanPageText(day, reference, page, rs); }, p.positional,
                  DayFromCivil(kKridanCalendarInitialDay), env, io);
}

int RunJebeem(const Parsed& p, const Environment& env, Streams& io) {
  const JebeemNames names = DefaultJebeemNames();
  const bool withDays = p.Has("tage");
  return RunDates(
      [&names, withDays](TDateTime date) {
        const JebeemForward result = ConvertEarthToJebeem(date, names);
        if (!withDays) return result.jebeemText;
        // The day count the page writes into the travel page; none for the epoch.
        return result.jebeemText + '\t' + result.travelDays.value_or(std::string());
      },
      p.positional, DayFromCivil(kJebeemCalendarInitialDay), env, io);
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

int RunErde(const Parsed& p, const Environment& env, Streams& io) {
  if (p.positional.size() != 4) throw UsageError{"erde braucht genau vier Argumente: TAG NAME1 NAME2 JAHR"};
  const JebeemNames names = DefaultJebeemNames();
  std::vector<std::string> days, firstNames, secondNames;
  for (std::int32_t d = 1; d <= kJebeemDaysPerPeriod; ++d) days.push_back(IntegerText(d));
  for (const std::string& name : names) {
    firstNames.push_back(name);
    secondNames.push_back(LowerCaseAscii(name));
  }
  const std::int32_t tagItem = ListIndex("TAG", p.positional[0], days);
  const std::int32_t monat1 = ListIndex("NAME1", p.positional[1], firstNames);
  const std::int32_t monat2 = ListIndex("NAME2", p.positional[2], secondNames);
  try {
    const JebeemBackFields fields{days[static_cast<std::size_t>(tagItem)], monat1, monat2, p.positional[3]};
    io.out << ConvertJebeemToEarth(fields, env.settings) << '\n';
  } catch (const CalcError& e) {
    WriteError(io, "", e);
    return kExitCalcError;
  }
  return kExitOk;
}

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

void WriteHelp(std::ostream& out) {
  out << "orvik – die Rechner von Orvik-Messer auf der Kommandozeile\n"
         "\n"
         "Aufruf: orvik BEFEHL [OPTIONEN] [ARGUMENTE]\n"
         "        orvik --help | --version\n"
         "\n"
         "Befehle:\n";
  for (const Command& c : Commands()) {
    out << "  orvik " << c.synopsis << "\n"
        << "      " << c.purpose << "\n"
        << "      Beispiel: orvik " << c.example << "\n";
  }
  out << "\n"
         "Ein Wert T wird gelesen wie der Text im Feld des Fensters; eine fehlende Option\n"
         "steht für den Anfangstext des Feldes. Zahlen und Daten folgen der Ländereinstellung\n"
         "(LC_ALL, LC_NUMERIC, LC_TIME, LANG).\n"
         "Ein DATUM steht im kurzen Datumsformat der Ländereinstellung oder in ISO 8601\n"
         "(2271-08-15). Ohne DATUM lesen jebeem und kridan ein Datum je Zeile von der\n"
         "Standardeingabe und schreiben ein Ergebnis je Zeile; ist sie ein Terminal, rechnen\n"
         "sie mit dem Anfangsdatum des Kalenders der Seite.\n"
         "\n"
         "Ausgabe: die Zeilen, die das Fenster zeigt. Ein Fehler schreibt die Meldung des\n"
         "Fehlerfensters auf die Standardfehlerausgabe (im Zeilenbetrieb mit \"Zeile N: \"\n"
         "davor und einer leeren Ausgabezeile).\n"
         "Exit-Status: 0 fehlerfrei, 1 Rechen- oder Lesefehler, 2 Aufruffehler.\n";
}

void WriteUsage(std::ostream& err, const std::string& message, const Command* command) {
  err << "orvik: " << message << "\n"
      << "Aufruf: orvik " << (command ? command->synopsis : std::string_view("BEFEHL [OPTIONEN] [ARGUMENTE]"))
      << "\n"
      << "'orvik --help' zeigt alle Befehle mit Beispielen.\n";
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

int Run(const std::vector<std::string>& args, const Environment& env, Streams io) {
  const Command* command = nullptr;
  try {
    if (args.empty()) throw UsageError{"kein Befehl angegeben"};
    const std::string& first = args.front();
    if (first == "--help") {
      WriteHelp(io.out);
      return kExitOk;
    }
    if (first == "--version") {
      io.out << "orvik " << ORVIK_VERSION << '\n';
      return kExitOk;
    }
    for (const Command& c : Commands()) {
      if (c.name == first) command = &c;
    }
    if (command == nullptr) throw UsageError{"unbekannter Befehl '" + first + "'"};
    const Parsed parsed = ParseArguments(*command, args, 1);
    if (parsed.help) {
      WriteHelp(io.out);
      return kExitOk;
    }
    return command->run(parsed, env, io);
  } catch (const UsageError& e) {
    io.out.flush();
    WriteUsage(io.err, e.message, command);
    return kExitUsage;
  }
}

}  // namespace orvik::cli
