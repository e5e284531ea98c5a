// SPDX-License-Identifier: MIT
// Tests of the spin field's rules: its value, the text a value is set as,
// stepping, leaving the field and the typing filter (limits 0..1000, as the
// J'ebeem page's year field).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "text/SpinField.h"

namespace orvik {
namespace {

// Runs tables of typed texts and values through the spin field's free functions and compares each
// result with the row's expectation. The functions take the text and the limits as arguments, so
// the cases share no field object and need no order. Reading falls back to the minimum, setting
// and stepping clamp, and leaving the field corrects only texts that read as integers. These
// limits serve every test but the first, which needs a minimum other than 0 to tell the fallback
// from a plain zero.
constexpr SpinFieldRange kYear{0, 1000};

// The field's own minimum stands for a text that is no integer; a value is
// not clamped (limits -5..5 here).
TEST(SpinFieldTest, ValueReadsTheTextByTheIntegerRulesAndTheMinimumOtherwise) {
  constexpr SpinFieldRange kSmall{-5, 5};
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // "$10" is hexadecimal 16 and stays above the maximum 5. 4294967296 is 2^32, too large for the
  // 32-bit result, so it counts as no integer and gives -5.
  const Case cases[] = {{"3", 3}, {"$10", 16}, {"-9", -9}, {"", -5}, {"+", -5}, {"0,5", -5}, {"4294967296", -5}};
  for (const Case& c : cases) EXPECT_EQ(SpinFieldValue(c.text, kSmall), c.value) << '"' << c.text << '"';
}

TEST(SpinFieldTest, ASetValueIsClampedToTheLimits) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // The 64-bit extremes must be clamped before any narrowing: the low 32 bits of the largest value
  // are -1, which would give "0" instead of "1000".
  const Case cases[] = {{524, "524"},
                        {0, "0"},
                        {1000, "1000"},
                        {1001, "1000"},
                        {-1, "0"},
                        {std::numeric_limits<std::int64_t>::max(), "1000"},
                        {std::numeric_limits<std::int64_t>::min(), "0"}};
  for (const Case& c : cases) EXPECT_EQ(SpinFieldText(c.value, kYear), c.text) << c.value;
}

TEST(SpinFieldTest, AStepMovesAnOpenValueByOneAndLeavesAnyOtherTextAsItIs) {
  struct Case {
    const char* text;
    std::int32_t steps;
    bool open;
    const char* after;
  };
  // A step starts from the value read, then clamps: "2000" down is 1999, so "1000", and "1,5"
  // reads as 0, so up gives "1". A closed step keeps even a text outside the limits, and at the
  // 32-bit ends it must not overflow.
  const Case cases[] = {
      {"524", 1, true, "525"},
      {"524", -1, true, "523"},
      {"999", 1, true, "1000"},
      {"1000", 1, false, "1000"},
      {"1", -1, true, "0"},
      {"0", -1, false, "0"},
      {"", 1, true, "1"},
      {"", -1, false, ""},
      {"2000", -1, true, "1000"},
      {"2000", 1, false, "2000"},
      {"-5", 1, true, "0"},
      {"-5", -1, false, "-5"},
      {"$3E8", 1, false, "$3E8"},
      {"$3E8", -1, true, "999"},
      {"+12", 1, true, "13"},
      {"1,5", 1, true, "1"},
      {"2147483647", 1, false, "2147483647"},
      {"-2147483648", -1, false, "-2147483648"},
      {"524", 0, false, "524"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpinFieldCanStep(c.text, c.steps, kYear), c.open) << '"' << c.text << "\" " << c.steps;
    EXPECT_EQ(SpinFieldSteppedText(c.text, c.steps, kYear), c.after) << '"' << c.text << "\" " << c.steps;
  }
}

TEST(SpinFieldTest, LeavingTheFieldBringsAnIntegerIntoTheLimits) {
  struct Case {
    const char* typed;
    const char* after;
  };
  // An integer within the limits keeps its spelling, so "$3E8" (1000) stays while "$3E9" (1001)
  // becomes "1000". A leading space still reads as an integer, a trailing one does not.
  const Case cases[] = {
      {"2000", "1000"},
      {"-7", "0"},
      {"1000", "1000"},
      {"0", "0"},
      {"+12", "+12"},
      {"$3E8", "$3E8"},
      {"$3E9", "1000"},
      {" 2000", "1000"},
      {"", ""},
      {"-", "-"},
      {"1,5", "1,5"},
      {"2000 ", "2000 "},
      {"99999999999", "99999999999"},
      {"-2147483648", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpinFieldTextOnLeaving(c.typed, kYear), c.after) << '"' << c.typed << '"';
}

TEST(SpinFieldTest, TypingTakesNumberCharactersTheSeparatorAndControlsButEnter) {
  struct Case {
    const char* typed;
    const char* separator;
    bool accepted;
  };
  // Characters are judged singly, not as a number, so "123+-," passes. "\xd9" is only the first
  // byte of the two-byte "٫"; a separator must match whole.
  const Case cases[] = {
      {"7", ",", true},     {"+", ",", true},          {"-", ",", true},      {",", ",", true},
      {".", ",", false},    {".", ".", true},          {",", ".", false},     {"a", ",", false},
      {" ", ",", false},    {"\r", ",", false},        {"\n", ",", true},     {"\t", ",", true},
      {"\x7f", ",", false}, {"", ",", true},           {"123+-,", ",", true}, {"12a", ",", false},
      {"ä", ",", false},    {"٫", "٫", true},          {"1٫5", "٫", true},    {"٫", ",", false},
      {"\xd9", "٫", false}, {"0123456789", ".", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSpinFieldTyping(c.typed, c.separator), c.accepted) << '"' << c.typed << "\" '" << c.separator << "'";
  }
}

}  // namespace
}  // namespace orvik
