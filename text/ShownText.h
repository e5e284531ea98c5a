// SPDX-License-Identifier: MIT
// Messages that quote what the user typed, made safe for a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// The text as orvik and orvik-messer write it into a message on standard
// error: the C0 controls other than TAB, DEL, the C1 controls
// (U+0080..U+009F) and every byte that is no part of valid UTF-8 as \xHH
// (lower-case hex); a backslash as \\, so a typed "\x1b" differs from an
// ESC; every other character as typed. A C1 control shows both bytes of its
// UTF-8 form, so the text typed can be read back from the message.
//   "'\x1b[31mROT'"       -> "'\\x1b[31mROT'"
//   "'\\x1b'" (typed \x1b) -> "'\\\\x1b'"
//   "a\rb\x7f"            -> "a\\x0db\\x7f"
//   "\xc2\x9b" (U+009B)   -> "\\xc2\\x9b"
//   "\xff" "\xc3("        -> "\\xff\\xc3("   (not UTF-8)
//   "Zeile\t'Ä€'"         -> "Zeile\t'Ä€'"
std::string ShownText(std::string_view text);

// The length (1..4) of the well-formed UTF-8 sequence that starts `text`, or 0
// when none does (an empty text too): no overlong forms, no surrogates,
// nothing above U+10FFFF.
//   "A..." -> 1, "\xc3\x84..." (Ä) -> 2, "\xe0\x80\x80" -> 0, "\xed\xa0\x80" -> 0
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
