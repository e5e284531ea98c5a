// SPDX-License-Identifier: MIT
// Readable gtest output for Qt strings.
#pragma once

#include <ostream>

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << "{";
  for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
  *os << " }";
}
QT_END_NAMESPACE
