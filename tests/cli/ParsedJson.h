// SPDX-License-Identifier: MIT
// orvik's JSON read back with QJsonDocument: a line as one object, an output
// as one object a line. What does not read fails the test that asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace orvik::test {

inline QJsonObject ParsedObject(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text << ": " << error.errorString().toStdString();
  EXPECT_TRUE(document.isObject()) << text;
  return document.object();
}

// Each line of `out` as a JSON object; a last line without its newline fails.
inline std::vector<QJsonObject> ParsedObjects(const std::string& out) {
  std::vector<QJsonObject> objects;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find('\n', at);
    EXPECT_NE(end, std::string::npos) << "the last line has no newline";
    objects.push_back(ParsedObject(out.substr(at, end - at)));
    at = end == std::string::npos ? out.size() : end + 1;
  }
  return objects;
}

}  // namespace orvik::test
