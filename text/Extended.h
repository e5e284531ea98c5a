// SPDX-License-Identifier: MIT
// Extended: the x87 80-bit floating-point format on every CPU.
//
// A value is a sign, a 15-bit biased exponent and a 64-bit significand with
// its integer bit explicit, in the order the x87 unit stores them
// (significand first, then sign and exponent: on x86 the first 10 bytes are
// the unit's own; on other CPUs, big-endian ones too, only the fields' values
// count, never their bytes). Only canonical values occur: normal numbers
// (integer bit set), subnormals and zeros (exponent 0, integer bit clear),
// infinities and NaNs (exponent 0x7fff, integer bit set).
//
// Arithmetic is the x87 unit's at 64-bit precision, rounded to nearest with
// ties to even: results are bit for bit those of long double on x86, NaN
// payloads included. All of it is done in software, on every CPU (it is
// faster than loading and storing the x87 registers); the build with
// ORVIK_X87_ARITHMETIC has the unit do the four operations instead (see
// text/ArithmeticForm.h).
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>

#include "text/ArithmeticForm.h"
#include "text/BitCast.h"

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#include <cstring>
#define ORVIK_X87 1
#else
#define ORVIK_X87 0
#endif
#if ORVIK_X87_ARITHMETIC && !ORVIK_X87
#error "ORVIK_X87_ARITHMETIC needs long double in the x87 format"
#endif

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

class Extended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7fff;  // infinities and NaNs
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  constexpr Extended() = default;  // +0

  // Exact: every 64-bit integer fits the significand. -3 -> -3
  template <std::integral I>
  constexpr Extended(I v) {  // NOLINT(google-explicit-constructor): numbers mix freely
    const bool negative = v < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    if (magnitude == 0) return;
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    signExponent_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
  }

  // Exact. A signalling NaN becomes quiet, as the x87 load makes it.
  constexpr Extended(double d) {  // NOLINT(google-explicit-constructor)
    const auto bits = BitCast<std::uint64_t>(d);
    const std::uint16_t sign = (bits >> 63) ? kSignBit : std::uint16_t{0};
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
      significand_ = kIntegerBit | (fraction == 0 ? 0 : kQuietBit | fraction << 11);
      signExponent_ = sign | kMaxExponent;
    } else if (exponent == 0) {
      signExponent_ = sign;
      if (fraction == 0) return;
      const int shift = std::countl_zero(fraction);  // 12..63
      significand_ = fraction << shift;
      signExponent_ = static_cast<std::uint16_t>(sign | (kBias - 1074 + 63 - shift));
    } else {
      significand_ = kIntegerBit | fraction << 11;
      signExponent_ = static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias));
    }
  }

  // A long double literal would mean the host's format: write the bits
  // (operator""_x) or an exact integer or double instead.
  Extended(long double) = delete;

  // The value of these fields; they must form a canonical value.
  static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    Extended x;
    x.signExponent_ = signExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr int BiasedExponent() const { return signExponent_ & kMaxExponent; }

  // Rounded to nearest, ties to even, once from the 64-bit significand:
  // 1/3 -> 0x1.5555555555555p-2. Beyond the double range it gives an
  // infinity, below it 0 or a subnormal; a NaN keeps the top of its payload.
  double ToDouble() const;

  // The integer part: 2.9 -> 2, -2.9 -> -2. Precondition: |x| < 2^63.
  constexpr std::int64_t ToInt64() const {
    const int e = BiasedExponent() - kBias;  // |x| in [2^e, 2^(e+1))
    if (e < 0) return 0;
    const std::uint64_t magnitude = significand_ >> (63 - e);
    return static_cast<std::int64_t>((signExponent_ & kSignBit) ? 0 - magnitude : magnitude);  // -2^63 too
  }

  constexpr Extended operator-() const { return FromBits(signExponent_ ^ kSignBit, significand_); }
  constexpr Extended operator+() const { return *this; }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  Extended& operator+=(Extended b) { return *this = *this + b; }
  Extended& operator-=(Extended b) { return *this = *this - b; }
  Extended& operator*=(Extended b) { return *this = *this * b; }
  Extended& operator/=(Extended b) { return *this = *this / b; }

  // IEEE comparison: NaN is unordered with everything, -0 == +0.
  friend constexpr bool operator==(Extended a, Extended b) {
    if (a.IsNaNValue() || b.IsNaNValue()) return false;
    if (a.IsZeroValue() && b.IsZeroValue()) return true;
    return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
  }
  friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
    if (a.IsNaNValue() || b.IsNaNValue()) return std::partial_ordering::unordered;
    if (a.IsZeroValue() && b.IsZeroValue()) return std::partial_ordering::equivalent;
    const bool aNegative = a.signExponent_ & kSignBit;
    const bool bNegative = b.signExponent_ & kSignBit;
    if (aNegative != bNegative) return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: canonical values order as (exponent, significand).
    std::strong_ordering order = a.BiasedExponent() <=> b.BiasedExponent();
    if (order == 0) order = a.significand_ <=> b.significand_;
    return aNegative ? 0 <=> order : order;
  }

 private:
  constexpr bool IsNaNValue() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) != 0; }
  constexpr bool IsZeroValue() const { return BiasedExponent() == 0 && significand_ == 0; }

  // The x87 layout: significand first, then sign and exponent.
  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

