// SPDX-License-Identifier: MIT
// The x87 80-bit format in software: the four operations rounded to nearest
// (ties to even) at 64-bit precision, conversions and rounding to integers.
#include "text/Extended.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

namespace {

using U64 = std::uint64_t;

constexpr int kBias = Extended::kBias;
constexpr int kMaxExponent = Extended::kMaxExponent;
constexpr U64 kIntegerBit = Extended::kIntegerBit;
constexpr U64 kQuietBit = Extended::kQuietBit;
constexpr U64 kHalf = U64{1} << 63;  // of the bits below the significand

// The sign and exponent field: the sign bit over a biased exponent 0..kMaxExponent.
constexpr std::uint16_t SignExponent(bool negative, int exponent) {
  return static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | exponent);
}

constexpr Extended Zero(bool negative) { return Extended::FromBits(SignExponent(negative, 0), 0); }
constexpr Extended Infinity(bool negative) {
  return Extended::FromBits(SignExponent(negative, kMaxExponent), kIntegerBit);
}
// The x87 unit's answer to an invalid operation ("real indefinite").
constexpr Extended DefaultNaN() {
  return Extended::FromBits(SignExponent(true, kMaxExponent), kIntegerBit | kQuietBit);
}
constexpr Extended Quiet(Extended x) { return Extended::FromBits(x.SignExponent(), x.Significand() | kQuietBit); }
constexpr bool IsZero(Extended x) { return x.BiasedExponent() == 0 && x.Significand() == 0; }

// A finite nonzero value as significand x 2^(exponent - kBias - 63) with the
// significand's top bit set; a subnormal gets an exponent below 1.
struct Unpacked {
  bool negative;
  int exponent;
  U64 significand;
};

Unpacked Unpack(Extended x) {
  Unpacked u{SignBit(x), x.BiasedExponent(), x.Significand()};
  if (u.exponent == 0) {
    const int shift = std::countl_zero(u.significand);
    u.significand <<= shift;
    u.exponent = 1 - shift;
  }
  return u;
}

// hi:lo, a 128-bit number, shifted right by shift >= 0 places; the bits
// shifted out are kept as a sticky bit in lo's lowest place.
void ShiftRightSticky(U64& hi, U64& lo, int shift) {
  if (shift == 0) return;
  if (shift < 64) {
    lo = hi << (64 - shift) | lo >> shift | ((lo << (64 - shift)) != 0);
    hi >>= shift;
  } else if (shift == 64) {
    lo = hi | (lo != 0);
    hi = 0;
  } else if (shift < 128) {
    lo = hi >> (shift - 64) | ((hi << (128 - shift)) != 0 || lo != 0);
    hi = 0;
  } else {
    lo = (hi | lo) != 0;
    hi = 0;
  }
}

// (significand + rest / 2^64) x 2^(exponent - kBias - 63), rounded to the
// format. significand has its top bit set; any exponent is accepted: above
// the range gives an infinity, below it a subnormal or zero.
Extended Round(bool negative, int exponent, U64 significand, U64 rest) {
  if (exponent >= kMaxExponent) return Infinity(negative);
  if (exponent <= 0) {  // subnormal: shift right to the exponent 1 grid
    ShiftRightSticky(significand, rest, 1 - exponent);
    exponent = 0;
  }
  if (rest > kHalf || (rest == kHalf && (significand & 1))) {
    ++significand;
    if (significand == 0) {  // carried out of the top bit
      significand = kIntegerBit;
      ++exponent;
      if (exponent == kMaxExponent) return Infinity(negative);
    } else if (exponent == 0 && significand == kIntegerBit) {
      exponent = 1;  // rounded up from subnormal to the smallest normal
    }
  }
  return Extended::FromBits(SignExponent(negative, exponent), significand);
}

// The x87 unit's rule for NaN operands: a quiet NaN wins over a signalling
// one; of two of the same kind the one with the larger significand, and of
// equal significands the one with the positive sign. The result is quiet.
Extended PropagateNaN(Extended a, Extended b) {
  if (!IsNaN(b)) return Quiet(a);
  if (!IsNaN(a)) return Quiet(b);
  const bool aQuiet = a.Significand() & kQuietBit;
  const bool bQuiet = b.Significand() & kQuietBit;
  if (aQuiet != bQuiet) return aQuiet ? a : b;
  if (a.Significand() != b.Significand()) return Quiet(a.Significand() > b.Significand() ? a : b);
  return Quiet(SignBit(a) ? b : a);
}

