// SPDX-License-Identifier: MIT
// JSON objects on one line, their values written by nlohmann/json.
#include "text/Json.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

namespace {

using Json = nlohmann::json;

// The end of the string a writer writes to, where the serializer's
// characters go.
class Appender final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  void Into(std::string& out) { out_ = &out; }
  void write_character(char c) override { out_->push_back(c); }
  void write_characters(const char* s, std::size_t n) override { out_->append(s, n); }

 private:
  std::string* out_ = nullptr;
};

// nlohmann's serializer, the one Json::dump() makes for each call, made once
// for the thread: a dump() for each value would make a serializer and a
// string each time, a dozen times for a moment's object. A piece of a text
// that is not UTF-8 becomes U+FFFD rather than an exception.
class ValueWriter {
 public:
  void Write(std::string& out, const Json& value) {
    appender_->Into(out);
    serializer_.dump(value, false, false, 0);
  }
  // The string value written, copied into a value that keeps its room.
  void WriteText(std::string& out, std::string_view text) {
    text_.get_ref<Json::string_t&>().assign(text);
    Write(out, text_);
  }

 private:
  std::shared_ptr<Appender> appender_ = std::make_shared<Appender>();
  nlohmann::detail::serializer<Json> serializer_{appender_, ' ', Json::error_handler_t::replace};
  Json text_ = Json::string_t();
};

ValueWriter& ThisThreadsValueWriter() {
  thread_local ValueWriter writer;
  return writer;
}

// nlohmann writes a whole double below 10^15 as its digits and ".0" (2.0,
// 100000.0), a larger one in the exponent form (1e+15); as an integer it
// writes the digits alone.
constexpr double kWholeDigits = 1e15;

}  // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out) { out_ += '{'; }

void JsonWriter::Key(std::string_view key) {
  out_ += first_ ? "\"" : ",\"";
  out_ += key;
  out_ += "\":";
  first_ = false;
}

JsonWriter& JsonWriter::Text(std::string_view key, std::string_view text) {
  Key(key);
  ThisThreadsValueWriter().WriteText(out_, text);
  return *this;
}

JsonWriter& JsonWriter::Texts(std::string_view key, const std::vector<std::string>& texts) {
  Key(key);
  ValueWriter& writer = ThisThreadsValueWriter();
  out_ += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out_ += ',';
    writer.WriteText(out_, texts[i]);
  }
  out_ += ']';
  return *this;
}

JsonWriter& JsonWriter::Integer(std::string_view key, std::int64_t value) {
  Key(key);
  ThisThreadsValueWriter().Write(out_, Json(value));
  return *this;
}

JsonWriter& JsonWriter::Boolean(std::string_view key, bool value) {
  Key(key);
  ThisThreadsValueWriter().Write(out_, Json(value));
  return *this;
}

JsonWriter& JsonWriter::Null(std::string_view key) {
  Key(key);
  out_ += "null";  // a literal, as the braces and keys
  return *this;
}

JsonWriter& JsonWriter::Number(std::string_view key, double value) {
  Key(key);
  const bool whole = value == std::trunc(value) && std::abs(value) < kWholeDigits;
  ThisThreadsValueWriter().Write(out_, whole ? Json(static_cast<std::int64_t>(value)) : Json(value));
  return *this;
}

JsonWriter& JsonWriter::Begin(std::string_view key) {
  Key(key);
  out_ += '{';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::End() {
  out_ += '}';
  first_ = false;
  return *this;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
