// SPDX-License-Identifier: MIT
// Files written whole or not at all: the new contents go into a temporary
// file in the same folder, are flushed to the disk and then renamed over the
// old file (QSaveFile). Whatever fails (the folder, a full disk, the rename),
// a file of that name keeps its old contents and the write raises
//   "Die Datei '<path>' kann nicht geschrieben werden"
#pragma once

class QByteArray;
class QString;

namespace orvik {

// Makes `contents` the file `path`. Only a regular file or a new name is
// written: a folder, a device such as /dev/full or a named pipe of that name
// is an error, and stays what it is.
void WriteFileSafely(const QString& path, const QByteArray& contents);

// Raises the error of a file that cannot be written.
[[noreturn]] void RaiseNotWritten(const QString& path);

}  // namespace orvik
