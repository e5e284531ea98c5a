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
//   sheetStart(settings)              -> {value: {lists, rows, kalender}}: the lists'
//                                        items, each calendar's row at the sheet
//                                        holding the initial sheet's first day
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

#include "jebeem/JebeemCalendar.h"
#include "planner/Planner.h"
#include "sheet/Sheet.h"
#include "text/Moment.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

std::int32_t IndexOf(const val& choice, const char* key) { return IntegerOf(choice, key); }

// The chosen row's fields: the calendar, its lists' indexes and its year.
SheetRowChoice ChoiceOf(const val& choice) {
  const Calendar calendar = CalendarOf(Given(choice, "kalender"));
  switch (calendar) {
    case Calendar::Jebeem:
      return {calendar, 0, IndexOf(choice, "cmb_kb_jb_monat1"), IndexOf(choice, "cmb_kb_jb_monat2"),
              Given(choice, "inp_kb_jb_jahr")};
    case Calendar::Kridan:
      return {calendar, IndexOf(choice, "cmb_kb_kr_monat"), 0, 0, Given(choice, "inp_kb_kr_jahr")};
    case Calendar::Earth: break;
  }
  return {calendar, IndexOf(choice, "cmb_kb_erde_monat"), 0, 0, Given(choice, "inp_kb_erde_jahr")};
}

// The row of fields that shows `sheet`.
val RowOf(const SheetId& sheet) {
  val fields = val::object();
  const std::string year = std::to_string(sheet.year);
  switch (sheet.calendar) {
    case Calendar::Earth:
      fields.set("cmb_kb_erde_monat", sheet.month - 1);
      fields.set("inp_kb_erde_jahr", year);
      break;
    case Calendar::Jebeem:
      fields.set("cmb_kb_jb_monat1", sheet.firstName);
      fields.set("cmb_kb_jb_monat2", sheet.secondName);
      fields.set("inp_kb_jb_jahr", year);
      break;
    case Calendar::Kridan:
      fields.set("cmb_kb_kr_monat", sheet.month - 1);
      fields.set("inp_kb_kr_jahr", year);
      break;
  }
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

val SheetStart(val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    val lists = val::object();
    std::vector<std::string> months(kGermanMonthNames.begin(), kGermanMonthNames.end());
    lists.set("cmb_kb_erde_monat", Lines(months));
    lists.set("cmb_kb_jb_monat1", Lines(JebeemNameItems(JebeemNamePosition::First)));
    lists.set("cmb_kb_jb_monat2", Lines(JebeemNameItems(JebeemNamePosition::Second)));
    lists.set("cmb_kb_kr_monat", Lines(KridanMonthItems()));
    // Each calendar's row at the sheet holding the initial sheet's first day.
    val rows = val::array();
    for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
      rows.call<void>("push", RowOf(SwitchedSheet(kInitialSheet, calendar, s.rs)));
    }
    val result = val::object();
    result.set("lists", lists);
    result.set("rows", rows);
    result.set("kalender", CalendarKey(kInitialSheet.calendar));
    return Result("value", result);
  });
}

val SheetShow(val choice, val now, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    const SheetView view = ViewOfRow(ChoiceOf(choice), NowOf(TextValue(now, "now"), s), s.rs);
    val result = val::object();
    result.set("blatt", view.sheet ? IdValue(view.sheet->id) : val::null());
    result.set("titel", view.title);
    val rows = val::array();
    if (view.sheet) {
      for (const SheetRow& row : view.sheet->rows) {
        rows.call<void>("push", Lines({row.earth, row.weekday, row.jebeem, row.kridan}));
      }
    }
    result.set("zeilen", rows);
    result.set("heute", view.today ? static_cast<int>(*view.today) : -1);
    result.set("zurueck", view.hasBefore);
    result.set("vor", view.hasAfter);
    result.set("text", view.sheet ? SheetText(*view.sheet) : std::string());
    return Result("value", result);
  });
}

val SheetSwitch(val shown, val to, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    return Result("value", RowOf(SwitchedSheet(IdOf(shown), CalendarOf(TextValue(to, "to")), s.rs)));
  });
}

val SheetStep(val choice, val forward, val settings) {
  return Run([&] {
    SettingsOf(settings);
    return Result("value", RowOf(SteppedSheet(SheetOfRow(ChoiceOf(choice)), forward.isTrue())));
  });
}

val SheetToday(val calendar, val now, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    return Result("value",
                  RowOf(SheetHolding(CalendarOf(TextValue(calendar, "calendar")),
                                     ReadMomentText(TextValue(now, "now"), s.rs, s.clock.currentYear), s.rs)));
  });
}

val SheetHoldingMoment(val calendar, val moment, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    if (moment.isNull() || moment.isUndefined()) return Result("value", RowOf(kInitialSheet));
    const Moment m = ReadMomentText(TextValue(moment, "moment"), s.rs, s.clock.currentYear);
    return Result("value", RowOf(SheetHolding(CalendarOf(TextValue(calendar, "calendar")), m, s.rs)));
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(sheet) {
  emscripten::function("sheetStart", &SheetStart);
  emscripten::function("sheetShow", &SheetShow);
  emscripten::function("sheetSwitch", &SheetSwitch);
  emscripten::function("sheetStep", &SheetStep);
  emscripten::function("sheetToday", &SheetToday);
  emscripten::function("sheetHolding", &SheetHoldingMoment);
}

}  // namespace orvik::web
