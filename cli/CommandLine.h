// SPDX-License-Identifier: MIT
// orvik's arguments read with QCommandLineParser, after a normalisation that
// keeps arguments such as "-5" what they are: values and positionals.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::cli {

// A mistake in the command line: exit status 2 with a short usage text.
struct UsageError {
  std::string message;
};

struct OptionSpec {
  std::string_view name;  // without the leading "--"
  bool takesValue;
};

// What the command line gives a subcommand, already read.
struct Arguments {
  std::map<std::string, std::string, std::less<>> values;  // option name -> text (flags: "")
  std::vector<std::string> positional;
  bool help = false;  // -h or --help

  bool Has(std::string_view name) const { return values.find(name) != values.end(); }
};

// Reads `args` against `options` and -h/--help:
// - "--name T", "--name=T" and "--flag"; the last of a repeated option counts;
// - "-h" is "--help"; any other argument that starts with a single "-" ("-5",
//   "-") is positional;
// - an option's value is the next argument unless that starts with "--":
//   "--faktor -5" gives -5, "--faktor --strecke 5" is a mistake;
// - "--" ends the options.
// `command` names the subcommand in messages; empty for orvik's own options.
// Raises UsageError: "unbekannte Option --tage für 'reisedauer'",
// "--faktor braucht einen Wert", "--tage nimmt keinen Wert".
Arguments ParseArguments(std::span<const std::string> args, std::span<const OptionSpec> options,
                         std::string_view command);

}  // namespace orvik::cli
