// SPDX-License-Identifier: MIT
// A file read whole.
#include "files/ReadFile.h"

#include <fstream>
#include <sstream>

#include "text/Error.h"

namespace orvik {

void RaiseNotRead(const std::string& path) {
  throw CalcError(ErrorKind::Input, "Die Datei '" + path + "' kann nicht gelesen werden");
}

std::string ReadFileWhole(const std::string& path) {
  // Binary mode keeps the bytes as they are, line ends included.
  std::ifstream file(path, std::ios::binary);
  if (!file) RaiseNotRead(path);
  std::ostringstream text;
  // An empty file sets the fail bit of `text` only, which is not tested, and gives an empty
  // string.
  text << file.rdbuf();
  if (file.bad()) RaiseNotRead(path);
  return text.str();
}

}  // namespace orvik
