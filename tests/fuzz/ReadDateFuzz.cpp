// SPDX-License-Identifier: MIT
// Fuzz target: ReadDateText on any text under German, fallback ("m/d/yyyy")
// and US ("M/d/yyyy") settings, with any current year; DateText reads back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Reading.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

const RegionalSettings kUnitedStates{".", ",", "/", "M/d/yyyy"};

// The day read, or nothing after the date conversion error with its message.
bool Read(std::string_view text, const RegionalSettings& rs, int year, TDateTime& day) {
  try {
    day = ReadDateText(text, rs, year);
    return true;
  } catch (const CalcError& e) {
    Check(e.kind() == ErrorKind::DateConversion &&
              e.message() == fuzz::ConversionMessage(ErrorKind::DateConversion, text),
          "ReadDateText raised " + e.message());
  } catch (...) {
    Fail("ReadDateText raised a foreign exception");
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first two bytes give the current year, 1..9999; the rest is the text.
  if (size < 2) return 0;
  const int year = 1 + (data[0] | data[1] << 8) % 9999;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

  for (const RegionalSettings& rs : {fuzz::kSettings[0], fuzz::kSettings[1], kUnitedStates}) {
    TDateTime day = 0;
    if (!Read(text, rs, year, day)) continue;
    Check(day == std::trunc(day) && day >= kFirstDay && day <= kLastDay, "ReadDateText gave no calendar day");
    // With a four-digit year the written date reads back as the same day.
    if (rs.shortDateFormat.find("yyyy") != std::string::npos) {
      const std::string written = DateText(day, rs);
      TDateTime back = 0;
      Check(Read(written, rs, year, back) && back == day, "DateText does not read back: " + written);
    }
  }
  return 0;
}
