// SPDX-License-Identifier: MIT
// The pages' Earth days in the settings' notation, and the planner's time. A browser's date control
// shows its day in the browser's language, whatever the settings; beside it
// the page shows the day as the settings write it, and the planner's date
// text field, read as the window reads its date, gets the day a browser's
// date picker chose written in that notation:
//   pageDayText(text, settings) -> {value: the day of an ISO date or a date in
//                                  the short date format, as DateText writes it;
//                                  "" for a text that is no day}
//     German: "2271-08-15" -> "15.08.2271"   en-US: "2271-08-15" -> "8/15/2271"
//   pageIsoDay(text, settings)  -> {value: the same day as a date control holds
//                                  it, or null}
//     German: "15.08.2271" -> "2271-08-15"   "31.02.2271" -> null
//   pageTime(text, settings)    -> {value: a time as the planner's time field
//                                  reads it, as a time control holds it, or null}
//     "7:5" -> "07:05"   "24:00" -> null
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>

#include "text/DateField.h"
#include "text/Display.h"
#include "text/Moment.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

std::string PageDayText(const Settings& s, const std::string& text) {
  std::int32_t day = 0;
  if (!TryReadEarthDay(text, s.rs, s.clock.currentYear, day)) return {};
  return DateText(static_cast<TDateTime>(day), s.rs);
}

val PageIsoDay(const Settings& s, const std::string& text) {
  std::int32_t day = 0;
  if (!TryReadEarthDay(text, s.rs, s.clock.currentYear, day)) return val::null();
  return val(IsoDayText(CivilFromDay(day)));
}

val PageTime(const std::string& text) {
  // The time field's rule, the window's too; "HH:MM" as no settings change it.
  const std::optional<int> minute = ReadTimeFieldText(text);
  if (!minute) return val::null();
  return val(IsoMomentText(MomentOf(0, *minute / 60, *minute % 60)).substr(11));
}

}  // namespace

EMSCRIPTEN_BINDINGS(dayFields) {
  emscripten::function("pageDayText", &Binding<&PageDayText>::Bind);
  emscripten::function("pageIsoDay", &Binding<&PageIsoDay>::Bind);
  emscripten::function("pageTime", &Binding<&PageTime>::Bind);
}

}  // namespace orvik::web
