// SPDX-License-Identifier: MIT
// Tests of Extended: the x87 80-bit format's results on every CPU. Each
// expected value is the x87 unit's; on x86 every row is also checked against
// the unit itself (tests/fuzz/ExtendedFuzz.cpp compares far more).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "text/Extended.h"
#include "text/Scaling.h"

namespace orvik::test {
namespace {

using test::PrintTo;  // rows print as their name

using Limits = std::numeric_limits<Extended>;

// Compares Extended's arithmetic, conversions, rounding, comparison, literals and printing with
// values fixed down to the bit. Bits builds a value from its sign and exponent word and its 64-bit
// significand, whose top bit is the explicit integer bit, and SameBits compares both parts.
// Arithmetic and the store into double run from row tables through parameterized tests, while the
// rest are plain tests. Where ORVIK_X87 is set, the tables and the rounding rows also go through
// long double by ToX87 and FromX87, and the scaling constants are compared with strtold.
constexpr Extended Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended::FromBits(signExponent, significand);
}

// The smallest subnormal, 2^-16445: exponent field 0 and only the lowest significand bit set.
constexpr Extended kTiny = Limits::denorm_min();
constexpr Extended kMin = Limits::min();
constexpr Extended kMax = Limits::max();
constexpr Extended kInf = Limits::infinity();
constexpr Extended kOne = 1;
// Half the spacing of the values just above 1, which is 2^-63, so adding it to 1 is an exact tie.
constexpr Extended kTwoToMinus64 = 0x1p-64_x;
// NaNs with payloads, quiet (Q) and signalling (S).
constexpr Extended kQ1 = Bits(0x7fff, 0xc000000000000001);
constexpr Extended kMinusQ2 = Bits(0xffff, 0xc000000000000002);
constexpr Extended kMinusQ7 = Bits(0xffff, 0xc000000000000007);
constexpr Extended kQ7 = Bits(0x7fff, 0xc000000000000007);
// Signalling because bit 62, the quiet bit, is clear. Quieting sets that bit and keeps the
// payload, which turns 0x8000000000000005 into 0xc000000000000005.
constexpr Extended kS5 = Bits(0x7fff, 0x8000000000000005);
constexpr Extended kMinusS5 = Bits(0xffff, 0x8000000000000005);
// What an invalid operation such as 0 / 0 yields: quiet, with the sign set and no payload.
constexpr Extended kDefaultNaN = Bits(0xffff, 0xc000000000000000);

// The == operator would not do here: it calls +0 and -0 equal and a NaN unequal to itself, so it
// would miss a wrong zero sign and reject a correct NaN.
bool SameBits(Extended a, Extended b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// Naming the operation as data lets one row drive both Extended and long double through Apply.
enum class Op { Add, Sub, Mul, Div };

// On Extended, or on the x87 unit's long double.
template <class T>
T Apply(Op op, T a, T b) {
  switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return a / b;
  }
  // Reached only by a value outside the enumerators; each case above returns.
  return {};
}

struct OperationRow {
  const char* name;
  Op op;
  Extended a;
  Extended b;
  Extended expected;
};

// The tie rows sit exactly between two neighbours. 1 + 2^-64 falls back to 1, whose last bit is
// even, while 1 + 2^-63 + 2^-64 goes up to a significand ending in 2. In
// short_significands_tie_to_even, (2^32 + 3) * (2^32 + 1) is 2^64 + 4 * 2^32 + 3; values there are
// 2 apart, so the odd product is a tie and ends in +4. At the top, kMax has a spacing of 2^16320,
// so adding 2^16319 is the tie that becomes infinity.
const OperationRow kOperationRows[] = {
    // Rounding to nearest, ties to even, at 64 bits.
    {"half_ulp_ties_down_to_even", Op::Add, kOne, kTwoToMinus64, kOne},
    {"above_half_ulp_rounds_up", Op::Add, kOne, 0x1.0000000000000004p-64_x, Bits(0x3fff, 0x8000000000000001)},
    {"half_ulp_ties_up_to_even", Op::Add, 0x1.0000000000000002p+0_x, kTwoToMinus64, Bits(0x3fff, 0x8000000000000002)},
    {"carry_into_the_exponent", Op::Add, Bits(0x3fff, 0xffffffffffffffff), kTwoToMinus64, 2},
    {"cancellation_is_exact", Op::Sub, kOne, Bits(0x3ffe, 0xffffffffffffffff), kTwoToMinus64},
    {"equal_values_give_plus_zero", Op::Sub, -kOne, -kOne, 0},
    {"far_smaller_subtrahend_rounds_back", Op::Sub, kOne, 0x1p-200_x, kOne},
    {"far_smaller_subtrahend_past_half", Op::Sub, kOne, 0x1.0000000000000002p-65_x, Bits(0x3ffe, 0xffffffffffffffff)},
    {"negative_zeros_add_to_negative_zero", Op::Add, -Extended(), -Extended(), -Extended()},
    {"opposite_zeros_add_to_plus_zero", Op::Add, Extended(), -Extended(), Extended()},
    {"short_significands_tie_to_even", Op::Mul, 0x1.00000003p+32_x, 0x1.00000001p+32_x,
     Bits(0x403f, 0x8000000200000002)},
    {"product_exact_tie_down", Op::Mul, 0x1.00000001p+32_x, 0x1.00000001p+32_x, Bits(0x403f, 0x8000000100000000)},
    {"product_tie_down_to_even", Op::Mul, 0x1.000000008p+33_x, 0x1.00000002p+31_x, Bits(0x403f, 0x8000000140000000)},
    {"one_third", Op::Div, kOne, 3, Bits(0x3ffd, 0xaaaaaaaaaaaaaaab)},
    {"two_thirds", Op::Div, 2, 3, Bits(0x3ffe, 0xaaaaaaaaaaaaaaab)},
    {"minus_ten_sevenths", Op::Div, -10, 7, Bits(0xbfff, 0xb6db6db6db6db6db)},
    // Subnormals: rounded once at their own precision.
    {"smallest_normal_less_smallest_subnormal", Op::Sub, kMin, kTiny, Bits(0, 0x7fffffffffffffff)},
    {"half_the_smallest_subnormal_ties_to_zero", Op::Mul, kTiny, 0.5, Extended()},
    {"one_and_a_half_subnormal_ties_to_two", Op::Mul, kTiny, 1.5, Bits(0, 2)},
    {"three_halves_subnormal_ties_to_two", Op::Div, Bits(0, 3), 2, Bits(0, 2)},
    {"normal_divided_into_subnormal", Op::Div, kMin, 3, Bits(0, 0x2aaaaaaaaaaaaaab)},
    {"subnormal_product_underflows_to_zero", Op::Mul, kTiny, kTiny, Extended()},
    {"subnormal_sum_becomes_normal", Op::Add, Bits(0, 0x4000000000000000), Bits(0, 0x4000000000000000), kMin},
    // The top of the range.
    {"max_plus_half_ulp_ties_to_infinity", Op::Add, kMax, 0x1p16319_x, kInf},
    {"max_plus_quarter_ulp_stays", Op::Add, kMax, 0x1p16318_x, kMax},
    {"max_doubled_overflows", Op::Div, kMax, 0.5, kInf},
    {"negative_overflow", Op::Mul, kMax, -kMax, -kInf},
    // Infinities, zeros and NaNs: the x87 unit's answers.
    {"infinity_minus_infinity", Op::Sub, kInf, kInf, kDefaultNaN},
    {"zero_times_infinity", Op::Mul, 0, kInf, kDefaultNaN},
    {"zero_by_zero", Op::Div, 0, 0, kDefaultNaN},
    {"infinity_by_infinity", Op::Div, kInf, -kInf, kDefaultNaN},
    {"one_by_zero", Op::Div, 1, -Extended(), -kInf},
    {"one_by_infinity", Op::Div, -1, kInf, -Extended()},
    {"larger_payload_wins", Op::Add, kQ1, kMinusQ2, kMinusQ2},
    {"quiet_wins_over_signalling", Op::Mul, kS5, kQ1, kQ1},
    {"signalling_is_quieted", Op::Sub, kMinusS5, kOne, Bits(0xffff, 0xc000000000000005)},
    {"second_operand_nan_not_negated", Op::Sub, kOne, kQ7, kQ7},
    {"equal_payloads_positive_wins", Op::Add, kMinusQ7, kQ7, kQ7},
    {"equal_payloads_positive_wins_either_order", Op::Div, kQ7, kMinusQ7, kQ7},
};

class Operations : public testing::TestWithParam<OperationRow> {};

TEST_P(Operations, GiveTheX87Result) {
  const OperationRow& row = GetParam();
  const Extended result = Apply(row.op, row.a, row.b);
  // Extended streams its exact bits, so a failure shows a difference in the last place or in a NaN
  // payload.
  EXPECT_TRUE(SameBits(result, row.expected)) << result << " instead of " << row.expected;
#if ORVIK_X87
  // The unit is compared with the row, not with the result above, so a wrong expected value shows
  // up separately from wrong arithmetic.
  const Extended x87 = FromX87(Apply(row.op, ToX87(row.a), ToX87(row.b)));
  EXPECT_TRUE(SameBits(x87, row.expected)) << "x87: " << x87;
#endif
}

// The row names become part of the test names, so gtest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, Operations, testing::ValuesIn(kOperationRows), RowName{});

// ---------------------------------------------------------------------------
// The store into double

struct ToDoubleRow {
  const char* name;
  Extended x;
  // Held as bits so that the sign of a zero and the payload of a NaN count in the comparison.
  std::uint64_t expectedBits;
};

// A double keeps 53 of the 64 significand bits, so for normal results the lowest 11 decide the
// rounding. 1 + 2^-53 is a tie and goes down to 1; 1 + 3 * 2^-53 is a tie and goes up to a last
// digit of 2. Subnormal doubles are multiples of 2^-1074: 1.5 of them tie to 2, 1.25 give 1. A NaN
// payload is shifted right by the same 11 bits, so 0xabcd leaves 0x15.
const ToDoubleRow kToDoubleRows[] = {
    {"exact", 0.1, std::bit_cast<std::uint64_t>(0.1)},
    {"halfway_ties_down_to_even", 0x1.00000000000008p+0_x, 0x3ff0000000000000},
    {"above_halfway_rounds_up", 0x1.0000000000000802p+0_x, 0x3ff0000000000001},
    {"halfway_ties_up_to_even", 0x1.00000000000018p+0_x, 0x3ff0000000000002},
    {"largest_double", 0x1.fffffffffffffp+1023_x, 0x7fefffffffffffff},
    {"below_the_top_halfway_stays", 0x1.fffffffffffff7fep+1023_x, 0x7fefffffffffffff},
    {"top_halfway_overflows", 0x1.fffffffffffff8p+1023_x, 0x7ff0000000000000},
    {"beyond_the_range", -0x1p1024_x, 0xfff0000000000000},
    {"smallest_normal", 0x1p-1022_x, 0x0010000000000000},
    {"half_the_smallest_subnormal_ties_to_zero", 0x1p-1075_x, 0},
    {"above_half_the_smallest_subnormal", 0x1.8p-1075_x, 1},
    {"three_halves_ties_to_two", 0x1.8p-1074_x, 2},
    {"five_quarters_rounds_down", 0x1.4p-1074_x, 1},
    {"largest_subnormal_rounds_up_to_normal", 0x1.ffffffffffffffp-1023_x, 0x0010000000000000},
    {"far_below", -0x1p-1100_x, 0x8000000000000000},
    {"extended_subnormal", kTiny, 0},
    {"negative_zero", -Extended(), 0x8000000000000000},
    {"infinity", -kInf, 0xfff0000000000000},
    {"nan_keeps_its_payload_top", Bits(0xffff, 0xc00000000000abcd), 0xfff8000000000015},
    {"signalling_nan_is_quieted", Bits(0x7fff, 0x8000000000012345), 0x7ff8000000000024},
};

class StoreIntoDouble : public testing::TestWithParam<ToDoubleRow> {};

TEST_P(StoreIntoDouble, RoundsOnceToNearestEven) {
  const ToDoubleRow& row = GetParam();
  EXPECT_EQ(std::bit_cast<std::uint64_t>(row.x.ToDouble()), row.expectedBits);
#if ORVIK_X87
  // The cast makes the unit do the narrowing itself, as a second source for the expected bits.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(ToX87(row.x))), row.expectedBits) << "x87";
#endif
}

INSTANTIATE_TEST_SUITE_P(Rows, StoreIntoDouble, testing::ValuesIn(kToDoubleRows), RowName{});

// ---------------------------------------------------------------------------
// Exact conversions

TEST(ExtendedConversion, FromIntegersAndDoublesIsExact) {
  EXPECT_TRUE(SameBits(Extended(0), Extended()));
  // -3 is -1.5 * 2^1: the exponent field is 0x3fff + 1 = 0x4000, the sign adds 0x8000, and 1.5 has
  // the top two significand bits set.
  EXPECT_TRUE(SameBits(Extended(-3), Bits(0xc000, 0xc000000000000000)));
  // The magnitude 2^63 does not fit in int64_t, so negating the integer before converting it would
  // overflow.
  EXPECT_TRUE(SameBits(Extended(std::numeric_limits<std::int64_t>::min()), Bits(0xc03e, 0x8000000000000000)));
  // All 64 bits are significant and just fill the significand; a double would round this to 2^64.
  EXPECT_TRUE(SameBits(Extended(std::numeric_limits<std::uint64_t>::max()), Bits(0x403e, 0xffffffffffffffff)));
  EXPECT_TRUE(SameBits(Extended(std::numeric_limits<std::int32_t>::min()), Bits(0xc01e, 0x8000000000000000)));
  EXPECT_TRUE(SameBits(Extended(-0.0), -Extended()));
  // The expected value is the double nearest to 0.1, widened: its low 11 bits are zero, and it is
  // not the closest Extended to 0.1.
  EXPECT_TRUE(SameBits(Extended(0.1), Bits(0x3ffb, 0xccccccccccccd000)));
  // A Double subnormal is a normal Extended.
  EXPECT_TRUE(SameBits(Extended(0x1p-1074), Bits(0x3bcd, 0x8000000000000000)));
  // The largest subnormal double: its 52 one bits move up to the integer bit, and the exponent
  // field becomes 0x3fff - 1023 = 0x3c00.
  EXPECT_TRUE(SameBits(Extended(0x1.ffffffffffffep-1023), Bits(0x3c00, 0xfffffffffffff000)));
  EXPECT_TRUE(SameBits(Extended(-std::numeric_limits<double>::infinity()), -kInf));
  // A signalling NaN is quieted; the payload moves to the top.
  EXPECT_TRUE(
      SameBits(Extended(std::bit_cast<double>(std::uint64_t{0x7ff0000000000001})), Bits(0x7fff, 0xc000000000000800)));
  // Widening adds no error, so narrowing must return the same double, also for the last value,
  // which is subnormal as a double.
  for (const double d : {1.0, -2.5, 0x1.fffffffffffffp+1023, 0x1p-1022, 0x1.23456789abcdep-1050}) {
    EXPECT_EQ(Extended(d).ToDouble(), d);
  }
}

TEST(ExtendedConversion, ToInt64CutsTowardZero) {
  // The two rows at 2^63 mark the ends of the range: 2^63 - 1 is exact in 64 bits and is the
  // largest result, while -2^63 is the smallest and has no positive counterpart.
  const struct {
    Extended x;
    std::int64_t expected;
  } rows[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.999, 0},
      {-0.5, 0},
      {1e18, 1000000000000000000},
      {Extended(std::uint64_t{1} << 63) - 1, std::numeric_limits<std::int64_t>::max()},
      {-Extended(std::uint64_t{1} << 63), std::numeric_limits<std::int64_t>::min()},
      {kTiny, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.x);
    EXPECT_EQ(row.x.ToInt64(), row.expected);
  }
}

