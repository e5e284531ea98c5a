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

// One button: `Operation` is the operation the window's button calls.
template <auto Operation>
val TravelButton(val page, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    const TravelFields fields{Given(page, "faktor"), Given(page, "strecke"), Given(page, "tage"),
                              Given(page, "stunden"), Given(page, "minuten")};
    LineBuffer memo;
    memo.lines = LinesOf(Field(page, "memo"));
    return RunWritingLines(memo, [&] { Operation(fields, memo, s.rs); });
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(travelPage) {
  emscripten::function("travelPageReisedauer", &TravelButton<&ComputeTravelDuration>);  // "berechne Reisedauer"
  emscripten::function("travelPageStrecke", &TravelButton<&ComputeDistance>);           // "berechne Strecke"
  emscripten::function("travelPageFaktor", &TravelButton<&ComputeFactor>);              // "berechne ÜL-Faktor"
}

}  // namespace orvik::web
