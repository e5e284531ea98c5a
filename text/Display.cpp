// SPDX-License-Identifier: MIT
// Writing numbers and dates as texts.
#include "text/Display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/Arithmetic.h"
#include "text/DateFormat.h"
#include "text/Dates.h"
#include "text/Error.h"
#include "text/Scaling.h"

namespace orvik {
// Turns numbers, currency amounts and dates into text by the separators and date format of
// RegionalSettings. A number takes one path: SignificantDigits gets 18 decimal digits and an
// exponent, RoundedDigits cuts them to the wanted decimals, and NumberText lays them out.
// ShownNumber reads the same rounded digits back as a Double, so that it agrees with the text.
inline namespace ORVIK_ARITHMETIC {

namespace {

constexpr int kSignificantDigits = 18;
constexpr Extended kTenTo17 = 100000000000000000;
constexpr Extended kTenTo18 = 1000000000000000000;

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string PadLeft(std::string s, int width) {
  const std::size_t length = CodePoints(s);
  if (width > 0 && length < static_cast<std::size_t>(width))
    s.insert(0, static_cast<std::size_t>(width) - length, ' ');
  return s;
}

// The decimal digits of a nonzero finite |x|: exactly 18 digits and the
// number E of digits before the decimal point.
void SignificantDigits(Extended a, std::string& digits, int& e10) {
  // The binary exponent times 19728/65536, just under log10(2), estimates E and can come out one
  // too low: 12 has ILogB 3, so E starts at 1. The scaled 1.2 x 10^18 shows the miss, and the
  // division below sets E to 2.
  e10 = FloorDiv(ILogB(a) * 19728, 65536) + 1;
  Extended s = NearbyInt(ScaleByPowerOfTen(a, kSignificantDigits - e10));
  if (s >= kTenTo18) {
    s = NearbyInt(s / 10);
    ++e10;
  }
  if (s >= kTenTo18) {  // 19 nines rounded up: the digits are 1 followed by zeros
    s = kTenTo17;
    ++e10;
  }
  digits = std::to_string(s.ToInt64());
  // An estimate one too high leaves only 17 digits; the leading zero keeps the places matching E.
  digits.insert(0, kSignificantDigits - digits.size(), '0');
}

// The digits NumberText writes for a finite x with decimals in [0, 18]:
// the kept significant digits without trailing zeros (none for a value shown
// as 0) and the number E of digits before the decimal point; the value shown
// is 0.<digits> x 10^E with the sign.
//   50.40295, 2 -> "504", 2   -0.004, 2 -> "", not negative
struct ShownDigits {
  bool negative = false;
  std::string digits;
  int e10 = 0;
};

ShownDigits RoundedDigits(Extended x, int decimals) {
  ShownDigits shown;
  if (Classify(x) == FP_ZERO || Classify(x) == FP_SUBNORMAL) return shown;
  std::string& digits = shown.digits;
  SignificantDigits(Abs(x), digits, shown.e10);
  // How many of the 18 digits stay: for 50.40295 with 2 decimals, E 2 gives 4, so "5040" stays and
  // the next digit, 2, rounds down.
  const int keep = shown.e10 + decimals;
  if (keep < 0) {
    digits.clear();
  } else if (keep < kSignificantDigits) {
    const auto kept = static_cast<std::size_t>(keep);  // [0, 17]
    const bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
      while (!digits.empty() && digits.back() == '9') digits.pop_back();
      if (!digits.empty()) {
        ++digits.back();
      } else {
        // The kept digits were all nines, or none were kept: 9.996 with 2 decimals becomes "1"
        // with E 2, and 0.006 becomes "1" with E -1, which is 0.01.
        digits.assign(1, '1');
        ++shown.e10;
      }
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  shown.negative = SignBit(x) && !digits.empty();
  return shown;
}

int ClampedDecimals(int decimals) { return std::clamp(decimals, 0, kSignificantDigits); }

}  // namespace

std::string NumberText(Extended x, int width, int decimals, const RegionalSettings& rs) {
  if (IsNaN(x)) return PadLeft("NAN", width);
  if (IsInfinite(x)) return PadLeft(x < 0 ? "-INF" : "INF", width);
  decimals = ClampedDecimals(decimals);

  const auto [negative, digits, e10] = RoundedDigits(x, decimals);

  std::string out = negative ? "-" : "";
  // With more than 18 places before the point the digits no longer reach the units, so the
  // exponent form is used and decimals plays no part.
  if (e10 > kSignificantDigits) {
    out += digits[0];
    if (digits.size() > 1) out += rs.decimalSeparator + digits.substr(1);
    out += 'E' + std::to_string(e10 - 1);
    return PadLeft(out, width);
  }

  std::size_t next = 0;  // next kept digit to write
  if (e10 <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < e10; ++i) {
      // A separator goes in where a multiple of three places is left: 1234567 has E 7, so before i
      // = 1 and i = 4.
      if (i > 0 && (e10 - i) % 3 == 0) out += rs.thousandsSeparator;
      out += next < digits.size() ? digits[next++] : '0';
    }
  }
  if (decimals > 0) {
    out += rs.decimalSeparator;
    for (int i = 0; i < decimals; ++i) {
      // A negative E means zeros right after the point: 0.00001 has E -4, so four zeros come
      // before its digit.
      if (i < -e10) out += '0';
      else out += next < digits.size() ? digits[next++] : '0';
    }
  }
  return PadLeft(out, width);
}

Double ShownNumber(Extended x, int decimals) {
  if (IsNaN(x) || IsInfinite(x)) return fpu::ToDouble(x);
  const auto [negative, digits, e10] = RoundedDigits(x, ClampedDecimals(decimals));
  if (digits.empty()) return 0;
  // The exact decimal, read as the nearest Double.
  const std::string decimal = (negative ? "-0." : "0.") + digits + 'e' + std::to_string(e10);
#if defined(__cpp_lib_to_chars)
  Double value = 0;
  std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  return value;
#else
  // A standard library without floating-point from_chars (the one of the
  // WebAssembly build, whose C library reads in the "C" locale alone).
  return std::strtod(decimal.c_str(), nullptr);
#endif
}

std::string IntegerText(std::int64_t n) { return std::to_string(n); }

std::string FixedPointText(Currency c, const RegionalSettings& rs) {
  const bool negative = c.units < 0;
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude int64_t
  // cannot hold.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(c.units) : static_cast<std::uint64_t>(c.units);
  std::string out = negative ? "-" : "";
  out += std::to_string(magnitude / Currency::kScale);
  if (const auto fraction = magnitude % Currency::kScale; fraction != 0) {
    std::string places = std::to_string(fraction);
    // As a number the fraction has lost its leading zeros: 500 is padded to "0500", then cut to
    // "05". Being nonzero, it stops the loop.
    places.insert(0, 4 - places.size(), '0');
    while (places.back() == '0') places.pop_back();
    out += rs.decimalSeparator + places;
  }
  return out;
}

std::string DateText(TDateTime d, const RegionalSettings& rs) {
  constexpr Extended kMsPerDay = 86400000;
  CivilDate date{0, 0, 0};
  // Whole milliseconds, to nearest; the day is that count cut toward zero.
  const Extended ms = NearbyInt(Extended(d) * kMsPerDay);
  // The bound keeps ToInt64 in range; a value that fails here leaves day, month and year 0.
  if (IsFinite(ms) && Abs(ms) < kTenTo17) {
    // Cutting toward zero matches ComposeDateTime for negative days: -2.25 is day -2, a quarter
    // into it.
    const long long day = ms.ToInt64() / 86400000LL;
    // The upper bound leaves room for the 693899 that CivilFromDay adds in 32 bits.
    if (day >= kFirstDay && day <= 2000000000LL) date = CivilFromDay(static_cast<std::int32_t>(day));
  }

  auto number = [](int v, std::size_t minDigits) {
    std::string s = std::to_string(v);
    if (s.size() < minDigits) s.insert(0, minDigits - s.size(), '0');
    return s;
  };
  std::string out;
  for (const DateFormatPiece& piece : ParseShortDateFormat(rs.shortDateFormat).pieces) {
    const auto letters = static_cast<std::size_t>(piece.letters);
    switch (piece.kind) {
      case DateFormatPiece::Kind::Day: out += number(date.day, letters >= 2 ? 2 : 1); break;
      case DateFormatPiece::Kind::Month: out += number(date.month, letters >= 2 ? 2 : 1); break;
      case DateFormatPiece::Kind::Year:
        out += letters <= 2 ? number(date.year % 100, 2) : number(date.year, 4);
        break;
      case DateFormatPiece::Kind::DateSeparator: out += rs.dateSeparator; break;
      case DateFormatPiece::Kind::Text: out += piece.text; break;
    }
  }
  return out;
}

std::int64_t TruncToInteger(Extended x) {
  constexpr Extended kTwoTo63 = std::uint64_t{1} << 63;
  // NaN would pass the range test below, since its comparisons are all false.
  if (!IsFinite(x)) Raise(ErrorKind::InvalidOperation);
  const Extended t = Trunc(x);
  // -2^63 fits int64_t, 2^63 does not; hence < on one side and >= on the other.
  if (t < -kTwoTo63 || t >= kTwoTo63) Raise(ErrorKind::InvalidOperation);
  return t.ToInt64();
}

// The casts in the loops keep UTF-8 bytes above 127, negative where char is signed, from being
// taken for blanks.
std::string TrimBlanks(std::string_view t) {
  std::size_t b = 0, e = t.size();
  while (b < e && static_cast<unsigned char>(t[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(t[e - 1]) <= ' ') --e;
  return std::string(t.substr(b, e - b));
}

std::string LowerCaseAscii(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LowerCaseAscii(a) == LowerCaseAscii(b);
}

std::vector<std::string_view> BlankSeparatedWords(std::string_view t) {
  std::vector<std::string_view> words;
  for (std::size_t at = t.find_first_not_of(' '); at != std::string_view::npos; at = t.find_first_not_of(' ', at)) {
    // For a word that runs to the end, min turns npos into the size, and the next search ends the
    // loop.
    const std::size_t end = std::min(t.find(' ', at), t.size());
    words.push_back(t.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
