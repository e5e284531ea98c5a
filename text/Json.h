// SPDX-License-Identifier: MIT
// JSON objects on one line, as orvik writes them for scripts and the
// JavaScript module hands them to JavaScript (RFC 8259).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

// Writes a JSON object member by member onto the end of a string, in the
// order they come, with no blank between its parts:
//   std::string line;
//   JsonWriter(line).Text("erde", "15.08.2271 00:00").Begin("datum").Number("stunde", 15.5).End().End();
//     line: {"erde":"15.08.2271 00:00","datum":{"stunde":15.5}}
// The writer opens the object; each Begin opens a nested one, each End closes
// the innermost open one. The string holds the text written once the object
// is closed (or the writer is gone). A key is written as it is: ASCII
// letters, digits and "_", nothing that needs an escape.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // A string: its text is taken to be UTF-8 and passed on as it is, but for
  // the quote, the backslash and the controls below U+0020, which are escaped
  // ("\"", "\\", "\n", "\t", ..., else "\u001b"):
  //   a"b\c<LF><ESC> -> "a\"b\\c\n\u001b"
  JsonWriter& Text(std::string_view key, std::string_view text);
  JsonWriter& Texts(std::string_view key, const std::vector<std::string>& texts);  // an array of strings
  JsonWriter& Integer(std::string_view key, std::int64_t value);
  JsonWriter& Boolean(std::string_view key, bool value);
  JsonWriter& Null(std::string_view key);
  // The shortest decimal that reads back as `value` (15.5, 50.4, 2, 1e+20);
  // null for an infinity or NaN, which JSON cannot write.
  JsonWriter& Number(std::string_view key, double value);
  JsonWriter& Begin(std::string_view key);
  JsonWriter& End();

 private:
  // Room for n more characters after the text written; returns where it starts.
  char* Room(std::size_t n) {
    if (out_.size() - used_ < n) Grow(n);
    return out_.data() + used_;
  }
  void Grow(std::size_t n);
  void Key(std::string_view key);
  void String(std::string_view text);

  std::string& out_;
  std::size_t used_;   // out_ holds the text in [0, used_) and room after it
  int depth_ = 1;      // objects open
  bool first_ = true;  // no member yet in the innermost open object
};

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
