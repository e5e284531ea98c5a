// SPDX-License-Identifier: MIT
// The command line of orvik: reads the arguments as the window's fields, runs
// the calculators' cores and writes the texts the window shows. Here: the
// command table, the help, the run and its failures; the subcommands are in
// TravelCommands.cpp, CalendarCommands.cpp, PlannerCommands.cpp and
// SheetCommands.cpp.
#include "cli/Orvik.h"

#include <exception>
#include <span>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "text/Error.h"
#include "text/ShownText.h"

namespace orvik::cli {

std::string ShownMessage(const CalcError& e) { return ShownText(MessageBoxText(e.message())); }

std::string ErrorLine(std::string_view prefix, const CalcError& e) {
  return std::string(prefix) + ShownMessage(e) + '\n';
}

void RequireNoPositional(const Arguments& a) {
  if (!a.positional.empty()) throw UsageError{"unerwartetes Argument '" + a.positional.front() + "'"};
}

void WriteLines(DescriptorWriter& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out.WriteLine(line);
}

namespace {

// orvik's own options, given without a subcommand (-h and --help come with every table).
const std::vector<OptionSpec> kOwnOptions = {{"version", false}};

// One row and one function per subcommand, each family's rows in turn.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> all;
    for (const std::vector<Command>& family :
         {TravelCommands(), CalendarCommands(), PlannerCommands(), SheetCommands()}) {
      all.insert(all.end(), family.begin(), family.end());
    }
    return all;
  }();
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
      "(2271-08-15) oder ist das Wort heute, das heutige Datum des Rechners. Ein\n"
      "ZEITPUNKT ist ein DATUM, wahlweise mit einer Uhrzeit HH:MM nach einem Leerzeichen\n"
      "oder ISOs \"T\" (\"15.08.2271 11:03\", 2271-08-15T11:03, \"heute 11:03\"); ohne\n"
      "Uhrzeit ist es 00:00. Ohne DATUM lesen jebeem und kridan ein Datum je Zeile von der\n"
      "Standardeingabe und schreiben ein Ergebnis je Zeile, ebenso alle je ZEITPUNKT; ist\n"
      "sie ein Terminal, rechnen sie mit dem Anfangswert der Seite. Ein einzelnes \"-\"\n"
      "liest die Standardeingabe auch von einem Terminal.\n"
      "Ein J'EBEEM-DATUM ist TAG NAME1 NAME2 JAHR in einem Text, mit dem Paar NAME1'NAME2\n"
      "anstelle der Namen oder nicht, oder der Text, den jebeem schreibt (\"3. Deihu'lagga\n"
      "524 nach der stummen Zeit\"). Ein KRIDAN-DATUM ist TAG MONAT JAHR [STUNDE] in einem\n"
      "Text oder der Text, den kridan schreibt (\"19. Tsempir-Dan 11562   13 Uhr 30 Min.\").\n"
      "Eine STUNDE ist 0 bis 18 in Schritten von 0,5 oder wie geschrieben, \"13 Uhr\" oder\n"
      "\"13 Uhr 30 Min.\". Namen und feste Wörter gelten in jeder Groß- und Kleinschreibung,\n"
      "mehrere Leerzeichen wie eines.\n"
      "\n"
      "Ausgabe: die Zeilen, die das Fenster zeigt. Ein Fehler schreibt die Meldung des\n"
      "Fehlerfensters auf die Standardfehlerausgabe (im Zeilenbetrieb mit \"Zeile N: \"\n"
      "davor und einer leeren Ausgabezeile); Steuerzeichen und Bytes, die kein UTF-8\n"
      "sind, stehen in Meldungen als \\xHH, ein Backslash als \\\\. Scheitert das\n"
      "Schreiben der Ausgabe oder das Lesen der Eingabe, endet der Lauf mit einer Meldung.\n"
      "Exit-Status: 0 fehlerfrei, 1 Rechen-, Lese- oder Schreibfehler oder ein falscher\n"
      "Wert (was in einem Argument oder Optionswert steht), 2 Aufruffehler: die Form der\n"
      "Befehlszeile (unbekannte Option, fehlender Wert, falsche Zahl von Argumenten).\n";
  out.Write(help);
}

// --version stands alone: whatever follows it, -h and --help included, is a
// mistake ("--version --help", "--version kridan"); the parser has told an
// unknown option or a value given to a flag already.
void RequireNothingAfterVersion(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] == "--version" && i + 1 < args.size()) {
      throw UsageError{"unerwartetes Argument '" + args[i + 1] + "'"};
    }
  }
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

int Run(const std::vector<std::string>& args, const Environment& env, Io io) {
  const Command* command = nullptr;
  try {
    const std::span<const std::string> all(args);
    command = args.empty() ? nullptr : FindCommand(args.front());
    const Arguments arguments = command != nullptr ? ParseArguments(all.subspan(1), command->options, command->name)
                                                   : ParseArguments(all, kOwnOptions, "");
    if (command == nullptr) RequireNothingAfterVersion(all);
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
