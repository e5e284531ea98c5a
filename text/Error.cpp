// SPDX-License-Identifier: MIT
// The calculators' error messages.
#include "text/Error.h"

#include <utility>

namespace orvik {
// Builds the German messages that a CalcError carries. Of looks up a fixed text by kind, while the
// conversion factories quote the typed text through QuotedMessage, shortened if it is long. Raise
// throws the fixed sort; the factories only return the error and leave throwing to the caller.
inline namespace ORVIK_ARITHMETIC {

namespace {

const char* FixedMessage(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::IntegerOverflow: return "Integerüberlauf";
    case ErrorKind::RangeError: return "Fehler bei Bereichsprüfung";
    case ErrorKind::InvalidOperation: return "Ungültige Gleitkommaoperation";
    case ErrorKind::DivisionByZero: return "Gleitkommadivision durch Null";
    case ErrorKind::Overflow: return "Gleitkommaüberlauf";
    case ErrorKind::JebeemNameMissing: return "Bitte beide j'ebeemschen Monatsnamen auswählen";
    // These kinds have no fixed wording: their message depends on the text read or on the page, so
    // Of gives them an empty one.
    case ErrorKind::IntegerConversion:
    case ErrorKind::DecimalConversion:
    case ErrorKind::DateConversion:
    case ErrorKind::Input: break;
  }
  return "";
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the first `most` characters of `text` (all when it has no more).
//   ("aÄb", 2) -> "aÄ"
std::string_view CharacterPrefix(std::string_view text, std::size_t most) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < most; ++characters) {
    std::size_t length = 1;
    // A stray continuation byte keeps length 1. After any other byte at most three continuation
    // bytes are taken, so end moves on even in malformed text and never passes its size.
    if (!IsContinuationByte(text[end])) {
      while (length < 4 && end + length < text.size() && IsContinuationByte(text[end + length])) ++length;
    }
    end += length;
  }
  return text.substr(0, end);
}

}  // namespace

// Built by appending (GCC 12 warns falsely on "'" + text + ...).
std::string QuotedMessage(std::string_view text, std::string_view rest) {
  const std::string_view quoted = CharacterPrefix(text, kMostQuotedCharacters);
  // A shorter prefix is the sign that something was cut off; a text of exactly 200 characters gets
  // no ellipsis.
  const std::string_view ellipsis = quoted.size() < text.size() ? "…" : "";
  std::string m;
  m.reserve(quoted.size() + ellipsis.size() + rest.size() + 2);
  m += '\'';
  m += quoted;
  m += ellipsis;
  m += '\'';
  m += rest;
  return m;
}

CalcError::CalcError(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

CalcError CalcError::Of(ErrorKind kind) { return CalcError(kind, FixedMessage(kind)); }

CalcError CalcError::IntegerConversion(std::string_view text) {
  return CalcError(ErrorKind::IntegerConversion, QuotedMessage(text, " ist kein gültiger Integerwert"));
}

CalcError CalcError::DecimalConversion(std::string_view text) {
  return CalcError(ErrorKind::DecimalConversion, QuotedMessage(text, " ist kein gültiger Gleitkommawert"));
}

CalcError CalcError::DateConversion(std::string_view text) {
  return CalcError(ErrorKind::DateConversion, QuotedMessage(text, " ist kein gültiges Datum"));
}

void Raise(ErrorKind kind) { throw CalcError::Of(kind); }

// Just the last byte decides: a message ending in "!" stays as it is, one ending in "?" gets a
// ".", and an empty one becomes ".".
std::string MessageBoxText(std::string_view message) {
  std::string text(message);
  // A multi-byte UTF-8 character has a code above "." as well.
  if (text.empty() || static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
