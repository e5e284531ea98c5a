// SPDX-License-Identifier: MIT
// Files written whole or not at all.
#include "sheet/SafeWrite.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "text/Error.h"

namespace orvik {

void RaiseNotWritten(const QString& path) {
  throw CalcError(ErrorKind::Input,
                  QStringLiteral("Die Datei '%1' kann nicht geschrieben werden").arg(path).toStdString());
}

void WriteFileSafely(const QString& path, const QByteArray& contents) {
  // QSaveFile would rename its file over a device or a pipe.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) RaiseNotWritten(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) RaiseNotWritten(path);
  // What a full disk refuses shows in write() for large contents and in
  // flush() for those (up to 16 KiB) kept in QSaveFile's buffer first; the
  // flush that commit() makes loses its error (Qt 6.4).
  if (file.write(contents) != contents.size() || !file.flush()) RaiseNotWritten(path);
  if (!file.commit()) RaiseNotWritten(path);
}

}  // namespace orvik
