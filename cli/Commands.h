// SPDX-License-Identifier: MIT
// orvik's command table: one row per subcommand, exported by each family of
// subcommands (travel, calendars, planner), and what the families share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/FileDescriptors.h"
#include "cli/Orvik.h"
#include "text/Error.h"

namespace orvik {
struct TravelFields;
}  // namespace orvik

namespace orvik::cli {

// A subcommand: gets its arguments already read, the environment and the
// streams; returns its exit status or raises CalcError, UsageError or IoError.
using Action = int (*)(const Arguments&, const Environment&, Io&);

struct Command {
  std::string_view name;
  std::string_view synopsis;  // after "orvik "
  std::string_view purpose;
  std::string_view example;  // after "orvik "
  std::vector<OptionSpec> options;
  Action run;
};

// The rows of each family, in the order the help lists them.
std::vector<Command> TravelCommands();    // reisedauer, strecke, faktor
std::vector<Command> CalendarCommands();  // jebeem, erde, kridan
std::vector<Command> PlannerCommands();   // alle, kridan-erde, plan
std::vector<Command> SheetCommands();     // blatt

// The error box's text as orvik writes it on standard error: the message with
// the box's period, controls and bytes that are not UTF-8 as \xHH (ShownText).
std::string ShownMessage(const CalcError& e);
// That text after `prefix`, with its newline.
std::string ErrorLine(std::string_view prefix, const CalcError& e);

// Raises UsageError for the first positional argument, if any.
void RequireNoPositional(const Arguments& a);

void WriteLines(DescriptorWriter& out, const std::vector<std::string>& lines);

// The travel page's fields as options, for the travel commands and plan: sets
// each field whose option `a` gives (--faktor, --strecke, --tage, --stunden,
// --minuten); the others keep their texts.
void ReadTravelOptions(const Arguments& a, TravelFields& fields);

}  // namespace orvik::cli
