// SPDX-License-Identifier: MIT
// Reading numbers and dates from field texts.
#include "text/Reading.h"

#include <cmath>

#include "text/Arithmetic.h"
#include "text/DateFormat.h"
#include "text/Dates.h"
#include "text/Error.h"
#include "text/Scaling.h"

namespace orvik {
// Reads integers, decimal numbers, Currency amounts and dates from field texts. ReadInteger,
// ReadDecimal and ReadDate do the parsing and report failure as false; the public functions choose
// what a failure becomes: an exception, a returned error, false or a minimum. Each parser must
// consume the whole text, so leftover characters are a failure. Leading blanks are skipped
// throughout, but trailing ones pass only in decimals and dates. Settings and the current year
// come in as arguments, and no state is kept between calls.
inline namespace ORVIK_ARITHMETIC {

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The integer reading. Returns success; value receives the number read, or on
// failure the partial value described in Reading.h.
bool ReadInteger(std::string_view t, std::int32_t& value) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n && t[i] == ' ') ++i;
  bool negative = false;
  // Nothing may stand between sign and digits: "- 5" fails with the partial value 0.
  if (i < n && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';

  // Unsigned, so that 2147483648, the magnitude of the smallest integer, fits and negation wraps
  // without undefined behaviour.
  std::uint32_t v = 0;  // digits so far, without sign
  auto fail = [&](std::uint32_t partial) {
    value = static_cast<std::int32_t>(partial);
    return false;
  };

  // A leading zero alone does not mean hexadecimal: "012" takes the decimal path and reads as 12.
  const bool hex = i < n && (t[i] == '$' || t[i] == 'x' || t[i] == 'X' ||
                             (t[i] == '0' && i + 1 < n && (t[i + 1] == 'x' || t[i + 1] == 'X')));
  if (hex) {
    i += t[i] == '0' ? 2u : 1u;
    if (i == n) return fail(0);
    for (; i < n; ++i) {
      const int d = HexDigitValue(t[i]);
      // Above 0x0FFFFFFF another digit would push bits out of the 32. "$100000000" therefore fails
      // at its ninth digit with 0x10000000 stored, while extra leading zeros do no harm.
      if (d < 0 || v > 0x0FFFFFFFu) return fail(v);
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    if (negative) v = 0u - v;  // modulo 2^32: "$FFFFFFFF" reads as -1
    value = static_cast<std::int32_t>(v);
    return true;
  }

  if (i == n) return fail(0);
  for (; i < n; ++i) {
    // The bound is tested before multiplying: 214748364 may take one more digit, 214748365 may
    // not. The exact limits, which differ by sign, are checked after the loop.
    if (!IsDigit(t[i]) || v > 214748364u) return fail(v);
    v = v * 10 + static_cast<std::uint32_t>(t[i] - '0');  // at most 2147483649
  }
  if (!negative) {
    value = static_cast<std::int32_t>(v);
    return v < 2147483648u;
  }
  // For "-2147483648" the subtraction gives the pattern of the smallest integer, which is valid;
  // one more wraps to 2147483647 and is reported as a failure.
  value = static_cast<std::int32_t>(0u - v);
  return v <= 2147483648u;
}

bool StartsWithAt(std::string_view t, std::size_t i, std::string_view s) {
  // An empty separator matches nowhere; otherwise it would be found at every position. i must not
  // exceed the text's length, or substr throws.
  return !s.empty() && t.substr(i).starts_with(s);
}

// The decimal reading: the value x 10^extraExponent, or false on failure.
bool ReadDecimal(std::string_view t, const RegionalSettings& rs, int extraExponent, Extended& result) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n && t[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';

  // Fraction digits go into the same whole number and are only counted: "1,25" gives 125 with two
  // fraction digits, and a single scaling at the end places the separator.
  Extended digits = 0;
  long long fractionDigits = 0;
  bool any = false;
  for (; i < n && IsDigit(t[i]); ++i, any = true) digits = digits * 10 + (t[i] - '0');
  if (StartsWithAt(t, i, rs.decimalSeparator)) {
    i += rs.decimalSeparator.size();
    // The separator alone counts as a number, so "," reads as 0, while "", "-" and "e5" fail.
    any = true;
    for (; i < n && IsDigit(t[i]); ++i, ++fractionDigits) digits = digits * 10 + (t[i] - '0');
  }
  if (!any) return false;

  int exponent = 0;  // [0, 4999]
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) exponentNegative = t[i++] == '-';
    for (; i < n && IsDigit(t[i]); ++i) {
      // A fourth digit is taken only below 500, so "1e4999" passes this point and "1e5000" does
      // not. This also keeps the exponent from overflowing.
      if (exponent >= 500) return false;
      exponent = exponent * 10 + (t[i] - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }
  while (i < n && t[i] == ' ') ++i;
  if (i != n) return false;

  // For "18,5" as Currency: 185 with k = 0 - 1 + 4 = 3 gives 185000 units. The lower limit keeps k
  // within int however many fraction digits were typed.
  long long k = exponent - fractionDigits + extraExponent;
  if (k < -5120) k = -5120;
  Extended value = ScaleByPowerOfTen(digits, static_cast<int>(k));
  if (negative) value = -value;
  if (IsInfinite(value)) return false;
  result = value;
  return true;
}

// The count is kept beside the value because the century rule looks at the digits typed: "05" is
// completed to a nearby year, "0005" is the year 5.
struct DateNumber {
  int value;
  int digits;
};

// The date reading's scanner over one text.
class DateScanner {
 public:
  // Keeps views only, so text and separator must outlive the scanner.
  DateScanner(std::string_view t, std::string_view separator) : t_(t), sep_(separator) {}

  void SkipBlanks() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool Number(DateNumber& out) {
    SkipBlanks();
    out = {0, 0};
    // Digits are taken while the number so far is below 1000.
    while (i_ < t_.size() && IsDigit(t_[i_]) && out.value < 1000) {
      // The value stays at or below 9999: "22715" yields 2271 and leaves "5", on which the
      // caller's next step fails.
      out.value = out.value * 10 + (t_[i_++] - '0');
      ++out.digits;
    }
    return out.digits > 0;
  }
  bool Separator() {
    SkipBlanks();
    if (!StartsWithAt(t_, i_, sep_)) return false;
    i_ += sep_.size();
    return true;
  }
  bool AtDigit() {
    SkipBlanks();
    return i_ < t_.size() && IsDigit(t_[i_]);
  }
  bool AtEnd() {
    SkipBlanks();
    return i_ == t_.size();
  }

 private:
  std::string_view t_;
  std::string_view sep_;
  std::size_t i_ = 0;
};

bool ReadDate(std::string_view text, const RegionalSettings& rs, int currentYear, std::int32_t& day) {
  DateScanner s(text, rs.dateSeparator);
  DateNumber n[3];
  if (!s.Number(n[0]) || !s.Separator() || !s.Number(n[1])) return false;
  int count = 2;
  // A separator may also close the date: "17.12." ends with two numbers, "17.12.2270." with three.
  if (s.Separator() && s.AtDigit()) {
    s.Number(n[2]);
    count = 3;
    s.Separator();
  }
  if (!s.AtEnd()) return false;

  const DateOrder order = ParseShortDateFormat(rs.shortDateFormat).order;
  // The current year is entered with four digits so that the century rule below passes it by.
  DateNumber y{currentYear, 4}, m{}, d{};
  if (count == 3) {
    switch (order) {
      case DateOrder::DMY: d = n[0], m = n[1], y = n[2]; break;
      case DateOrder::MDY: m = n[0], d = n[1], y = n[2]; break;
      case DateOrder::YMD: y = n[0], m = n[1], d = n[2]; break;
    }
  } else if (order == DateOrder::DMY) {
    d = n[0], m = n[1];
  } else {
    // Without a year, the year-first order is read as month and day too.
    m = n[0], d = n[1];
  }
  int year = y.value;
  if (y.digits <= 2) {
    // With currentYear 2270 the window starts at 2220 and its century at 2200: "70" becomes 2270,
    // while "10" becomes 2210, lies before the window and moves to 2310.
    const int centuryBase = currentYear - 50;
    year += centuryBase / 100 * 100;
    if (year < centuryBase) year += 100;
  }
  if (year < 1 || year > 9999 || m.value < 1 || m.value > 12 || d.value < 1 || d.value > DaysInMonth(year, m.value))
    return false;
  day = DayFromCivil(year, m.value, d.value);
  return true;
}

}  // namespace

std::int32_t ReadIntegerField(std::string_view text) {
  std::int32_t v;
  if (!ReadInteger(text, v)) throw CalcError::IntegerConversion(text);
  return v;
}

bool TryReadIntegerField(std::string_view text, std::int32_t& value) { return ReadInteger(text, value); }

std::int32_t ReadSpinEditText(std::string_view text, std::int32_t minimum) {
  std::int32_t value = 0;
  return ReadInteger(text, value) ? value : minimum;
}

bool TryReadDecimalField(std::string_view text, Double& value, const RegionalSettings& rs) {
  Extended v;
  if (!ReadDecimal(text, rs, 0, v)) return false;
  value = fpu::ToDouble(v);
  return true;
}

std::optional<CalcError> TryReadDecimalNumber(std::string_view text, const RegionalSettings& rs, Double& value) {
  Extended v;
  if (!ReadDecimal(text, rs, 0, v)) return CalcError::DecimalConversion(text);
  const Double d = v.ToDouble();
  // A finite Extended that turns infinite as a Double was too large for it; value is not yet
  // written at this point.
  if (std::isinf(d) && IsFinite(v)) return CalcError::Of(ErrorKind::Overflow);  // as fpu::ToDouble
  value = d;
  return std::nullopt;
}

Currency ReadFixedPointField(std::string_view text, const RegionalSettings& rs) {
  Currency value;
  if (!TryReadFixedPointField(text, rs, value)) throw CalcError::DecimalConversion(text);
  return value;
}

bool TryReadFixedPointField(std::string_view text, const RegionalSettings& rs, Currency& value) {
  Extended v;
  // The factor 10000 goes in as an exponent of 4, before rounding: "0,00025" becomes 2.5 and
  // rounds to 2 units.
  if (!ReadDecimal(text, rs, 4, v)) return false;
  constexpr Extended kTwoTo63 = std::uint64_t{1} << 63;
  const Extended r = NearbyInt(v);  // ties to even
  // Checked after rounding, since rounding could reach the limit. -2^63 fits a 64-bit integer,
  // 2^63 does not, hence the uneven comparison.
  if (r < -kTwoTo63 || r >= kTwoTo63) return false;
  value = Currency::FromUnits(r.ToInt64());
  return true;
}

TDateTime ReadDateText(std::string_view text, const RegionalSettings& rs, int currentYear) {
  std::int32_t day;
  if (!ReadDate(text, rs, currentYear, day)) throw CalcError::DateConversion(text);
  return day;
}

bool TryReadDateText(std::string_view text, const RegionalSettings& rs, int currentYear, std::int32_t& day) {
  return ReadDate(text, rs, currentYear, day);
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
