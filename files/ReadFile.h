// SPDX-License-Identifier: MIT
// A file read whole, the counterpart of the safe write: what orvik and the
// window read a Chronik with.
#pragma once

#include <string>

namespace orvik {

// The bytes of the file `path`. Raises Input for a file that cannot be opened
// or read to its end (a missing file, a folder, a read error):
//   "Die Datei '<path>' kann nicht gelesen werden"
std::string ReadFileWhole(const std::string& path);

// Raises the error of a file that cannot be read.
[[noreturn]] void RaiseNotRead(const std::string& path);

}  // namespace orvik
