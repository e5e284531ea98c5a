// SPDX-License-Identifier: MIT
// The three calendars, and the name each has where a program meets it:
// orvik's arguments, the module's values and the page's keys.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvik {

enum class Calendar { Earth, Jebeem, Kridan };

inline constexpr std::array<Calendar, 3> kCalendars = {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan};

// Earth -> "erde"   Jebeem -> "jebeem"   Kridan -> "kridan"
constexpr std::string_view CalendarName(Calendar calendar) {
  switch (calendar) {
    case Calendar::Jebeem: return "jebeem";
    case Calendar::Kridan: return "kridan";
    case Calendar::Earth: break;
  }
  return "erde";
}

// The calendar of a name CalendarName gives, none for any other text:
//   "kridan" -> Kridan   "Erde", "earth", "" -> none
constexpr std::optional<Calendar> CalendarNamed(std::string_view name) {
  for (const Calendar calendar : kCalendars) {
    if (CalendarName(calendar) == name) return calendar;
  }
  return std::nullopt;
}

static_assert(CalendarNamed("jebeem") == Calendar::Jebeem && CalendarNamed(CalendarName(Calendar::Earth)));
static_assert(!CalendarNamed("Erde") && !CalendarNamed(""));

}  // namespace orvik
