// SPDX-License-Identifier: MIT
// A text as a user may type what orvik wrote: its letters raised or lowered,
// or its blanks widened.
#pragma once

#include <cstdint>
#include <string>

namespace orvik::test {

// The ways of TypedOtherwise, taken in turn by a count: way % 3.
//   0: A..Z raised   "3. Deihu'lagga" -> "3. DEIHU'LAGGA"
//   1: A..Z lowered  "3. Deihu'lagga" -> "3. deihu'lagga"
//   2: each blank three, one more before and two after: " 3.   Deihu'lagga  "
inline std::string TypedOtherwise(const std::string& text, std::uint64_t way) {
  std::string typed = way % 3 == 2 ? " " : "";
  for (const char c : text) {
    switch (way % 3) {
      case 0: typed += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; break;
      case 1: typed += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; break;
      default: typed += c == ' ' ? std::string("   ") : std::string(1, c); break;
    }
  }
  return way % 3 == 2 ? typed + "  " : typed;
}

}  // namespace orvik::test
