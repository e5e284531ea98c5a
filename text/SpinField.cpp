// SPDX-License-Identifier: MIT
// The rules of a whole-number field with steps and limits.
#include "text/SpinField.h"

#include <algorithm>

#include "text/Display.h"
#include "text/Reading.h"

namespace orvik {
// Reads, steps, limits and filters the text of a whole-number field without keeping any state:
// each function takes the text and the limits and returns a result. Stepping first asks whether
// the step is open, then moves the value and writes it back clamped. The typing filter works on
// whole UTF-8 characters, not bytes.
inline namespace ORVIK_ARITHMETIC {

namespace {

// The length of the UTF-8 character that begins at `at`: its lead byte and the
// continuation bytes (10xxxxxx) after it.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // Counting the first byte unconditionally makes every length at least 1, so the loop over typed
  // text always advances.
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

bool IsSpinFieldCharacter(std::string_view c, std::string_view decimalSeparator) {
  // Compared as a whole character, so a separator of several bytes matches too.
  if (c == decimalSeparator) return true;
  if (c.size() != 1) return false;
  const unsigned char b = static_cast<unsigned char>(c[0]);
  if ((b >= '0' && b <= '9') || b == '+' || b == '-') return true;
  return b < 32 && b != '\r';
}

}  // namespace

std::int32_t SpinFieldValue(std::string_view text, SpinFieldRange range) {
  return ReadSpinEditText(text, range.minimum);
}

std::string SpinFieldText(std::int64_t value, SpinFieldRange range) {
  // Clamping in 64 bits lets a sum beyond the 32-bit range arrive here intact.
  return IntegerText(std::clamp<std::int64_t>(value, range.minimum, range.maximum));
}

bool SpinFieldCanStep(std::string_view text, std::int32_t steps, SpinFieldRange range) {
  const std::int32_t value = SpinFieldValue(text, range);
  if (steps > 0) return value < range.maximum;
  if (steps < 0) return value > range.minimum;
  return false;
}

std::string SpinFieldSteppedText(std::string_view text, std::int32_t steps, SpinFieldRange range) {
  // The original spelling is returned, not the value rewritten as digits.
  if (!SpinFieldCanStep(text, steps, range)) return std::string(text);
  // Widened before adding, so a step near the 32-bit limits cannot overflow. With limits 0..1000,
  // "-5" and +1 give -4, which is clamped to "0".
  return SpinFieldText(std::int64_t{SpinFieldValue(text, range)} + steps, range);
}

std::string SpinFieldTextOnLeaving(std::string_view text, SpinFieldRange range) {
  std::int32_t value = 0;
  // Text that cannot be read is left for the user to correct, and a value within the limits keeps
  // its spelling.
  if (TryReadIntegerField(text, value) && (value < range.minimum || value > range.maximum))
    return SpinFieldText(value, range);
  return std::string(text);
}

bool IsSpinFieldTyping(std::string_view typed, std::string_view decimalSeparator) {
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t length = CharacterLength(typed, at);
    if (!IsSpinFieldCharacter(typed.substr(at, length), decimalSeparator)) return false;
    at += length;
  }
  return true;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
