// SPDX-License-Identifier: MIT
// JSON objects on one line, as orvik writes them for scripts (RFC 8259).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::cli {

// A JSON object written member by member, in the order they are added, with
// no blank between its parts:
//   JsonObject().AddText("erde", "15.08.2271 00:00").AddNumber("stunde", 15.5).Text()
//     -> {"erde":"15.08.2271 00:00","stunde":15.5}
class JsonObject {
 public:
  // A string; its text is taken to be UTF-8 and passed on as it is, but for
  // the quote, the backslash and the controls below U+0020, which are escaped.
  JsonObject& AddText(std::string_view key, std::string_view text);
  JsonObject& AddTexts(std::string_view key, const std::vector<std::string>& texts);  // an array of strings
  JsonObject& AddInteger(std::string_view key, std::int64_t value);
  // The shortest decimal that reads back as `value` (15.5, 50.4, 2; 1e+20);
  // null for an infinity or NaN, which JSON cannot write.
  JsonObject& AddNumber(std::string_view key, double value);
  JsonObject& AddObject(std::string_view key, const JsonObject& object);

  // The object's text, "{...}".
  std::string Text() const;

 private:
  void AddKey(std::string_view key);
  std::string members_;
};

// Appends `text` as a JSON string: "a\"b\\c\n\x01" -> "\"a\\\"b\\\\c\\n\\u0001\"".
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace orvik::cli
