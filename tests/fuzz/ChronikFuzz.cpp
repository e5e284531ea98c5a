// SPDX-License-Identifier: MIT
// Fuzz target: any text read as a Chronik file is refused with its message
// or read; what is read is written as the same JSON value (the unknown keys
// kept), and the text written reads back as the same Chronik and is written
// the same again.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "chronik/ChronikFile.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

constexpr std::string_view kFile = "F.chronik.json";

// The Chronik read, or nothing after a refusal with one of the two messages.
bool Read(std::string_view text, Chronik& chronik) {
  std::optional<CalcError> error;
  try {
    error = TryReadChronik(text, kFile, chronik);
  } catch (const std::exception& e) {
    Fail(std::string("TryReadChronik raised ") + e.what());
  }
  if (!error) return true;
  const std::string& m = error->message();
  Check(error->kind() == ErrorKind::Input &&
            (m.starts_with("'F.chronik.json' ist keine Chronik: ") ||
             (m.starts_with("Die Chronik 'F.chronik.json' hat das Format ") &&
              m.ends_with("; dieses Programm kennt Format 1."))),
        "refused with " + m);
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Chronik chronik;
  if (!Read(text, chronik)) return 0;
  const std::string written = ChronikText(chronik);
  Check(!written.empty() && written.back() == '\n', "no final newline");
  Check(nlohmann::ordered_json::parse(written) == nlohmann::ordered_json::parse(text),
        "written as another value: " + written);
  Chronik back;
  Check(Read(written, back), "what it writes is refused: " + written);
  Check(back == chronik, "reads back as another Chronik: " + written);
  Check(ChronikText(back) == written, "written otherwise the second time: " + written);
  return 0;
}
