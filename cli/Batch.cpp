// SPDX-License-Identifier: MIT
// orvik's batch driver.
#include "cli/Batch.h"

#include <cstdint>
#include <utility>

#include "cli/Commands.h"
#include "text/Display.h"
#include "text/Json.h"
#include "text/ShownText.h"

namespace orvik::cli {

namespace {

// One text per line of standard input.
int ConvertLines(const TextConversion& convert, Io& io, BadLineOutput badLineOutput) {
  io.in.SkipPrefix("\xEF\xBB\xBF");
  int status = kExitOk;
  std::string_view line;
  const auto badLine = [&](std::int64_t number, const CalcError& e) {
    const std::string message = ShownMessage(e);
    if (badLineOutput == BadLineOutput::Json) {
      // Keys in alphabetical order, as in the objects of good lines.
      const std::string shown = ShownText(line);
      std::string object;
      object.reserve(shown.size() + message.size() + 64);  // once for a line without quotes and backslashes
      JsonWriter(object).Text("eingabe", shown).Text("fehler", message).Integer("zeile", number).End();
      io.out.WriteLine(object);
    } else {
      io.out.WriteLine("");
    }
    io.err.Write("Zeile " + IntegerText(number) + ": " + message + '\n');
    status = kExitCalcError;
  };
  std::string output;
  for (std::int64_t number = 1; io.in.Next(line); ++number) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      if (const std::optional<CalcError> error = convert(line, output)) {
        badLine(number, *error);
      } else {
        io.out.WriteLine(output);
      }
    } catch (const CalcError& e) {
      // What the operation after the reading raises is this line's error too: the run goes on.
      badLine(number, e);
    }
  }
  return status;
}

}  // namespace

int RunInputs(const TextConversion& convert, const std::vector<std::string>& inputs, Io& io,
              BadLineOutput badLineOutput) {
  const bool lone = inputs.size() == 1 && inputs.front() == "-";
  if (lone || (inputs.empty() && !io.inIsTerminal)) return ConvertLines(convert, io, badLineOutput);
  std::string output;
  if (inputs.empty()) {
    RaiseIf(convert(std::nullopt, output));
    io.out.WriteLine(output);
    return kExitOk;
  }
  for (const std::string& text : inputs) {
    RaiseIf(convert(text, output));
    io.out.WriteLine(output);
  }
  return kExitOk;
}

}  // namespace orvik::cli
