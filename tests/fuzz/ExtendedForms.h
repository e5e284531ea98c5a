// SPDX-License-Identifier: MIT
// The calculations of the text library that ExtendedFuzz.cpp runs in both
// forms of Extended's arithmetic. ExtendedForms.cpp is compiled once against
// each build of the library (orvik_text and orvik_text_x87); each build
// defines one of the two functions below. Only standard types cross between
// them: each build has its own Extended, RegionalSettings and CalcError.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvik::fuzz {

struct FormsInput {
  // The operands' fields (Extended::FromBits).
  std::uint16_t aSignExponent = 0;
  std::uint64_t aSignificand = 0;
  std::uint16_t bSignExponent = 0;
  std::uint64_t bSignificand = 0;
  int powerOfTen = 0;
  bool fallbackSettings = false;  // RegionalSettings::Fallback(), else German()
  int width = 0;
  int decimals = 0;
  std::string decimalText;
  int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  std::int32_t day = 0;
};

// Per calculation its name and its outcome: the value's bits as text, or
// "error " and the CalcError's kind.
using FormsOutcomes = std::vector<std::pair<std::string, std::string>>;

// In software (orvik_text), and on the x87 unit (orvik_text_x87).
FormsOutcomes SoftwareOutcomes(const FormsInput& in);
FormsOutcomes X87Outcomes(const FormsInput& in);

}  // namespace orvik::fuzz
