// SPDX-License-Identifier: MIT
// Checked arithmetic: the calculators' integer and floating-point rules.
//
// Integers: every 32-bit addition, subtraction and multiplication detects
// overflow (ErrorKind::IntegerOverflow); narrowing a 64-bit value into 32 bits
// is range-tested (ErrorKind::RangeError).
//
// Floating point: operations run in Extended, rounded to nearest. Invalid
// operations (0/0), division of a nonzero value by zero and results beyond the
// 80-bit range raise errors; underflow and inexact results are silent. A value
// stored into a Double is rounded to nearest at that point and raises Overflow
// when it lies beyond the Double range.
#pragma once

#include <cstdint>

#include "text/ArithmeticForm.h"
#include "text/Types.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

[[noreturn]] void RaiseIntegerOverflow();

// Inline: the calendars call these in their inner loops.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_add_overflow(a, b, &r)) RaiseIntegerOverflow();
  return r;
}
inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) RaiseIntegerOverflow();
  return r;
}
inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) RaiseIntegerOverflow();
  return r;
}

// The same for 64-bit counts (half-hours, minutes): IntegerOverflow outside
// the 64-bit range.
inline std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) RaiseIntegerOverflow();
  return r;
}
inline std::int64_t CheckedSub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) RaiseIntegerOverflow();
  return r;
}
inline std::int64_t CheckedMul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) RaiseIntegerOverflow();
  return r;
}

// a / b rounded toward minus infinity (b != 0, and not INT_MIN / -1):
//   FloorDiv(7, 2) == 3, FloorDiv(-7, 2) == -4, FloorDiv(-8, 2) == -4
template <typename Int>
constexpr Int FloorDiv(Int a, Int b) {
  return static_cast<Int>(a / b - (a % b != 0 && (a < 0) != (b < 0)));
}
// The remainder that goes with FloorDiv: a - FloorDiv(a, b) * b, with the sign
// of b; computed without that product, which can leave the type near its ends.
template <typename Int>
constexpr Int FloorMod(Int a, Int b) {
  const Int r = static_cast<Int>(a % b);
  return r != 0 && (r < 0) != (b < 0) ? static_cast<Int>(r + b) : r;
}
static_assert(FloorDiv(7, 2) == 3 && FloorDiv(-7, 2) == -4 && FloorDiv(-8, 2) == -4 && FloorMod(-7, 2) == 1);
static_assert(FloorMod(std::int32_t{-2147483647} - 1, std::int32_t{1500}) == 352 && FloorMod(7, -2) == -1);

std::int32_t NarrowToInt32(std::int64_t v);  // RangeError outside int32

namespace fpu {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);  // 0/0: InvalidOperation; x/0: DivisionByZero

// The store of an Extended into a Double variable.
Double ToDouble(Extended x);

}  // namespace fpu

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
