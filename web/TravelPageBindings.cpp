// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page in the browser: its three buttons, each
// calling the operation the window's button calls with the texts of all five
// fields. The memo is the window's: the page hands over the lines it shows, an
// operation empties it and writes its lines, and when it fails the memo keeps
// what it holds at that moment (the lines written before the error, or the old
// lines when the error came before the memo was emptied).
//
//   travelPageReisedauer({faktor, strecke, tage, stunden, minuten, memo}, settings)
//   travelPageStrecke(...), travelPageFaktor(...)
//     -> {value: lines} or {error: {message, kind, lines}}
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "text/LineSink.h"
#include "travel/TravelOperations.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

using TravelButton = void (*)(const TravelFields&, LineSink&, const RegionalSettings&);

val RunTravelButton(TravelButton button, const val& page, const val& settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    const TravelFields fields{Given(page, "faktor"), Given(page, "strecke"), Given(page, "tage"),
                              Given(page, "stunden"), Given(page, "minuten")};
    LineBuffer memo;
    memo.lines = LinesOf(page["memo"]);
    return RunWritingLines(memo, [&] { button(fields, memo, s.rs); });
  });
}

// "berechne Reisedauer"
val TravelPageReisedauer(val page, val settings) {
  return RunTravelButton(
      [](const TravelFields& f, LineSink& memo, const RegionalSettings& rs) { ComputeTravelDuration(f, memo, rs); },
      page, settings);
}

// "berechne Strecke"
val TravelPageStrecke(val page, val settings) {
  return RunTravelButton(
      [](const TravelFields& f, LineSink& memo, const RegionalSettings& rs) { ComputeDistance(f, memo, rs); }, page,
      settings);
}

// "berechne ÜL-Faktor"
val TravelPageFaktor(val page, val settings) {
  return RunTravelButton(
      [](const TravelFields& f, LineSink& memo, const RegionalSettings& rs) { ComputeFactor(f, memo, rs); }, page,
      settings);
}

}  // namespace

EMSCRIPTEN_BINDINGS(travelPage) {
  emscripten::function("travelPageReisedauer", &TravelPageReisedauer);
  emscripten::function("travelPageStrecke", &TravelPageStrecke);
  emscripten::function("travelPageFaktor", &TravelPageFaktor);
}

}  // namespace orvik::web
