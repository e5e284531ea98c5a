// SPDX-License-Identifier: MIT
// The short date format (RegionalSettings::shortDateFormat) taken apart: its
// day, month and year fields, its other text, the order of the fields and
// the separator it writes between them.
#pragma once

#include <string_view>
#include <vector>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// The order of day, month and year in a date: "M/d/yyyy" is MDY.
enum class DateOrder { MDY, DMY, YMD };

struct DateFormatPiece {
  enum class Kind {
    Day,            // a run of d or D
    Month,          // a run of m or M
    Year,           // a run of y or Y
    DateSeparator,  // "/": the settings' date separator
    Text,           // any other characters, or text in ' or " quotes
  };
  Kind kind;
  int letters = 0;           // Day, Month, Year: the length of the run ("dd" -> 2)
  std::string_view text;     // Text: the characters shown, without the quotes
  std::string_view written;  // the piece as the format writes it, quotes included
};

// The pieces view into the format's text.
struct ShortDateFormat {
  std::vector<DateFormatPiece> pieces;
  // By the first of the letters d, m and y, either case, anywhere in the
  // format; e (an era's year) counts as y. MDY when there is none.
  DateOrder order = DateOrder::MDY;
  // The first character that is no ASCII letter, no blank and no "'": "." of
  // "dd.MM.yyyy", "/" of "M/d/yyyy". A character beyond ASCII (UTF-8, taken
  // whole) counts as a separator. Empty when there is none.
  std::string_view separator;
};

// "dd.MM.yyyy" -> Day 2, Text ".", Month 2, Text ".", Year 4; DMY; ".".
// "d.MM.yy 'г'." -> ..., Year 2, Text " ", Text "г" (written "'г'"), Text ".".
// A quote left open runs to the end of the format.
ShortDateFormat ParseShortDateFormat(std::string_view format);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