// 64 x 64 -> 128 bits.
void MultiplyWide(U64 a, U64 b, U64& hi, U64& lo) {
  const U64 a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
  const U64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const U64 middle = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
  lo = middle << 32 | (p00 & 0xffffffff);
  hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// (u1 x 2^64 + u0) / v for v with its top bit set and u1 < v: the 64-bit
// quotient, and the remainder in r (two steps of 32-bit digits, after
// Knuth's algorithm D).
U64 DivideWide(U64 u1, U64 u0, U64 v, U64& r) {
  constexpr U64 b = U64{1} << 32;
  const U64 v1 = v >> 32, v0 = v & 0xffffffff;
  const U64 u0hi = u0 >> 32, u0lo = u0 & 0xffffffff;

  U64 q1 = u1 / v1, rhat = u1 - q1 * v1;
  while (q1 >= b || q1 * v0 > (rhat << 32 | u0hi)) {
    --q1;
    rhat += v1;
    if (rhat >= b) break;
  }
  const U64 u21 = (u1 << 32 | u0hi) - q1 * v;  // < v, modulo 2^64

  U64 q0 = u21 / v1;
  rhat = u21 - q0 * v1;
  while (q0 >= b || q0 * v0 > (rhat << 32 | u0lo)) {
    --q0;
    rhat += v1;
    if (rhat >= b) break;
  }
  r = (u21 << 32 | u0lo) - q0 * v;
  return q1 << 32 | q0;
}

// a + b with b's sign flipped first when subtract is set.
Extended AddSigned(Extended a, Extended b, bool subtract) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (subtract) b = -b;
  if (!IsFinite(a) || !IsFinite(b)) {
    if (IsFinite(b)) return a;
    if (IsFinite(a)) return b;
    return SignBit(a) == SignBit(b) ? a : DefaultNaN();  // inf - inf
  }
  if (IsZero(b)) return IsZero(a) && SignBit(a) != SignBit(b) ? Zero(false) : a;
  if (IsZero(a)) return b;

  Unpacked x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    const Unpacked t = x;
    x = y;
    y = t;
  }
  // y aligned to x's exponent as yHi:yLo, the bits shifted out kept as a
  // sticky bit in yLo's lowest place.
  U64 yHi = y.significand, yLo = 0;
  ShiftRightSticky(yHi, yLo, x.exponent - y.exponent);

  int exponent = x.exponent;
  U64 hi, lo;
  if (x.negative == y.negative) {
    lo = yLo;
    hi = x.significand + yHi;
    if (hi < yHi) {  // carry: one more bit before the point
      lo = lo >> 1 | hi << 63 | (lo & 1);
      hi = hi >> 1 | kIntegerBit;
      ++exponent;
    }
  } else {
    lo = 0 - yLo;
    hi = x.significand - yHi - (yLo != 0);
    if (hi == 0 && lo == 0) return Zero(false);  // exact cancellation: +0
    const int shift = hi ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    if (shift >= 64) {
      hi = lo << (shift - 64);
      lo = 0;
    } else if (shift > 0) {
      hi = hi << shift | lo >> (64 - shift);
      lo <<= shift;
    }
    exponent -= shift;
  }
  return Round(x.negative, exponent, hi, lo);
}

}  // namespace

namespace extended_detail {

Extended Add(Extended a, Extended b) { return AddSigned(a, b, false); }
Extended Subtract(Extended a, Extended b) { return AddSigned(a, b, true); }

Extended Multiply(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = SignBit(a) != SignBit(b);
  if (!IsFinite(a) || !IsFinite(b)) return IsZero(a) || IsZero(b) ? DefaultNaN() : Infinity(negative);
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  U64 hi, lo;
  MultiplyWide(x.significand, y.significand, hi, lo);
  int exponent = x.exponent + y.exponent - kBias + 1;
  if (!(hi & kIntegerBit)) {
    hi = hi << 1 | lo >> 63;
    lo <<= 1;
    --exponent;
  }
  return Round(negative, exponent, hi, lo);
}

Extended Divide(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = SignBit(a) != SignBit(b);
  if (!IsFinite(a)) return IsFinite(b) ? Infinity(negative) : DefaultNaN();
  if (!IsFinite(b)) return Zero(negative);
  if (IsZero(b)) return IsZero(a) ? DefaultNaN() : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  U64 significand, rest, r;
  int exponent;
  if (x.significand < y.significand) {
    // The quotient of x.significand x 2^64 has its top bit set; the
    // remainder against y.significand / 2 decides the rest.
    significand = DivideWide(x.significand, 0, y.significand, r);
    rest = r >= y.significand - r ? kHalf | (r != y.significand - r) : (r != 0);
    exponent = x.exponent - y.exponent + kBias - 1;
  } else {
    // A 65-bit quotient: 1, then the 64 bits of (x - y) x 2^64 / y.
    const U64 q = DivideWide(x.significand - y.significand, 0, y.significand, r);
    significand = kIntegerBit | q >> 1;
    rest = (q & 1 ? kHalf : 0) | (r != 0);
    exponent = x.exponent - y.exponent + kBias;
  }
  return Round(negative, exponent, significand, rest);
}

}  // namespace extended_detail

