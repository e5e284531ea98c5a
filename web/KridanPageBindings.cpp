// SPDX-License-Identifier: MIT
// The "Kridanscher Datumsrechner" page in the browser: what its controls
// start with, and its "umrechnen", which converts the calendar's day with the
// page's calendar, whose texts the hidden fields and the tables show, as the
// window's button does.
//
//   kridanPageStart(settings) -> {value: {kalender, referenz}}: the calendar's
//     day ("yyyy-mm-dd") and the hidden reference picker
//     ("yyyy-mm-ddThh:mm:ss.sss")
//   kridanPageUmrechnen({kalender, uhrzeit}, settings) -> {value: the Kridan
//     date and hour}: `uhrzeit` [hours, minutes, seconds, milliseconds] is the
//     time of day at which the page was built, which the calendar's day
//     carries as the window's month calendar does (left out: 0:00)
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kridan/KridanOperations.h"
#include "text/Dates.h"
#include "text/Moment.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

// Two digits, or three for milliseconds: 7 -> "07".
std::string Digits(int value, int count) {
  std::string text(static_cast<std::size_t>(count), '0');
  for (std::size_t i = text.size(); value > 0; value /= 10) text[--i] = static_cast<char>('0' + value % 10);
  return text;
}

// The settings change neither: the reference is the program's own.
val KridanPageStart() {
  const auto [h, m, sec, ms] = kKridanReferenceTime;
  val start = val::object();
  start.set("kalender", IsoDayText(kKridanCalendarInitialDay));
  start.set("referenz", IsoMomentText(MomentOf(DayFromCivil(kKridanReferenceDay), h, m)) + ":" + Digits(sec, 2) +
                            "." + Digits(ms, 3));
  return start;
}

std::string KridanPageUmrechnen(const Settings& s, const val& page) {
  const std::int32_t day = ReadEarthDay(Given(page, "kalender"), s.rs, s.clock.currentYear);
  // The time of day may be left out: 0:00.
  const val uhrzeit = Field(page, "uhrzeit");
  const std::vector<int> time = uhrzeit.isUndefined() ? std::vector<int>() : IntegersOf(uhrzeit, "uhrzeit");
  const TDateTime target =
      time.size() == 4 ? ComposeDateTime(day, TimeOfDay(time[0], time[1], time[2], time[3])) : day;
  return KridanPageText(target, s.rs);
}

}  // namespace

EMSCRIPTEN_BINDINGS(kridanPage) {
  emscripten::function("kridanPageStart", &Binding<&KridanPageStart>::Bind);
  emscripten::function("kridanPageUmrechnen", &Binding<&KridanPageUmrechnen>::Bind);
}

}  // namespace orvik::web