// ---------------------------------------------------------------------------
// Classification and rounding

constexpr bool SignBit(Extended x) { return x.SignExponent() & Extended::kSignBit; }
constexpr bool IsNaN(Extended x) {
  return x.BiasedExponent() == Extended::kMaxExponent && (x.Significand() << 1) != 0;
}
constexpr bool IsInfinite(Extended x) {
  return x.BiasedExponent() == Extended::kMaxExponent && (x.Significand() << 1) == 0;
}
constexpr bool IsFinite(Extended x) { return x.BiasedExponent() != Extended::kMaxExponent; }
// FP_NAN, FP_INFINITE, FP_ZERO, FP_SUBNORMAL or FP_NORMAL, as std::fpclassify.
int Classify(Extended x);
constexpr Extended Abs(Extended x) {
  return Extended::FromBits(x.SignExponent() & Extended::kMaxExponent, x.Significand());
}

// To the nearest integer, ties to even, keeping the sign: 2.5 -> 2, -0.3 -> -0.
Extended NearbyInt(Extended x);
// Toward zero, keeping the sign: -2.9 -> -2, 0.7 -> 0.
Extended Trunc(Extended x);
// The exponent of the leading bit: 1000 -> 9; for subnormals as well. 0 gives
// FP_ILOGB0, NaN FP_ILOGBNAN, an infinity INT_MAX, as std::ilogb.
int ILogB(Extended x);

// Hexadecimal with the sign, the integer bit and 63 fraction bits:
// 10 -> "0x1.4000000000000000p+3" (the last digit holds 3 fraction bits, as
// in printf's %La), -0 -> "-0x0.0000000000000000p-16382", "inf", "nan(0xc000000000000000)".
std::ostream& operator<<(std::ostream& os, Extended x);

// ---------------------------------------------------------------------------
// Constants written as bits

// The value of a hexadecimal digit, either case: 'b' -> 11; -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

