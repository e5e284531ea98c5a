// SPDX-License-Identifier: MIT
// Tests of the checked integer and floating-point arithmetic and of the
// message box text of an error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "TextTestSupport.h"
#include "tests/support/RaisedError.h"
#include "text/Arithmetic.h"
#include "text/Error.h"

namespace orvik::test {
namespace {

using test::PrintTo;  // rows print as their name

// Both bounds fit their type exactly, so a row may step inwards in plain int32 (kMax32 - 1, kMin32
// + 1), but a step outwards must be left to the checked call or done in 64 bits.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// ---------------------------------------------------------------------------
// 32-bit integer arithmetic

enum class Op { Add, Sub, Mul };

// One call and what must come of it: with ok true the value in result, with ok false an integer
// overflow. result is not read then, and the 0 in those rows only fills the field.
struct IntegerOpRow {
  const char* name;
  Op op;
  std::int32_t a, b;
  bool ok;
  std::int32_t result;
};

// The rows sit on either side of the limits. 46340 squared is 2147395600 and still below
// 2147483647, while 46341 squared is 2147488281 and above it. 65536 * 65537 is 2^32 + 65536, whose
// low 32 bits are the harmless looking 65536, so a check of the wrapped result's sign would miss
// it.
const IntegerOpRow kIntegerOpRows[] = {
    {"add_to_max", Op::Add, kMax32 - 1, 1, true, kMax32},
    {"add_beyond_max", Op::Add, kMax32, 1, false, 0},
    {"add_beyond_min", Op::Add, kMin32, -1, false, 0},
    {"add_max_and_min", Op::Add, kMax32, kMin32, true, -1},
    {"sub_to_min", Op::Sub, kMin32 + 1, 1, true, kMin32},
    {"sub_beyond_min", Op::Sub, kMin32, 1, false, 0},
    {"sub_min_from_zero", Op::Sub, 0, kMin32, false, 0},
    {"sub_min_from_minus_one", Op::Sub, -1, kMin32, true, kMax32},
    {"mul_largest_square", Op::Mul, 46340, 46340, true, 2147395600},
    {"mul_square_beyond_max", Op::Mul, 46341, 46341, false, 0},
    {"mul_two_to_31", Op::Mul, 65536, 32768, false, 0},
    {"mul_minus_two_to_31", Op::Mul, -65536, 32768, true, kMin32},
    {"mul_minus_one_by_min", Op::Mul, -1, kMin32, false, 0},
    {"mul_wraps_to_small_value", Op::Mul, 65536, 65537, false, 0},
};

class IntegerArithmetic : public testing::TestWithParam<IntegerOpRow> {};

TEST_P(IntegerArithmetic, ResultOrIntegerOverflow) {
  const IntegerOpRow& row = GetParam();
  // The call is wrapped and not made here, so that in a failing row the error arises inside
  // ErrorRaisedBy, which catches it.
  const auto run = [&] {
    switch (row.op) {
      case Op::Add: return CheckedAdd(row.a, row.b);
      case Op::Sub: return CheckedSub(row.a, row.b);
      case Op::Mul: return CheckedMul(row.a, row.b);
    }
    // Reached only by an op outside the enumerators. The type is spelled out because all returns
    // of the lambda must deduce the same one; a bare 0 would rely on int being int32_t.
    return std::int32_t{0};
  };
  // No handler surrounds the good rows: an error raised there leaves the test body, and gtest
  // reports it as a failure.
  if (row.ok) {
    EXPECT_EQ(run(), row.result);
  } else {
    EXPECT_EQ(ErrorRaisedBy(run), RaisedError(ErrorKind::IntegerOverflow, "Integerüberlauf"));
  }
}

// Makes a separate test of each row. gtest wants the generated names unique and made of ASCII
// letters, digits and underscores, which new rows should keep to.
INSTANTIATE_TEST_SUITE_P(Rows, IntegerArithmetic, testing::ValuesIn(kIntegerOpRows), RowName{});

TEST(NarrowToInt32, KeepsInt32RangeOtherwiseRangeError) {
  EXPECT_EQ(NarrowToInt32(kMax32), kMax32);
  EXPECT_EQ(NarrowToInt32(kMin32), kMin32);
  // The limits are widened before the step, since kMax32 + 1 in 32 bits would itself overflow.
  // 2^32 + 5 has the low half 5 and the smallest int64 the low half 0, so a plain cast would turn
  // both into ordinary values.
  const std::int64_t outside[] = {std::int64_t{kMax32} + 1, std::int64_t{kMin32} - 1, (std::int64_t{1} << 32) + 5,
                                  std::numeric_limits<std::int64_t>::min()};
  for (const std::int64_t v : outside) {
    SCOPED_TRACE(v);
    EXPECT_EQ(ErrorRaisedBy([&] { NarrowToInt32(v); }),
              RaisedError(ErrorKind::RangeError, "Fehler bei Bereichsprüfung"));
  }
}

// ---------------------------------------------------------------------------
// 80-bit floating point

constexpr Extended kExtendedMax = std::numeric_limits<Extended>::max();
// The Extended values nearest some powers of ten.
constexpr Extended kTenTo300 = 0x1.7e43c8800759ba5ap+996_x;
// The exponent 1328 is past Double's largest, 1023, but far inside Extended's 16383, so this value
// is finite until it is converted.
constexpr Extended kTenTo400 = 0x1.b4ec7f91973ff3ccp+1328_x;
constexpr Extended kTenTo599 = 0x1.c8a516a6eb2ff080p+1989_x;
constexpr Extended kTenTo3000 = 0x1.b8e499a888235ea6p+9965_x;
constexpr Extended kTenTo4000 = 0x1.a3750647fcab18c2p+13287_x;
// 2^-1030 lies between Double's smallest normal number, 2^-1022, and its smallest subnormal one,
// 2^-1074; the next constant, near 2^-1329, lies below both.
constexpr Extended kTenToMinus310 = 0x1.2688b70e62b0fd46p-1030_x;
constexpr Extended kTenToMinus400 = 0x1.2bfcfc0f923df5f4p-1329_x;
constexpr Extended kTenToMinus4000 = 0x1.387ae70c9e700b80p-13288_x;

// Zero by zero is an invalid operation, any other number by zero a division by zero, whatever its
// sign. The overflow cases leave the range by each of the four operations and towards both ends.
TEST(FpuErrors, InvalidOperationDivisionByZeroOverflow) {
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Div(0, 0); }),
            RaisedError(ErrorKind::InvalidOperation, "Ungültige Gleitkommaoperation"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Div(1, 0); }),
            RaisedError(ErrorKind::DivisionByZero, "Gleitkommadivision durch Null"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Div(-1, 0); }),
            RaisedError(ErrorKind::DivisionByZero, "Gleitkommadivision durch Null"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Mul(kExtendedMax, 2); }), RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Mul(kTenTo3000, -kTenTo3000); }),
            RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Add(kExtendedMax, kExtendedMax); }),
            RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Sub(-kExtendedMax, kExtendedMax); }),
            RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::Div(kTenTo4000, kTenToMinus4000); }),
            RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
}

