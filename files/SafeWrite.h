// SPDX-License-Identifier: MIT
// Files written whole or not at all, over POSIX calls: the new contents go
// into a temporary file in the same folder (unnamed, O_TMPFILE, where the
// file system has them), take the old file's mode, are written and synced to
// the disk, and the file is renamed over the old one; then the folder is
// synced. Whatever fails (the folder, a full disk, a failing device, the
// rename), a file of that name keeps its old contents and mode, the temporary
// file is removed and the write raises
//   "Die Datei '<path>' kann nicht geschrieben werden"
// Only when syncing the folder fails is the new file in place all the same
// (and the error raised, as it may not be on the disk).
#pragma once

#include <string>
#include <string_view>

namespace orvik {

// Makes `contents` the file `path`. Only a regular file or a new name is
// written: a folder, a device such as /dev/full or a named pipe of that name
// is an error, and stays what it is. A symbolic link stays one; the file it
// leads to is written. A new file gets the mode 0666 less the umask.
void WriteFileSafely(const std::string& path, std::string_view contents);

// Raises the error of a file that cannot be written.
[[noreturn]] void RaiseNotWritten(const std::string& path);

}  // namespace orvik
