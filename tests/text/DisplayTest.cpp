// SPDX-License-Identifier: MIT
// Tests of the displays (numbers, integers, fixed-point values, dates) and the
// small text helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "TextTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Dates.h"
#include "text/Display.h"

namespace orvik::test {
namespace {

using test::PrintTo;  // rows print as their name

// The "%30.5n" display right-aligns its text in 30 characters.
std::string Width30(const std::string& text) { return std::string(30 - text.size(), ' ') + text; }

// ---------------------------------------------------------------------------
// NumberText

struct NumberRow {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Chooses the regional settings, and with them the decimal and thousands separators.
  Rs rs;
  // Extended rather than double, so that rows can hold values a double cannot, such as the
  // smallest Extended subnormal.
  Extended x;
  // A minimum: shorter text is padded on the left, longer text is kept whole. With 0 there is no
  // padding.
  int width;
  // Digits after the decimal separator. Counts above 18 act as 18, and 0 leaves the separator out
  // as well.
  int decimals;
  std::string expected;
};

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
// Far below half a unit of the fifth decimal, so both signs must show as a plain zero.
constexpr Extended kExtendedDenormal = std::numeric_limits<Extended>::denorm_min();

// The value is first cut to 18 significant digits and then rounded half up to the decimals. So
// 123456789012345.671875 becomes 123456789012345.672 and shows ",67200". The double 2.675 is
// stored slightly below the tie, as 2.67499999999999982, and shows "2,67", while 5.125 is exact
// and goes up to "5,13". From 10^18 on the exponent form is used. The minus sign is dropped when
// all shown digits are zero.
const NumberRow kNumberRows[] = {
    // The program's "%30.5n" display.
    {"German_30_5_small", Rs::German, 3.422313483915126, 30, 5, Width30("3,42231")},
    {"German_30_5_thousands", Rs::German, 216427.71032085558, 30, 5, Width30("216.427,71032")},
    {"German_30_5_zero", Rs::German, 0.0, 30, 5, Width30("0,00000")},
    {"German_30_5_negative_zero", Rs::German, -0.0, 30, 5, Width30("0,00000")},
    {"German_30_5_negative_rounds_to_zero_without_sign", Rs::German, -0.000004, 30, 5, Width30("0,00000")},
    {"German_30_5_negative_rounds_away_from_zero", Rs::German, -0.000006, 30, 5, Width30("-0,00001")},
    {"German_30_5_negative_thousands", Rs::German, -1234.5, 30, 5, Width30("-1.234,50000")},
    {"German_30_5_ten_to_18_exponent_form", Rs::German, 1e18, 30, 5, Width30("1E18")},
    {"German_30_5_zeros_after_significant_digits", Rs::German, 32377585464000.0, 30, 5,
     Width30("32.377.585.464.000,00000")},
    {"German_30_5_only_18_significant_digits", Rs::German, 123456789012345.671875, 30, 5,
     Width30("123.456.789.012.345,67200")},
    {"German_30_5_largest_plain", Rs::German, 999999999999999999, 30, 5, Width30("999.999.999.999.999.999,00000")},
    {"German_30_5_first_digit_round_up_at_position_0", Rs::German, 0.000005, 30, 5, Width30("0,00001")},
    {"German_30_5_first_digit_below_5", Rs::German, 0.0000049, 30, 5, Width30("0,00000")},
    {"German_30_5_below_all_decimals", Rs::German, 0.0000005, 30, 5, Width30("0,00000")},
    {"German_30_5_leading_fraction_zeros", Rs::German, 0.000123, 30, 5, Width30("0,00012")},
    {"German_30_5_carry_out_of_first_digit", Rs::German, 0.999999, 30, 5, Width30("1,00000")},
    {"German_30_5_extended_denormal_is_zero", Rs::German, kExtendedDenormal, 30, 5, Width30("0,00000")},
    {"German_30_5_negative_extended_denormal_is_zero", Rs::German, -kExtendedDenormal, 30, 5, Width30("0,00000")},
    // The program's "%9.2n" display.
    {"German_9_2_half_up", Rs::German, 5.125, 9, 2, "     5,13"},
    {"German_9_2_half_up_below_one", Rs::German, 0.125, 9, 2, "     0,13"},
    {"German_9_2_carry", Rs::German, 59.999, 9, 2, "    60,00"},
    {"German_9_2_carry_adds_integer_digit", Rs::German, 9.999, 9, 2, "    10,00"},
    {"German_9_2_carry_longer_than_width", Rs::German, 999999.999, 9, 2, "1.000.000,00"},
    {"German_9_2_stored_below_tie", Rs::German, 2.675, 9, 2, "     2,67"},
    {"German_9_2_stored_below_tie_1005", Rs::German, 1.005, 9, 2, "     1,00"},
    {"German_9_2_longer_than_width", Rs::German, 123456789.0, 9, 2, "123.456.789,00"},
    // Exponent form and the 18-digit string.
    {"German_exponent_form_with_fraction", Rs::German, 2.5e18, 0, 5, "2,5E18"},
    {"German_exponent_form_negative", Rs::German, -2.5e18, 0, 5, "-2,5E18"},
    {"German_exponent_form_1e25", Rs::German, 0x1.08b2a2c280290940p+83_x /* 10^25 */, 0, 5, "1E25"},
    {"German_exponent_form_18_digits_of_1e300", Rs::German, 1e300, 0, 5, "1,00000000000000005E300"},
    {"German_tie_in_19th_digit_to_even_down", Rs::German, 0x1.b69b4ba630f34e80p+56_x /* 123456789012345678.5 */, 0, 5,
     "123.456.789.012.345.678,00000"},
    {"German_tie_in_19th_digit_to_even_up", Rs::German, 0x1.b69b4ba630f34d80p+56_x /* 123456789012345677.5 */, 0, 5,
     "123.456.789.012.345.678,00000"},
    // E is first estimated one too low (0.12... has e = -4, giving E = -1);
    // the 19-digit integer ...785 is divided by 10 and its tie goes to even.
    // Rounding the value at the right scale directly would give ...679.
    {"German_18_decimals_renormalised_tie_to_even", Rs::German, 0xfcd6e9ba37b2f8adp-67_x, 0, 18,
     "0,123456789012345678"},
    {"German_decimals_above_18_count_as_18", Rs::German, 1.5, 0, 25, "1,500000000000000000"},
    {"German_no_decimals_half_up", Rs::German, 2.5, 0, 0, "3"},
    {"German_no_decimals_no_separator", Rs::German, 1234.4, 0, 0, "1.234"},
    {"German_infinity", Rs::German, kInf, 0, 5, "INF"},
    {"German_negative_infinity", Rs::German, -kInf, 0, 5, "-INF"},
    {"German_nan", Rs::German, kNaN, 0, 5, "NAN"},
    // Other settings.
    {"Dot_30_5_small", Rs::Dot, 3.422313483915126, 30, 5, Width30("3.42231")},
    {"Dot_30_5_thousands", Rs::Dot, 32377585464000.0, 30, 5, Width30("32,377,585,464,000.00000")},
    {"Dot_exponent_form", Rs::Dot, 2.5e18, 0, 5, "2.5E18"},
    {"Fallback_9_2", Rs::Fallback, 1234567.891, 9, 2, "1,234,567.89"},
    // Width counts characters: "’" is one character of three bytes.
    {"Swiss_width_counts_characters", Rs::Swiss, 32377585464000.0, 30, 5,
     "      32\u2019377\u2019585\u2019464\u2019000.00000"},
    {"NoThousands_separator_left_out", Rs::NoThousands, 32377585464000.0, 0, 5, "32377585464000,00000"},
};

class NumberDisplay : public testing::TestWithParam<NumberRow> {};

// The text is compared whole, so padding, sign and separators all count.
TEST_P(NumberDisplay, WritesText) {
  const NumberRow& row = GetParam();
  EXPECT_EQ(NumberText(row.x, row.width, row.decimals, Settings(row.rs)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberDisplay, testing::ValuesIn(kNumberRows), RowName{});

// ShownNumber is the Double nearest the decimal NumberText writes: its text
// in plain notation ("." and no thousands separator) read by strtod, for
// every finite row of the table; a value shown as 0 is +0.
TEST(ShownNumber, IsTheValueNumberTextShows) {
  // strtod stops at the first character it cannot read, so a thousands separator would cut the
  // number short; "." is the decimal point of the default C locale.
  const RegionalSettings plain{".", "", "/", "M/d/yyyy"};
  for (const NumberRow& row : kNumberRows) {
    // NaN is unequal even to itself, so the comparison below could not pass for it. Infinity is
    // checked separately after the loop.
    if (IsNaN(row.x) || IsInfinite(row.x)) continue;
    // Width 0 suffices here, as padding adds nothing to the value.
    const std::string text = NumberText(row.x, 0, row.decimals, plain);
    const Double shown = ShownNumber(row.x, row.decimals);
    EXPECT_EQ(shown, std::strtod(text.c_str(), nullptr)) << row.name << ": " << text;
    // The comparison above takes -0 and +0 as equal, so the sign needs a check of its own. Rows
    // such as -0.0 and -0.000004 reach it.
    EXPECT_FALSE(shown == 0 && std::signbit(shown)) << row.name;
  }
  // 50.402968 shows as "50.40", so the result must be the double nearest 50.4, not the value with
  // its hidden digits.
  EXPECT_EQ(ShownNumber(50.402968, 2), 50.4);
  EXPECT_EQ(ShownNumber(-126230.4049, 2), -126230.4);
  EXPECT_TRUE(IsInfinite(ShownNumber(kInf, 2)));
}

// ---------------------------------------------------------------------------
// IntegerText and FixedPointText

TEST(IntegerDisplay, DigitsWithoutSeparators) {
  // The smallest values matter most: the magnitude of int64_min is 2^63, one more than int64_max,
  // so an implementation that negates the number in signed 64 bits would overflow.
  const struct {
    const char* name;
    std::int64_t n;
    const char* expected;
  } rows[] = {
      {"zero", 0, "0"},
      {"negative", -42, "-42"},
      {"no_thousands_separator", 1234567, "1234567"},
      {"int32_min", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {"int64_max", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {"int64_min", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IntegerText(row.n), row.expected);
  }
}

// One amount given in its raw units, with the text expected under the chosen settings.
struct FixedTextRow {
  const char* name;
  Rs rs;
  // Counts ten-thousandths, so 185000 stands for 18.5 and 1 for 0.0001.
  std::int64_t units;
  const char* expected;
};

// Zeros at the end of the fraction are dropped, and the separator goes too when nothing is left:
// 130000 gives "13". Zeros at its start must stay, so 1 gives "0,0001" and not "0,1". For -5000
// the whole part is 0 and carries no sign, yet the text needs the minus: "-0,5". The two limits
// show that no digit is lost on a detour through a floating-point type.
const FixedTextRow kFixedTextRows[] = {
    {"German_day_length", Rs::German, 185000, "18,5"},
    {"German_integer", Rs::German, 130000, "13"},
    {"German_quarter", Rs::German, 2500, "0,25"},
    {"German_smallest_unit", Rs::German, 1, "0,0001"},
    {"German_negative_half", Rs::German, -5000, "-0,5"},
    {"German_negative_smallest_unit", Rs::German, -1, "-0,0001"},
    {"German_zero", Rs::German, 0, "0"},
    {"German_no_thousands_separator", Rs::German, 12345678, "1234,5678"},
    {"German_max", Rs::German, std::numeric_limits<std::int64_t>::max(), "922337203685477,5807"},
    {"German_min", Rs::German, std::numeric_limits<std::int64_t>::min(), "-922337203685477,5808"},
    {"Dot_day_length", Rs::Dot, 185000, "18.5"},
    {"Fallback_quarter", Rs::Fallback, -2500, "-0.25"},
};

class FixedPointDisplay : public testing::TestWithParam<FixedTextRow> {};

TEST_P(FixedPointDisplay, ShortestPlainText) {
  const FixedTextRow& row = GetParam();
  // FromUnits takes the raw count, so no decimal conversion can blur the input of the test.
  EXPECT_EQ(FixedPointText(Currency::FromUnits(row.units), Settings(row.rs)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FixedPointDisplay, testing::ValuesIn(kFixedTextRows), RowName{});

// ---------------------------------------------------------------------------
// DateText

struct DateTextRow {
  const char* name;
  Rs rs;
  // The whole part is the day and the fraction the time of day. The fraction counts forward in the
  // day even for negative values: -1.5 is noon of day -1, and -0.5 is noon of day 0.
  TDateTime d;
  const char* expected;
};

const DateTextRow kDateTextRows[] = {
    {"German_anchor", Rs::German, 135492, "17.12.2270"},
    {"German_day_0", Rs::German, 0, "30.12.1899"},
    {"German_day_1", Rs::German, 1, "31.12.1899"},
    {"German_day_minus_1", Rs::German, -1, "29.12.1899"},
    {"German_no_leap_day_1900", Rs::German, 61, "01.03.1900"},
    {"German_time_not_shown", Rs::German, 1.75, "31.12.1899"},
    {"German_negative_day_with_time", Rs::German, -1.5, "29.12.1899"},
    {"German_negative_time_of_day_0", Rs::German, -0.5, "30.12.1899"},
    {"German_first_day", Rs::German, -693593, "01.01.0001"},
    {"German_before_first_day", Rs::German, -693594, "00.00.0000"},
    {"German_long_before_first_day", Rs::German, -1000000, "00.00.0000"},
    {"German_last_day", Rs::German, 2958465, "31.12.9999"},
    {"German_0_04_ms_before_midnight_is_next_day", Rs::German, 135492.9999999995, "18.12.2270"},
    {"German_1_7_ms_before_midnight_is_same_day", Rs::German, 135492.99999998, "17.12.2270"},
    {"Dot_anchor", Rs::Dot, 135492, "12/17/2270"},
    {"Dot_day_0", Rs::Dot, 0, "12/30/1899"},
    {"Dot_first_day", Rs::Dot, -693593, "1/1/0001"},
    {"Dot_before_first_day", Rs::Dot, -693594, "0/0/0000"},
    {"Fallback_anchor", Rs::Fallback, 135492, "12/17/2270"},
    {"Fallback_first_day", Rs::Fallback, -693593, "1/1/0001"},
    {"Fallback_last_day", Rs::Fallback, 2958465, "12/31/9999"},
    {"Ymd_anchor", Rs::Ymd, 135492, "2270-12-17"},
};

class DateDisplay : public testing::TestWithParam<DateTextRow> {};

// Day, order and separator come together here: the same day 135492 appears under several settings.
TEST_P(DateDisplay, WritesShortDateFormat) {
  const DateTextRow& row = GetParam();
  EXPECT_EQ(DateText(row.d, Settings(row.rs)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DateDisplay, testing::ValuesIn(kDateTextRows), RowName{});

// Only "/" is replaced by the separator of the settings. Dots, blanks and "!" in the format are
// copied as they are.
TEST(DateDisplayFormat, SlashStandsForSeparatorOtherCharactersAreCopied) {
  const RegionalSettings dash{",", ".", "-", "dd/MM/yyyy"};
  EXPECT_EQ(DateText(135492, dash), "17-12-2270");
  // The format holds no slash, so its dots come from the format itself. A small m means the month,
  // and yy keeps the last two digits of 2271.
  const RegionalSettings literal{",", ".", ".", "d. m. yy!"};
  EXPECT_EQ(DateText(135673, literal), "16. 6. 71!");
}

// Composing and showing must agree on how negative days hold their time, or a date before day 0
// would move by a day.
TEST(DateDisplayTime, ComposedTimesShowTheirDay) {
  const RegionalSettings german = RegionalSettings::German();
  EXPECT_EQ(ComposeDateTime(135492, TimeOfDay(12, 0, 0, 0)), 135492.5);
  // For a negative day the time is subtracted: 18 hours are 0.75 of a day, so day -1 becomes -1.75
  // and not -0.25.
  EXPECT_EQ(ComposeDateTime(-1, TimeOfDay(18, 0, 0, 0)), -1.75);
  // One millisecond before midnight is the last time that can be composed here, and it must not
  // round up into the next day.
  EXPECT_EQ(DateText(ComposeDateTime(135492, TimeOfDay(23, 59, 59, 999)), german), "17.12.2270");
  EXPECT_EQ(DateText(ComposeDateTime(-1, TimeOfDay(23, 59, 59, 999)), german), "29.12.1899");
}

// ---------------------------------------------------------------------------
// TruncToInteger

TEST(TruncToInteger, CutsTowardZeroWithin64Bits) {
  // Extended has 64 significant bits, so 2^63 - 1 and -2^63 - 1 are both exact. In double each
  // would round to 2^63 in size and the limits could not be told apart.
  constexpr Extended kTwo63 = std::uint64_t{1} << 63;
  // The last two rows are the ends of the range and must still convert.
  const struct {
    const char* name;
    Extended x;
    std::int64_t expected;
  } rows[] = {
      {"positive", 2.9, 2},
      {"negative", -2.9, -2},
      {"below_one", 0.999, 0},
      {"above_minus_one", -0.999, 0},
      {"int64_max", kTwo63 - 1, std::numeric_limits<std::int64_t>::max()},
      {"int64_min", -kTwo63, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TruncToInteger(row.x), row.expected);
  }
}

// Starts one step outside each end of the range: 2^63 is one above int64_max, and -2^63 - 1 is one
// below int64_min. Infinities and NaN have no integer value and raise the same error.
TEST(TruncToInteger, OutsideRangeRaisesInvalidOperation) {
  constexpr Extended kTwo63 = std::uint64_t{1} << 63;
  const struct {
    const char* name;
    Extended x;
  } rows[] = {
      {"two_to_63", kTwo63}, {"below_minus_two_to_63", -kTwo63 - 1},
      {"ten_to_19", 1e19},   {"huge", 0x1.a3750647fcab18c2p+13287_x /* 10^4000 */},
      {"infinity", kInf},    {"negative_infinity", -kInf},
      {"nan", kNaN},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Compares the kind and the message together, so a changed text fails as well.
    EXPECT_EQ(ErrorRaisedBy([&] { TruncToInteger(row.x); }),
              RaisedError(ErrorKind::InvalidOperation, "Ungültige Gleitkommaoperation"));
  }
}

// ---------------------------------------------------------------------------
// TrimBlanks and LowerCaseAscii

TEST(TrimBlanks, RemovesCodesUpTo32AtBothEnds) {
  // Bytes of umlauts lie above 127. Where char is signed they are negative, so a plain comparison
  // with 32 would trim them; the row " Ä " guards against that.
  const struct {
    const char* name;
    // std::string rather than const char*, because one row contains NUL characters, at which a C
    // string would end. Some literals are split in two because a hexadecimal escape takes in the
    // digits after it: "\x01abc" would be read as one escape.
    std::string text;
    std::string expected;
  } rows[] = {
      {"blanks", "  abc  ", "abc"},
      {"control_characters",
       "\t\r\n\x01"
       "abc\x1f\n",
       "abc"},
      {"nul_characters", std::string("\0abc\0", 5), "abc"},
      {"inner_blanks_stay", " a b ", "a b"},
      {"code_33_stays", "!abc!", "!abc!"},
      {"delete_stays",
       "\x7f"
       "abc",
       "\x7f"
       "abc"},
      {"umlaut_bytes_stay", " Ä ", "Ä"},
      {"only_blanks_and_controls", " \t \r\n", ""},
      {"empty", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TrimBlanks(row.text), row.expected);
  }
}

// "@" and "[" stand directly beside A and Z in ASCII, so they catch a range that is one too wide.
// Umlauts keep their case: "ÄPFEL" becomes "Äpfel".
TEST(LowerCaseAscii, LowersOnlyAToZ) {
  const struct {
    const char* name;
    const char* text;
    const char* expected;
  } rows[] = {
      {"letters", "ABCXYZ abcxyz", "abcxyz abcxyz"},
      {"name", "Nargo'Nargo", "nargo'nargo"},
      {"neighbours_of_A_to_Z", "@[`{", "@[`{"},
      {"umlauts_stay", "ÄÖÜ ÄPFEL", "ÄÖÜ Äpfel"},
      {"empty", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LowerCaseAscii(row.text), row.expected);
  }
}

// "@" and "`" differ in the single bit that also separates "A" from "a", as do "[" and "{" and the
// last bytes of "Ä" and "ä" in UTF-8. Ignoring that bit for all characters would wrongly call them
// the same.
TEST(SameIgnoringAsciiCase, OnlyTheCaseOfAToZMayDiffer) {
  const struct {
    const char *a, *b;
    bool same;
  } rows[] = {
      {"Uhr", "uhr", true},   {"Uhr", "UHR", true}, {"Min.", "MIN.", true},  {"", "", true},
      {"Uhr", "Uhr.", false}, {"Uhr", "Uh", false}, {"Zeit", "Zeït", false}, {"Ä", "ä", false},
      {"@", "`", false},      {"[", "{", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SameIgnoringAsciiCase(row.a, row.b), row.same) << row.a << " " << row.b;
    // The swapped call checks that the answer does not depend on the order, which matters where
    // one text is the beginning of the other.
    EXPECT_EQ(SameIgnoringAsciiCase(row.b, row.a), row.same) << row.b << " " << row.a;
  }
}

TEST(BlankSeparatedWords, RunsOfBlanksSeparateWords) {
  using Words = std::vector<std::string_view>;
  // A run of blanks never gives an empty word: three blanks between "11562" and "13" separate just
  // two words, and blanks at the ends add none. Only the blank itself separates. Tabs, line ends
  // and NUL stay in the words, unlike in TrimBlanks, which removes them at the ends.
  const struct {
    const char* name;
    // Holds its own length, so the row with a NUL inside reaches the function whole.
    std::string text;
    Words words;
  } rows[] = {
      {"date_text", "19. Tsempir-Dan 11562   13 Uhr", {"19.", "Tsempir-Dan", "11562", "13", "Uhr"}},
      {"blanks_at_both_ends", "  a  b ", {"a", "b"}},
      {"one_word", "abc", {"abc"}},
      {"empty", "", {}},
      {"blanks_only", "   ", {}},
      {"tabs_belong_to_words", "a\tb c\n", {"a\tb", "c\n"}},
      {"nul_belongs_to_a_word", std::string("a\0 b", 4), {std::string_view("a\0", 2), "b"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BlankSeparatedWords(row.text), row.words);
  }
}

}  // namespace
}  // namespace orvik::test
