// SPDX-License-Identifier: MIT
// orvik's arguments read with CLI11. CLI11 reads the long options, their
// values and "--"; what it leaves over (the positionals, "-5", "-h", the
// unknown options) comes back in order, before and after the "--" it saw.
// Three rules are orvik's own, checked around it (ReversedForCli11):
// - a value is never an argument that starts with "--" (CLI11 takes any next
//   argument), and "--faktor=" has the empty value (CLI11 takes the next one);
// - a flag takes no value, "--tage=1" included (CLI11 sets it to the value);
// - "-h" is help only as an argument of its own: CLI11 reads "-hx" as -h -x.
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <optional>

namespace orvik::cli {

namespace {

constexpr OptionSpec kHelp{"help", false};

bool StartsWithDoubleDash(std::string_view arg) { return arg.starts_with("--"); }

const OptionSpec* FindOption(std::string_view name, std::span<const OptionSpec> options) {
  if (name == kHelp.name) return &kHelp;
  for (const OptionSpec& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// "--faktor=-5" -> "faktor", "--tage" -> "tage"
std::string_view OptionName(std::string_view arg) {
  const std::string_view name = arg.substr(2);
  return name.substr(0, name.find('='));
}

// The arguments as CLI11 takes them, the last first. An option that needs a
// value and has none is a mistake: {"--faktor"}, {"--faktor", "--strecke"};
// "--faktor=" becomes "--faktor", "" for CLI11. The first flag given a value
// is `flagWithValue`, a mistake once the unknown options are told.
std::vector<std::string> ReversedForCli11(std::span<const std::string> args, std::span<const OptionSpec> options,
                                          std::optional<std::string>& flagWithValue) {
  std::vector<std::string> given;
  given.reserve(args.size() + 1);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    given.push_back(arg);
    if (arg == "--") {
      given.insert(given.end(), args.begin() + static_cast<std::ptrdiff_t>(i + 1), args.end());
      break;
    }
    if (!StartsWithDoubleDash(arg)) continue;
    const OptionSpec* option = FindOption(OptionName(arg), options);
    if (option == nullptr) continue;
    const bool attached = arg.find('=') != std::string::npos;
    if (!option->takesValue) {
      if (attached && !flagWithValue) flagWithValue = "--" + std::string(option->name) + " nimmt keinen Wert";
    } else if (attached) {
      if (arg.ends_with('=')) {
        given.back().pop_back();
        given.emplace_back();
      }
    } else {
      if (i + 1 == args.size() || StartsWithDoubleDash(args[i + 1])) throw UsageError{arg + " braucht einen Wert"};
      given.push_back(args[++i]);
    }
  }
  return {given.rbegin(), given.rend()};
}

}  // namespace

Arguments ParseArguments(std::span<const std::string> args, std::span<const OptionSpec> options,
                         std::string_view command) {
  std::optional<std::string> flagWithValue;
  std::vector<std::string> reversed = ReversedForCli11(args, options, flagWithValue);

  CLI::App app;
  app.set_help_flag();  // orvik writes its own help
  app.allow_extras();
  CLI::Option* help = app.add_flag("--help");
  std::vector<CLI::Option*> added;
  for (const OptionSpec& option : options) {
    const std::string name = "--" + std::string(option.name);
    added.push_back(option.takesValue ? app.add_option(name) : app.add_flag(name));
    added.back()->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }
  app.parse(reversed);

  Arguments parsed;
  parsed.help = help->count() > 0;
  bool optionsEnded = false;
  for (std::string& arg : app.remaining()) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && StartsWithDoubleDash(arg)) {
      throw UsageError{"unbekannte Option --" + std::string(OptionName(arg)) +
                       (command.empty() ? "" : " für '" + std::string(command) + "'")};
    } else if (!optionsEnded && arg == "-h") {
      parsed.help = true;
    } else {
      parsed.positional.push_back(std::move(arg));
    }
  }
  if (flagWithValue) throw UsageError{*flagWithValue};
  for (std::size_t n = 0; n < options.size(); ++n) {
    const OptionSpec& option = options[n];
    const std::vector<std::string>& results = added[n]->results();
    if (option.takesValue && results.size() > 1) {
      throw UsageError{option.givenTwice.empty() ? "--" + std::string(option.name) + " nur einmal"
                                                 : std::string(option.givenTwice)};
    }
    if (!results.empty()) parsed.values[std::string(option.name)] = option.takesValue ? results.front() : "";
  }
  return parsed;
}

}  // namespace orvik::cli
