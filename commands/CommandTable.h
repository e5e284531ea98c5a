// SPDX-License-Identifier: MIT
// orvik's command table: one row per subcommand with its synopsis, purpose,
// example and options, in the order the help lists them. `orvik --help`,
// `orvik SUB --help`, the usage lines and the command-line parser read it;
// a test holds the manual pages and the README to it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::commands {

// A mistake in the command line or in the form of a request (a module call
// whose keys do not fit together): exit status 2 with a short usage text.
struct UsageError {
  std::string message;
};

struct OptionSpec {
  std::string_view name;  // without the leading "--": "faktor", "abreise-jebeem"
  bool takesValue;
  // The mistake of a value option given twice; empty: "--NAME nur einmal".
  std::string_view givenTwice = {};
};

// A command's own subcommand, the word after the command's name ("orvik
// chronik neu ..."): its purpose, and the options it takes of its command's.
// Its synopsis is its lines in the command's (SubcommandSynopsis).
struct SubcommandSpec {
  std::string_view name;
  std::string_view purpose;  // lines without indentation
  std::vector<std::string_view> options;
};

struct CommandSpec {
  std::string_view name;
  std::string_view synopsis;  // after "orvik "; its later lines indented as the help shows them
  std::string_view purpose;   // lines without indentation
  std::string_view example;   // after "orvik "
  std::vector<OptionSpec> options;
  std::vector<SubcommandSpec> subcommands = {};  // in the order of the synopsis; none for most
};

// reisedauer, strecke, faktor, jebeem, erde, kridan, alle, kridan-erde, plan, blatt, chronik
std::span<const CommandSpec> CommandTable();

// The row of `name`, or null.
const CommandSpec* FindCommand(std::string_view name);

// The subcommand `name` of `command`, or null.
const SubcommandSpec* FindSubcommand(const CommandSpec& command, std::string_view name);

// The lines of the command's synopsis that begin with the subcommand, and
// those indented below them, as the synopsis writes them:
//   chronik, vorstellen -> "chronik vorstellen [--json] DATEI [--tage N] ...\n"
//                          "        orvik chronik vorstellen [--json] DATEI --auf ZEITPUNKT\n"
//                          "        orvik chronik vorstellen [--json] DATEI --reise ..."
std::string SubcommandSynopsis(const CommandSpec& command, std::string_view name);

// The mistakes of "one departure or arrival" (plan), also those of a departure
// or arrival option given twice.
inline constexpr std::string_view kOneDeparture =
    "nur eine Abreise: --abreise, --abreise-jebeem oder --abreise-kridan";
inline constexpr std::string_view kOneArrival = "nur eine Ankunft: --ankunft, --ankunft-jebeem oder --ankunft-kridan";
// The mistake of two beginnings of a Chronik entry (chronik eintrag).
inline constexpr std::string_view kOneBegin = "nur ein Beginn: --am, --am-jebeem oder --am-kridan";

}  // namespace orvik::commands
