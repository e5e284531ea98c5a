// SPDX-License-Identifier: MIT
// Fuzz target: the travel page's three operations ("berechne Reisedauer",
// "berechne Strecke", "berechne ÜL-Faktor") on any five field texts.
// Input: one selector byte (operation, settings), then factor, distance, days,
// hours and minutes, cut at 0xFF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "travel/TravelOperations.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int operation = data[0] % 3;
  const RegionalSettings& rs = fuzz::kSettings[data[0] / 3 % 2];
  const auto texts = fuzz::SplitFields<5>(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const TravelFields fields{texts[0], texts[1], texts[2], texts[3], texts[4]};

  // The memo holds a line of an earlier click.
  LineBuffer memo;
  memo.Append("vorher");
  bool failed = false;
  try {
    switch (operation) {
      case 0: ComputeTravelDuration(fields, memo, rs); break;
      case 1: ComputeDistance(fields, memo, rs); break;
      default: ComputeFactor(fields, memo, rs); break;
    }
  } catch (const CalcError& e) {
    fuzz::CheckOneOfTheEight(e, texts);
    failed = true;
  } catch (...) {
    Fail("a travel operation raised a foreign exception");
  }

  // Either the memo is as it was (an error before it was emptied), or it was
  // emptied and holds the operation's own lines.
  const bool untouched = memo.lines.size() == 1 && memo.lines[0] == "vorher";
  Check(failed || !untouched, "the operation ended without writing");
  if (!untouched) {
    const std::string& head = memo.lines.empty() ? std::string() : memo.lines[0];
    Check(head == (operation == 2 ? "ÜL-Faktor des Raumschiffs:" : "Geschwindigkeit pro Std:"),
          "the memo was not emptied before the lines: " + head);
  }
  // No value shown is undefined.
  for (const std::string& line : memo.lines) {
    Check(line.find("INF") == std::string::npos && line.find("NAN") == std::string::npos,
          "an undefined value shown: " + line);
  }
  return 0;
}
