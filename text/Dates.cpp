// SPDX-License-Identifier: MIT
// Composing TDateTime values.
#include "text/Dates.h"

#include "text/Arithmetic.h"

namespace orvik {
// Joins day numbers and clock times into TDateTime values, computing in Extended.
inline namespace ORVIK_ARITHMETIC {

TDateTime ComposeDateTime(std::int32_t day, Extended timeOfDay) {
  const Extended d = day;
  // Subtracting makes the fraction count away from zero: day -2 with 0.25 gives -2.25, not -1.75.
  return fpu::ToDouble(day < 0 ? d - timeOfDay : d + timeOfDay);
}

Extended TimeOfDay(int hours, int minutes, int seconds, int milliseconds) {
  const Extended ms = ((static_cast<Extended>(hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
  return ms / 86400000;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
