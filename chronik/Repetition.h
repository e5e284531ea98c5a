// SPDX-License-Identifier: MIT
// How a Chronik entry repeats: not at all, yearly or monthly in one of the
// three calendars, or every N Earth days. A plain value; the file and the
// command line read and write its names:
//   once              JSON null (or no key)     --wiederholung not given
//   Earth, yearly     {"kalender": "erde", "art": "jaehrlich"}     "erde-jaehrlich"
//   Kridan, monthly   {"kalender": "kridan", "art": "monatlich"}   "kridan-monatlich"
//   every 7 days      {"alle_tage": 7}                             "alle-7-tage"
// Occurrences.h says when each kind occurs.
#pragma once

#include <cstdint>

#include "text/Calendar.h"

namespace orvik {

enum class RepetitionKind { Once, InCalendar, EveryDays };
enum class RepetitionPeriod { Yearly, Monthly };

// The bounds of an every-N-days repetition's N.
inline constexpr std::int32_t kFewestRepetitionDays = 1;
inline constexpr std::int32_t kMostRepetitionDays = 1000000;

struct Repetition {
  RepetitionKind kind = RepetitionKind::Once;
  Calendar calendar = Calendar::Earth;                 // InCalendar only
  RepetitionPeriod period = RepetitionPeriod::Yearly;  // InCalendar only
  std::int32_t days = 0;                               // EveryDays only: [kFewestRepetitionDays, kMostRepetitionDays]

  static constexpr Repetition Once() { return {}; }
  static constexpr Repetition In(Calendar calendar, RepetitionPeriod period) {
    return {.kind = RepetitionKind::InCalendar, .calendar = calendar, .period = period};
  }
  static constexpr Repetition EveryDays(std::int32_t days) {
    return {.kind = RepetitionKind::EveryDays, .days = days};
  }
  friend constexpr bool operator==(const Repetition&, const Repetition&) = default;
};

}  // namespace orvik
