// SPDX-License-Identifier: MIT
// Fuzz target: NumberText on every canonical 80-bit pattern (subnormals,
// infinities and NaNs included) with the
// window's two formats, width 30 with 5 decimals and width 9 with 2, under
// German and "." settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "text/Display.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

// Characters of a UTF-8 text.
std::size_t Length(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CheckText(Extended x, int width, int decimals, const RegionalSettings& rs) {
  std::string text;
  try {
    text = NumberText(x, width, decimals, rs);
  } catch (...) {
    Fail("NumberText raised");
  }
  const std::string where = " in \"" + text + "\"";

  // Padded to the width, never beyond it with blanks.
  const std::size_t blanks = text.find_first_not_of(' ');
  Check(blanks != std::string::npos, "NumberText wrote only blanks");
  std::string_view body = std::string_view(text).substr(blanks);
  if (Length(text) > static_cast<std::size_t>(width)) Check(blanks == 0, "blanks beyond the width" + where);
  else Check(Length(text) == static_cast<std::size_t>(width), "not padded to the width" + where);

  if (IsNaN(x) || IsInfinite(x)) {
    const char* expected = IsNaN(x) ? "NAN" : (SignBit(x) ? "-INF" : "INF");
    Check(body == expected, std::string("expected ") + expected + where);
    return;
  }

  // [-] integer part with separators, then decimals or an exponent.
  std::string plain;  // the number in C notation, for reading back
  std::size_t i = 0;
  if (i < body.size() && body[i] == '-') plain += body[i++];
  std::string digits;  // all digits of the mantissa, in order
  std::size_t groupLength = 0;
  bool grouped = false;
  const std::string& ts = rs.thousandsSeparator;
  const std::string& ds = rs.decimalSeparator;
  while (i < body.size()) {
    if (IsDigit(body[i])) {
      digits += body[i];
      plain += body[i++];
      ++groupLength;
    } else if (!ts.empty() && body.substr(i, ts.size()) == ts && !digits.empty() &&
               (grouped ? groupLength == 3 : groupLength <= 3)) {
      Check(i + ts.size() + 3 <= body.size(), "thousands separator without three digits" + where);
      i += ts.size();
      grouped = true;
      groupLength = 0;
    } else {
      break;
    }
  }
  Check(!digits.empty(), "no integer digits" + where);
  if (grouped) Check(groupLength == 3, "last group not of three digits" + where);
  Check(digits.size() == 1 || digits[0] != '0', "leading zero" + where);
  bool exponentForm = false;
  if (i < body.size() && body.substr(i, ds.size()) == ds) {
    i += ds.size();
    plain += '.';
    std::size_t fraction = 0;
    while (i < body.size() && IsDigit(body[i])) {
      digits += body[i];
      plain += body[i++];
      ++fraction;
    }
    if (i < body.size() && body[i] == 'E') {
      exponentForm = true;
    } else {
      Check(fraction == static_cast<std::size_t>(decimals), "not exactly the decimals" + where);
    }
  } else if (i < body.size() && body[i] == 'E') {
    exponentForm = true;
  } else {
    Check(decimals == 0, "decimals missing" + where);
  }
  if (exponentForm) {
    Check(!grouped && !digits.empty(), "exponent form with groups" + where);
    plain += 'e';
    ++i;
    Check(i < body.size() && IsDigit(body[i]) && (body[i] != '0' || i + 1 == body.size()),
          "exponent without digits or with a leading zero" + where);
    while (i < body.size() && IsDigit(body[i])) plain += body[i++];
  }
  Check(i == body.size(), "unexpected characters" + where);

  // At most 18 significant digits: every later position shows 0.
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  if (plain[0] == '-') Check(first != std::string::npos, "negative zero" + where);
  if (first != std::string::npos) Check(last - first + 1 <= 18, "more than 18 significant digits" + where);

  // The text is x rounded to the decimals shown, within 18 significant digits.
  const long double shown = std::strtold(plain.c_str(), nullptr);
  const long double ax = std::fabs(fuzz::ToLongDouble(x));
  long double tolerance = ax * 1e-16L;
  if (!exponentForm) tolerance += 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-15L);
  Check(std::fabs(shown - fuzz::ToLongDouble(x)) <= tolerance, "value not shown" + where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  const Extended x = fuzz::CanonicalExtended(data);  // sign, exponent and significand
  for (const RegionalSettings& rs : fuzz::kSettings) {
    CheckText(x, 30, 5, rs);
    CheckText(x, 9, 2, rs);
  }
  return 0;
}
