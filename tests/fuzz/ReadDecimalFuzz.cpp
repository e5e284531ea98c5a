// SPDX-License-Identifier: MIT
// Fuzz target: TryReadDecimalField and ReadFixedPointField on any text, under
// German settings and under "." as decimal separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "text/Reading.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

std::uint64_t Bits(Double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

Double FromBits(std::uint64_t b) {
  Double d;
  std::memcpy(&d, &b, sizeof d);
  return d;
}

// What one tolerant reading did: raised Overflow, failed, or gave a value.
struct Tolerant {
  bool overflow = false;
  bool ok = false;
  Double value = 0;
};

Tolerant ReadTolerant(std::string_view text, const RegionalSettings& rs) {
  // A signalling-NaN pattern no reading can produce: any write shows.
  constexpr std::uint64_t kUntouched = 0x7FF4DEADBEEF0001;
  Double v = FromBits(kUntouched);
  Tolerant r;
  try {
    r.ok = TryReadDecimalField(text, v, rs);
  } catch (const CalcError& e) {
    Check(e.kind() == ErrorKind::Overflow && e.message() == "Gleitkommaüberlauf",
          "TryReadDecimalField raised " + e.message());
    r.overflow = true;
  } catch (...) {
    Fail("TryReadDecimalField raised a foreign exception");
  }
  if (r.ok) {
    Check(std::isfinite(v), "TryReadDecimalField stored a value that is not finite");
    r.value = v;
  } else {
    Check(Bits(v) == kUntouched, "a failed TryReadDecimalField wrote its variable");
  }
  return r;
}

std::optional<Currency> ReadFixed(std::string_view text, const RegionalSettings& rs) {
  try {
    return ReadFixedPointField(text, rs);
  } catch (const CalcError& e) {
    Check(e.kind() == ErrorKind::DecimalConversion &&
              e.message() == fuzz::ConversionMessage(ErrorKind::DecimalConversion, text),
          "ReadFixedPointField raised " + e.message());
  } catch (...) {
    Fail("ReadFixedPointField raised a foreign exception");
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool hasSeparator = text.find_first_of(".,") != std::string_view::npos;

  Tolerant results[2];
  std::optional<Currency> fixed[2];
  for (int i = 0; i < 2; ++i) {
    const RegionalSettings& rs = fuzz::kSettings[i];
    const Tolerant t = ReadTolerant(text, rs);
    const std::optional<Currency> c = ReadFixed(text, rs);
    results[i] = t;
    fixed[i] = c;

    // Both readings follow one grammar: a text that reads as Currency reads
    // as a Double of the same value (to the Currency's rounding).
    if (c) {
      Check(t.ok, "ReadFixedPointField accepted what TryReadDecimalField refused");
      const long double scaled = static_cast<long double>(t.value) * 10000.0L;
      Check(std::fabs(scaled - static_cast<long double>(c->units)) <= 0.5L + std::fabs(scaled) * 1e-15L,
            "ReadFixedPointField and TryReadDecimalField disagree on the value");
    } else if (t.ok) {
      Check(std::fabs(t.value) > 1e14, "ReadFixedPointField refused a small value");
    }
  }

  // Without "." or "," the decimal separator plays no part.
  if (!hasSeparator) {
    Check(results[0].overflow == results[1].overflow && results[0].ok == results[1].ok &&
              Bits(results[0].value) == Bits(results[1].value) && fixed[0] == fixed[1],
          "a text without separators reads differently under two settings");
  }
  return 0;
}
