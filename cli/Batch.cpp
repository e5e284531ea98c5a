// SPDX-License-Identifier: MIT
// orvik's batch driver.
#include "cli/Batch.h"

#include <cstdint>

#include "cli/Commands.h"
#include "text/Display.h"

namespace orvik::cli {

namespace {

// One text per line of standard input.
int ConvertLines(const TextConversion& convert, Unreadable unreadable, Io& io) {
  io.in.SkipPrefix("\xEF\xBB\xBF");
  int status = kExitOk;
  const auto badLine = [&io, &status](std::int64_t number, const CalcError& e) {
    io.out.WriteLine("");
    io.err.Write(ErrorLine("Zeile " + IntegerText(number) + ": ", e));
    status = kExitCalcError;
  };
  std::string_view line;
  std::string output;
  for (std::int64_t number = 1; io.in.Next(line); ++number) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      if (convert(line, output)) {
        io.out.WriteLine(output);
      } else {
        badLine(number, unreadable(line));
      }
    } catch (const CalcError& e) {
      badLine(number, e);
    }
  }
  return status;
}

}  // namespace

int RunInputs(const TextConversion& convert, Unreadable unreadable, const std::vector<std::string>& inputs,
              const std::function<std::string()>& initial, Io& io) {
  const bool lone = inputs.size() == 1 && inputs.front() == "-";
  if (lone || (inputs.empty() && !io.inIsTerminal)) return ConvertLines(convert, unreadable, io);
  if (inputs.empty()) {
    io.out.WriteLine(initial());
    return kExitOk;
  }
  std::string output;
  for (const std::string& text : inputs) {
    if (!convert(text, output)) throw unreadable(text);
    io.out.WriteLine(output);
  }
  return kExitOk;
}

}  // namespace orvik::cli