// ---------------------------------------------------------------------------
// Rounding to integers, exponent, classification

TEST(ExtendedRounding, NearbyIntTiesToEvenAndTruncCutsTowardZero) {
  // A result of zero keeps the sign of its operand, so -0.3 gives -0 both ways. At 2^61 the values
  // are 0.25 apart and halves still exist: 2^61 + 1.5 rounds to the even 2^61 + 2 and truncates to
  // 2^61 + 1. Rounding 2^63 - 0.5 carries into the next exponent. From 2^63 on every finite value
  // is an integer and must come back unchanged.
  const struct {
    Extended x;
    Extended nearest;
    Extended truncated;
  } rows[] = {
      {0.5, 0, 0},
      {1.5, 2, 1},
      {2.5, 2, 2},
      {-0.5, -Extended(), -Extended()},
      {-0.3, -Extended(), -Extended()},
      {0.7, 1, 0},
      {-2.7, -3, -2},
      {0x1.0000000000000004p+61_x, 0x1p61_x, 0x1p61_x},                                      // 2^61 + 0.5
      {0x1.000000000000000cp+61_x, 0x1.0000000000000010p+61_x, 0x1.0000000000000008p+61_x},  // 2^61 + 1.5
      {0x1.fffffffffffffffep+62_x, 0x1p63_x, 0x1.fffffffffffffffcp+62_x},                    // 2^63 - 0.5
      {0x1.fffffffffffffffep+63_x, 0x1.fffffffffffffffep+63_x, 0x1.fffffffffffffffep+63_x},
      {kMax, kMax, kMax},
      {kTiny, 0, 0},
      {-kInf, -kInf, -kInf},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.x);
    EXPECT_TRUE(SameBits(NearbyInt(row.x), row.nearest)) << NearbyInt(row.x);
    EXPECT_TRUE(SameBits(Trunc(row.x), row.truncated)) << Trunc(row.x);
#if ORVIK_X87
    // std::nearbyint follows the current rounding mode, so this check relies on the default, to
    // nearest with ties to even.
    EXPECT_TRUE(SameBits(FromX87(std::nearbyint(ToX87(row.x))), row.nearest)) << "x87";
    EXPECT_TRUE(SameBits(FromX87(std::trunc(ToX87(row.x))), row.truncated)) << "x87";
#endif
  }
  EXPECT_TRUE(SameBits(NearbyInt(kS5), Bits(0x7fff, 0xc000000000000005)));
}

