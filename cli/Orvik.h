// SPDX-License-Identifier: MIT
// The command line of orvik: one subcommand per button of the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/FileDescriptors.h"
#include "commands/Requests.h"

namespace orvik::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCalcError = 1;  // an error the window would show in its box, a failed read or write
inline constexpr int kExitUsage = 2;      // a mistake in the command line

struct Io {
  DescriptorLineReader& in;
  bool inIsTerminal;  // no DATUM and a terminal: the calendar's initial date
  DescriptorWriter& out;
  DescriptorWriter& err;
};

using commands::Environment;

// Runs `orvik args...` (args without the program name), flushes both outputs
// and returns its exit status.
int Run(const std::vector<std::string>& args, const Environment& env, Io io);

}  // namespace orvik::cli