TEST(FpuResults, KeepExtendedPrecisionAndUnderflowSilently) {
  // 1/3 to 64 bits differs from 1/3 to 53 bits.
  EXPECT_NE(fpu::Div(1, 3), static_cast<Extended>(1.0 / 3.0));
  EXPECT_EQ(fpu::Div(0, 5), 0);
  // A product far beyond the Double range is an ordinary Extended value.
  EXPECT_GT(fpu::Mul(kTenTo300, kTenTo300), kTenTo599);
  // Underflow gives zero or a subnormal number, without error.
  EXPECT_EQ(fpu::Mul(kTenToMinus4000, kTenToMinus4000), 0);
  // The smallest normal Extended is 2^-16382; a quarter of it, 2^-16384, is still exactly
  // representable as a subnormal number.
  EXPECT_EQ(Classify(fpu::Div(std::numeric_limits<Extended>::min(), 4)), FP_SUBNORMAL);
}

TEST(FpuToDouble, OverflowRaisesUnderflowIsSilent) {
  constexpr Extended kDoubleMax = std::numeric_limits<double>::max();
  // Half a Double unit in the last place at the top of the range.
  constexpr Extended halfUlp = 0x1p970_x;
  EXPECT_EQ(ErrorRaisedBy([] { fpu::ToDouble(kTenTo400); }), RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  EXPECT_EQ(ErrorRaisedBy([] { fpu::ToDouble(-kTenTo400); }), RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  // Rounding decides: below the midpoint rounds down to the largest Double,
  // the midpoint ties to even, which lies beyond the range.
  EXPECT_EQ(fpu::ToDouble(kDoubleMax + halfUlp / 2), std::numeric_limits<double>::max());
  EXPECT_EQ(ErrorRaisedBy([&] { fpu::ToDouble(kDoubleMax + halfUlp); }),
            RaisedError(ErrorKind::Overflow, "Gleitkommaüberlauf"));
  // Below the Double range: subnormal or zero, no error.
  const double tiny = fpu::ToDouble(kTenToMinus310);
  EXPECT_EQ(std::fpclassify(tiny), FP_SUBNORMAL);
  EXPECT_EQ(tiny, 1e-310);
  EXPECT_EQ(fpu::ToDouble(kTenToMinus400), 0.0);
  // Passes for a zero of either sign, as -0.0 == 0.0.
  EXPECT_EQ(fpu::ToDouble(-kTenToMinus400), 0.0);
}

TEST(FpuToDouble, RoundsTheExtendedProductNotTheExactOne) {
  // The exact product of these Doubles rounds to ...7755d in one step, but to
  // ...7755e when first rounded to 64 bits and then to 53 (double rounding).
  const double a = 0x1.7d521e9146f66p+0;
  const double b = 0x1.c49f176c21677p+0;
  // Being volatile, the product is stored as a Double and read back from there for the
  // comparisons.
  volatile double plainProduct = a * b;  // rounded once, in double precision
  EXPECT_EQ(plainProduct, 0x1.5118fb6e7755dp+1);
  EXPECT_EQ(fpu::ToDouble(fpu::Mul(a, b)), 0x1.5118fb6e7755ep+1);
  // The two results are neighbouring Doubles, 2^-51 apart, so only an exact comparison tells them
  // apart; EXPECT_DOUBLE_EQ would accept either.
  EXPECT_NE(fpu::ToDouble(fpu::Mul(a, b)), plainProduct);
}

// ---------------------------------------------------------------------------
// Message box text

TEST(MessageBoxText, AddsPeriodUnlessLastCodeIsPeriodOrLower) {
  // The last code is compared with that of the period, 46. The slash, 47, gets a period added; the
  // hyphen, 45, the parenthesis, 41, and the apostrophe, 39, do not. The last UTF-8 byte of ä is
  // 164, which counts as higher only when read unsigned.
  const struct {
    const char* name;
    const char* message;
    const char* expected;
  } rows[] = {
      {"letter", "Integerüberlauf", "Integerüberlauf."},
      {"conversion_message", "'99999999999' ist kein gültiger Integerwert",
       "'99999999999' ist kein gültiger Integerwert."},
      {"digit", "Fehler 7", "Fehler 7."},
      {"slash_is_above_period", "Pfad a/", "Pfad a/."},
      {"umlaut", "Falsches ä", "Falsches ä."},
      {"period", "Fertig.", "Fertig."},
      {"closing_parenthesis", "Wert (x)", "Wert (x)"},
      {"apostrophe", "Wert 'abc'", "Wert 'abc'"},
      {"blank", "Wert ", "Wert "},
      {"hyphen", "Wert -", "Wert -"},
      {"exclamation_mark", "Halt!", "Halt!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MessageBoxText(row.message), row.expected);
  }
}

TEST(MessageBoxText, ErrorsCarryTheirFixedMessages) {
  // message() holds the text without the closing period; MessageBoxText adds it for the box.
  EXPECT_EQ(MessageBoxText(CalcError::Of(ErrorKind::DivisionByZero).message()), "Gleitkommadivision durch Null.");
  EXPECT_EQ(MessageBoxText(CalcError::IntegerConversion("99999999999").message()),
            "'99999999999' ist kein gültiger Integerwert.");
  EXPECT_EQ(CalcError::DateConversion("17.12.2270").message(), "'17.12.2270' ist kein gültiges Datum");
  EXPECT_EQ(CalcError::DecimalConversion("18,5").message(), "'18,5' ist kein gültiger Gleitkommawert");
}

// A text of any length is quoted by at most 200 characters and "…"; a
// character of several bytes is kept whole or left out whole.
TEST(QuotedMessage, QuotesAtMostTheFirst200Characters) {
  // With 199 or 200 letters in front, the character that follows is the 200th, the last one kept,
  // or the 201st, the first one dropped.
  const std::string a199(199, 'a'), a200(200, 'a');
  // One character each of two, three and four UTF-8 bytes.
  const std::string ae = "\xC3\x84", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += ae;
  // The limit counts characters, not bytes: 200 of the 300 umlauts are 400 bytes, hence substr(0,
  // 400). Bytes that form no valid character count singly, so 300 of them are cut to 200.
  const struct {
    const char* name;
    std::string text;
    std::string quoted;  // between the quotes
  } rows[] = {
      {"empty", "", ""},
      {"date", "31.02.2271", "31.02.2271"},
      {"exactly_200", a200, a200},
      {"201_cut", a200 + "b", a200 + "…"},
      {"100_MB", std::string(100'000'000, '7'), std::string(200, '7') + "…"},
      {"200_umlauts_of_300", umlauts, umlauts.substr(0, 400) + "…"},
      {"two_bytes_at_the_cut", a199 + ae + "x", a199 + ae + "…"},
      {"three_bytes_at_the_cut", a199 + euro + "x", a199 + euro + "…"},
      {"four_bytes_at_the_cut", a199 + clef + "x", a199 + clef + "…"},
      {"four_bytes_after_the_cut", a200 + clef, a200 + "…"},
      {"stray_continuation_bytes_count_one_each", std::string(300, '\x80'), std::string(200, '\x80') + "…"},
      {"not_utf8_counts_a_byte_each", std::string(300, '\xFF'), std::string(200, '\xFF') + "…"},
  };
  // By reference, as a copy of the row would duplicate its 100 MB text.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CalcError::IntegerConversion(row.text).message(), "'" + row.quoted + "' ist kein gültiger Integerwert");
  }
}

}  // namespace
}  // namespace orvik::test
