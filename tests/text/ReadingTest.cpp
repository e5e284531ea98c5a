// SPDX-License-Identifier: MIT
// Tests of the field readings: integers, decimals, fixed-point values, dates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "TextTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik::test {
namespace {

using test::PrintTo;  // rows print as their name

// The two ends of the 32-bit range are also what some failing rows expect: 2147483648 keeps its
// bit pattern and so reads as kMin32, while -2147483649 wraps round to kMax32.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// ---------------------------------------------------------------------------
// Integer reading. No regional setting takes part.

struct IntegerRow {
  // RowName hands this to gtest as the test's name, so it has to be unique within its table and
  // made of letters, digits and underscores.
  const char* name;
  // The error message is expected to quote this text whole, blanks included, so it serves as input
  // and as part of the expected output.
  std::string text;
  // Selects the branch in the raising test: true means the value is returned, false means an
  // IntegerConversion error.
  bool ok;
  std::int32_t value;  // stored in every case
};

// A failing read leaves what was gathered before the offending character, with the minus not yet
// applied: "-7x" leaves 7. Decimal digits are taken while the number so far is at most 214748364.
// So "2147483648" takes its tenth digit and stores the wrapped pattern, but "2147483650" stops at
// 214748365, already above that bound. Hex takes eight digits as a plain 32-bit pattern, so
// "$FFFFFFFF" is -1, and a ninth digit fails with the first eight kept.
const IntegerRow kIntegerRows[] = {
    {"plain", "12", true, 12},
    {"leading_blank", " 12", true, 12},
    {"leading_blanks_and_minus", "   -12", true, -12},
    {"plus", "+12", true, 12},
    {"leading_zeros", "0012", true, 12},
    {"minus_zero", "-0", true, 0},
    {"minus", "-7", true, -7},
    {"trailing_blank_keeps_digits", "12 ", false, 12},
    {"inner_blank", "1 2", false, 1},
    {"decimal_separator", "1,5", false, 1},
    {"thousands_separator", "30.000", false, 30},
    {"letters", "abc", false, 0},
    {"empty", "", false, 0},
    {"sign_only", "-", false, 0},
    {"blank_after_sign", "- 5", false, 0},
    {"second_sign", "+-5", false, 0},
    {"tab_is_no_blank", "\t12", false, 0},
    {"minus_then_letter_drops_sign", "-7x", false, 7},
    {"minus_then_letter_two_digits", "-12a", false, 12},
    {"hex_dollar", "$1F", true, 31},
    {"hex_0x", "0x1f", true, 31},
    {"hex_0X", "0X1F", true, 31},
    {"hex_x", "x1f", true, 31},
    {"hex_X", "X1f", true, 31},
    {"hex_blank_sign", " -$1F", true, -31},
    {"hex_all_ones_is_minus_one", "$FFFFFFFF", true, -1},
    {"hex_minus_all_ones_is_one", "-$FFFFFFFF", true, 1},
    {"hex_high_bit", "$80000000", true, kMin32},
    {"hex_minus_high_bit", "-$80000000", true, kMin32},
    {"hex_no_digit", "$", false, 0},
    {"hex_0x_no_digit", "0x", false, 0},
    {"hex_bad_digit", "$1G", false, 1},
    {"hex_sign_after_prefix", "$-1", false, 0},
    {"hex_trailing_blank", "0x1F ", false, 31},
    {"hex_ninth_digit_fails", "$100000000", false, 0x10000000},
    {"max", "2147483647", true, kMax32},
    {"max_plus_one_stores_pattern", "2147483648", false, kMin32},
    {"max_plus_two_stores_pattern", "2147483649", false, -2147483647},
    {"tenth_digit_after_214748365_fails", "2147483650", false, 214748365},
    {"min", "-2147483648", true, kMin32},
    {"min_minus_one_stores_pattern", "-2147483649", false, kMax32},
    {"min_minus_two_fails_at_last_digit", "-2147483650", false, 214748365},
    {"unsigned_max", "4294967295", false, 429496729},
    {"eleven_nines", "99999999999", false, 999999999},
};

// The fixture holds no state; it ties the table to two test bodies, so a row added above is
// checked through both the Try form and the raising form.
class IntegerReading : public testing::TestWithParam<IntegerRow> {};

TEST_P(IntegerReading, TryReadStoresValueInEveryCase) {
  const IntegerRow& row = GetParam();
  // The start value occurs in no row, so a read that left the variable alone would fail the
  // comparison below.
  std::int32_t value = 123454321;  // overwritten in every case
  EXPECT_EQ(TryReadIntegerField(row.text, value), row.ok);
  // Checked for failing rows too, where the partial result is part of the contract: "1 2" returns
  // false and leaves 1.
  EXPECT_EQ(value, row.value);
}

TEST_P(IntegerReading, ReadReturnsValueOrRaisesWithWholeText) {
  const IntegerRow& row = GetParam();
  if (row.ok) {
    EXPECT_EQ(ReadIntegerField(row.text), row.value);
  } else {
    // The partial value can't be seen through this form, so just the error's kind and message are
    // compared. "12 " must be quoted with its trailing blank, not as the digits that were read.
    EXPECT_EQ(ErrorRaisedBy([&] { ReadIntegerField(row.text); }),
              RaisedError(ErrorKind::IntegerConversion, QuotedMessage(row.text, " ist kein gültiger Integerwert")));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, IntegerReading, testing::ValuesIn(kIntegerRows), RowName{});

// These messages are written out in full rather than built with QuotedMessage, so a mistake in
// that helper can't hide a wrong text here.
TEST(IntegerReadingMessage, QuotesTheTextAsRead) {
  EXPECT_EQ(ErrorRaisedBy([] { ReadIntegerField("1,5"); }),
            RaisedError(ErrorKind::IntegerConversion, "'1,5' ist kein gültiger Integerwert"));
  EXPECT_EQ(ErrorRaisedBy([] { ReadIntegerField(""); }),
            RaisedError(ErrorKind::IntegerConversion, "'' ist kein gültiger Integerwert"));
  // The leading blank is accepted by the reading and the trailing one makes it fail, yet both must
  // appear between the quotes.
  EXPECT_EQ(ErrorRaisedBy([] { ReadIntegerField(" 12 "); }),
            RaisedError(ErrorKind::IntegerConversion, "' 12 ' ist kein gültiger Integerwert"));
}

// ---------------------------------------------------------------------------
// Decimal reading into a Double.

enum class Outcome {
  Value,     // returns true and stores the value
  Fails,     // returns false, variable untouched, nothing raised
  // Example: 1e400 is above the largest Double, about 1.8e308, but fits the 80-bit format, so it
  // raises. 1e4999 exceeds the 80-bit format as well and counts as Fails.
  Overflow,  // within the 80-bit range but beyond Double: raises on the store
};

struct DecimalRow {
  const char* name;
  // Turned into separators by Settings(). The same text can change outcome with it: "1,5" is a
  // value under German and fails under Dot.
  Rs rs;
  std::string text;
  Outcome outcome;
  // Compared for Outcome::Value rows; the 0 in the other rows is a filler, since there the
  // variable must keep its sentinel.
  double value;
};

// 10^400 written out as digits, which reaches the Overflow outcome without an exponent. These
// three strings must stay above kDecimalRows: the table copies them during dynamic initialization,
// which runs in order of definition within a source file.
const std::string kOneAnd400Zeros = "1" + std::string(400, '0');
// 10^5000 exceeds even the 80-bit range, whose top is near 1.2e4932, so the reading fails instead
// of raising.
const std::string kOneAnd5000Zeros = "1" + std::string(5000, '0');
// This is 10^-401, far below the smallest subnormal Double. Too small is no error: the row expects
// a successful read of 0.
const std::string kTinyFraction = "0," + std::string(400, '0') + "1";

// An exponent digit is taken while the exponent so far is below 500. "1e4999" passes through 499
// and takes the last 9, but "1e5000" stands at 500 when the next digit comes and fails; leading
// zeros don't count, so "1e0500" is taken. The sign matters at the far end: "1e-4999" is read and
// becomes 0, "1e4999" is beyond the 80-bit range and fails, and "1e-5000" fails for its digit, not
// its size.
const DecimalRow kDecimalRows[] = {
    {"German_integer", Rs::German, "30000", Outcome::Value, 30000},
    {"German_fraction", Rs::German, "1,5", Outcome::Value, 1.5},
    {"German_tenth", Rs::German, "0,1", Outcome::Value, 0.1},
    {"German_blanks_sign_exponent", Rs::German, " -2,5e3 ", Outcome::Value, -2500},
    {"German_separator_alone", Rs::German, ",", Outcome::Value, 0},
    {"German_no_integer_digits", Rs::German, "-,5", Outcome::Value, -0.5},
    {"German_no_fraction_digits", Rs::German, "5,", Outcome::Value, 5},
    {"German_e_without_digits", Rs::German, "1e", Outcome::Value, 1},
    {"German_e_minus_without_digits", Rs::German, "1e-", Outcome::Value, 1},
    {"German_e_plus_without_digits", Rs::German, "1e+", Outcome::Value, 1},
    {"German_exponent_plus", Rs::German, "1E+3", Outcome::Value, 1000},
    {"German_exponent_minus", Rs::German, "25E-1", Outcome::Value, 2.5},
    {"German_exponent_leading_zeros", Rs::German, "1e0000000000002", Outcome::Value, 100},
    // The 64-bit accumulation drops the last digit; the exact decimal would
    // round up to 2^53 + 2, the accumulated tie rounds to even.
    {"German_digits_beyond_64_bits_are_rounded_away", Rs::German, "9007199254740993,0000000001", Outcome::Value,
     9007199254740992.0},
    {"German_large", Rs::German, "2E299", Outcome::Value, 2e299},
    {"German_double_max", Rs::German, "1,7976931348623157e308", Outcome::Value, std::numeric_limits<double>::max()},
    {"German_subnormal_silent", Rs::German, "1e-320", Outcome::Value, 1e-320},
    {"German_below_half_min_subnormal_is_zero", Rs::German, "2e-324", Outcome::Value, 0},
    {"German_below_double_is_zero", Rs::German, "1e-400", Outcome::Value, 0},
    {"German_exponent_499_digits_taken", Rs::German, "1e-499", Outcome::Value, 0},
    {"German_below_80bit_is_zero", Rs::German, "1e-4999", Outcome::Value, 0},
    {"German_400_fraction_zeros", Rs::German, kTinyFraction, Outcome::Value, 0},
    {"German_point", Rs::German, "1.5", Outcome::Fails, 0},
    {"German_thousands_separator", Rs::German, "30.000", Outcome::Fails, 0},
    {"German_second_decimal_separator", Rs::German, "1,5,5", Outcome::Fails, 0},
    {"German_empty", Rs::German, "", Outcome::Fails, 0},
    {"German_minus_alone", Rs::German, "-", Outcome::Fails, 0},
    {"German_blanks_alone", Rs::German, "   ", Outcome::Fails, 0},
    {"German_exponent_without_mantissa", Rs::German, "e5", Outcome::Fails, 0},
    {"German_second_sign", Rs::German, "+-1", Outcome::Fails, 0},
    {"German_inner_blank", Rs::German, "1 2", Outcome::Fails, 0},
    {"German_blank_inside_exponent", Rs::German, "1e 5", Outcome::Fails, 0},
    {"German_tab_is_no_blank", Rs::German, "\t1", Outcome::Fails, 0},
    {"German_letter", Rs::German, "12a", Outcome::Fails, 0},
    {"German_INF", Rs::German, "INF", Outcome::Fails, 0},
    {"German_NAN", Rs::German, "NAN", Outcome::Fails, 0},
    {"German_beyond_80bit", Rs::German, "1e4999", Outcome::Fails, 0},
    {"German_digit_after_exponent_500", Rs::German, "1e5000", Outcome::Fails, 0},
    {"German_digit_after_exponent_minus_500", Rs::German, "1e-5000", Outcome::Fails, 0},
    {"German_digit_after_exponent_4999", Rs::German, "1e49999", Outcome::Fails, 0},
    {"German_mantissa_beyond_80bit", Rs::German, kOneAnd5000Zeros, Outcome::Fails, 0},
    {"German_beyond_double", Rs::German, "1e400", Outcome::Overflow, 0},
    {"German_beyond_double_negative", Rs::German, "-1e400", Outcome::Overflow, 0},
    {"German_exponent_500_is_taken", Rs::German, "1e500", Outcome::Overflow, 0},
    {"German_exponent_0500_is_taken", Rs::German, "1e0500", Outcome::Overflow, 0},
    {"German_just_beyond_double", Rs::German, "1,8e308", Outcome::Overflow, 0},
    {"German_400_digit_mantissa", Rs::German, kOneAnd400Zeros, Outcome::Overflow, 0},
    {"Dot_fraction", Rs::Dot, "1.5", Outcome::Value, 1.5},
    {"Dot_blanks_sign_exponent", Rs::Dot, " -2.5e3 ", Outcome::Value, -2500},
    {"Dot_separator_alone", Rs::Dot, ".", Outcome::Value, 0},
    {"Dot_comma", Rs::Dot, "1,5", Outcome::Fails, 0},
    {"Dot_thousands_separator", Rs::Dot, "30,000", Outcome::Fails, 0},
    {"Dot_beyond_double", Rs::Dot, "1e400", Outcome::Overflow, 0},
    {"Fallback_fraction", Rs::Fallback, "1.5", Outcome::Value, 1.5},
    {"Fallback_comma", Rs::Fallback, "1,5", Outcome::Fails, 0},
};

class DecimalReading : public testing::TestWithParam<DecimalRow> {};

// Covers the form that reports unreadable text by returning false but still raises when the number
// is too large for a Double, so a caller has two failure paths to handle.
TEST_P(DecimalReading, StoresValueOrLeavesVariable) {
  const DecimalRow& row = GetParam();
  // The sentinel is exactly representable in binary and matches no row's value, so exact
  // comparison shows whether the variable was written.
  const double sentinel = -777.25;
  double value = sentinel;
  const RegionalSettings rs = Settings(row.rs);
  switch (row.outcome) {
    case Outcome::Value:
      EXPECT_TRUE(TryReadDecimalField(row.text, value, rs));
      // EXPECT_EQ compares doubles exactly, which holds the rounding to the last bit: "0,1" must
      // give the very Double of the literal 0.1.
      EXPECT_EQ(value, row.value);
      break;
    case Outcome::Fails:
      EXPECT_FALSE(TryReadDecimalField(row.text, value, rs));
      EXPECT_EQ(value, sentinel);
      break;
    case Outcome::Overflow:
      EXPECT_EQ(ErrorRaisedBy([&] { TryReadDecimalField(row.text, value, rs); }),
                RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
      // The error has to be raised before anything is stored, so a caller that catches it still
      // has its old value.
      EXPECT_EQ(value, sentinel);
      break;
  }
}

// The returning form gives the raising form's outcome, its failure as the
// conversion error quoting the text.
TEST_P(DecimalReading, ReturnsTheErrorOfEachFailure) {
  const DecimalRow& row = GetParam();
  const double sentinel = -777.25;
  double value = sentinel;
  // Note the argument order, settings before the variable, unlike TryReadDecimalField. The sense
  // of the result is reversed too: an empty optional means success.
  const std::optional<CalcError> error = TryReadDecimalNumber(row.text, Settings(row.rs), value);
  switch (row.outcome) {
    case Outcome::Value:
      EXPECT_FALSE(error.has_value());
      EXPECT_EQ(value, row.value);
      // Leaves the test here because the value was overwritten, and the sentinel check after the
      // switch would fail.
      return;
    case Outcome::Fails:
      // ASSERT rather than EXPECT, because the next statement dereferences the optional, which is
      // undefined when it is empty.
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(
          RaisedError(error->kind(), error->message()),
          RaisedError(ErrorKind::DecimalConversion, QuotedMessage(row.text, " ist kein gültiger Gleitkommawert")));
      break;
    case Outcome::Overflow:
      ASSERT_TRUE(error.has_value());
      // Overflow arrives here as a returned error with the same kind and message that the other
      // form raises.
      EXPECT_EQ(RaisedError(error->kind(), error->message()), RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
      break;
  }
  // Reached by both failing outcomes: returning an error must leave the variable as untouched as
  // raising one.
  EXPECT_EQ(value, sentinel);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalReading, testing::ValuesIn(kDecimalRows), RowName{});

TEST(DecimalReadingUnderflow, SubnormalResultIsKeptNotFlushed) {
  double value = 1;
  // 3e-324 lies above half of the smallest subnormal, 4.94e-324, and so rounds up to it. The
  // table's 2e-324 lies below that half, about 2.47e-324, and becomes 0.
  ASSERT_TRUE(TryReadDecimalField("3e-324", value, RegionalSettings::German()));
  EXPECT_EQ(value, std::numeric_limits<double>::denorm_min());
  ASSERT_TRUE(TryReadDecimalField("-1e-310", value, RegionalSettings::German()));
  // 1e-310 is under the smallest normal Double, about 2.2e-308. Had the result been flushed to
  // zero, the class would be FP_ZERO.
  EXPECT_EQ(std::fpclassify(value), FP_SUBNORMAL);
  EXPECT_EQ(value, -1e-310);
}

// ---------------------------------------------------------------------------
// Fixed-point reading into a Currency.

struct FixedRow {
  const char* name;
  Rs rs;
  std::string text;
  bool ok;
  // Example: "18,5" gives 185000. The 0 in failing rows is not compared.
  std::int64_t units;  // value x 10000
};

// Halves of a unit go to the even neighbour: 0,00005 is 0.5 units and gives 0, 0,00015 is 1.5 and
// gives 2, 0,00025 is 2.5 and also gives 2. The maximum, 9223372036854775807 units, needs 63 bits;
// passing through a Double with its 53 would round it to 2^63, outside the range.
const FixedRow kFixedRows[] = {
    {"German_day_length", Rs::German, "18,5", true, 185000},
    {"German_negative", Rs::German, "-18,5", true, -185000},
    {"German_integer", Rs::German, "13", true, 130000},
    {"German_blanks", Rs::German, " 0,25 ", true, 2500},
    {"German_smallest_unit", Rs::German, "0,0001", true, 1},
    {"German_exponent", Rs::German, "1e-4", true, 1},
    {"German_half_unit_ties_to_zero", Rs::German, "0,00005", true, 0},
    {"German_one_and_half_units_ties_up", Rs::German, "0,00015", true, 2},
    {"German_two_and_half_units_ties_down", Rs::German, "0,00025", true, 2},
    {"German_above_half_unit", Rs::German, "0,000051", true, 1},
    {"German_max", Rs::German, "922337203685477,5807", true, std::numeric_limits<std::int64_t>::max()},
    {"German_min", Rs::German, "-922337203685477,5808", true, std::numeric_limits<std::int64_t>::min()},
    {"German_max_plus_one_unit", Rs::German, "922337203685477,5808", false, 0},
    {"German_beyond_64bit", Rs::German, "1e15", false, 0},
    {"German_beyond_64bit_negative", Rs::German, "-1e15", false, 0},
    {"German_beyond_double_is_conversion_error", Rs::German, "1e400", false, 0},
    {"German_beyond_80bit", Rs::German, "1e5000", false, 0},
    {"German_point", Rs::German, "18.5", false, 0},
    {"German_empty", Rs::German, "", false, 0},
    {"German_letters", Rs::German, "abc", false, 0},
    {"Dot_day_length", Rs::Dot, "18.5", true, 185000},
    {"Dot_comma", Rs::Dot, "18,5", false, 0},
    {"Fallback_comma", Rs::Fallback, "18,5", false, 0},
};

class FixedPointReading : public testing::TestWithParam<FixedRow> {};

TEST_P(FixedPointReading, ReturnsUnitsOrRaises) {
  const FixedRow& row = GetParam();
  const RegionalSettings rs = Settings(row.rs);
  if (row.ok) {
    // Units are compared as integers, so a result that is off by a single 0,0001 shows up.
    EXPECT_EQ(ReadFixedPointField(row.text, rs).units, row.units);
  } else {
    // Unreadable text and numbers that are too large share one error kind here. "1e15" would be
    // 10^19 units, above the limit of about 9.22 x 10^18, and "1e400", an Overflow in the decimal
    // reading, is a DecimalConversion error too.
    EXPECT_EQ(
        ErrorRaisedBy([&] { ReadFixedPointField(row.text, rs); }),
        RaisedError(ErrorKind::DecimalConversion, QuotedMessage(row.text, " ist kein gültiger Gleitkommawert")));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FixedPointReading, testing::ValuesIn(kFixedRows), RowName{});

TEST(FixedPointReadingMessage, QuotesTheTextUnderPointSettings) {
  // The same text reads as 185000 units under German settings; under a decimal point the comma
  // stops it.
  EXPECT_EQ(ErrorRaisedBy([] { ReadFixedPointField("18,5", Settings(Rs::Dot)); }),
            RaisedError(ErrorKind::DecimalConversion, "'18,5' ist kein gültiger Gleitkommawert"));
}

// ---------------------------------------------------------------------------
// Date reading. The current year is a column so that two-number dates and
// two-digit years do not depend on the clock.

struct DateRow {
  const char* name;
  Rs rs;
  std::string text;
  // Supplies the year of a two-number date and places the hundred-year window for years typed with
  // one or two digits.
  int currentYear;
  bool ok;
  // Expected date in this fixed order, whatever order the settings prescribe for the text. Failing
  // rows hold zeros, which are no date.
  int year, month, day;
};

// Years of one or two digits fall in the window from currentYear - 50 to currentYear + 49: for
// 2026 that is 1976 to 2075, so "76" is 1976 and "75" is 2075. Three or more typed digits are
// literal, so "0076" is the year 76. Year digits are taken while the number is below 1000: "02000"
// reads as 2000, but the last 0 of "10000" is left over and fails. One separator may trail, two
// may not.
const DateRow kDateRows[] = {
    {"German_anchor", Rs::German, "17.12.2270", 2026, true, 2270, 12, 17},
    {"German_one_digit_day_month", Rs::German, "1.2.2024", 2026, true, 2024, 2, 1},
    {"German_first_day", Rs::German, "01.01.0001", 2026, true, 1, 1, 1},
    {"German_last_day", Rs::German, "31.12.9999", 2026, true, 9999, 12, 31},
    {"German_blanks_before_numbers_and_separators", Rs::German, " 17 . 12 .  2270", 2026, true, 2270, 12, 17},
    {"German_trailing_separator", Rs::German, "17.12.2270.", 2026, true, 2270, 12, 17},
    {"German_trailing_separator_and_blanks", Rs::German, "17.12.2270.  ", 2026, true, 2270, 12, 17},
    {"German_blank_before_trailing_separator", Rs::German, "17.12.2270 .", 2026, true, 2270, 12, 17},
    {"German_two_numbers_current_year", Rs::German, "17.12", 2026, true, 2026, 12, 17},
    {"German_two_numbers_trailing_separator", Rs::German, "17.12.", 2026, true, 2026, 12, 17},
    {"German_two_numbers_leap_day_in_leap_year", Rs::German, "29.2", 2024, true, 2024, 2, 29},
    {"German_two_numbers_leap_day_otherwise", Rs::German, "29.2", 2026, false, 0, 0, 0},
    {"German_two_digit_year_window_start", Rs::German, "1.1.76", 2026, true, 1976, 1, 1},
    {"German_two_digit_year_before_window", Rs::German, "1.1.75", 2026, true, 2075, 1, 1},
    {"German_two_digit_year_00", Rs::German, "1.1.00", 2026, true, 2000, 1, 1},
    {"German_one_digit_year", Rs::German, "1.1.5", 2026, true, 2005, 1, 1},
    {"German_two_digit_year_99", Rs::German, "1.1.99", 2026, true, 1999, 1, 1},
    {"German_window_of_2000_start", Rs::German, "1.1.50", 2000, true, 1950, 1, 1},
    {"German_window_of_2000_end", Rs::German, "1.1.49", 2000, true, 2049, 1, 1},
    {"German_window_of_2049", Rs::German, "1.1.98", 2049, true, 2098, 1, 1},
    {"German_window_of_2049_from_1999", Rs::German, "1.1.99", 2049, true, 1999, 1, 1},
    {"German_three_digit_year", Rs::German, "1.1.100", 2026, true, 100, 1, 1},
    {"German_four_digits_typed_year_76", Rs::German, "1.1.0076", 2026, true, 76, 1, 1},
    {"German_year_digits_taken_below_1000", Rs::German, "1.1.02000", 2026, true, 2000, 1, 1},
    {"German_leading_zero_day", Rs::German, "001.01.2000", 2026, true, 2000, 1, 1},
    {"German_leap_2024", Rs::German, "29.02.2024", 2026, true, 2024, 2, 29},
    {"German_leap_2000", Rs::German, "29.02.2000", 2026, true, 2000, 2, 29},
    {"German_no_leap_2023", Rs::German, "29.02.2023", 2026, false, 0, 0, 0},
    {"German_no_leap_1900", Rs::German, "29.02.1900", 2026, false, 0, 0, 0},
    {"German_30_april", Rs::German, "30.04.2026", 2026, true, 2026, 4, 30},
    {"German_31_april", Rs::German, "31.04.2026", 2026, false, 0, 0, 0},
    {"German_day_0", Rs::German, "0.1.2026", 2026, false, 0, 0, 0},
    {"German_day_32", Rs::German, "32.1.2026", 2026, false, 0, 0, 0},
    {"German_month_0", Rs::German, "1.0.2026", 2026, false, 0, 0, 0},
    {"German_month_13", Rs::German, "1.13.2026", 2026, false, 0, 0, 0},
    {"German_year_0", Rs::German, "1.1.0000", 2026, false, 0, 0, 0},
    {"German_year_10000", Rs::German, "1.1.10000", 2026, false, 0, 0, 0},
    {"German_one_number", Rs::German, "17", 2026, false, 0, 0, 0},
    {"German_empty", Rs::German, "", 2026, false, 0, 0, 0},
    {"German_double_separator", Rs::German, "17..12.2270", 2026, false, 0, 0, 0},
    {"German_two_trailing_separators", Rs::German, "17.12.2270..", 2026, false, 0, 0, 0},
    {"German_fourth_number", Rs::German, "17.12.2270.1", 2026, false, 0, 0, 0},
    {"German_trailing_letter", Rs::German, "17.12.2270x", 2026, false, 0, 0, 0},
    {"German_sign", Rs::German, "+17.12.2270", 2026, false, 0, 0, 0},
    {"German_other_separator", Rs::German, "17/12/2270", 2026, false, 0, 0, 0},
    {"German_comma_separator", Rs::German, "17,12,2270", 2026, false, 0, 0, 0},
    {"Dot_anchor_needs_other_order", Rs::Dot, "17.12.2270", 2026, false, 0, 0, 0},
    {"Dot_month_day_year", Rs::Dot, "12/17/2270", 2026, true, 2270, 12, 17},
    {"Dot_day_as_month_fails", Rs::Dot, "17/12/2270", 2026, false, 0, 0, 0},
    {"Dot_two_numbers_month_day", Rs::Dot, "12/17", 2026, true, 2026, 12, 17},
    {"Dot_two_digit_year", Rs::Dot, "2/29/76", 2026, true, 1976, 2, 29},
    {"Dot_trailing_separator", Rs::Dot, "12/17/2270/", 2026, true, 2270, 12, 17},
    {"Fallback_anchor_fails", Rs::Fallback, "17.12.2270", 2026, false, 0, 0, 0},
    {"Fallback_month_day_year", Rs::Fallback, "12/17/70", 2026, true, 2070, 12, 17},
    {"Ymd_year_month_day", Rs::Ymd, "2270-12-17", 2026, true, 2270, 12, 17},
    {"Ymd_two_numbers_month_day", Rs::Ymd, "12-17", 2026, true, 2026, 12, 17},
    {"Ymd_anchor_fails", Rs::Ymd, "17.12.2270", 2026, false, 0, 0, 0},
};

class DateReading : public testing::TestWithParam<DateRow> {};

TEST_P(DateReading, ReturnsDayNumberOrRaises) {
  const DateRow& row = GetParam();
  const RegionalSettings rs = Settings(row.rs);
  if (row.ok) {
    // The expected number comes from std::chrono, counted from 30 December 1899, so earlier dates
    // are negative: 1 January 0001 is -693593. DayNumber is called for ok rows alone, as the zeros
    // of failing rows name no valid date.
    EXPECT_EQ(ReadDateText(row.text, rs, row.currentYear), DayNumber(row.year, row.month, row.day));
  } else {
    EXPECT_EQ(ErrorRaisedBy([&] { ReadDateText(row.text, rs, row.currentYear); }),
              RaisedError(ErrorKind::DateConversion, QuotedMessage(row.text, " ist kein gültiges Datum")));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, DateReading, testing::ValuesIn(kDateRows), RowName{});

TEST(DateReadingAnchor, ProgramTextUnderGermanAndOtherSettings) {
  // The literal day number checks the reading without DayNumber, so an error common to the library
  // and the helper would still be noticed.
  EXPECT_EQ(ReadDateText("17.12.2270", RegionalSettings::German(), 2026), 135492.0);
  // A four-digit year does not depend on the current year.
  EXPECT_EQ(ReadDateText("17.12.2270", RegionalSettings::German(), 1), 135492.0);
  // With 1 above, this takes the current year to both ends of the accepted year range, 1 to 9999.
  EXPECT_EQ(ReadDateText("17.12.2270", RegionalSettings::German(), 9999), 135492.0);
  // Dot settings expect "/" between the numbers, so the text fails at its first point.
  EXPECT_EQ(ErrorRaisedBy([] { ReadDateText("17.12.2270", Settings(Rs::Dot), 2026); }),
            RaisedError(ErrorKind::DateConversion, "'17.12.2270' ist kein gültiges Datum"));
}

// The field order follows whichever of day, month and year appears first in the short date format.
// The dates are chosen so that a wrong order gives an impossible month and raises instead of
// quietly swapping fields.
TEST(DateReadingOrder, FirstOfDMYDecidesAnEraLetterCountsAsYear) {
  const RegionalSettings era{",", ".", "/", "gg ee/MM/dd"};
  // The era and year letters stand before MM, so the year is read first. Taken month-first, 2270
  // would be no month.
  EXPECT_EQ(ReadDateText("2270/12/17", era, 2026), 135492.0);
  // A format without any deciding letter falls back to month, day, year.
  const RegionalSettings noLetters{",", ".", "/", "#/#/#"};  // month-day-year
  EXPECT_EQ(ReadDateText("12/17/2270", noLetters, 2026), 135492.0);
  // Letter case must not matter. If the capitals went unrecognised, the order would fall back to
  // month-first as above, and 17 would fail as a month.
  const RegionalSettings upperCase{",", ".", "/", "DD/MM/YYYY"};
  EXPECT_EQ(ReadDateText("17/12/2270", upperCase, 2026), 135492.0);
}

}  // namespace
}  // namespace orvik::test
