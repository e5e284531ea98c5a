// SPDX-License-Identifier: MIT
// orvik's batch driver: the inputs of a calendar subcommand from its arguments
// or, a line each, from standard input.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Orvik.h"
#include "text/Error.h"

namespace orvik::cli {

// Reads one input text (a date or a moment) into its output line; false when
// the text cannot be read at all (told without an exception, which would
// cost a batch several good lines per bad one); other errors raise.
using TextConversion = std::function<bool(std::string_view text, std::string& line)>;
// The error of a text that cannot be read at all.
using Unreadable = CalcError (*)(std::string_view text);

// Texts from the arguments (the first error ends the run); else, and for a
// lone "-", one per line from standard input; else, on a terminal, the
// page's initial value. A bad line of standard input leaves an empty line and
// "Zeile N: <message>" on standard error, and the run goes on. A UTF-8
// byte-order mark at the start and a "\r" before each "\n" are not read.
int RunInputs(const TextConversion& convert, Unreadable unreadable, const std::vector<std::string>& inputs,
              const std::function<std::string()>& initial, Io& io);

}  // namespace orvik::cli
