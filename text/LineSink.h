// SPDX-License-Identifier: MIT
// Where an operation writes its output lines: a page's memo, or standard output.
#pragma once

#include <string>
#include <vector>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& line) = 0;
};

// Keeps the lines in memory; for tests and the command line.
class LineBuffer final : public LineSink {
 public:
  void Clear() override { lines.clear(); }
  void Append(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
