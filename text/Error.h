// SPDX-License-Identifier: MIT
// The one error type of the calculators. It carries the final German message.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

enum class ErrorKind {
  IntegerConversion,  // ReadIntegerField: text is no 32-bit integer
  DecimalConversion,  // ReadFixedPointField: text is no decimal number
  DateConversion,     // ReadDateText: text is no date
  IntegerOverflow,    // 32-bit integer arithmetic left its range
  RangeError,         // a 64-bit value narrowed into 32 bits, a table index
  InvalidOperation,   // 0 / 0; TruncToInteger outside the 64-bit range
  DivisionByZero,     // nonzero / 0
  Overflow,           // beyond the 80-bit range, or beyond Double on a store
  JebeemNameMissing,  // J'ebeem to Earth with a name list that has no selection
  Input,              // a page's own input check; message given by the page
};

class CalcError : public std::exception {
 public:
  CalcError(ErrorKind kind, std::string message);

  // The errors with a fixed message.
  static CalcError Of(ErrorKind kind);
  // The conversion errors quote the text read: '1,5' ist kein gültiger Integerwert
  static CalcError IntegerConversion(std::string_view text);
  static CalcError DecimalConversion(std::string_view text);
  static CalcError DateConversion(std::string_view text);

  ErrorKind kind() const noexcept { return kind_; }
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  ErrorKind kind_;
  std::string message_;
};

[[noreturn]] void Raise(ErrorKind kind);

// Raises the error a Try form returned, if any: the reading's raising form
//   Moment m; RaiseIf(TryReadMomentText(text, rs, clock, m)); return m;
template <class Error>
void RaiseIf(std::optional<Error> error) {
  if (error) throw std::move(*error);
}

// The most characters (code points) of a text that a message quotes, far
// above any date or number typed: a pasted text of megabytes makes a message
// of a few hundred bytes.
inline constexpr std::size_t kMostQuotedCharacters = 200;

// "'<text>'<rest>": the message of an error that quotes what the user typed;
// a text of more than kMostQuotedCharacters characters is quoted by its first
// ones and "…". A character is a UTF-8 lead byte and the up to three
// continuation bytes after it (a stray continuation byte counts alone), so no
// sequence is cut:
//   QuotedMessage("abc", " ist kein gültiger Zeitpunkt") -> "'abc' ist kein gültiger Zeitpunkt"
//   QuotedMessage(300 x "9", " ist kein gültiger Integerwert") -> "'" + 200 x "9" + "…' ist kein ..."
//   QuotedMessage(300 x "Ä", " ...") -> "'" + 200 x "Ä" + "…' ..." (400 bytes of Ä)
std::string QuotedMessage(std::string_view text, std::string_view rest);

// The text an error box shows for a message: a "." is added unless the last
// character's code is that of "." or lower.
//   "Integerüberlauf"     -> "Integerüberlauf."
//   "Fertig."             -> "Fertig."
//   "Wert 'abc'"          -> "Wert 'abc'"   (ends in "'", code below ".")
std::string MessageBoxText(std::string_view message);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
