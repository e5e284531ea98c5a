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
//   plannerPageStart(settings)         -> {value: {lists, fields}}: the lists' items
//                                          and every field's initial text
//   plannerPageGiven(gegeben, settings) -> {value: {caption, button, toolTip}}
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

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "planner/Planner.h"
#include "text/DateField.h"
#include "text/Display.h"
#include "text/Moment.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

constexpr const char* kDate = "dtp_rp_datum";
constexpr const char* kTime = "dtp_rp_zeit";

const char* ObjectName(PlannerField field) {
  switch (field) {
    case PlannerField::EarthDate: return kDate;
    case PlannerField::EarthTime: return kTime;
    case PlannerField::JebeemDay: return "cmb_rp_jb_tag";
    case PlannerField::JebeemFirstName: return "cmb_rp_jb_monat1";
    case PlannerField::JebeemSecondName: return "cmb_rp_jb_monat2";
    case PlannerField::JebeemYear: return "inp_rp_jb_jahr";
    case PlannerField::KridanDay: return "inp_rp_kr_tag";
    case PlannerField::KridanMonth: return "cmb_rp_kr_monat";
    case PlannerField::KridanYear: return "inp_rp_kr_jahr";
    case PlannerField::KridanHour: return "inp_rp_kr_stunde";
    case PlannerField::Factor: return "inp_rp_faktor";
    case PlannerField::Distance: return "inp_rp_strecke";
  }
  return "";
}

GivenMoment GivenOf(const std::string& name) {
  return name == "ankunft" ? GivenMoment::Arrival : GivenMoment::Departure;
}

// The Earth row's moment from the date field's text, read as the core reads
// an Earth day ("15.08.2271" German, "8/15/2271" en-US, or "2271-08-15"), and
// the time field's "HH:MM"; where they show none, the error of the date is
// the date field's ('31.02.2271' ist kein gültiges Datum), of the time the
// time field's (erdeError).
void ReadEarthRowOfPage(MomentRows& rows, const std::string& date, const std::string& time, const Settings& s) {
  std::int32_t day = 0;
  if (!TryReadEarthDay(date, s.rs, s.clock.currentYear, day)) {
    rows.earthError.emplace(CalcError::DateConversion(date), PlannerField::EarthDate);
    return;
  }
  // The time after a date that reads, by the time field's rule: any error
  // is the time's.
  const std::optional<int> minute = ReadTimeFieldText(time);
  if (!minute) {
    rows.earthError.emplace(NoMomentError(time), PlannerField::EarthTime);
    return;
  }
  rows.earth = MomentOf(day, *minute / 60, *minute % 60);
}

// The rows as the page shows them; the Earth row read only where it is the
// chosen one (the others do not depend on it).
MomentRows RowsOf(const val& page, const Settings& s) {
  MomentRows d;
  d.calendar = CalendarOf(Given(page, "kalender"));
  if (d.calendar == Calendar::Earth) ReadEarthRowOfPage(d, Given(page, kDate), Given(page, kTime), s);
  d.jebeem = {.day = Given(page, "cmb_rp_jb_tag"),
              .firstName = Given(page, "cmb_rp_jb_monat1"),
              .secondName = Given(page, "cmb_rp_jb_monat2"),
              .year = Given(page, "inp_rp_jb_jahr")};
  d.kridan = {.day = Given(page, "inp_rp_kr_tag"),
              .month = Given(page, "cmb_rp_kr_monat"),
              .year = Given(page, "inp_rp_kr_jahr"),
              .hour = Given(page, "inp_rp_kr_stunde")};
  return d;
}

// One calendar's row of fields; the Earth row in the settings' notation.
void SetRow(val& fields, const MomentRows& rows, Calendar calendar, const RegionalSettings& rs) {
  switch (calendar) {
    case Calendar::Earth: {
      const std::string text = MomentText(rows.earth, rs);  // "15.08.2271 00:00"
      const std::size_t blank = text.rfind(' ');
      fields.set(kDate, text.substr(0, blank));
      fields.set(kTime, text.substr(blank + 1));
      break;
    }
    case Calendar::Jebeem:
      fields.set("cmb_rp_jb_tag", rows.jebeem.day);
      fields.set("cmb_rp_jb_monat1", rows.jebeem.firstName);
      fields.set("cmb_rp_jb_monat2", rows.jebeem.secondName);
      fields.set("inp_rp_jb_jahr", rows.jebeem.year);
      break;
    case Calendar::Kridan:
      fields.set("inp_rp_kr_tag", rows.kridan.day);
      fields.set("cmb_rp_kr_monat", rows.kridan.month);
      fields.set("inp_rp_kr_jahr", rows.kridan.year);
      fields.set("inp_rp_kr_stunde", rows.kridan.hour);
      break;
  }
}

