// SPDX-License-Identifier: MIT
// The rules of a whole-number field with up/down steps and limits (the
// J'ebeem page's year field), as plain functions of its text, which the
// window's spin box and the web page's text field both follow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// The limits [minimum, maximum], minimum < maximum.
struct SpinFieldRange {
  std::int32_t minimum;
  std::int32_t maximum;
};

// The field's value: its text by the integer rules (ReadSpinEditText); a text
// that is no 32-bit integer reads as the minimum. Not clamped.
std::int32_t SpinFieldValue(std::string_view text, SpinFieldRange range);

// The text a value set into the field shows, clamped to the limits:
//   524 -> "524"   2000 -> "1000"   -1 -> "0"   (limits 0..1000)
std::string SpinFieldText(std::int64_t value, SpinFieldRange range);

// Whether a step up (steps > 0) or down (steps < 0) is open from the text's
// value: up below the maximum, down above the minimum.
//   "999", up -> true   "1000", up -> false   "", down -> false   "2000", down -> true
bool SpinFieldCanStep(std::string_view text, std::int32_t steps, SpinFieldRange range);

// The text after the up/down arrows or buttons step by `steps`: the value
// moved and clamped where the step is open, else the text as it is:
//   "524", +1 -> "525"   "-5", +1 -> "0"   "2000", -1 -> "1000"   "", +1 -> "1"
//   "1000", +1 -> "1000"   "$3E8", +1 -> "$3E8"   "0", -1 -> "0"
std::string SpinFieldSteppedText(std::string_view text, std::int32_t steps, SpinFieldRange range);

// The text once the field loses the focus: an integer outside the limits goes
// to the nearer limit; any other text stays:
//   "2000" -> "1000"   "-7" -> "0"   "+12" -> "+12"   "" -> ""   "1,5" -> "1,5"
//   "99999999999" -> "99999999999" (no 32-bit integer)
std::string SpinFieldTextOnLeaving(std::string_view text, SpinFieldRange range);

// Whether typed text (UTF-8, the characters of one key press) may enter the
// field: every character a digit, "+", "-", the decimal separator of the
// settings, or a control character other than carriage return (Enter):
//   "7", "+", "," (separator ",") -> true   "a", ".", " ", "\r" -> false   "" -> true
bool IsSpinFieldTyping(std::string_view typed, std::string_view decimalSeparator);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
