// SPDX-License-Identifier: MIT
// orvik's arguments read with CLI11, with the rules below where they differ
// from CLI11's own reading.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/CommandTable.h"

namespace orvik::cli {

using commands::OptionSpec;
using commands::UsageError;

// What the command line gives a subcommand, already read.
struct Arguments {
  std::map<std::string, std::string, std::less<>> values;  // option name -> text (flags: "")
  std::vector<std::string> positional;
  bool help = false;  // -h or --help

  bool Has(std::string_view name) const { return values.find(name) != values.end(); }
};

// Reads `args` against `options` and -h/--help:
// - "--name T", "--name=T" and "--flag"; a flag may repeat, a value option
//   not: "--faktor 1 --faktor 2" is a mistake;
// - "-h" is "--help"; any other argument that starts with a single "-" ("-5",
//   "-") is positional;
// - an option's value is the next argument unless that starts with "--":
//   "--faktor -5" gives -5, "--faktor --strecke 5" is a mistake;
// - "--" ends the options.
// `command` names the subcommand in messages; empty for orvik's own options.
// Raises UsageError: "unbekannte Option --tage für 'reisedauer'",
// "--faktor braucht einen Wert", "--tage nimmt keinen Wert", "--faktor nur
// einmal" (or the option's givenTwice).
Arguments ParseArguments(std::span<const std::string> args, std::span<const OptionSpec> options,
                         std::string_view command);

}  // namespace orvik::cli
