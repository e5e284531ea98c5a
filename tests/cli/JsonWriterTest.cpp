// SPDX-License-Identifier: MIT
// orvik's JSON writer read back by QJsonDocument: awkward strings (every
// control character, quotes, backslashes, text that ShownText made of bytes
// that are not UTF-8), numbers in their shortest form, integers at the 64-bit
// ends, nested objects and arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "tests/cli/ParsedJson.h"
#include "text/Json.h"
#include "text/ShownText.h"

namespace orvik::cli {
namespace {

using namespace std::string_literals;

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

TEST(JsonWriter, StringsReadBackAsWritten) {
  std::vector<std::string> texts = {
      "",
      "plain ASCII",
      "\"quoted\" and \\back\\slashed\\",
      "\\u0041 stays six characters",
      "ends with a backslash\\",
      "\"",
      "tab\there, line\nbreaks\r\n, form\ffeed, back\bspace",
      "\0 NUL inside\0"s,
      "Umlaute ÄÖÜß, € and 😀; DEL \x7f; C1 \xc2\x9b",
      "'Zeile\t'Ä€'' ist kein gültiger Zeitpunkt.",
      ShownText("\x1b[31mROT\xff\xc3(\xed\xa0\x80\r"),
  };
  std::string everyControl;
  for (int c = 0; c < 0x20; ++c) everyControl += static_cast<char>(c);
  texts.push_back(everyControl);
  texts.push_back(std::string(100, '"') + std::string(100, '\x01'));  // grows the buffer while escaping
  for (const std::string& text : texts) {
    SCOPED_TRACE(ShownText(text));
    std::string line;
    JsonWriter(line).Text("text", text).Texts("array", {text, "x", text}).End();
    EXPECT_EQ(line.find_first_of(std::string("\0\x01\x02\x03\x04\x05\x06\x07\x08\t\n\x0b\x0c\r\x0e\x0f"
                                             "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f",
                                             32)),
              std::string::npos)
        << "a control character left unescaped";
    const QJsonObject object = test::ParsedObject(line);
    EXPECT_EQ(object["text"].toString(), Utf8(text));
    EXPECT_EQ(object["array"].toArray(), (QJsonArray{Utf8(text), "x", Utf8(text)}));
  }
  std::string line;
  JsonWriter(line).Text("t", "a\"b\\c\n\x1b\x7f").End();
  EXPECT_EQ(line, "{\"t\":\"a\\\"b\\\\c\\n\\u001b\x7f\"}");
}

TEST(JsonWriter, NumbersShortestThatReadBack) {
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {15.5, "15.5"},
      {50.4, "50.4"},
      {2, "2"},
      {0, "0"},
      {-0.5, "-0.5"},
      {18, "18"},
      {99999.5, "99999.5"},
      {100000, "1e+05"},
      {-126230.4, "-126230.4"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "1e+20"},
      {1e-7, "1e-07"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const auto& r : rows) {
    std::string line;
    JsonWriter(line).Number("n", r.value).End();
    EXPECT_EQ(line, "{\"n\":" + std::string(r.text) + "}");
    if (std::isfinite(r.value)) {
      EXPECT_EQ(test::ParsedObject(line)["n"].toDouble(), r.value) << r.text;
    }
  }
}

TEST(JsonWriter, IntegersNestedObjectsAndArrays) {
  std::string line = "before ";
  {
    JsonWriter json(line);
    json.Integer("min", std::numeric_limits<std::int64_t>::min())
        .Integer("max", std::numeric_limits<std::int64_t>::max())
        .Integer("zero", 0)
        .Begin("outer")
        .Begin("empty")
        .End()
        .Integer("after", -29)
        .Texts("none", {})
        .End()
        .Text("last", "x")
        .End();
  }
  ASSERT_TRUE(line.starts_with("before "));
  line.erase(0, 7);
  EXPECT_EQ(line,
            "{\"min\":-9223372036854775808,\"max\":9223372036854775807,\"zero\":0,"
            "\"outer\":{\"empty\":{},\"after\":-29,\"none\":[]},\"last\":\"x\"}");
  const QJsonObject object = test::ParsedObject(line);
  EXPECT_EQ(object["min"].toInteger(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(object["max"].toInteger(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(object["outer"].toObject(),
            (QJsonObject{{"empty", QJsonObject{}}, {"after", -29}, {"none", QJsonArray{}}}));
}

}  // namespace
}  // namespace orvik::cli