val PlannerPageStart(val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    val lists = val::object();
    lists.set("cmb_rp_jb_tag", Lines(JebeemDayItems()));
    lists.set("cmb_rp_jb_monat1", Lines(JebeemNameItems(JebeemNamePosition::First)));
    lists.set("cmb_rp_jb_monat2", Lines(JebeemNameItems(JebeemNamePosition::Second)));
    lists.set("cmb_rp_kr_monat", Lines(KridanMonthItems()));
    const MomentRows initial = InitialRows(s.rs);
    val fields = val::object();
    fields.set("kalender", CalendarKey(initial.calendar));
    for (const auto calendar :
         {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
      SetRow(fields, initial, calendar, s.rs);
    }
    const JourneyFields journey;
    fields.set("inp_rp_faktor", journey.factor);
    fields.set("inp_rp_strecke", journey.distance);
    val result = val::object();
    result.set("lists", lists);
    result.set("fields", fields);
    return Result("value", result);
  });
}

val PlannerPageGiven(val given, val settings) {
  return Run([&] {
    SettingsOf(settings);
    const GivenMomentTexts texts = TextsOfGivenMoment(GivenOf(TextValue(given, "gegeben")));
    val result = val::object();
    result.set("caption", texts.rows);
    result.set("button", texts.button);
    result.set("toolTip", texts.toolTip);
    return Result("value", result);
  });
}

val PlannerPageCalendar(val page, val to, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    val fields = val::object();
    const MomentRows before = RowsOf(page, s);
    // A row that does not read carries nothing over: the new row stays as it is.
    if (!MomentOfRows(before, s.rs)) return Result("value", fields);
    const Calendar calendar = CalendarOf(TextValue(to, "to"));
    SetRow(fields, WithCalendar(before, calendar, s.rs), calendar, s.rs);
    return Result("value", fields);
  });
}

val PlannerPageCompute(val page, val settings) {
  return Run(
      [&] {
        const Settings s = SettingsOf(settings);
        const Journey journey = ComputeJourney(GivenOf(Given(page, "gegeben")), RowsOf(page, s),
                                               {Given(page, "inp_rp_faktor"), Given(page, "inp_rp_strecke")}, s.rs);
        val table = val::array();
        const CalendarTexts& from = journey.departureTexts;
        const CalendarTexts& to = journey.arrivalTexts;
        table.call<void>("push", Lines({from.earth, to.earth}));
        table.call<void>("push", Lines({from.jebeem, to.jebeem}));
        table.call<void>("push", Lines({from.kridan, to.kridan}));
        val result = val::object();
        result.set("reisezeit", Lines(journey.travelTime));
        result.set("ergebnis", table);
        result.set("text", JourneyText(journey));
        return Result("value", result);
      },
      nullptr, ObjectName);
}

val PlannerPageSheet(val page, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    val result = val::object();
    result.set("kalender", Given(page, "kalender"));
    // An Earth row whose fields hold no date or time does not read either.
    const std::optional<Moment> moment = MomentOfRows(RowsOf(page, s), s.rs);
    result.set("zeitpunkt", moment ? val(IsoMomentText(*moment)) : val::null());
    return Result("value", result);
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(plannerPage) {
  emscripten::function("plannerPageStart", &PlannerPageStart);
  emscripten::function("plannerPageGiven", &PlannerPageGiven);
  emscripten::function("plannerPageCalendar", &PlannerPageCalendar);
  emscripten::function("plannerPageCompute", &PlannerPageCompute);
  emscripten::function("plannerPageSheet", &PlannerPageSheet);
}

}  // namespace orvik::web
