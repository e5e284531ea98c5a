// SPDX-License-Identifier: MIT
// The "J'ebeemscher Zeitrechner" page in the browser: what its controls start
// with, its two "umrechnen" buttons, each calling the operation the window's
// button calls, and the rules of its year field (text/SpinField.h), which the
// window's spin box follows too.
//
//   jebeemPageStart(settings) -> {value: {kalender}}: the calendar's day
//     ("yyyy-mm-dd")
//   jebeemPageNachJebeem({kalender}, settings)
//     -> {value: {jebeem, reisetage, tag, name1, name2, jahr, erde}}: the upper
//     "umrechnen": the J'ebeem text, the travel page's days (null: that field
//     keeps its text), the lists' indices, the year field's text and the
//     emptied Earth result
//   jebeemPageNachErde({tag, name1, name2, jahr}, settings) -> {value: Earth date}:
//     the lower "umrechnen" with the day list's text, the name lists' indices
//     (-1: none chosen) and the year field's text
//   jebeemPageJahrVerlassen({jahr}, settings) -> {value: text}: the year field
//     once it loses the focus
//   jebeemPageJahrSchritt({jahr, schritte}, settings) -> {value: text}: after
//     an up (1) or down (-1) step
//   jebeemPageJahrTippen({text}, settings) -> {value: bool}: whether a typed
//     text may enter the year field
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "text/Moment.h"
#include "text/SpinField.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

// The settings do not change it.
val JebeemPageStart() {
  val start = val::object();
  start.set("kalender", IsoDayText(kJebeemCalendarInitialDay));
  return start;
}

val JebeemPageNachJebeem(const Settings& s, const val& page) {
  // The date field's text as a date; "" (no date chosen) is none.
  const std::int32_t day = ReadEarthDay(Given(page, "kalender"), s.rs, s.clock.currentYear);
  const JebeemForward result = ConvertEarthToJebeem(day, DefaultJebeemNames());
  val value = val::object();
  value.set("jebeem", result.jebeemText);
  value.set("reisetage", result.travelDays ? val(*result.travelDays) : val::null());
  value.set("tag", result.dayIndex);
  value.set("name1", result.firstName);
  value.set("name2", result.secondName);
  value.set("jahr", SpinFieldText(result.year, kJebeemYearField));
  value.set("erde", std::string());
  return value;
}

std::string JebeemPageNachErde(const Settings& s, const val& page) {
  const JebeemBackFields fields{Given(page, "tag"), IntegerOf(page, "name1"), IntegerOf(page, "name2"),
                                Given(page, "jahr")};
  return ConvertJebeemToEarth(fields, s.rs);
}

std::string JebeemPageJahrVerlassen(const val& page) {
  return SpinFieldTextOnLeaving(Given(page, "jahr"), kJebeemYearField);
}

std::string JebeemPageJahrSchritt(const val& page) {
  return SpinFieldSteppedText(Given(page, "jahr"), IntegerOf(page, "schritte"), kJebeemYearField);
}

bool JebeemPageJahrTippen(const Settings& s, const val& page) {
  return IsSpinFieldTyping(Given(page, "text"), s.rs.decimalSeparator);
}

}  // namespace

EMSCRIPTEN_BINDINGS(jebeemPage) {
  emscripten::function("jebeemPageStart", &Binding<&JebeemPageStart>::Bind);
  emscripten::function("jebeemPageNachJebeem", &Binding<&JebeemPageNachJebeem>::Bind);
  emscripten::function("jebeemPageNachErde", &Binding<&JebeemPageNachErde>::Bind);
  emscripten::function("jebeemPageJahrVerlassen", &Binding<&JebeemPageJahrVerlassen>::Bind);
  emscripten::function("jebeemPageJahrSchritt", &Binding<&JebeemPageJahrSchritt>::Bind);
  emscripten::function("jebeemPageJahrTippen", &Binding<&JebeemPageJahrTippen>::Bind);
}

}  // namespace orvik::web
