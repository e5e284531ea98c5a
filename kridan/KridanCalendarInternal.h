// SPDX-License-Identifier: MIT
// Inside the Kridan calendar: what the walk in strides (KridanStrides.cpp) and
// the constant-time cycles (KridanCycles.cpp) share. Not for other modules.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "kridan/KridanCalendar.h"
#include "text/Arithmetic.h"

namespace orvik::kridan_internal {

inline constexpr std::int64_t kHalfHour = 5000;  // Currency units of 0,5 hours
inline constexpr std::int32_t kStepsPerEarthDay = 48;
inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// The half-hour steps of a walk over distance.days Earth days, checked in 32
// bits ("Integerüberlauf").
inline std::int64_t StepsOf(KridanDistance distance) { return CheckedMul(distance.days, kStepsPerEarthDay); }

// KridanAfterHalfHours for any rules, in strides: the tables answer by
// rules.MonthLength in the walk's order.
KridanDate StepWithRules(std::int64_t halfHours, const KridanCalendarRules& rules);

// EarthDateToKridan in constant time when the inputs' rules hold, with its
// tables known; nullopt, raising nothing, when they break the invariants.
std::optional<KridanDate> EarthDateInCycles(const KridanInputs& in);

// The month lengths of rules asked as callables (MonthLength).
KridanMonthLengths LengthsOf(const KridanCalendarRules& rules);

}  // namespace orvik::kridan_internal
