// SPDX-License-Identifier: MIT
// JSON objects on one line.
#include "cli/Json.h"

#include <charconv>
#include <cmath>

namespace orvik::cli {

// Builds a JSON object's text in one string, members_, which holds the members without the outer
// braces. Each Add method has AddKey write the comma, key and colon, then appends its value and
// returns the object so that calls chain. Keys and texts go through AppendJsonString, which copies
// runs of plain characters whole and breaks them only at one to escape. Text puts the braces
// around a copy, so members can still be added after it. A key added twice is written twice.
void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += '"';
  std::size_t plain = 0;  // start of the characters not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, the bytes of "Ä" would be negative, pass for controls below 0x20 and
    // be escaped.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    out += '\\';
    switch (c) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '\b': out += 'b'; break;
      case '\f': out += 'f'; break;
      case '\n': out += 'n'; break;
      case '\r': out += 'r'; break;
      case '\t': out += 't'; break;
      default:
        out += "u00";
        out += kDigits[c >> 4];
        out += kDigits[c & 0x0F];
    }
  }
  out.append(text, plain, text.size() - plain);
  out += '"';
}

void JsonObject::AddKey(std::string_view key) {
  // Even an empty key leaves "": behind, so members_ is empty only before the first member.
  if (!members_.empty()) members_ += ',';
  AppendJsonString(members_, key);
  members_ += ':';
}

JsonObject& JsonObject::AddText(std::string_view key, std::string_view text) {
  AddKey(key);
  AppendJsonString(members_, text);
  return *this;
}

JsonObject& JsonObject::AddTexts(std::string_view key, const std::vector<std::string>& texts) {
  AddKey(key);
  members_ += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) members_ += ',';
    AppendJsonString(members_, texts[i]);
  }
  members_ += ']';
  return *this;
}

JsonObject& JsonObject::AddInteger(std::string_view key, std::int64_t value) {
  AddKey(key);
  members_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::AddNumber(std::string_view key, double value) {
  AddKey(key);
  if (!std::isfinite(value)) {
    members_ += "null";
    return *this;
  }
  char buffer[32];  // the longest shortest form, "-2.2250738585072014e-308", has 24 characters
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null; written.ptr marks the end of the number.
  members_.append(buffer, written.ptr);
  return *this;
}

JsonObject& JsonObject::AddObject(std::string_view key, const JsonObject& object) {
  AddKey(key);
  members_ += '{';
  members_ += object.members_;
  members_ += '}';
  return *this;
}

std::string JsonObject::Text() const { return '{' + members_ + '}'; }

}  // namespace orvik::cli
