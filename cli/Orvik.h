// SPDX-License-Identifier: MIT
// The command line of orvik: one subcommand per button of the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/FileDescriptors.h"
#include "text/Moment.h"
#include "text/Regional.h"
#include "text/Types.h"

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

struct Environment {
  RegionalSettings settings;
  Clock clock;  // the current year and today, for dates without a year and "heute"
};

// Runs `orvik args...` (args without the program name), flushes both outputs
// and returns its exit status.
int Run(const std::vector<std::string>& args, const Environment& env, Io io);

}  // namespace orvik::cli
