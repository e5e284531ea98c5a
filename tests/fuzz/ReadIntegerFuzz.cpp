// SPDX-License-Identifier: MIT
// Fuzz target: ReadIntegerField, TryReadIntegerField and IntegerText on any
// text (the integer readings take no regional settings).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "text/Display.h"
#include "text/Reading.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

// "0", or an optional "-" and digits without a leading zero: the only texts
// IntegerText writes.
bool IsCanonical(std::string_view t) {
  if (t == "0") return true;
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  if (t.empty() || t.front() < '1' || t.front() > '9') return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads t strictly; nullopt-like flag for a conversion error with its exact message.
bool StrictRead(std::string_view t, std::int32_t& value) {
  try {
    value = ReadIntegerField(t);
    return true;
  } catch (const CalcError& e) {
    Check(e.kind() == ErrorKind::IntegerConversion, "ReadIntegerField raised " + e.message());
    Check(e.message() == fuzz::ConversionMessage(ErrorKind::IntegerConversion, t),
          "ReadIntegerField message: " + e.message());
    return false;
  } catch (...) {
    Fail("ReadIntegerField raised a foreign exception");
  }
}

void CheckRoundTrip(std::int32_t v) {
  const std::string text = IntegerText(v);
  std::int32_t back = 0;
  Check(StrictRead(text, back) && back == v, "IntegerText does not read back: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::int32_t strict = 0;
  const bool strictOk = StrictRead(text, strict);

  // The tolerant reading never raises and stores in every case: what it
  // stores cannot depend on what the variable held.
  const auto tolerantRead = [text](std::int32_t initial, std::int32_t& value) {
    value = initial;
    try {
      return TryReadIntegerField(text, value);
    } catch (...) {
      Fail("TryReadIntegerField raised");
    }
  };
  std::int32_t first = 0;
  std::int32_t second = 0;
  const bool ok = tolerantRead(0x5A5A5A5A, first);
  Check(tolerantRead(-1, second) == ok && first == second, "TryReadIntegerField kept the variable's value");
  Check(ok == strictOk, "TryReadIntegerField and ReadIntegerField disagree on success");
  if (ok) Check(first == strict, "TryReadIntegerField and ReadIntegerField disagree on the value");

  if (strictOk) {
    // Reading the written text gives the value again, and a canonical text
    // is exactly the text of its value.
    CheckRoundTrip(strict);
    if (IsCanonical(text)) Check(IntegerText(strict) == text, "canonical text not kept: " + std::string(text));
  }
  // Every 32-bit value survives the trip through its text.
  if (size >= 4) {
    std::int32_t v;
    std::memcpy(&v, data, 4);
    CheckRoundTrip(v);
  }
  return 0;
}
