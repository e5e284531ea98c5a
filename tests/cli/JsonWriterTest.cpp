// SPDX-License-Identifier: MIT
// orvik's JSON writer read back by QJsonDocument: awkward strings (every
// control character, quotes, backslashes, text that ShownText made of bytes
// that are not UTF-8, and those bytes themselves), numbers in their forms
// (the Kridan hours and a journey's seconds against std::to_chars' shortest),
// integers at the 64-bit ends, nested objects and arrays.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// Writes objects through JsonWriter's chained calls into a std::string, then compares the exact
// text, the values QJsonDocument reads back, or both. Constructing the writer opens the outer
// object, Begin opens a nested one, and each End closes the innermost still open, so a chain needs
// one End more than it has Begins. Expected strings pass through this helper with their length,
// which keeps NUL characters inside them.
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
  // More escapes than the serializer's buffer holds.
  texts.push_back(std::string(100, '"') + std::string(100, '\x01'));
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
  const struct {
    std::string text, json;
  } escapes[] = {
      {"a\"b\\c\n\x1b\x7f", "\"a\\\"b\\\\c\\n\\u001b\x7f\""},
      {"\b\f\r\t\x0b\x1f", R"("\b\f\r\t\u000b\u001f")"},
      {"/ Ä€😀 \xc2\x9b", "\"/ Ä€😀 \xc2\x9b\""},  // as they are: a slash, non-ASCII, a C1 control
  };
  for (const auto& e : escapes) {
    std::string line;
    JsonWriter(line).Text("t", e.text).End();
    EXPECT_EQ(line, "{\"t\":" + e.json + "}");
  }
}

// What is not UTF-8 (no path of orvik's writes it: ShownText shows such bytes
// as \xHH) becomes U+FFFD, so the line stays JSON.
TEST(JsonWriter, BytesThatAreNotUtf8AsReplacementCharacters) {
  const struct {
    std::string text, read;  // read: the string the JSON holds, U+FFFD in its places
  } rows[] = {
      {"\xff", "\uFFFD"},
      {"a\xc3(b", "a\uFFFD(b"},                            // a lead byte without its continuation
      {"x\xe2\x82", "x\uFFFD"},                            // cut short at the end
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},              // a surrogate's form
      {"\xc0\x80", "\uFFFD\uFFFD"},                        // an overlong NUL
      {"\xf4\x90\x80\x80!", "\uFFFD\uFFFD\uFFFD\uFFFD!"},  // above U+10FFFF
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(ShownText(r.text));
    std::string line;
    JsonWriter(line).Text("t", r.text).Texts("a", {r.text}).End();
    EXPECT_EQ(line, "{\"t\":\"" + r.read + "\",\"a\":[\"" + r.read + "\"]}");
    EXPECT_EQ(test::ParsedObject(line)["t"].toString(), Utf8(r.read));
  }
  std::string line;
  JsonWriter(line).Text("t", "\xff\"\n\xc3\x84").End();  // escapes and characters after it as ever
  EXPECT_EQ(line, "{\"t\":\"\uFFFD\\\"\\n\u00C4\"}");
}

TEST(JsonWriter, NumbersInTheirForms) {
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
      {100000, "100000"},
      {-0.0, "0"},
      {-126230.4, "-126230.4"},
      {999999999999999, "999999999999999"},
      {1e15, "1e+15"},
      {0.0001, "0.0001"},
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

// The numbers orvik writes, each as the shortest decimal that reads back
// (std::to_chars' text): the Kridan hours, 0 to 18.5 in halves, and a
// journey's seconds as their line shows them, the Double nearest each
// hundredth from 0.00 to 60.00.
TEST(JsonWriter, KridanHoursAndSecondsShortest) {
  std::vector<double> values;
  for (int halves = 0; halves <= 37; ++halves) values.push_back(halves / 2.0);
  for (int hundredths = 0; hundredths <= 6000; ++hundredths) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%d.%02d", hundredths / 100, hundredths % 100);
    values.push_back(std::strtod(text.data(), nullptr));
  }
  for (const double value : values) {
    std::array<char, 32> shortest{};
    char* const end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value).ptr;
    std::string line;
    JsonWriter(line).Number("n", value).End();
    ASSERT_EQ(line, "{\"n\":" + std::string(shortest.data(), end) + "}");
  }
}

TEST(JsonWriter, IntegersNestedObjectsAndArrays) {
  // The text already present shows that the writer appends and leaves earlier content alone.
  std::string line = "before ";
  {
    JsonWriter json(line);
    // The first End closes "empty", the second "outer", the third the whole object. "after" and
    // "last" each follow a closed object and need a comma, whereas the first key inside "outer"
    // must have none.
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
  // Removes the seven characters of "before ", whose presence was asserted first.
  line.erase(0, 7);
  EXPECT_EQ(line,
            "{\"min\":-9223372036854775808,\"max\":9223372036854775807,\"zero\":0,"
            "\"outer\":{\"empty\":{},\"after\":-29,\"none\":[]},\"last\":\"x\"}");
  const QJsonObject object = test::ParsedObject(line);
  // Read with toInteger, since a double cannot hold the maximum: it would round to
  // 9223372036854775808.
  EXPECT_EQ(object["min"].toInteger(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(object["max"].toInteger(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(object["outer"].toObject(),
            (QJsonObject{{"empty", QJsonObject{}}, {"after", -29}, {"none", QJsonArray{}}}));
}

}  // namespace
}  // namespace orvik::cli
