// SPDX-License-Identifier: MIT
// JSON objects on one line.
#include "text/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

namespace {

// The escape of each byte that JSON does not allow as it is in a string, 0
// for the others: 'u' for \u00XX, else the character after the backslash.
constexpr std::array<char, 256> kEscapes = [] {
  std::array<char, 256> escapes{};
  for (int c = 0; c < 0x20; ++c) escapes[static_cast<std::size_t>(c)] = 'u';
  escapes['\b'] = 'b';
  escapes['\f'] = 'f';
  escapes['\n'] = 'n';
  escapes['\r'] = 'r';
  escapes['\t'] = 't';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

// The longest text of a 64-bit integer, "-9223372036854775808", and of a
// Double's shortest form, "-2.2250738585072014e-308".
constexpr std::size_t kIntegerRoom = 20;
constexpr std::size_t kNumberRoom = 24;

// The length of the text's start that needs no escape. Eight bytes at a time:
// a word with no byte below 0x20, no quote and no backslash goes whole (the
// tests can see such a byte where there is none, never miss one; the bytes
// from there on are looked at one by one).
std::size_t PlainLength(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  const auto hasZeroByte = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, text.data() + i, 8);
    const std::uint64_t below20 = (w - kOnes * 0x20) & ~w & kHighs;
    if ((below20 | hasZeroByte(w ^ (kOnes * '"')) | hasZeroByte(w ^ (kOnes * '\\'))) != 0) break;
  }
  while (i < text.size() && kEscapes[static_cast<unsigned char>(text[i])] == 0) ++i;
  return i;
}

// The shortest decimal that reads back as the finite `value`, written at p;
// returns the end.
char* ShortestText(char* p, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(p, p + kNumberRoom, value).ptr;
#else
  // A standard library without floating-point to_chars (the one of the
  // WebAssembly build, whose C library writes and reads in the "C" locale
  // alone): the fewest significant digits that read back, in printf's %g form
  // ("50.4", "1e+20", "0.0001").
  std::array<char, kNumberRoom + 8> text{};
  int length = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    length = std::snprintf(text.data(), text.size(), "%.*g", digits, value);
    if (std::strtod(text.data(), nullptr) == value) break;
  }
  return std::copy_n(text.data(), length, p);
#endif
}

}  // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out), used_(out.size()) { *Room(1) = '{', ++used_; }

JsonWriter::~JsonWriter() { out_.resize(used_); }

void JsonWriter::Grow(std::size_t n) { out_.resize(std::max(2 * out_.size(), used_ + n + 256)); }

void JsonWriter::Key(std::string_view key) {
  char* p = Room(key.size() + 4);
  if (!first_) *p++ = ',';
  *p++ = '"';
  p += key.copy(p, key.size());
  *p++ = '"';
  *p++ = ':';
  used_ = static_cast<std::size_t>(p - out_.data());
  first_ = false;
}

void JsonWriter::String(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Room for exactly the escaped text: a long line takes no more than it needs.
  const std::size_t plain = PlainLength(text);
  std::size_t room = plain + 2;
  for (const char c : text.substr(plain)) {
    const char escape = kEscapes[static_cast<unsigned char>(c)];
    room += escape == 0 ? 1 : escape != 'u' ? 2 : 6;
  }
  char* p = Room(room);
  *p++ = '"';
  p = std::copy_n(text.data(), plain, p);
  for (const char c : text.substr(plain)) {
    const auto byte = static_cast<unsigned char>(c);
    const char escape = kEscapes[byte];
    if (escape == 0) {
      *p++ = c;
    } else if (escape != 'u') {
      *p++ = '\\';
      *p++ = escape;
    } else {
      p = std::copy_n("\\u00", 4, p);
      *p++ = kDigits[byte >> 4];
      *p++ = kDigits[byte & 0x0F];
    }
  }
  *p++ = '"';
  used_ = static_cast<std::size_t>(p - out_.data());
}

JsonWriter& JsonWriter::Text(std::string_view key, std::string_view text) {
  Key(key);
  String(text);
  return *this;
}

JsonWriter& JsonWriter::Texts(std::string_view key, const std::vector<std::string>& texts) {
  Key(key);
  *Room(1) = '[', ++used_;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) *Room(1) = ',', ++used_;
    String(texts[i]);
  }
  *Room(1) = ']', ++used_;
  return *this;
}

JsonWriter& JsonWriter::Integer(std::string_view key, std::int64_t value) {
  Key(key);
  char* const p = Room(kIntegerRoom);
  used_ = static_cast<std::size_t>(std::to_chars(p, p + kIntegerRoom, value).ptr - out_.data());
  return *this;
}

JsonWriter& JsonWriter::Boolean(std::string_view key, bool value) {
  Key(key);
  const std::string_view text = value ? "true" : "false";
  used_ = static_cast<std::size_t>(std::copy(text.begin(), text.end(), Room(text.size())) - out_.data());
  return *this;
}

JsonWriter& JsonWriter::Null(std::string_view key) {
  Key(key);
  const std::string_view text = "null";
  used_ = static_cast<std::size_t>(std::copy(text.begin(), text.end(), Room(text.size())) - out_.data());
  return *this;
}

JsonWriter& JsonWriter::Number(std::string_view key, double value) {
  Key(key);
  char* p = Room(kNumberRoom);
  if (!std::isfinite(value)) {
    p = std::copy_n("null", 4, p);
  } else if (const double twice = 2 * value; twice == std::trunc(twice) && std::abs(twice) < 200000) {
    // A whole or half number below 100000 (a Kridan hour) is its integer part
    // and ".5" at most: the text std::to_chars finds, without its search.
    const auto halves = static_cast<std::int64_t>(std::abs(twice));
    if (std::signbit(value)) *p++ = '-';
    p = std::to_chars(p, p + kIntegerRoom, halves / 2).ptr;
    if (halves % 2 != 0) p = std::copy_n(".5", 2, p);
  } else {
    p = ShortestText(p, value);
  }
  used_ = static_cast<std::size_t>(p - out_.data());
  return *this;
}

JsonWriter& JsonWriter::Begin(std::string_view key) {
  Key(key);
  *Room(1) = '{', ++used_;
  ++depth_;
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::End() {
  *Room(1) = '}', ++used_;
  first_ = false;
  if (--depth_ == 0) out_.resize(used_);
  return *this;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
