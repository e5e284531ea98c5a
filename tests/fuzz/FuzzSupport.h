// SPDX-License-Identifier: MIT
// Shared checks of the fuzz targets: a failed property aborts with a message,
// which libFuzzer (or the corpus runner) reports with the input that caused it.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "text/Error.h"
#include "text/Extended.h"
#include "text/Regional.h"

namespace orvik::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "property violated: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

// The two settings every reading and display is fuzzed under: German, and
// the fallback with "." as decimal separator, "," for thousands, "/" for dates.
inline const RegionalSettings kSettings[] = {RegionalSettings::German(), RegionalSettings::Fallback()};

// The canonical Extended of 10 bytes in the x87 layout (8 of significand,
// then sign and exponent, little-endian): the integer bit follows the
// exponent, as in every value the program makes.
inline Extended CanonicalExtended(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = significand << 8 | bytes[i];
  const auto signExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
  if (signExponent & Extended::kMaxExponent) significand |= Extended::kIntegerBit;
  else significand &= ~Extended::kIntegerBit;
  return Extended::FromBits(signExponent, significand);
}

// The value of a finite x as a long double (exact where long double has at
// least the x87 format's significand and range).
inline long double ToLongDouble(Extended x) {
  const int exponent = x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
  const long double magnitude =
      std::ldexp(static_cast<long double>(x.Significand()), exponent - Extended::kBias - 63);
  return SignBit(x) ? -magnitude : magnitude;
}

// The message of a conversion error for `text`; "" for other kinds.
inline std::string ConversionMessage(ErrorKind kind, std::string_view text) {
  const char* rest = kind == ErrorKind::IntegerConversion   ? " ist kein gültiger Integerwert"
                     : kind == ErrorKind::DecimalConversion ? " ist kein gültiger Gleitkommawert"
                     : kind == ErrorKind::DateConversion    ? " ist kein gültiges Datum"
                                                            : nullptr;
  if (!rest) return "";
  return QuotedMessage(text, rest);
}

// An error an operation may end with: one of the eight kinds with its own
// message, a conversion error quoting exactly one of `quotable` texts.
template <class Texts>
void CheckOneOfTheEight(const CalcError& e, const Texts& quotable) {
  switch (e.kind()) {
    case ErrorKind::IntegerOverflow:
    case ErrorKind::RangeError:
    case ErrorKind::InvalidOperation:
    case ErrorKind::DivisionByZero:
    case ErrorKind::Overflow:
      Check(e.message() == CalcError::Of(e.kind()).message(), "fixed message altered: " + e.message());
      return;
    case ErrorKind::IntegerConversion:
    case ErrorKind::DecimalConversion:
    case ErrorKind::DateConversion:
      for (std::string_view t : quotable) {
        if (e.message() == ConversionMessage(e.kind(), t)) return;
      }
      Fail("conversion message quotes no field text: " + e.message());
    case ErrorKind::JebeemNameMissing:
    case ErrorKind::Input: break;
  }
  Fail("error outside the eight: " + e.message());
}

// Runs `body`; any exception but CalcError is a fault.
template <class Body>
void NothingButCalcError(Body&& body, const char* where) {
  try {
    body();
  } catch (const CalcError&) {
    throw;
  } catch (const std::exception& e) {
    Fail(std::string(where) + " raised a foreign exception: " + e.what());
  } catch (...) {
    Fail(std::string(where) + " raised a foreign exception");
  }
}

}  // namespace orvik::fuzz

namespace orvik::fuzz {

// An input cut into field texts at the byte 0xFF, which no UTF-8 text holds;
// fields past the last piece are empty.
template <std::size_t N>
std::array<std::string, N> SplitFields(std::string_view input) {
  std::array<std::string, N> fields;
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t cut = input.find('\xFF');
    fields[i] = std::string(input.substr(0, cut));
    if (cut == std::string_view::npos) break;
    input.remove_prefix(cut + 1);
  }
  return fields;
}

// Reads little-endian bytes from the front of an input; zeros once it is used up.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint32_t Take(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t b = pos_ < size_ ? data_[pos_] : 0;
      ++pos_;
      v |= b << (8 * i);
    }
    return v;
  }
  std::string_view Rest() const {
    return pos_ < size_ ? std::string_view(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_)
                        : std::string_view();
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The body of a target whose input is a settings byte (German or the
// fallback) and then what `check` takes from the reader: a CalcError that
// escapes `check` (raised by a property's own check) is a fault, as is any
// other exception.
template <class Check>
void CheckUnderSettings(const std::uint8_t* data, std::size_t size, const char* where, Check&& check) {
  ByteReader in(data, size);
  const RegionalSettings& rs = kSettings[in.Take(1) % 2];
  NothingButCalcError(
      [&] {
        try {
          check(in, rs);
        } catch (const CalcError& e) {
          Fail("a property's own check raised " + e.message());
        }
      },
      where);
}

}  // namespace orvik::fuzz
