// SPDX-License-Identifier: MIT
// The Kalenderblatt in the browser. The page hands over the choice of its
// rows as an object keyed by the window's objectNames, the lists as their
// indexes and the year fields as their texts:
//   {kalender: "erde" | "jebeem" | "kridan",
//    cmb_kb_erde_monat: 7, inp_kb_erde_jahr: "2271",
//    cmb_kb_jb_monat1: 1, cmb_kb_jb_monat2: 6, inp_kb_jb_jahr: "524",
//    cmb_kb_kr_monat: 10, inp_kb_kr_jahr: "11562"}
// and gets a row to show back as {kalender, fields: {objectName: index or
// text}}. "Now" is the browser's local date and time, handed over as
// "2271-08-15T07:10". Each function calls the core function the window calls:
//   sheetStart(settings)              -> {value: {rows, kalender, choices,
//                                        controls}}: each calendar's
//                                        row at the sheet holding the initial sheet's
//                                        first day, each calendar's radio button and
//                                        row controls ({erde: ["cmb_kb_erde_monat", …]}),
//                                        and heute, how a screen reader describes
//                                        the row marked as today
//   sheetShow(choice, now, settings)  -> {value: {blatt, titel, zeilen, heute,
//                                        zurueck, vor, text}}: the chosen row's sheet
//                                        (blatt null and the error as titel when
//                                        there is none), the row marked today (-1
//                                        for none), whether "◀" and "▶" lead on, and
//                                        the text "Kopieren" copies ("" for none)
//   sheetSwitch(blatt, to, settings)  -> {value: row}: the sheet of calendar `to`
//                                        holding the first day of sheet `blatt`
//   sheetStep(choice, forward, settings) -> {value: row}: "◀" and "▶"
//   sheetToday(kalender, now, settings)  -> {value: row}: "Heute"
//   sheetHolding(kalender, moment, settings) -> {value: row}: the sheet of that
//                                        calendar holding the moment (null: the
//                                        initial sheet), as the planner opens it
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/Planner.h"
#include "sheet/Sheet.h"
#include "sheet/SheetWindowForm.h"
#include "text/Moment.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

std::int32_t IndexOf(const val& choice, const char* key) { return IntegerOf(choice, key); }

// The chosen row's fields: the calendar, its lists' indexes and its year.
SheetRowChoice ChoiceOf(const val& choice) {
  const Calendar calendar = CalendarOf(Given(choice, "kalender"));
  const SheetRowNames names = SheetRowNamesOf(calendar);
  return RowOfLists(calendar, IndexOf(choice, names.month.data()),
                    names.secondName.empty() ? 0 : IndexOf(choice, names.secondName.data()),
                    Given(choice, names.year.data()));
}

// The row of fields that shows `sheet`.
val RowOf(const SheetId& sheet) {
  const SheetRowChoice shown = RowOfSheet(sheet);
  const SheetRowNames names = SheetRowNamesOf(sheet.calendar);
  val fields = val::object();
  fields.set(names.month.data(), FirstListIndex(shown));
  if (!names.secondName.empty()) fields.set(names.secondName.data(), shown.secondNameIndex);
  fields.set(names.year.data(), shown.year);
  val row = val::object();
  row.set("kalender", CalendarKey(sheet.calendar));
  row.set("fields", fields);
  return row;
}

// A sheet as sheetShow hands it out, and back: "monat" is a J'ebeem sheet's
// first name.
val IdValue(const SheetId& sheet) {
  const bool jebeem = sheet.calendar == Calendar::Jebeem;
  val id = val::object();
  id.set("kalender", CalendarKey(sheet.calendar));
  id.set("monat", jebeem ? sheet.firstName : sheet.month);
  id.set("name2", sheet.secondName);
  id.set("jahr", sheet.year);
  return id;
}

SheetId IdOf(const val& id) {
  const Calendar calendar = CalendarOf(Given(id, "kalender"));
  const std::int32_t first = IntegerOf(id, "monat");
  const bool jebeem = calendar == Calendar::Jebeem;
  return {.calendar = calendar,
          .month = jebeem ? 0 : first,
          .firstName = jebeem ? first : 0,
          .secondName = IntegerOf(id, "name2"),
          .year = IntegerOf(id, "jahr")};
}

