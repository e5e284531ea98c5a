// SPDX-License-Identifier: MIT
// The calculators' error messages.
#include "text/Error.h"

#include <utility>

namespace orvik {

namespace {

// Maps error kinds to their German messages and throws them as CalcError. Raise goes through
// CalcError::Of, which takes its text from the table here, while the conversion errors build
// theirs with QuotedMessage around the text that was read. MessageBoxText works on a finished
// message and leaves the error itself unchanged.
const char* FixedMessage(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::IntegerOverflow: return "Integerüberlauf";
    case ErrorKind::RangeError: return "Fehler bei Bereichsprüfung";
    case ErrorKind::InvalidOperation: return "Ungültige Gleitkommaoperation";
    case ErrorKind::DivisionByZero: return "Gleitkommadivision durch Null";
    case ErrorKind::Overflow: return "Gleitkommaüberlauf";
    case ErrorKind::JebeemNameMissing: return "Bitte beide j'ebeemschen Monatsnamen auswählen";
    // These kinds have no fixed text, so Of or Raise would give them an empty message; use the
    // conversion factories or the constructor instead.
    case ErrorKind::IntegerConversion:
    case ErrorKind::DecimalConversion:
    case ErrorKind::DateConversion:
    case ErrorKind::Input: break;
  }
  return "";
}

}  // namespace

// Built by appending (GCC 12 warns falsely on "'" + text + ...).
std::string QuotedMessage(std::string_view text, std::string_view rest) {
  std::string m;
  m.reserve(text.size() + rest.size() + 2);
  m += '\'';
  m += text;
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

std::string MessageBoxText(std::string_view message) {
  // An empty message becomes ".". The unsigned comparison matters where char is signed, since a
  // final umlaut would otherwise count as negative and get no period.
  std::string text(message);
  // A multi-byte UTF-8 character has a code above "." as well.
  if (text.empty() || static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace orvik