TEST(ExtendedClassification, ExponentSignAndClass) {
  // The result is the power of two at or below the magnitude: 512 <= 1000 < 1024 gives 9.
  EXPECT_EQ(ILogB(1000), 9);
  EXPECT_EQ(ILogB(-0.75), -1);
  EXPECT_EQ(ILogB(kMax), 16383);
  EXPECT_EQ(ILogB(kMin), -16382);
  // A subnormal reports its true exponent, -16382 - 63 = -16445, not the one shared by all
  // subnormals.
  EXPECT_EQ(ILogB(kTiny), -16445);
  // Zero, NaN and infinity have no exponent; the answers are those of std::ilogb.
  EXPECT_EQ(ILogB(0), FP_ILOGB0);
  EXPECT_EQ(ILogB(kQ1), FP_ILOGBNAN);
  EXPECT_EQ(ILogB(-kInf), std::numeric_limits<int>::max());

  EXPECT_EQ(Classify(kOne), FP_NORMAL);
  EXPECT_EQ(Classify(kMin), FP_NORMAL);
  EXPECT_EQ(Classify(Bits(0, 0x7fffffffffffffff)), FP_SUBNORMAL);
  EXPECT_EQ(Classify(-Extended()), FP_ZERO);
  EXPECT_EQ(Classify(-kInf), FP_INFINITE);
  EXPECT_EQ(Classify(kS5), FP_NAN);
  EXPECT_TRUE(IsNaN(kS5) && IsNaN(kMinusQ2) && !IsNaN(kInf) && !IsNaN(kMax));
  EXPECT_TRUE(IsInfinite(-kInf) && !IsInfinite(kMax) && !IsInfinite(kQ1));
  EXPECT_TRUE(IsFinite(kMax) && IsFinite(kTiny) && !IsFinite(kInf) && !IsFinite(kQ1));
  EXPECT_TRUE(SignBit(-Extended()) && SignBit(kMinusQ2) && !SignBit(kOne));
  EXPECT_TRUE(SameBits(Abs(-kInf), kInf));
  // Abs and negation change only the sign bit, so a NaN keeps its payload.
  EXPECT_TRUE(SameBits(Abs(kMinusQ2), Bits(0x7fff, 0xc000000000000002)));
  EXPECT_TRUE(SameBits(-kQ1, Bits(0xffff, 0xc000000000000001)));
}

