// SPDX-License-Identifier: MIT
// orvik's batch driver.
#include "cli/Batch.h"

#include <cstdint>
#include <utility>

#include "cli/Commands.h"
#include "text/Display.h"

namespace orvik::cli {

namespace {

// One text per line of standard input.
int ConvertLines(const TextConversion& convert, Io& io) {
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
      if (const std::optional<CalcError> error = convert(line, output)) {
        badLine(number, *error);
      } else {
        io.out.WriteLine(output);
      }
    } catch (const CalcError& e) {
      badLine(number, e);
    }
  }
  return status;
}

}  // namespace

int RunInputs(const TextConversion& convert, const std::vector<std::string>& inputs,
              const std::function<std::string()>& initial, Io& io) {
  const bool lone = inputs.size() == 1 && inputs.front() == "-";
  if (lone || (inputs.empty() && !io.inIsTerminal)) return ConvertLines(convert, io);
  if (inputs.empty()) {
    io.out.WriteLine(initial());
    return kExitOk;
  }
  std::string output;
  for (const std::string& text : inputs) {
    if (std::optional<CalcError> error = convert(text, output)) throw std::move(*error);
    io.out.WriteLine(output);
  }
  return kExitOk;
}

}  // namespace orvik::cli