double Extended::ToDouble() const {
  const U64 sign = SignBit(*this) ? U64{1} << 63 : 0;
  if (BiasedExponent() == kMaxExponent) {
    const U64 payload = (significand_ << 1) == 0 ? 0 : ((significand_ | kQuietBit) >> 11) & ((U64{1} << 52) - 1);
    return BitCast<double>(sign | U64{0x7ff} << 52 | payload);
  }
  if (IsZero(*this)) return BitCast<double>(sign);
  const Unpacked u = Unpack(*this);
  const int e = u.exponent - kBias;  // of the leading bit
  if (e > 1023) return BitCast<double>(sign | U64{0x7ff} << 52);
  // Keep 53 bits, fewer below the normal range.
  const int shift = e >= -1022 ? 11 : 11 + (-1022 - e);
  if (shift > 64) return BitCast<double>(sign);  // below half the smallest subnormal
  const U64 kept = shift == 64 ? 0 : u.significand >> shift;
  const U64 dropped = shift == 64 ? u.significand : u.significand << (64 - shift);
  // Exponent field and kept bits add up: the integer bit of a normal value
  // carries into the field, a rounding carry as well (up to infinity).
  U64 bits = (e >= -1022 ? static_cast<U64>(e + 1022) << 52 : 0) + kept;
  if (dropped > kHalf || (dropped == kHalf && (kept & 1))) ++bits;
  return BitCast<double>(sign | bits);
}

int Classify(Extended x) {
  if (x.BiasedExponent() == Extended::kMaxExponent) return IsNaN(x) ? FP_NAN : FP_INFINITE;
  if (x.BiasedExponent() == 0) return x.Significand() == 0 ? FP_ZERO : FP_SUBNORMAL;
  return FP_NORMAL;
}

namespace {

// x rounded to an integer: nearest (ties to even) or toward zero.
Extended RoundToIntegral(Extended x, bool nearest) {
  if (IsNaN(x)) return Quiet(x);
  if (!IsFinite(x) || IsZero(x)) return x;
  const int e = x.BiasedExponent() - kBias;  // |x| in [2^e, 2^(e+1)) for normal x
  if (e >= 63) return x;
  const bool negative = SignBit(x);
  if (e < 0) {
    // |x| < 1: 0, or 1 for |x| above one half.
    const bool one = nearest && e == -1 && x.Significand() != kIntegerBit;
    return one ? Extended::FromBits(SignExponent(negative, kBias), kIntegerBit) : Zero(negative);
  }
  const int fractionBits = 63 - e;  // 1..63
  const U64 unit = U64{1} << fractionBits;
  const U64 fraction = x.Significand() & (unit - 1);
  U64 significand = x.Significand() - fraction;
  int exponent = x.BiasedExponent();
  if (nearest && (fraction > unit / 2 || (fraction == unit / 2 && (significand & unit)))) {
    significand += unit;
    if (significand == 0) {  // 2^(e+1)
      significand = kIntegerBit;
      ++exponent;
    }
  }
  return Extended::FromBits(SignExponent(negative, exponent), significand);
}

}  // namespace

Extended NearbyInt(Extended x) { return RoundToIntegral(x, true); }
Extended Trunc(Extended x) { return RoundToIntegral(x, false); }

int ILogB(Extended x) {
  if (IsNaN(x)) return FP_ILOGBNAN;
  if (!IsFinite(x)) return INT_MAX;
  if (IsZero(x)) return FP_ILOGB0;
  return Unpack(x).exponent - kBias;
}

std::ostream& operator<<(std::ostream& os, Extended x) {
  char text[64];
  const char* sign = SignBit(x) ? "-" : "";
  if (IsNaN(x)) {
    std::snprintf(text, sizeof text, "%snan(0x%016llx)", sign, static_cast<unsigned long long>(x.Significand()));
  } else if (!IsFinite(x)) {
    std::snprintf(text, sizeof text, "%sinf", sign);
  } else {
    const U64 s = x.Significand();
    const int e = x.BiasedExponent() == 0 ? 1 - kBias : x.BiasedExponent() - kBias;
    std::snprintf(text, sizeof text, "%s0x%d.%016llxp%+d", sign, static_cast<int>(s >> 63),
                  static_cast<unsigned long long>(s << 1), e);
  }
  return os << text;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
