// SPDX-License-Identifier: MIT
// The arguments put in an order QCommandLineParser reads one way only, then
// parsed by it, its mistakes told in German.
#include "cli/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace orvik::cli {

namespace {

constexpr OptionSpec kHelp{"help", false};

// The arguments travel through Qt as Latin-1, one character per byte, so the
// bytes typed (also those that are not UTF-8) come back unchanged.
QString Latin1(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

bool StartsWithDoubleDash(std::string_view arg) { return arg.size() >= 2 && arg.substr(0, 2) == "--"; }

const OptionSpec* FindOption(std::string_view name, std::span<const OptionSpec> options) {
  if (name == kHelp.name) return &kHelp;
  for (const OptionSpec& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// "--faktor=-5" -> "faktor", "--tage" -> "tage", "-h" -> ""
std::string_view OptionName(std::string_view arg) {
  if (!StartsWithDoubleDash(arg)) return {};
  const std::string_view name = arg.substr(2);
  return name.substr(0, name.find('='));
}

// The options first, each value attached to its option, then "--" and the
// positionals, so the parser neither takes "-5" for an option nor an option
// for a value:
//   {"--faktor", "-5", "x", "--strecke=1", "-h"} -> {"--faktor=-5", "--strecke=1", "-h", "--", "x"}
// An unknown option stays as typed, for the parser to name.
std::vector<std::string> Normalised(std::span<const std::string> args, std::span<const OptionSpec> options) {
  std::vector<std::string> normalised, positional;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || (arg != "-h" && !StartsWithDoubleDash(arg))) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* option = FindOption(OptionName(arg), options);
    if (arg == "-h" || arg.find('=') != std::string::npos || option == nullptr || !option->takesValue) {
      normalised.push_back(arg);
      continue;
    }
    if (i + 1 == args.size() || StartsWithDoubleDash(args[i + 1])) throw UsageError{arg + " braucht einen Wert"};
    normalised.push_back(arg + "=" + args[++i]);
  }
  normalised.emplace_back("--");
  normalised.insert(normalised.end(), positional.begin(), positional.end());
  return normalised;
}

// The parser's mistake in German. Every value reaches the parser attached to
// its option, so a missing value never does: what it finds is an unknown
// option or a flag given a value.
std::string Mistake(const QCommandLineParser& parser, const std::vector<std::string>& normalised,
                    std::span<const OptionSpec> options, std::string_view command) {
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    std::string message = "unbekannte Option --" + Bytes(unknown.front());
    if (!command.empty()) message += " für '" + std::string(command) + "'";
    return message;
  }
  for (const std::string& arg : normalised) {
    if (arg == "--") break;
    const OptionSpec* option = FindOption(OptionName(arg), options);
    if (arg.find('=') != std::string::npos && option != nullptr && !option->takesValue) {
      return "--" + std::string(option->name) + " nimmt keinen Wert";
    }
  }
  return "unlesbare Argumente (" + Bytes(parser.errorText()) + ")";
}

}  // namespace

Arguments ParseArguments(std::span<const std::string> args, std::span<const OptionSpec> options,
                         std::string_view command) {
  QCommandLineParser parser;
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), Latin1(kHelp.name)}));
  for (const OptionSpec& option : options) {
    parser.addOption(option.takesValue ? QCommandLineOption(Latin1(option.name), QString(), QStringLiteral("T"))
                                       : QCommandLineOption(Latin1(option.name)));
  }
  const std::vector<std::string> normalised = Normalised(args, options);
  QStringList list{QStringLiteral("orvik")};
  for (const std::string& arg : normalised) list.append(Latin1(arg));
  if (!parser.parse(list)) throw UsageError{Mistake(parser, normalised, options, command)};

  Arguments parsed;
  parsed.help = parser.isSet(Latin1(kHelp.name));
  for (const OptionSpec& option : options) {
    const QString name = Latin1(option.name);
    if (option.takesValue && parser.values(name).size() > 1) {
      throw UsageError{option.givenTwice.empty() ? "--" + std::string(option.name) + " nur einmal"
                                                 : std::string(option.givenTwice)};
    }
    if (parser.isSet(name))
      parsed.values[std::string(option.name)] = option.takesValue ? Bytes(parser.value(name)) : "";
  }
  for (const QString& arg : parser.positionalArguments()) parsed.positional.push_back(Bytes(arg));
  return parsed;
}

}  // namespace orvik::cli
