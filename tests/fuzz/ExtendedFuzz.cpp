// SPDX-License-Identifier: MIT
// Differential fuzz target (x86 only): every operation on Extended in
// software against the x87 unit, bit for bit. The input picks two operands,
// an integer, a double, a power of ten and a decimal text; each operand is a
// random canonical pattern or one made to hit an edge: signed zeros,
// subnormals of both formats, the largest finite values, infinities, NaNs,
// short significands (whose products and sums tie), Double halfway cases and
// integers plus one half. Then:
//   the four operations, negation, the six comparisons and Abs;
//   conversion from 32- and 64-bit integers and from double, the store into
//   double, NearbyInt, Trunc, ToInt64, ILogB and the classification;
//   fpu::Add/Sub/Mul/Div/ToDouble (value or error);
//   ScaleByPowerOfTen, NumberText, TryReadDecimalField, ReadFixedPointField,
//   TimeOfDay and ComposeDateTime, once on the x87 unit and once in software
//   (ExtendedForms.cpp against orvik_text_x87 and against orvik_text).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "tests/fuzz/ExtendedForms.h"
#include "tests/fuzz/FuzzSupport.h"
#include "text/Extended.h"
#include "text/Regional.h"

using namespace orvik;
using orvik::fuzz::Fail;

namespace {

// The input's bytes in order; zeros once they run out.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t Take(int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | (pos_ < size_ ? data_[pos_++] : 0);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

constexpr std::uint64_t kTop = Extended::kIntegerBit;

Extended Make(bool negative, int biased, std::uint64_t significand) {
  if (biased <= 0) {
    biased = 0;
    significand &= ~kTop;
  } else {
    if (biased > 0x7fff) biased = 0x7fff;
    significand |= kTop;
  }
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
}

// Biased exponents at the edges: the subnormal and top ends, around 1, the
// Double range's ends and its subnormals, around 2^63 and 2^64.
constexpr int kEdgeExponents[] = {
    0,
    1,
    2,
    3,
    62,
    63,
    64,
    65,
    0x7ffd,
    0x7ffe,
    0x7fff,
    16383 - 3,
    16383 - 2,
    16383 - 1,
    16383,
    16383 + 1,
    16383 + 2,
    16383 + 1022,
    16383 + 1023,
    16383 + 1024,
    16383 - 1021,
    16383 - 1022,
    16383 - 1023,
    16383 - 1050,
    16383 - 1073,
    16383 - 1074,
    16383 - 1075,
    16383 - 1076,
    16383 - 1077,
    16383 + 62,
    16383 + 63,
    16383 + 64,
    16383 + 65,
};

constexpr std::uint64_t kEdgeSignificands[] = {
    kTop,
    kTop | 1,
    ~std::uint64_t{0},
    ~std::uint64_t{0} - 1,
    kTop | (kTop >> 1),
    kTop | (kTop >> 1) | 1,
    kTop | 0x400,
    kTop | 0x3ff,
    kTop | 0x401,
    kTop | 0x7ff,
    kTop | 0xc00,
    kTop | 0xbff,
    ~std::uint64_t{0x3ff},
    ~std::uint64_t{0x7ff} | 0x400,
    0x0000000000000001,
    0x4000000000000000,
    0x7fffffffffffffff,
    kTop >> 11,
    (kTop >> 11) | 0x400,
};

Extended Operand(Input& in, Extended other) {
  const auto mode = in.Take(1) % 8;
  const bool negative = in.Take(1) & 1;
  switch (mode) {
    case 0:
    case 1: {  // any canonical pattern
      std::uint8_t bytes[10];
      for (auto& b : bytes) b = static_cast<std::uint8_t>(in.Take(1));
      return fuzz::CanonicalExtended(bytes);
    }
    case 2: {  // an edge exponent with an edge or random significand
      const int e = kEdgeExponents[in.Take(1) % std::size(kEdgeExponents)];
      const auto pick = in.Take(1);
      const std::uint64_t s = pick < 128 ? kEdgeSignificands[pick % std::size(kEdgeSignificands)] : in.Take(8);
      if (e == 0x7fff && pick % 5 == 0) return Make(negative, e, kTop);  // infinity
      return Make(negative, e, s);
    }
    case 3: {  // a short significand: 1..40 bits at the top
      const int bits = 1 + static_cast<int>(in.Take(1) % 40);
      const std::uint64_t s = (in.Take(5) | 1 | std::uint64_t{1} << (bits - 1)) & ((std::uint64_t{1} << bits) - 1);
      return Make(negative, static_cast<int>(16383 + static_cast<std::int8_t>(in.Take(1))), s << (64 - bits));
    }
    case 4: {  // a Double halfway case or its neighbours, anywhere in the Double range
      const std::uint64_t low[] = {0x400, 0x3ff, 0x401, 0x000, 0x7ff, 0x001};
      const std::uint64_t s = (in.Take(8) & ~std::uint64_t{0x7ff}) | low[in.Take(1) % 6];
      const int e = 16383 - 1080 + static_cast<int>(in.Take(2) % 2110);
      return Make(negative, e, s);
    }
    case 5: {  // near the other operand: equal or a few exponents away
      const int delta = static_cast<int>(in.Take(1)) - 64;
      std::uint64_t s = other.Significand();
      const auto how = in.Take(1) % 4;
      if (how == 1) s ^= in.Take(1);
      if (how == 2) s = in.Take(8);
      if (how == 3) s += static_cast<std::uint64_t>(static_cast<std::int8_t>(in.Take(1)));
      return Make(negative, other.BiasedExponent() + delta, s);
    }
    case 6: {  // an integer plus one half, or an integer, up to 2^64
      const int bits = 1 + static_cast<int>(in.Take(1) % 64);
      const std::uint64_t n = in.Take(8) >> (64 - bits);
      const bool half = in.Take(1) & 1;
      if (n == 0) return half ? Make(negative, 16382, kTop) : Extended();
      const int lead = 63 - std::countl_zero(n);
      const std::uint64_t s = n << (63 - lead);
      if (!half || lead == 63) return Make(negative, 16383 + lead, s);
      return Make(negative, 16383 + lead, s | (kTop >> (lead + 1)));
    }
    default: {  // NaNs: the default one, quiet and signalling with payloads
      const auto kind = in.Take(1) % 3;
      const std::uint64_t payload = in.Take(8) & (Extended::kQuietBit - 1);
      if (kind == 0) return Make(true, 0x7fff, Extended::kQuietBit);
      if (kind == 1) return Make(negative, 0x7fff, Extended::kQuietBit | payload);
      return Make(negative, 0x7fff, payload == 0 ? 1 : payload);
    }
  }
}

std::string Hex(Extended x) {
  std::ostringstream os;
  os << x;
  return os.str();
}

bool SameBits(Extended a, Extended b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

void Expect(bool same, const std::string& what, Extended a, Extended b) {
  if (!same) Fail(what + " differs for a = " + Hex(a) + ", b = " + Hex(b));
}

void ExpectBits(Extended software, long double hardware, const std::string& what, Extended a, Extended b) {
  const Extended h = FromX87(hardware);
  if (!SameBits(software, h))
    Fail(what + ": software " + Hex(software) + ", x87 " + Hex(h) + " for a = " + Hex(a) + ", b = " + Hex(b));
}

std::uint64_t DoubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

void CompareOperations(Extended a, Extended b) {
  const long double x = ToX87(a), y = ToX87(b);
  ExpectBits(extended_detail::Add(a, b), x + y, "a + b", a, b);
  ExpectBits(extended_detail::Subtract(a, b), x - y, "a - b", a, b);
  ExpectBits(extended_detail::Multiply(a, b), x * y, "a * b", a, b);
  ExpectBits(extended_detail::Divide(a, b), x / y, "a / b", a, b);
  ExpectBits(-a, -x, "-a", a, b);
  ExpectBits(Abs(a), std::fabs(x), "Abs(a)", a, b);
  Expect((a == b) == (x == y), "a == b", a, b);
  Expect((a != b) == (x != y), "a != b", a, b);
  Expect((a < b) == (x < y), "a < b", a, b);
  Expect((a <= b) == (x <= y), "a <= b", a, b);
  Expect((a > b) == (x > y), "a > b", a, b);
  Expect((a >= b) == (x >= y), "a >= b", a, b);
  Expect(SignBit(a) == std::signbit(x), "SignBit", a, b);
  Expect(IsNaN(a) == std::isnan(x), "IsNaN", a, b);
  Expect(IsInfinite(a) == std::isinf(x), "IsInfinite", a, b);
  Expect(IsFinite(a) == std::isfinite(x), "IsFinite", a, b);
  Expect(Classify(a) == std::fpclassify(x), "Classify", a, b);
  Expect(ILogB(a) == std::ilogb(x), "ILogB", a, b);
  Expect(DoubleBits(a.ToDouble()) == DoubleBits(static_cast<double>(x)), "ToDouble", a, b);
  ExpectBits(NearbyInt(a), std::nearbyint(x), "NearbyInt", a, b);
  if (!IsNaN(a)) ExpectBits(Trunc(a), std::trunc(x), "Trunc", a, b);
  else Expect(IsNaN(Trunc(a)), "Trunc of NaN", a, b);
  if (IsFinite(a) && std::fabs(x) < 0x1p63L) {
    Expect(a.ToInt64() == static_cast<std::int64_t>(x), "ToInt64", a, b);
  }
}

void CompareConversions(std::int64_t n, double d) {
  ExpectBits(Extended(n), static_cast<long double>(n), "Extended(int64)", n, 0);
  ExpectBits(Extended(static_cast<std::int32_t>(n)), static_cast<long double>(static_cast<std::int32_t>(n)),
             "Extended(int32)", n, 0);
  ExpectBits(Extended(static_cast<std::uint64_t>(n)), static_cast<long double>(static_cast<std::uint64_t>(n)),
             "Extended(uint64)", n, 0);
  ExpectBits(Extended(d), static_cast<long double>(d), "Extended(double)", d, 0);
}

// A decimal text from the input: digits around a separator, an exponent.
std::string DecimalText(Input& in, const RegionalSettings& rs) {
  std::string t;
  if (in.Take(1) & 1) t += '-';
  const int length = static_cast<int>(in.Take(1) % 48);
  const int point = static_cast<int>(in.Take(1) % 50);
  for (int i = 0; i < length; ++i) {
    if (i == point) t += rs.decimalSeparator;
    t += static_cast<char>('0' + in.Take(1) % 10);
  }
  if (length == 0) t += '0';
  if (const auto e = in.Take(2); e & 1) t += 'e' + std::to_string(static_cast<int>(e >> 1) % 5000 - 2500);
  return t;
}

// The text library's calculations once on the x87 unit, once in software:
// the same outcomes.
void CompareInBothForms(Input& in, Extended a, Extended b) {
  fuzz::FormsInput forms;
  forms.aSignExponent = a.SignExponent();
  forms.aSignificand = a.Significand();
  forms.bSignExponent = b.SignExponent();
  forms.bSignificand = b.Significand();
  forms.powerOfTen = static_cast<int>(in.Take(2) % 10500) - 5250;
  forms.fallbackSettings = in.Take(1) & 1;
  forms.width = static_cast<int>(in.Take(1) % 32);
  forms.decimals = static_cast<int>(in.Take(1) % 20);
  forms.decimalText = DecimalText(in, fuzz::kSettings[forms.fallbackSettings]);
  forms.hours = static_cast<int>(in.Take(1) % 24);
  forms.minutes = static_cast<int>(in.Take(1) % 60);
  forms.seconds = static_cast<int>(in.Take(1) % 60);
  forms.milliseconds = static_cast<int>(in.Take(2) % 1000);
  forms.day = static_cast<std::int32_t>(in.Take(4));
  const fuzz::FormsOutcomes hardware = fuzz::X87Outcomes(forms);
  const fuzz::FormsOutcomes software = fuzz::SoftwareOutcomes(forms);
  for (std::size_t i = 0; i < software.size(); ++i) {
    const auto& [what, outcome] = software[i];
    if (hardware[i].second != outcome)
      Fail(what + ": x87 " + hardware[i].second + ", software " + outcome + " for a = " + Hex(a) + ", b = " + Hex(b));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const Extended a = Operand(in, Extended(1));
  const Extended b = Operand(in, a);
  CompareOperations(a, b);
  CompareOperations(b, a);
  const auto n = static_cast<std::int64_t>(in.Take(8));
  const double d = std::bit_cast<double>(in.Take(8));
  CompareConversions(n, d);
  CompareInBothForms(in, a, b);
  return 0;
}