TEST(ExtendedComparison, OrdersAsTheRealNumbersWithNaNUnordered) {
  EXPECT_TRUE(Extended() == -Extended());
  EXPECT_FALSE(Extended() < -Extended());
  EXPECT_TRUE(kTiny > 0);
  // These two are direct neighbours across the border between subnormal and normal values.
  EXPECT_TRUE(Bits(0, 0x7fffffffffffffff) < kMin);
  EXPECT_TRUE(-kMax < -1);
  EXPECT_TRUE(-kInf < -kMax);
  EXPECT_TRUE(-2 < -1.5);
  EXPECT_TRUE(kMax < kInf);
  EXPECT_TRUE(0x1.0000000000000002p+0_x > 1);
  EXPECT_TRUE(0x1.0000000000000002p+0_x != 1);
  for (const Extended nan : {kQ1, kMinusQ2, kS5}) {
    SCOPED_TRACE(nan);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    // A NaN is unordered, so <= and >= are false as well; neither may be computed as the negation
    // of > or <.
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
    EXPECT_EQ(nan <=> kOne, std::partial_ordering::unordered);
  }
}

// ---------------------------------------------------------------------------
// Constants from their bits

TEST(ExtendedLiteral, ReadsHexadecimalExactly) {
  // Three spellings of ten: 1.25 * 2^3, the integer digit A, and 10 * 2^-12 * 2^12 with leading
  // and trailing zeros.
  EXPECT_TRUE(SameBits(0x1.4p+3_x, 10));
  EXPECT_TRUE(SameBits(0xAp0_x, 10));
  EXPECT_TRUE(SameBits(0x0.00a0p+12_x, 10));
  EXPECT_TRUE(SameBits(0x1.fffffffffffffffep+16383_x, kMax));
  EXPECT_TRUE(SameBits(0x1p-16382_x, kMin));
  // The leading digit is at 2^63, so the exponent is 63 - 67 = -4 and the field 0x3fff - 4 =
  // 0x3ffb.
  EXPECT_TRUE(SameBits(0xfcd6e9ba37b2f8adp-67_x, Bits(0x3ffb, 0xfcd6e9ba37b2f8ad)));
  EXPECT_TRUE(SameBits(-0x1.8p-1_x, Bits(0xbffe, 0xc000000000000000)));
}

