// SPDX-License-Identifier: MIT
// orvik's batch driver: the inputs of a calendar subcommand from its arguments
// or, a line each, from standard input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Orvik.h"
#include "text/Error.h"

namespace orvik::cli {

// Reads one input text (a date or a moment; nullopt: the page's initial one)
// into its output line and returns no error; or returns the error of a text it
// cannot read, made without raising it (an exception would cost a batch
// several good lines per bad one). Other errors raise.
using TextConversion =
    std::function<std::optional<CalcError>(std::optional<std::string_view> text, std::string& line)>;

// What a bad line of standard input leaves on standard output: an empty line,
// or a JSON object with the line's number, the line and the message as
// standard error shows them (ShownText, ShownMessage):
//   {"eingabe":"bad","fehler":"'bad' ist kein gültiger Zeitpunkt.","zeile":2}
enum class BadLineOutput { Empty, Json };

// Texts from the arguments (the first error ends the run); else, and for a
// lone "-", one per line from standard input; else, on a terminal, the
// page's initial value (`convert` of nullopt). A bad line of standard input
// leaves its BadLineOutput and "Zeile N: <message>" on standard error, and
// the run goes on. A UTF-8
// byte-order mark at the start and a "\r" before each "\n" are not read.
int RunInputs(const TextConversion& convert, const std::vector<std::string>& inputs, Io& io,
              BadLineOutput badLineOutput = BadLineOutput::Empty);

}  // namespace orvik::cli
