// SPDX-License-Identifier: MIT
// Control characters and bytes that are not UTF-8 shown as \xHH, a backslash as \\.
#include "text/ShownText.h"

#include <cstddef>

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

namespace {

unsigned char Byte(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned char lead = Byte(text, 0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || Byte(text, 1) < low || Byte(text, 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (Byte(text, i) < 0x80 || Byte(text, i) > 0xBF) return 0;
  }
  return length;
}

namespace {

// A character (its well-formed sequence of `length` bytes) shown as \xHH:
// C0 but TAB, DEL, C1.
bool IsControl(std::string_view text, std::size_t length) {
  const unsigned char lead = Byte(text, 0);
  if (length == 1) return (lead < 0x20 && lead != '\t') || lead == 0x7F;
  return length == 2 && lead == 0xC2 && Byte(text, 1) < 0xA0;
}

void AppendHex(std::string& shown, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  shown += "\\x";
  shown += kDigits[byte >> 4];
  shown += kDigits[byte & 0x0F];
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    const std::size_t length = Utf8SequenceLength(rest);
    if (length == 0 || IsControl(rest, length)) {
      // A control shows all its bytes; a byte that starts no UTF-8 sequence
      // shows alone, and the next byte starts afresh.
      const std::size_t shownBytes = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < shownBytes; ++k) AppendHex(shown, Byte(rest, k));
      i += shownBytes;
    } else if (rest.front() == '\\') {
      shown += "\\\\";
      ++i;
    } else {
      shown.append(rest.substr(0, length));
      i += length;
    }
  }
  return shown;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