TEST(ExtendedPrint, ShowsTheBits) {
  const auto text = [](Extended x) {
    std::ostringstream os;
    os << x;
    return os.str();
  };
  EXPECT_EQ(text(10), "0x1.4000000000000000p+3");
  EXPECT_EQ(text(-Extended()), "-0x0.0000000000000000p-16382");
  // The 63 bits below the integer bit are printed as 16 hexadecimal digits, one bit more than
  // needed, so the lowest significand bit shows as 2.
  EXPECT_EQ(text(kTiny), "0x0.0000000000000002p-16382");
  EXPECT_EQ(text(-kInf), "-inf");
  EXPECT_EQ(text(kDefaultNaN), "-nan(0xc000000000000000)");
}

#if ORVIK_X87
// Every power of ten of the scaling tables is the x87 value of its decimal.
TEST(ExtendedLiteral, ScalingConstantsAreTheX87PowersOfTen) {
  // The three loops give 0 to 31, multiples of 32 up to 480 and multiples of 512 up to 4608. One
  // from each, or none, adds up to any exponent below 5120: 1000 is 512 + 480 + 8.
  std::vector<int> exponents;
  for (int k = 0; k < 32; ++k) exponents.push_back(k);
  for (int k = 32; k < 512; k += 32) exponents.push_back(k);
  for (int k = 512; k < 5120; k += 512) exponents.push_back(k);
  for (const int k : exponents) {
    SCOPED_TRACE(k);
    // Read from text straight into long double, because most of the larger powers are beyond the
    // range of a double.
    const long double x87 = std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
    EXPECT_TRUE(SameBits(ScaleByPowerOfTen(1, k), FromX87(x87))) << ScaleByPowerOfTen(1, k);
  }
}
#endif

}  // namespace
}  // namespace orvik::test
