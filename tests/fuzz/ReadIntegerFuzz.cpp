// SPDX-License-Identifier: MIT
// Fuzz target: ReadIntegerField, TryReadIntegerField and IntegerText on any
// text (the integer readings take no regional settings), and the year
// field's rules over them (text/SpinField.h).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "text/Display.h"
#include "text/Reading.h"
#include "text/SpinField.h"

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

// The year field's rules on any text, limits 0..1000: its value is the
// strict reading or the minimum; leaving it puts an integer into the limits
// once and for all and leaves any other text as it is; a step that is open
// gives the moved value within the limits, any other leaves the text.
void CheckSpinField(std::string_view text, bool strictOk, std::int32_t strict) {
  constexpr SpinFieldRange range{0, 1000};
  const std::int32_t value = SpinFieldValue(text, range);
  Check(value == (strictOk ? strict : range.minimum), "SpinFieldValue is not the strict reading or the minimum");
  const std::string left = SpinFieldTextOnLeaving(text, range);
  Check(SpinFieldTextOnLeaving(left, range) == left, "leaving the year field twice changed it again");
  std::int32_t leftValue = 0;
  if (StrictRead(left, leftValue)) {
    Check(leftValue >= range.minimum && leftValue <= range.maximum, "left year outside its limits: " + left);
  } else {
    Check(left == text, "leaving changed a text that is no integer");
  }
  for (const std::int32_t steps : {1, -1}) {
    const std::string stepped = SpinFieldSteppedText(text, steps, range);
    if (SpinFieldCanStep(text, steps, range)) {
      std::int32_t moved = 0;
      Check(StrictRead(stepped, moved) && moved >= range.minimum && moved <= range.maximum,
            "a step gave a year outside its limits: " + stepped);
      Check(steps > 0 ? moved > value : moved < value, "a step went the wrong way: " + stepped);
    } else {
      Check(stepped == text, "a step that is not open changed the text");
    }
  }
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
  CheckSpinField(text, strictOk, strict);
  // Every 32-bit value survives the trip through its text.
  if (size >= 4) {
    std::int32_t v;
    std::memcpy(&v, data, 4);
    CheckRoundTrip(v);
  }
  return 0;
}
