// SPDX-License-Identifier: MIT
// Control texts.
#include "ui/FieldText.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace orvik::ui {

// Converts between the QStrings of the controls and the UTF-8 strings of the calculators: Text and
// Texts lead to the controls, FieldText and MemoLine back. MemoSink writes through a memo pointer
// that it does not delete.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QStringList Texts(const std::vector<std::string>& utf8) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(utf8.size()));
  for (const std::string& s : utf8) list << Text(s);
  return list;
}

std::string FieldText(const QLineEdit* edit) { return edit->text().toStdString(); }

std::string FieldText(const QComboBox* list) { return list->currentText().toStdString(); }

std::string FieldText(const QAbstractSpinBox* field) { return field->text().toStdString(); }

std::string MemoLine(const QPlainTextEdit* memo, int n) {
  if (n < 1 || n > memo->document()->blockCount()) return {};
  return memo->document()->findBlockByNumber(n - 1).text().toStdString();
}

void MemoSink::Clear() { memo_->clear(); }

void MemoSink::Append(const std::string& line) { memo_->appendPlainText(Text(line)); }

}  // namespace orvik::ui
