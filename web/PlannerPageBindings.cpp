// SPDX-License-Identifier: MIT
// The "Reiseplaner" page in the browser. The page hands over its fields as an
// object keyed by the window's objectNames, with the texts they show:
//   {kalender: "erde" | "jebeem" | "kridan",   the row chosen
//    gegeben: "abreise" | "ankunft",           "Der Zeitpunkt ist die"
//    dtp_rp_datum: "15.08.2271", dtp_rp_zeit: "00:00",   the Earth row's texts
//                                              (the date in the short date format
//                                              or as ISO's "2271-08-15")
//    cmb_rp_jb_tag, cmb_rp_jb_monat1, cmb_rp_jb_monat2, inp_rp_jb_jahr,
//    inp_rp_kr_tag, cmb_rp_kr_monat, inp_rp_kr_jahr, inp_rp_kr_stunde,
//    inp_rp_faktor, inp_rp_strecke}
// and gets the fields to show back in the same form. Each function calls the
// core function the window's page calls:
//   plannerPageStart(settings)         -> {value: {fields, choices, rows}}: every
//                                          field's initial text,
//                                          each calendar's radio button and row fields
//                                          ({erde: "rdb_rp_erde"}, {erde: ["dtp_rp_datum", …]})
//   plannerPageCalendar(page, to, settings)
//                                      -> {value: fields of row `to`} carrying the
//                                          moment of row page.kalender over (none
//                                          where that row does not read)
//   plannerPageCompute(page, settings) -> {value: {reisezeit, ergebnis, text}}
//                                          or {error: {message, kind, lines, field}}
//   plannerPageSheet(page, settings)   -> {value: {kalender, zeitpunkt}}: the
//                                          Kalenderblatt's calendar and the rows'
//                                          moment ("2271-08-15T00:00", null when
//                                          they do not read)
// error.field is the objectName of the field the window focuses after the box.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/Planner.h"
#include "planner/PlannerPageForm.h"
#include "text/Display.h"
#include "text/Moment.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

const char* ObjectName(PlannerField field) { return PlannerFieldName(field).data(); }

std::string TextOf(const val& page, PlannerField field) { return Given(page, ObjectName(field)); }

GivenMoment GivenOf(const std::string& name) {
  return name == "ankunft" ? GivenMoment::Arrival : GivenMoment::Departure;
}

// The rows as the page shows them; the Earth row read only where it is the
// chosen one (the others do not depend on it).
MomentRows RowsOf(const val& page, const Settings& s) {
  MomentRows d;
  d.calendar = CalendarOf(Given(page, "kalender"));
  if (d.calendar == Calendar::Earth) {
    // The date field's text read as the core reads an Earth day ("15.08.2271"
    // German, "8/15/2271" en-US, or "2271-08-15").
    ReadEarthRow(d, TextOf(page, PlannerField::EarthDate), TextOf(page, PlannerField::EarthTime), s.rs,
                 s.clock.currentYear);
  }
  for (const auto calendar : {Calendar::Jebeem, Calendar::Kridan}) {
    for (const PlannerField field : PlannerRowFields(calendar)) *RowFieldText(d, field) = TextOf(page, field);
  }
  return d;
}

// One calendar's row of fields; the Earth row in the settings' notation.
void SetRow(val& fields, const MomentRows& rows, Calendar calendar, const RegionalSettings& rs) {
  if (calendar == Calendar::Earth) {
    const std::string text = MomentText(rows.earth, rs);  // "15.08.2271 00:00"
    const std::size_t blank = text.rfind(' ');
    fields.set(ObjectName(PlannerField::EarthDate), text.substr(0, blank));
    fields.set(ObjectName(PlannerField::EarthTime), text.substr(blank + 1));
    return;
  }
  for (const PlannerField field : PlannerRowFields(calendar))
    fields.set(ObjectName(field), *RowFieldText(rows, field));
}

val PlannerPageStart(const Settings& s) {
  const MomentRows initial = InitialRows(s.rs);
  val fields = val::object();
  fields.set("kalender", CalendarKey(initial.calendar));
  for (const auto calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    SetRow(fields, initial, calendar, s.rs);
  }
  const JourneyFields journey;
  fields.set(ObjectName(PlannerField::Factor), journey.factor);
  fields.set(ObjectName(PlannerField::Distance), journey.distance);
  // Each calendar's radio button and row fields, by the calendar's name.
  val choices = val::object();
  val rows = val::object();
  for (const auto calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    choices.set(CalendarKey(calendar), std::string(PlannerCalendarChoice(calendar)));
    std::vector<std::string> names;
    for (const PlannerField field : PlannerRowFields(calendar)) names.emplace_back(PlannerFieldName(field));
    rows.set(CalendarKey(calendar), Lines(names));
  }
  val result = val::object();
  result.set("fields", fields);
  result.set("choices", choices);
  result.set("rows", rows);
  return result;
}

val PlannerPageCalendar(const Settings& s, const val& page, const val& to) {
  val fields = val::object();
  const MomentRows before = RowsOf(page, s);
  // A row that does not read carries nothing over: the new row stays as it is.
  if (!MomentOfRows(before, s.rs)) return fields;
  const Calendar calendar = CalendarOf(TextValue(to, "to"));
  SetRow(fields, WithCalendar(before, calendar, s.rs), calendar, s.rs);
  return fields;
}

val PlannerPageCompute(const Settings& s, const val& page) {
  const Journey journey =
      ComputeJourney(GivenOf(Given(page, "gegeben")), RowsOf(page, s),
                     {TextOf(page, PlannerField::Factor), TextOf(page, PlannerField::Distance)}, s.rs);
  val table = val::array();
  for (const auto& cells : ResultCells(journey)) table.call<void>("push", Lines({cells.begin(), cells.end()}));
  val result = val::object();
  result.set("reisezeit", Lines(journey.travelTime));
  result.set("ergebnis", table);
  result.set("text", JourneyText(journey));
  return result;
}

val PlannerPageSheet(const Settings& s, const val& page) {
  val result = val::object();
  result.set("kalender", Given(page, "kalender"));
  // An Earth row whose fields hold no date or time does not read either.
  const std::optional<Moment> moment = MomentOfRows(RowsOf(page, s), s.rs);
  result.set("zeitpunkt", moment ? val(IsoMomentText(*moment)) : val::null());
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(plannerPage) {
  emscripten::function("plannerPageStart", &Binding<&PlannerPageStart>::Bind);
  emscripten::function("plannerPageCalendar", &Binding<&PlannerPageCalendar>::Bind);
  emscripten::function("plannerPageCompute", &Binding<&PlannerPageCompute, &ObjectName>::Bind);
  emscripten::function("plannerPageSheet", &Binding<&PlannerPageSheet>::Bind);
}

}  // namespace orvik::web
