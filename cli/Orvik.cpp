// SPDX-License-Identifier: MIT
// The command line of orvik: reads the arguments as the window's fields, runs
// the calculators' cores and writes the texts the window shows. Here: the
// help, the run and its failures; the command table is the command layer's
// (commands/CommandTable.h), the subcommands are in Subcommands.cpp.
#include "cli/Orvik.h"

#include <optional>
#include <span>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "commands/CommandTable.h"
#include "text/Error.h"
#include "text/ShownText.h"

namespace orvik::cli {

std::string ShownMessage(const CalcError& e) { return ShownText(MessageBoxText(e.message())); }

namespace {

using commands::CommandSpec;
using commands::SubcommandSpec;

// "a\nb" indented by `indent` after each line break: "a\n      b"
std::string Indented(std::string_view lines, std::string_view indent) {
  std::string text;
  for (const char c : lines) {
    text += c;
    if (c == '\n') text += indent;
  }
  return text;
}

void WriteHelp(DescriptorWriter& out) {
  std::string help =
      "orvik – die Rechner von Orvik-Messer auf der Kommandozeile\n"
      "\n"
      "Aufruf: orvik BEFEHL [OPTIONEN] [ARGUMENTE]\n"
      "        orvik -h | --help | --version\n"
      "\n"
      "Befehle:\n";
  for (const CommandSpec& c : commands::CommandTable()) {
    help.append("  orvik ").append(c.synopsis).append("\n");
    help.append("      ").append(Indented(c.purpose, "      ")).append("\n");
    for (const SubcommandSpec& sub : c.subcommands) {
      help.append("      ").append(sub.name).append(": ").append(Indented(sub.purpose, "        ")).append("\n");
    }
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

// `orvik SUB --help`: the subcommand's row of the table.
void WriteCommandHelp(const CommandSpec& c, DescriptorWriter& out) {
  out.Write("Aufruf: orvik " + std::string(c.synopsis) + "\n\n" + std::string(c.purpose) + "\n\nBeispiel: orvik " +
            std::string(c.example) +
            "\n\n'orvik --help' zeigt alle Befehle und wie sie Werte, Daten und Zeitpunkte lesen.\n");
}

// `orvik COMMAND SUB --help`: the subcommand's lines of its command's row.
void WriteSubcommandHelp(const CommandSpec& c, const SubcommandSpec& sub, DescriptorWriter& out) {
  out.Write("Aufruf: orvik " + SubcommandSynopsis(c, sub.name) + "\n\n" + std::string(sub.purpose) + "\n\n" +
            "'orvik " + std::string(c.name) + " --help' zeigt alle Unterbefehle.\n");
}

// The subcommand `args` name after their command, none where the command has
// none or the first argument that is no option names none of them.
const SubcommandSpec* SubcommandOf(const CommandSpec* command, std::span<const std::string> args) {
  if (command == nullptr || command->subcommands.empty()) return nullptr;
  for (const std::string& arg : args.subspan(1)) {
    if (!arg.starts_with("--")) return FindSubcommand(*command, arg);
  }
  return nullptr;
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

// A failure's text on standard error, after the lines written before it; a
// failed flush of those is told first. Returns `status`.
int ReportFailure(std::string text, int status, Io& io) {
  if (const std::optional<IoError> failure = io.out.TryFlush()) {
    text = "orvik: " + ShownText(failure->message) + '\n' + text;
  }
  // Standard error gone, the exit status is all that is left to tell.
  static_cast<void>(io.err.TryWriteThrough(text));
  return status;
}

std::string UsageText(const UsageError& e, const CommandSpec* command, const SubcommandSpec* sub) {
  const std::string synopsis = sub       ? SubcommandSynopsis(*command, sub->name)
                               : command ? std::string(command->synopsis)
                                         : "BEFEHL [OPTIONEN] [ARGUMENTE]";
  return "orvik: " + ShownText(e.message) + "\nAufruf: orvik " + synopsis +
         "\n'orvik --help' zeigt alle Befehle mit Beispielen.\n";
}

}  // namespace

// Its catch is the one place where an error that ends the run becomes its
// message on standard error and the exit status:
//   UsageError -> "orvik: <message>" and the usage lines, 2
//   CalcError  -> the error box's text, 1
//   IoError    -> "orvik: <message>", 1
//   any other std::exception -> "orvik: <what()>", 1
// What the text quotes is shown as ShownText shows it.
int Run(const std::vector<std::string>& args, const Environment& env, Io io) {
  const CommandSpec* command = nullptr;
  const SubcommandSpec* sub = nullptr;
  try {
    const std::span<const std::string> all(args);
    command = args.empty() ? nullptr : commands::FindCommand(args.front());
    sub = SubcommandOf(command, all);
    static const std::vector<OptionSpec> kOwnOptions = {{"version", false}};
    const Arguments arguments = command != nullptr ? ParseArguments(all.subspan(1), command->options, command->name)
                                                   : ParseArguments(all, kOwnOptions, "");
    if (command == nullptr) RequireNothingAfterVersion(all);
    int status = kExitOk;
    if (arguments.help && sub != nullptr) {
      WriteSubcommandHelp(*command, *sub, io.out);
    } else if (arguments.help && command != nullptr) {
      WriteCommandHelp(*command, io.out);
    } else if (arguments.help) {
      WriteHelp(io.out);
    } else {
      status = command != nullptr ? ActionOf(command->name)(arguments, env, io) : RunOwnOptions(arguments, io);
    }
    io.out.Flush();
    io.err.Flush();
    return status;
  } catch (const UsageError& e) {
    return ReportFailure(UsageText(e, command, sub), kExitUsage, io);
  } catch (const CalcError& e) {
    return ReportFailure(ShownMessage(e) + '\n', kExitCalcError, io);
  } catch (const IoError& e) {
    return ReportFailure("orvik: " + ShownText(e.message) + '\n', kExitCalcError, io);
  } catch (const std::exception& e) {
    return ReportFailure("orvik: " + ShownText(e.what()) + '\n', kExitCalcError, io);
  }
}

}  // namespace orvik::cli
