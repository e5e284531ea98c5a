// SPDX-License-Identifier: MIT
// orvik's subcommands: each marshals its arguments into the command layer's
// request (commands/Requests.h) and writes what comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chronik/ChronikFile.h"
#include "cli/CommandLine.h"
#include "cli/Orvik.h"
#include "commands/Requests.h"
#include "text/Error.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik::cli {

// A subcommand: gets its arguments already read, the environment and the
// streams; returns its exit status or raises CalcError, UsageError or IoError.
using Action = int (*)(const Arguments&, const Environment&, Io&);

// The action of a row of the command table (commands::CommandTable).
Action ActionOf(std::string_view command);

// orvik chronik: its subcommand the first positional argument (Chronik.cpp).
int RunChronik(const Arguments& a, const Environment& env, Io& io);

// The Chronik in the file `path`. Raises Input where the file cannot be read
// ("Die Datei 'F' kann nicht gelesen werden") or holds no Chronik (ReadChronik).
Chronik ReadChronikFile(const std::string& path);

// The text of option `name`, none where it is not given (a flag's: "").
std::optional<std::string> OptionText(const Arguments& a, std::string_view name);

// The command layer's request of the options.
template <class Request>
Request OptionsRequest(const Arguments& a) {
  return commands::RequestOf<Request>([&a](std::string_view name) { return OptionText(a, name); });
}

// "Erde<TAB>J'ebeem<TAB>Kridan" as orvik alle writes a moment, or with `json`
// its JSON object, into line.
void WriteCalendarsLine(Moment m, bool json, const RegionalSettings& rs, std::string& line);

// Raises UsageError for the first positional argument, if any.
void RequireNoPositional(const Arguments& a);

// The error box's text as orvik writes it on standard error: the message with
// the box's period, controls and bytes that are not UTF-8 as \xHH (ShownText).
std::string ShownMessage(const CalcError& e);

}  // namespace orvik::cli