// "Now" as the browser hands it over; a text that is no moment in range
// marks no row.
Moment NowOf(const std::string& now, const Settings& s) {
  Moment m;
  if (TryReadMomentText(now, s.rs, s.clock.currentYear, m)) return Moment{std::numeric_limits<std::int64_t>::min()};
  return m;
}

val SheetStart(const Settings& s) {
  // Each calendar's row at the sheet holding the initial sheet's first day.
  val rows = val::array();
  for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    rows.call<void>("push", RowOf(SwitchedSheet(kInitialSheet, calendar, s.rs)));
  }
  // Each calendar's radio button and row controls, by the calendar's name.
  val choices = val::object();
  val controls = val::object();
  for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    const SheetRowNames names = SheetRowNamesOf(calendar);
    choices.set(CalendarKey(calendar), std::string(names.choice));
    std::vector<std::string> row;
    for (const std::string_view name : {names.month, names.secondName, names.year}) {
      if (!name.empty()) row.emplace_back(name);
    }
    controls.set(CalendarKey(calendar), Lines(row));
  }
  val result = val::object();
  result.set("rows", rows);
  result.set("choices", choices);
  result.set("controls", controls);
  result.set("heute", std::string(kTodayRowDescription));
  result.set("kalender", CalendarKey(kInitialSheet.calendar));
  return result;
}

val SheetShow(const Settings& s, const val& choice, const val& now) {
  const SheetView view = ViewOfRow(ChoiceOf(choice), NowOf(TextValue(now, "now"), s), s.rs);
  val result = val::object();
  result.set("blatt", view.sheet ? IdValue(view.sheet->id) : val::null());
  result.set("titel", view.title);
  val rows = val::array();
  if (view.sheet) {
    for (const SheetRow& row : view.sheet->rows) {
      const auto cells = SheetRowTexts(row);
      rows.call<void>("push", Lines({cells.begin(), cells.end()}));
    }
  }
  result.set("zeilen", rows);
  result.set("heute", view.today ? static_cast<int>(*view.today) : -1);
  result.set("zurueck", view.hasBefore);
  result.set("vor", view.hasAfter);
  result.set("text", view.sheet ? SheetText(*view.sheet) : std::string());
  return result;
}

val SheetSwitch(const Settings& s, const val& shown, const val& to) {
  return RowOf(SwitchedSheet(IdOf(shown), CalendarOf(TextValue(to, "to")), s.rs));
}

// The settings are read, though the step does not depend on them.
val SheetStep(const Settings& /*s*/, const val& choice, const val& forward) {
  return RowOf(SteppedSheet(SheetOfRow(ChoiceOf(choice)), forward.isTrue()));
}

val SheetToday(const Settings& s, const val& calendar, const val& now) {
  return RowOf(SheetHolding(CalendarOf(TextValue(calendar, "calendar")),
                            ReadMomentText(TextValue(now, "now"), s.rs, s.clock.currentYear), s.rs));
}

val SheetHoldingMoment(const Settings& s, const val& calendar, const val& moment) {
  if (moment.isNull() || moment.isUndefined()) return RowOf(kInitialSheet);
  const Moment m = ReadMomentText(TextValue(moment, "moment"), s.rs, s.clock.currentYear);
  return RowOf(SheetHolding(CalendarOf(TextValue(calendar, "calendar")), m, s.rs));
}

}  // namespace

EMSCRIPTEN_BINDINGS(sheet) {
  emscripten::function("sheetStart", &Binding<&SheetStart>::Bind);
  emscripten::function("sheetShow", &Binding<&SheetShow>::Bind);
  emscripten::function("sheetSwitch", &Binding<&SheetSwitch>::Bind);
  emscripten::function("sheetStep", &Binding<&SheetStep>::Bind);
  emscripten::function("sheetToday", &Binding<&SheetToday>::Bind);
  emscripten::function("sheetHolding", &Binding<&SheetHoldingMoment>::Bind);
}

}  // namespace orvik::web
