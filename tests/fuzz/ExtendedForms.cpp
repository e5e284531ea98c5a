// SPDX-License-Identifier: MIT
// One form's outcomes of the calculations ExtendedFuzz.cpp compares: built
// once with each build of the text library (see ExtendedForms.h).
#include "tests/fuzz/ExtendedForms.h"

#include <bit>
#include <string>

#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"
#include "text/Scaling.h"

namespace orvik::fuzz {

namespace {

// Writes the two stored parts as integers, not the number as a decimal, so a difference in the
// last bit of the significand shows in the text.
std::string Text(Extended x) { return std::to_string(x.SignExponent()) + ':' + std::to_string(x.Significand()); }
// The bit pattern, not the value: 0.0 gives "0" but -0.0 gives "9223372036854775808", although the
// two compare equal.
std::string Text(double d) { return std::to_string(std::bit_cast<std::uint64_t>(d)); }

// f's value as text, or the kind of the CalcError it raised.
template <class F>
std::string Outcome(F&& f) {
  try {
    return f();
  } catch (const CalcError& e) {
    // Only the kind is kept, so two errors of one kind with different messages count as the same
    // outcome. Exceptions other than CalcError pass through to the caller.
    return "error " + std::to_string(static_cast<int>(e.kind()));
  }
}

// The entries keep one fixed order. "NumberText" occurs twice, so a label alone does not identify
// an entry.
FormsOutcomes Outcomes(const FormsInput& in) {
  const Extended a = Extended::FromBits(in.aSignExponent, in.aSignificand);
  const Extended b = Extended::FromBits(in.bSignExponent, in.bSignificand);
  const RegionalSettings rs = in.fallbackSettings ? RegionalSettings::Fallback() : RegionalSettings::German();
  const std::string& text = in.decimalText;
  return {
      {"ScaleByPowerOfTen", Outcome([&] { return Text(ScaleByPowerOfTen(a, in.powerOfTen)); })},
      {"fpu::Add", Outcome([&] { return Text(fpu::Add(a, b)); })},
      {"fpu::Sub", Outcome([&] { return Text(fpu::Sub(a, b)); })},
      {"fpu::Mul", Outcome([&] { return Text(fpu::Mul(a, b)); })},
      {"fpu::Div", Outcome([&] { return Text(fpu::Div(a, b)); })},
      {"fpu::ToDouble", Outcome([&] { return Text(fpu::ToDouble(a)); })},
      {"NumberText", Outcome([&] { return NumberText(a, in.width, in.decimals, rs); })},
      {"NumberText", Outcome([&] { return NumberText(b, 30, 5, rs); })},
      {"TryReadDecimalField " + text, Outcome([&] {
         // A false return becomes "failed", distinct from a raised CalcError, which Outcome turns
         // into "error <kind>".
         Double v = 0;
         return TryReadDecimalField(text, v, rs) ? Text(v) : std::string("failed");
       })},
      {"ReadFixedPointField " + text, Outcome([&] { return std::to_string(ReadFixedPointField(text, rs).units); })},
      {"TimeOfDay", Outcome([&] {
         // An error from TimeOfDay or from ComposeDateTime ends in this one entry.
         return Text(ComposeDateTime(in.day, TimeOfDay(in.hours, in.minutes, in.seconds, in.milliseconds)));
       })},
  };
}

}  // namespace

#if ORVIK_X87_ARITHMETIC
// Each build defines just one of these two names; Outcomes has internal linkage, so both objects
// can be linked into one program.
FormsOutcomes X87Outcomes(const FormsInput& in) { return Outcomes(in); }
#else
FormsOutcomes SoftwareOutcomes(const FormsInput& in) { return Outcomes(in); }
#endif

}  // namespace orvik::fuzz
