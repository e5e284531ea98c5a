// SPDX-License-Identifier: MIT
// JSON objects on one line, as orvik writes them for scripts and the
// JavaScript module hands them to JavaScript (RFC 8259).
#pragma once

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
// the innermost open one. Each value is written by nlohmann/json's serializer
// as its dump() writes it; a key is written as it is: ASCII letters, digits
// and "_", nothing that needs an escape.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out);
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // A string: its UTF-8 passed on as it is, but for the quote, the backslash
  // and the controls below U+0020, which are escaped ("\"", "\\", "\n", "\t",
  // ..., else "\u001b"), and what is not UTF-8, which becomes U+FFFD, one for
  // each byte that starts no sequence and one for a sequence cut short:
  //   a"b\c<LF><ESC><DEL>/Ä -> "a\"b\\c\n\u001b<DEL>/Ä"
  //   <FF>x<E2><82>         -> "<U+FFFD>x<U+FFFD>"
  JsonWriter& Text(std::string_view key, std::string_view text);
  JsonWriter& Texts(std::string_view key, const std::vector<std::string>& texts);  // an array of strings
  JsonWriter& Integer(std::string_view key, std::int64_t value);
  JsonWriter& Boolean(std::string_view key, bool value);
  JsonWriter& Null(std::string_view key);
  // A whole number below 10^15 as an integer (2, 18, 100000; -0.0 as 0), any
  // other finite one as nlohmann writes it, a decimal that reads back as the
  // value (15.5, 50.4, 1e+20, 0.0001, 1e-07), for a Kridan hour and for the
  // seconds of a journey (halves, hundredths) the shortest; null for an
  // infinity or NaN, which JSON cannot write.
  JsonWriter& Number(std::string_view key, double value);
  JsonWriter& Begin(std::string_view key);
  JsonWriter& End();

 private:
  void Key(std::string_view key);

  std::string& out_;
  bool first_ = true;  // no member yet in the innermost open object
};

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
