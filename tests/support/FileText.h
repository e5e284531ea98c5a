// SPDX-License-Identifier: MIT
// A file's bytes read and written whole, for tests that look at what a
// program left on the disk.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace orvik::test {

// The bytes of the file `path`; "" when it cannot be read.
inline std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace orvik::test
