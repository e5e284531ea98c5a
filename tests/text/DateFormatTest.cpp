// SPDX-License-Identifier: MIT
// Tests of the short date format taken apart: pieces, order and separator.
#include <gtest/gtest.h>

#include <string>

#include "tests/text/TextTestSupport.h"
#include "text/DateFormat.h"

namespace orvik::test {
namespace {

// The pieces in one line: d2 for "dd", / for the date separator, "x" for
// text shown as written and "x"='x' for quoted text.
std::string Pieces(const ShortDateFormat& parsed) {
  // An empty format has no pieces, so the result stays empty, which is what the last row expects.
  std::string out;
  for (const DateFormatPiece& p : parsed.pieces) {
    // The blank goes before each piece but the first, so the expected strings need no blank at the
    // end.
    if (!out.empty()) out += ' ';
    switch (p.kind) {
      case DateFormatPiece::Kind::Day: out += 'd' + std::to_string(p.letters); break;
      case DateFormatPiece::Kind::Month: out += 'm' + std::to_string(p.letters); break;
      case DateFormatPiece::Kind::Year: out += 'y' + std::to_string(p.letters); break;
      // Shows the character as it stands in the format, not the separator of any regional setting.
      case DateFormatPiece::Kind::DateSeparator: out += p.written; break;
      case DateFormatPiece::Kind::Text:
        out += '"' + std::string(p.text) + '"';
        if (p.written != p.text) out += '=' + std::string(p.written);
        break;
    }
  }
  return out;
}

// One format with the three results expected from it. GoogleTest needs a unique name of letters,
// digits and underscores for each row.
struct FormatRow {
  const char* name;
  const char* format;
  const char* pieces;
  DateOrder order;
  const char* separator;
};

// Order and separator are also pinned where the format is odd. In "d 'x/y" the slash inside the
// open quote still gives the separator "/", and in "'m' d/y" the quoted m makes the order MDY.
// "ee" stays a text piece yet gives YMD, and an empty format gives MDY with no separator.
const FormatRow kFormatRows[] = {
    {"German", "dd.MM.yyyy", R"(d2 "." m2 "." y4)", DateOrder::DMY, "."},
    {"American", "M/d/yyyy", "m1 / d1 / y4", DateOrder::MDY, "/"},
    {"year_first", "yyyy-MM-dd", R"(y4 "-" m2 "-" d2)", DateOrder::YMD, "-"},
    {"letters_of_either_case_form_one_run", "Dd/mMm/YY", "d2 / m3 / y2", DateOrder::DMY, "/"},
    {"blanks_are_no_separator", "d. M. yyyy.", R"(d1 ". " m1 ". " y4 ".")", DateOrder::DMY, "."},
    {"quoted_text_is_shown_without_quotes", "d.MM.yy 'г'.", R"(d1 "." m2 "." y2 " " "г"='г' ".")", DateOrder::DMY,
     "."},
    {"open_quote_runs_to_the_end", "d 'x/y", R"(d1 " " "x/y"='x/y)", DateOrder::DMY, "/"},
    {"letters_in_quotes_decide_the_order", "'m' d/y", R"("m"='m' " " d1 / y1)", DateOrder::MDY, "/"},
    {"era_letter_counts_as_year", "ee/MM/dd", R"("ee" / m2 / d2)", DateOrder::YMD, "/"},
    {"mark_beyond_ascii_is_a_separator", "d\u200f/M\u200f/yyyy", "d1 \"\u200f\" / m1 \"\u200f\" / y4", DateOrder::DMY,
     "\u200f"},
    {"no_separator", "d MMM yyyy", R"(d1 " " m3 " " y4)", DateOrder::DMY, ""},
    {"empty", "", "", DateOrder::MDY, ""},
};

class DateFormatParsing : public testing::TestWithParam<FormatRow> {};

// Pieces turns the parsed list into one line, so a mismatch shows the whole split at once.
TEST_P(DateFormatParsing, GivesPiecesOrderAndSeparator) {
  const FormatRow& row = GetParam();
  const ShortDateFormat parsed = ParseShortDateFormat(row.format);
  EXPECT_EQ(Pieces(parsed), row.pieces);
  EXPECT_EQ(parsed.order, row.order);
  EXPECT_EQ(parsed.separator, row.separator);
}

INSTANTIATE_TEST_SUITE_P(Rows, DateFormatParsing, testing::ValuesIn(kFormatRows), RowName{});

}  // namespace
}  // namespace orvik::test
