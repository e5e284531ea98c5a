// SPDX-License-Identifier: MIT
// The command line of orvik: reads the arguments as the window's fields, runs
// the calculators' cores and writes the texts the window shows.
#include "cli/Orvik.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <span>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "cli/CommandLine.h"
#include "cli/ShownText.h"
#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "kridan/KridanOperations.h"
#include "planner/Moment.h"
#include "planner/Planner.h"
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
// Reads one input text (a date or a moment) into its output line; false when
// the text cannot be read at all (told without an exception, which would
// cost a batch several good lines per bad one); other errors raise.
using TextConversion = std::function<bool(std::string_view text, std::string& line)>;
// The error of a text that cannot be read at all.
using Unreadable = CalcError (*)(std::string_view text);

// Whether a text can be a moment: both date readings, ISO 8601 and the short
// date format, want a digit first after the blanks ("", "morgen" cannot).
bool MayBeDate(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos && text[first] >= '0' && text[first] <= '9';
}

// One date per line of standard input; a bad line leaves an empty line and
// "Zeile N: <message>" on standard error, and the run goes on. A UTF-8
// byte-order mark at the start and a "\r" before each "\n" are not read.
int ConvertLines(const TextConversion& convert, Unreadable unreadable, Io& io) {
  io.in.SkipPrefix("\xEF\xBB\xBF");
  int status = kExitOk;
  const auto badLine = [&io, &status](std::int64_t number, const CalcError& e) {
    io.out.WriteLine("");
    io.err.Write(ErrorLine("Zeile " + IntegerText(number) + ": ", e));
    status = kExitCalcError;
  };
  std::string_view line;
  std::string output;
  for (std::int64_t number = 1; io.in.Next(line); ++number) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      if (convert(line, output)) {
        io.out.WriteLine(output);
      } else {
        badLine(number, unreadable(line));
      }
    } catch (const CalcError& e) {
      badLine(number, e);
    }
  }
  return status;
}

// Texts from the arguments (the first error ends the run); else, and for a
// lone "-", one per line from standard input; else, on a terminal, the
// page's initial value.
int RunInputs(const TextConversion& convert, Unreadable unreadable, const std::vector<std::string>& inputs,
              const std::function<std::string()>& initial, Io& io) {
  const bool lone = inputs.size() == 1 && inputs.front() == "-";
  if (lone || (inputs.empty() && !io.inIsTerminal)) return ConvertLines(convert, unreadable, io);
  if (inputs.empty()) {
    io.out.WriteLine(initial());
    return kExitOk;
  }
  std::string output;
  for (const std::string& text : inputs) {
    if (!convert(text, output)) throw unreadable(text);
    io.out.WriteLine(output);
  }
  return kExitOk;
}

// RunInputs for Earth dates.
int RunDates(const DayConversion& convert, const std::vector<std::string>& dates, std::int32_t initialDay,
             const Environment& env, Io& io) {
  return RunInputs(
      [&](std::string_view text, std::string& line) {
        std::int32_t day = 0;
        if (!TryReadEarthDay(text, env.settings, env.currentYear, day)) return false;
        line = convert(day);
        return true;
      },
      &CalcError::DateConversion, dates, [&] { return convert(initialDay); }, io);
}

int RunKridan(const Arguments& a, const Environment& env, Io& io) {
  const KridanPageConverter page(KridanPageState{}, KridanReferenceDate(), env.settings);
  return RunDates([&page](TDateTime day) { return page.Text(day); }, a.positional,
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
  throw CalcError(ErrorKind::Input, std::string(what) + " '" + text + "' steht nicht in der Liste: " + choices);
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

// ---- journey planner -------------------------------------------------------

QString Q(const std::string& s) { return QString::fromStdString(s); }

QJsonObject JsonOf(const CalendarTexts& t) {
  return QJsonObject{{QStringLiteral("erde"), Q(t.erde)},
                     {QStringLiteral("jebeem"), Q(t.jebeem)},
                     {QStringLiteral("kridan"), Q(t.kridan)}};
}

// One JSON object on one line (Qt writes its keys in alphabetical order).
std::string Compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// "Erde<TAB>J'ebeem<TAB>Kridan", or the JSON object of the three.
std::string CalendarsLine(const CalendarTexts& t, bool json) {
  return json ? Compact(JsonOf(t)) : t.erde + '\t' + t.jebeem + '\t' + t.kridan;
}

int RunAlle(const Arguments& a, const Environment& env, Io& io) {
  const bool json = a.Has("json");
  return RunInputs(
      [&](std::string_view text, std::string& line) {
        if (!MayBeDate(text)) return false;
        line = CalendarsLine(TextsOfMoment(ReadMomentText(text, env.settings, env.currentYear), env.settings), json);
        return true;
      },
      &NoMomentError, a.positional, [&] { return CalendarsLine(TextsOfMoment(Departure{}.erde, env.settings), json); }, io);
}

// A departure option's value split at blanks into `count` parts, the last
// `optional` of them may be left out.
std::array<std::string, 4> Parts(std::string_view option, std::string_view value, std::size_t optional) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < value.size();) {
    const std::size_t start = value.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(value.find(' ', start), value.size());
    parts.emplace_back(value.substr(start, end - start));
    at = end;
  }
  if (parts.size() + optional < 4 || parts.size() > 4) {
    throw UsageError{"--" + std::string(option) + " braucht " + (optional ? "drei oder vier" : "vier") +
                     " durch Leerzeichen getrennte Werte"};
  }
  std::array<std::string, 4> result;
  std::copy(parts.begin(), parts.end(), result.begin());
  return result;
}

