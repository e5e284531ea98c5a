// SPDX-License-Identifier: MIT
// The texts that controls hold, as the calculators read and write them (UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "text/LineSink.h"

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace orvik::ui {

// A calculator's UTF-8 text as a control shows it, unchanged.
QString Text(std::string_view utf8);
// A list of such texts, as a drop-down list takes its items.
QStringList Texts(const std::vector<std::string>& utf8);

// The text of a field or list as UTF-8, unchanged.
std::string FieldText(const QLineEdit* edit);
std::string FieldText(const QComboBox* list);
// A date or time field's text as it shows it, typed or not.
std::string FieldText(const QAbstractSpinBox* field);
// Line n (1-based) of a memo as UTF-8; "" past the last line.
std::string MemoLine(const QPlainTextEdit* memo, int n);

// Writes an operation's lines into a memo.
class MemoSink final : public LineSink {
 public:
  explicit MemoSink(QPlainTextEdit* memo) : memo_(memo) {}
  void Clear() override;
  void Append(const std::string& line) override;

 private:
  QPlainTextEdit* memo_;
};

}  // namespace orvik::ui
