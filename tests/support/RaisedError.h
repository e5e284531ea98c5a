// SPDX-License-Identifier: MIT
// Which error a calculation raised: the one way the tests ask it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "text/Error.h"

namespace orvik::test {

// The CalcError a call raised, by kind and message; none (no kind, "") when
// it returned.
struct RaisedError {
  std::optional<ErrorKind> kind;
  std::string message;

  RaisedError() = default;
  RaisedError(ErrorKind k, std::string text) : kind(k), message(std::move(text)) {}
  bool operator==(const RaisedError&) const = default;
};

inline void PrintTo(const RaisedError& e, std::ostream* os) {
  if (!e.kind) {
    *os << "no error";
  } else {
    *os << "kind " << static_cast<int>(*e.kind) << " \"" << e.message << "\"";
  }
}

// Runs `call`; what it raised:
//   EXPECT_EQ(ErrorRaisedBy([] { ReadIntegerField("1,5"); }),
//             RaisedError(ErrorKind::IntegerConversion, "'1,5' ist kein gültiger Integerwert."));
//   EXPECT_EQ(ErrorRaisedBy(...).message, "");  // none
template <class Call>
RaisedError ErrorRaisedBy(Call&& call) {
  try {
    call();
  } catch (const CalcError& e) {
    return {e.kind(), e.message()};
  }
  return {};
}

}  // namespace orvik::test