int RunKridanErde(const Arguments& a, const Environment& env, Io& io) {
  const auto& p = a.positional;
  if (p.size() < 3 || p.size() > 4) throw UsageError{"kridan-erde braucht TAG MONAT JAHR und wahlweise STUNDE"};
  const Moment m = KridanDepartureMoment(p[0], p[1], p[2], p.size() == 4 ? p[3] : std::string(), env.settings);
  io.out.WriteLine(a.Has("json") ? CalendarsLine(TextsOfMoment(m, env.settings), true) : MomentText(m, env.settings));
  return kExitOk;
}

int RunPlan(const Arguments& a, const Environment& env, Io& io) {
  RequireNoPositional(a);
  if (a.Has("abreise") + a.Has("abreise-jebeem") + a.Has("abreise-kridan") > 1) {
    throw UsageError{"nur eine Abreise: --abreise, --abreise-jebeem oder --abreise-kridan"};
  }
  Departure departure;
  if (const auto it = a.values.find("abreise"); it != a.values.end()) {
    departure.erde = ReadMomentText(it->second, env.settings, env.currentYear);
  }
  if (const auto it = a.values.find("abreise-jebeem"); it != a.values.end()) {
    departure.calendar = Departure::Calendar::Jebeem;
    departure.jebeem = Parts("abreise-jebeem", it->second, 0);
  }
  if (const auto it = a.values.find("abreise-kridan"); it != a.values.end()) {
    departure.calendar = Departure::Calendar::Kridan;
    departure.kridan = Parts("abreise-kridan", it->second, 1);
  }
  JourneyFields fields;
  if (const auto it = a.values.find("faktor"); it != a.values.end()) fields.factor = it->second;
  if (const auto it = a.values.find("strecke"); it != a.values.end()) fields.distance = it->second;
  // Computed whole before anything is written: an error leaves no lines.
  const Journey journey = ComputeArrival(departure, fields, env.settings);
  if (!a.Has("json")) {
    WriteLines(io.out, JourneyLines(journey));
    return kExitOk;
  }
  QJsonArray travelTime;
  for (const std::string& line : journey.travelTime) travelTime.append(Q(line));
  io.out.WriteLine(Compact(QJsonObject{{QStringLiteral("reisezeit"), travelTime},
                                       {QStringLiteral("abreise"), JsonOf(journey.departureTexts)},
                                       {QStringLiteral("ankunft"), JsonOf(journey.arrivalTexts)}}));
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
      {"alle", "alle [--json] [ZEITPUNKT ...]",
       "ein Zeitpunkt in allen drei Kalendern: Erde, J'ebeem und Kridan, durch Tabulatoren getrennt;\n"
       "      --json schreibt je Zeitpunkt ein JSON-Objekt mit \"erde\", \"jebeem\" und \"kridan\"",
       "alle 2271-08-16T11:03",
       {{"json", false}},
       RunAlle},
      {"kridan-erde", "kridan-erde [--json] TAG MONAT JAHR [STUNDE]",
       "der Zeitpunkt, an dem eine kridansche Stunde beginnt; MONAT als Zahl 1 bis 17 oder Name,\n"
       "      STUNDE 0 bis 18 in Schritten von 0,5 (fehlt sie: 0)",
       "kridan-erde 17 Tsempir-Dan 11562 15,5",
       {{"json", false}},
       RunKridanErde},
      {"plan", "plan [--json] [--abreise ZEITPUNKT | --abreise-jebeem \"TAG NAME1 NAME2 JAHR\" |\n"
               "             --abreise-kridan \"TAG MONAT JAHR [STUNDE]\"] [--faktor T] [--strecke T]",
       "Reisezeit und Ankunft in allen drei Kalendern (die Seite \"Reiseplaner\"); ohne Abreise\n"
       "      15.08.2271 00:00, ohne Faktor und Strecke 30000 und 120",
       "plan --abreise 2271-08-15T00:00 --faktor 30000 --strecke 120",
       {{"json", false}, {"abreise", true}, {"abreise-jebeem", true}, {"abreise-kridan", true},
        {"faktor", true}, {"strecke", true}},
       RunPlan},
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
      "(2271-08-15). Ein ZEITPUNKT ist ein DATUM, wahlweise mit einer Uhrzeit HH:MM nach\n"
      "einem Leerzeichen oder ISOs \"T\" (\"15.08.2271 11:03\", 2271-08-15T11:03); ohne\n"
      "Uhrzeit ist es 00:00. Ohne DATUM lesen jebeem und kridan ein Datum je Zeile von der\n"
      "Standardeingabe und schreiben ein Ergebnis je Zeile, ebenso alle je ZEITPUNKT; ist\n"
      "sie ein Terminal, rechnen sie mit dem Anfangswert der Seite. Ein einzelnes \"-\"\n"
      "liest die Standardeingabe auch von einem Terminal.\n"
      "\n"
      "Ausgabe: die Zeilen, die das Fenster zeigt. Ein Fehler schreibt die Meldung des\n"
      "Fehlerfensters auf die Standardfehlerausgabe (im Zeilenbetrieb mit \"Zeile N: \"\n"
      "davor und einer leeren Ausgabezeile); Steuerzeichen und Bytes, die kein UTF-8\n"
      "sind, stehen in Meldungen als \\xHH. Scheitert das Schreiben der Ausgabe oder das\n"
      "Lesen der Eingabe, endet der Lauf mit einer Meldung.\n"
      "Exit-Status: 0 fehlerfrei, 1 Rechen-, Lese- oder Schreibfehler oder ein falscher\n"
      "Wert, 2 Aufruffehler (fehlendes oder überzähliges Argument, unbekannte Option).\n";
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
  return ReadEarthDay(text, env.settings, env.currentYear);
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