namespace extended_detail {

// "0x" hex digits ["." hex digits] "p" [sign] decimal digits, exact in 64
// bits and in the normal range; anything else throws (a compile error in
// the literal).
constexpr Extended ParseHex(const char* s) {
  if (s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) throw "hexadecimal literal expected";
  s += 2;
  std::uint64_t hi = 0, lo = 0;  // the digits as one 128-bit number
  int fractionDigits = 0;
  bool point = false, any = false;
  for (; HexDigitValue(*s) >= 0 || (*s == '.' && !point); ++s) {
    if (*s == '.') {
      point = true;
      continue;
    }
    if (hi >> 60) throw "too many digits";
    hi = hi << 4 | lo >> 60;
    lo = lo << 4 | static_cast<std::uint64_t>(HexDigitValue(*s));
    fractionDigits += point;
    any = true;
  }
  if (!any || (*s != 'p' && *s != 'P')) throw "binary exponent expected";
  ++s;
  const bool negative = *s == '-';
  if (*s == '-' || *s == '+') ++s;
  int exponent = 0;
  if (*s < '0' || *s > '9') throw "binary exponent expected";
  for (; *s >= '0' && *s <= '9'; ++s) {
    exponent = exponent * 10 + (*s - '0');
    if (exponent > 100000) throw "exponent out of range";
  }
  if (*s != '\0') throw "unexpected character";
  if (negative) exponent = -exponent;
  if (hi == 0 && lo == 0) throw "zero: write Extended()";
  // Align the leading bit to bit 63 of the significand; no set bit may be lost.
  const int length = hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
  std::uint64_t significand;
  if (length > 64) {
    const int cut = length - 64;
    if (lo << (64 - cut)) throw "more than 64 significant bits";
    significand = hi << (64 - cut) | lo >> cut;
  } else {
    significand = lo << (64 - length);
  }
  const int biased = exponent - 4 * fractionDigits + length - 1 + Extended::kBias;
  if (biased < 1 || biased >= Extended::kMaxExponent) throw "outside the normal range";
  return Extended::FromBits(static_cast<std::uint16_t>(biased), significand);
}

Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);

}  // namespace extended_detail

// An exact constant from its hexadecimal form: 0x1.4p+3_x -> 10,
// 0x1.a17f7c6e1a9cd8b4p+1_x -> the 64-bit value nearest 3.2615668.
consteval Extended operator""_x(const char* literal) { return extended_detail::ParseHex(literal); }

// ---------------------------------------------------------------------------
// The x87 unit

#if ORVIK_X87
inline long double ToX87(Extended x) {
  long double r = 0;
  std::memcpy(&r, &x, 10);
  return r;
}
inline Extended FromX87(long double v) {
  Extended r;
  std::memcpy(static_cast<void*>(&r), &v, 10);
  return r;
}
#endif

// The four operations: in software, or on the x87 unit in the build with
// ORVIK_X87_ARITHMETIC.
inline Extended operator+(Extended a, Extended b) {
#if ORVIK_X87_ARITHMETIC
  return FromX87(ToX87(a) + ToX87(b));
#else
  return extended_detail::Add(a, b);
#endif
}
inline Extended operator-(Extended a, Extended b) {
#if ORVIK_X87_ARITHMETIC
  return FromX87(ToX87(a) - ToX87(b));
#else
  return extended_detail::Subtract(a, b);
#endif
}
inline Extended operator*(Extended a, Extended b) {
#if ORVIK_X87_ARITHMETIC
  return FromX87(ToX87(a) * ToX87(b));
#else
  return extended_detail::Multiply(a, b);
#endif
}
inline Extended operator/(Extended a, Extended b) {
#if ORVIK_X87_ARITHMETIC
  return FromX87(ToX87(a) / ToX87(b));
#else
  return extended_detail::Divide(a, b);
#endif
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik

template <>
struct std::numeric_limits<orvik::Extended> {
  using E = orvik::Extended;
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent10 = 4932;
  static constexpr E min() noexcept { return E::FromBits(1, E::kIntegerBit); }
  static constexpr E max() noexcept { return E::FromBits(0x7ffe, ~std::uint64_t{0}); }
  static constexpr E lowest() noexcept { return -max(); }
  static constexpr E epsilon() noexcept { return E::FromBits(E::kBias - 63, E::kIntegerBit); }
  static constexpr E round_error() noexcept { return E::FromBits(E::kBias - 1, E::kIntegerBit); }
  static constexpr E infinity() noexcept { return E::FromBits(0x7fff, E::kIntegerBit); }
  static constexpr E quiet_NaN() noexcept { return E::FromBits(0x7fff, E::kIntegerBit | E::kQuietBit); }
  static constexpr E signaling_NaN() noexcept { return E::FromBits(0x7fff, E::kIntegerBit | 1); }
  static constexpr E denorm_min() noexcept { return E::FromBits(0, 1); }
};
