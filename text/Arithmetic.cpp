// SPDX-License-Identifier: MIT
// Checked integer and floating-point arithmetic.
#include "text/Arithmetic.h"

#include <cmath>
#include <limits>

#include "text/Error.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

void RaiseIntegerOverflow() { Raise(ErrorKind::IntegerOverflow); }

std::int32_t NarrowToInt32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    Raise(ErrorKind::RangeError);
  return static_cast<std::int32_t>(v);
}

namespace fpu {

namespace {

// The checks that follow every operation: an infinity from finite operands is
// an overflow, a NaN from non-NaN operands an invalid operation.
Extended Checked(Extended r, Extended a, Extended b) {
  if (IsNaN(r) && !IsNaN(a) && !IsNaN(b)) Raise(ErrorKind::InvalidOperation);
  if (IsInfinite(r) && IsFinite(a) && IsFinite(b)) Raise(ErrorKind::Overflow);
  return r;
}

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b, a, b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

Extended Div(Extended a, Extended b) {
  if (b == 0) Raise(a == 0 || IsNaN(a) ? ErrorKind::InvalidOperation : ErrorKind::DivisionByZero);
  return Checked(a / b, a, b);
}

Double ToDouble(Extended x) {
  const Double d = x.ToDouble();
  if (std::isinf(d) && IsFinite(x)) Raise(ErrorKind::Overflow);
  return d;
}

}  // namespace fpu

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
