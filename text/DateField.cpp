// SPDX-License-Identifier: MIT
// The date field's format and readings.
#include "text/DateField.h"

#include "text/DateFormat.h"
#include "text/Dates.h"
#include "text/Display.h"

namespace orvik {
// Builds the format a date field shows and reads typed dates and times back into numbers.
// DateFieldFormat reassembles the pieces that ParseShortDateFormat cuts into one format string;
// ReadDateFieldText walks a string of that form in step with the typed text. Both readers consume
// the text from the front through TakeDigits, keep no state between calls and answer unreadable
// text with an empty result.
inline namespace ORVIK_ARITHMETIC {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes `least` to `most` leading digits off `text` as a number; -1 where
// fewer than `least` stand there.
int TakeDigits(std::string_view& text, std::size_t least, std::size_t most) {
  // On failure `text` stays as it was. The callers here ask for at most 4 digits, so `value`
  // cannot overflow.
  std::size_t n = 0;
  int value = 0;
  for (; n < most && n < text.size() && IsDigit(text[n]); ++n) value = value * 10 + (text[n] - '0');
  if (n < least) return -1;
  text.remove_prefix(n);
  return value;
}

}  // namespace

std::string DateFieldFormat(const RegionalSettings& rs) {
  std::string format;
  int years = 0;
  for (const DateFormatPiece& piece : ParseShortDateFormat(rs.shortDateFormat).pieces) {
    switch (piece.kind) {
      case DateFormatPiece::Kind::Year:
        // Only the first year piece is written, as four letters whatever its length; later ones
        // are dropped.
        if (years++ == 0) format += "yyyy";
        break;
      case DateFormatPiece::Kind::Month: format.append(static_cast<std::size_t>(piece.letters), 'M'); break;
      case DateFormatPiece::Kind::Day: format.append(static_cast<std::size_t>(piece.letters), 'd'); break;
      case DateFormatPiece::Kind::DateSeparator: format += rs.dateSeparator; break;
      case DateFormatPiece::Kind::Text: format += piece.written; break;
    }
  }
  return format;
}

DateFieldReading ReadDateFieldText(std::string_view text, std::string_view format) {
  const std::string trimmed = TrimBlanks(text);
  // A view into `trimmed`, which has to outlive it.
  std::string_view rest = trimmed;
  int year = -1, month = -1, day = -1;
  bool lastWhole = false;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (c == 'y' || c == 'M' || c == 'd') {
      const std::size_t before = rest.size();
      const int value = c == 'y' ? TakeDigits(rest, 4, 4) : TakeDigits(rest, 1, 2);
      if (value < 0) return {};
      (c == 'y' ? year : c == 'M' ? month : day) = value;
      // Each section overwrites this, so the format's last one decides: "2272-04-3" under
      // "yyyy-MM-dd" ends with one digit of two, hence not whole.
      lastWhole = before - rest.size() == (c == 'y' ? 4 : 2);
      i += run;
      continue;
    }
    // Literal text: a quoted piece without its quotes ("''" is one quote), or the characters as they stand.
    std::string_view literal = format.substr(i, run);
    if (c == '\'') {
      const std::size_t close = format.find('\'', i + 1);
      // For "'de'" at i = 0, close is 3 and the literal is de; with no closing quote, substr cuts
      // the count down and the literal runs to the end.
      literal = close == i + 1 ? format.substr(i, 1) : format.substr(i + 1, close - i - 1);
      run = close == std::string_view::npos ? format.size() - i : close + 1 - i;
    }
    if (!rest.starts_with(literal)) return {};
    rest.remove_prefix(literal.size());
    i += run;
  }
  // A section the format lacks is still -1 and fails here. The month's range is tested before
  // DaysInMonth receives it.
  if (!rest.empty() || year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  return {.day = DayFromCivil(year, month, day), .whole = lastWhole};
}

std::optional<int> ReadTimeFieldText(std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  std::string_view rest = trimmed;
  const int hour = TakeDigits(rest, 1, 2);
  // The -1 for missing digits fails this test too.
  if (hour < 0 || hour > 23 || !rest.starts_with(':')) return std::nullopt;
  rest.remove_prefix(1);
  const int minute = TakeDigits(rest, 1, 2);
  if (minute < 0 || minute > 59 || !rest.empty()) return std::nullopt;
  return hour * 60 + minute;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
