// SPDX-License-Identifier: MIT
// The short date format taken apart.
#include "text/DateFormat.h"

namespace orvik {
// Cuts a short date format into typed pieces and derives its field order and separator from the
// same text. ParseShortDateFormat lets OrderOf and SeparatorOf each scan the string on their own,
// then walks it once from left to right. Every step records exactly the characters it consumes, so
// the pieces' written parts joined in order give the format back.
inline namespace ORVIK_ARITHMETIC {

namespace {

constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsField(char lower) { return lower == 'd' || lower == 'm' || lower == 'y'; }

// The first of these letters decides: "yyyy-MM-dd" meets y first and gives YMD. An e counts like y
// here, though IsField does not treat it as a field.
DateOrder OrderOf(std::string_view format) {
  for (const char c : format) {
    switch (LowerAscii(c)) {
      case 'd': return DateOrder::DMY;
      case 'm': return DateOrder::MDY;
      case 'y':
      case 'e': return DateOrder::YMD;
      default: break;
    }
  }
  return DateOrder::MDY;
}

std::string_view SeparatorOf(std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const bool letter = LowerAscii(c) >= 'a' && LowerAscii(c) <= 'z';
    const bool blank = c == ' ' || (c >= '\t' && c <= '\r');
    if (letter || blank || c == '\'') continue;
    std::size_t length = 1;  // with the continuation bytes of a UTF-8 sequence
    // A lead byte of 0xC0 or more takes its continuation bytes along, so a multi-byte separator is
    // not split.
    if (static_cast<unsigned char>(c) >= 0xC0) {
      while (i + length < format.size() && (static_cast<unsigned char>(format[i + length]) & 0xC0) == 0x80) ++length;
    }
    return format.substr(i, length);
  }
  return {};
}

}  // namespace

ShortDateFormat ParseShortDateFormat(std::string_view format) {
  using Kind = DateFormatPiece::Kind;
  ShortDateFormat parsed;
  parsed.order = OrderOf(format);
  parsed.separator = SeparatorOf(format);
  const std::string_view f = format;
  for (std::size_t i = 0; i < f.size();) {
    const char c = f[i];
    const char lower = LowerAscii(c);
    if (IsField(lower)) {
      // Case is ignored: "dD" is one day piece of two letters.
      std::size_t run = 1;
      while (i + run < f.size() && LowerAscii(f[i + run]) == lower) ++run;
      const Kind kind = lower == 'd' ? Kind::Day : lower == 'm' ? Kind::Month : Kind::Year;
      parsed.pieces.push_back({kind, static_cast<int>(run), {}, f.substr(i, run)});
      i += run;
    } else if (c == '/') {
      parsed.pieces.push_back({Kind::DateSeparator, 0, {}, f.substr(i, 1)});
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t end = f.find(c, i + 1);
      // For "'de'" at i = 0, end is 3, next 4 and shown 2; an unclosed quote takes the rest of the
      // format.
      const std::size_t next = end == std::string_view::npos ? f.size() : end + 1;
      const std::size_t shown = end == std::string_view::npos ? f.size() - i - 1 : end - i - 1;
      parsed.pieces.push_back({Kind::Text, 0, f.substr(i + 1, shown), f.substr(i, next - i)});
      i = next;
    } else {
      // The first character is taken untested, since the branches above have ruled out the others;
      // the loop therefore always advances.
      std::size_t run = 1;
      while (i + run < f.size() && !IsField(LowerAscii(f[i + run])) && f[i + run] != '/' && f[i + run] != '\'' &&
             f[i + run] != '"')
        ++run;
      parsed.pieces.push_back({Kind::Text, 0, f.substr(i, run), f.substr(i, run)});
      i += run;
    }
  }
  return parsed;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
