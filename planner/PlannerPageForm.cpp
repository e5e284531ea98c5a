// SPDX-License-Identifier: MIT
#include "planner/PlannerPageForm.h"

#include <utility>

#include "jebeem/JebeemCalendar.h"

namespace orvik {

namespace {

// Builds the page "Reiseplaner" as a Form and maps its fields to control names, list items and the
// strings that hold their texts. PlannerPageForm takes each row field's control name from
// PlannerFieldName and the lists' items from PlannerListItems, so the page and its callers share
// one mapping. GivenMomentForm builds the same page again and drops the controls whose texts do
// not depend on the given moment.
constexpr const char* kGivenChoices = "rp_gegeben";
constexpr const char* kCalendarChoices = "rp_kalender";

}  // namespace

// There is no default, so a compiler that checks switches can report a field added without a name.
// The empty name is reached only by a value the switch does not list.
std::string_view PlannerFieldName(PlannerField field) {
  switch (field) {
    case PlannerField::EarthDate: return "dtp_rp_datum";
    case PlannerField::EarthTime: return "dtp_rp_zeit";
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

// Earth leaves the switch by break and shares the last return with any value not listed, so the
// name is never empty.
std::string_view PlannerCalendarChoice(Calendar calendar) {
  switch (calendar) {
    case Calendar::Jebeem: return "rdb_rp_jebeem";
    case Calendar::Kridan: return "rdb_rp_kridan";
    case Calendar::Earth: break;
  }
  return "rdb_rp_erde";
}

// The order has to match the one in which PlannerPageForm lists the same row's controls. The rows
// differ in length: two fields for Earth, four for the others.
std::vector<PlannerField> PlannerRowFields(Calendar calendar) {
  using enum PlannerField;
  switch (calendar) {
    case Calendar::Jebeem: return {JebeemDay, JebeemFirstName, JebeemSecondName, JebeemYear};
    case Calendar::Kridan: return {KridanDay, KridanMonth, KridanYear, KridanHour};
    case Calendar::Earth: break;
  }
  return {EarthDate, EarthTime};
}

// The four fields with items are the ones PlannerPageForm builds through its `list` helper. The
// others are spelled out instead of covered by a default.
std::vector<std::string> PlannerListItems(PlannerField field) {
  switch (field) {
    case PlannerField::JebeemDay: return JebeemDayItems();
    case PlannerField::JebeemFirstName: return JebeemNameItems(JebeemNamePosition::First);
    case PlannerField::JebeemSecondName: return JebeemNameItems(JebeemNamePosition::Second);
    case PlannerField::KridanMonth: return KridanMonthItems();
    case PlannerField::EarthDate:
    case PlannerField::EarthTime:
    case PlannerField::JebeemYear:
    case PlannerField::KridanDay:
    case PlannerField::KridanYear:
    case PlannerField::KridanHour:
    case PlannerField::Factor:
    case PlannerField::Distance: break;
  }
  return {};
}

// The pointer leads into `rows` itself, so it is good only as long as that object lives, and it
// must be tested for null before use.
const std::string* RowFieldText(const MomentRows& rows, PlannerField field) {
  switch (field) {
    case PlannerField::JebeemDay: return &rows.jebeem.day;
    case PlannerField::JebeemFirstName: return &rows.jebeem.firstName;
    case PlannerField::JebeemSecondName: return &rows.jebeem.secondName;
    case PlannerField::JebeemYear: return &rows.jebeem.year;
    case PlannerField::KridanDay: return &rows.kridan.day;
    case PlannerField::KridanMonth: return &rows.kridan.month;
    case PlannerField::KridanYear: return &rows.kridan.year;
    case PlannerField::KridanHour: return &rows.kridan.hour;
    case PlannerField::EarthDate:
    case PlannerField::EarthTime:
    case PlannerField::Factor:
    case PlannerField::Distance: break;
  }
  return nullptr;
}

// std::as_const selects the const overload; without it this function would call itself without
// end. Casting const away is allowed because `rows` came in as a non-const reference.
std::string* RowFieldText(MomentRows& rows, PlannerField field) {
  return const_cast<std::string*>(RowFieldText(std::as_const(rows), field));
}

// The outer order has to match the row headings of tbl_rp_ergebnis in PlannerPageForm, the inner
// one its columns: cell [1][0] is the departure's J'ebeem text.
std::array<std::array<std::string, 2>, 3> ResultCells(const Journey& journey) {
  const CalendarTexts& from = journey.departureTexts;
  const CalendarTexts& to = journey.arrivalTexts;
  return {{{from.earth, to.earth}, {from.jebeem, to.jebeem}, {from.kridan, to.kridan}}};
}

// `given` enters in two ways: it checks one of the first two radio buttons, and through `texts` it
// sets the rows' caption, the start of each row field's accessible name and the button's text and
// tool tip.
Form PlannerPageForm(GivenMoment given) {
  const GivenMomentTexts texts = TextsOfGivenMoment(given);
  // Needed only for its default calendar, which decides the calendar button checked at the start.
  const MomentRows initial;
  const JourneyFields journey;
  // A row field's name: the given moment, its calendar, what it holds.
  const auto named = [&](Control control, const char* what) { return control.Named(texts.rows + ' ' + what); };
  const auto field = [&](PlannerField f, const char* what) { return named(Field(std::string(PlannerFieldName(f)), ""), what); };
  const auto list = [&](PlannerField f, const char* what) {
    return named(List(std::string(PlannerFieldName(f)), PlannerListItems(f)), what);
  };
  const auto choice = [&](Calendar calendar, const char* text) {
    return Radio(std::string(PlannerCalendarChoice(calendar)), text, kCalendarChoices, calendar == initial.calendar);
  };
  using enum PlannerField;
  // NamedBy and Buddy point to other controls by name, so renaming Label_rp_4, for example, means
  // changing both the caption and the field named by it.
  return {"tab_reiseplaner",
          {
              Caption("Label_rp_8", "Der Zeitpunkt ist die"),
              Radio("rdb_rp_abreise", "Abreise", kGivenChoices, given == GivenMoment::Departure)
                  .Named("Der Zeitpunkt ist die Abreise"),
              Radio("rdb_rp_ankunft", "Ankunft", kGivenChoices, given == GivenMoment::Arrival)
                  .Named("Der Zeitpunkt ist die Ankunft"),
              Caption("Label_rp_1", texts.rows),
              choice(Calendar::Earth, "Erde"),
              named(DateControl(std::string(PlannerFieldName(EarthDate))), "Erde Datum"),
              named(TimeControl(std::string(PlannerFieldName(EarthTime))), "Erde Uhrzeit"),
              Caption("Label_rp_2", "Uhr").Buddy(std::string(PlannerFieldName(EarthTime))),
              choice(Calendar::Jebeem, "J'ebeem"),
              list(JebeemDay, "J'ebeem Tag"),
              list(JebeemFirstName, "J'ebeem Name 1"),
              list(JebeemSecondName, "J'ebeem Name 2"),
              field(JebeemYear, "J'ebeem Jahr"),
              choice(Calendar::Kridan, "Kridan"),
              field(KridanDay, "Kridan Tag"),
              list(KridanMonth, "Kridan Monat"),
              field(KridanYear, "Kridan Jahr"),
              field(KridanHour, "Kridan Stunde"),
              Caption("Label_rp_3", "Uhr").Buddy(std::string(PlannerFieldName(KridanHour))),
              Caption("Label_rp_4", "ÜL-Faktor"),
              Field(std::string(PlannerFieldName(Factor)), journey.factor).NamedBy({"Label_rp_4"}),
              Caption("Label_rp_5", "Strecke in Lichtjahren"),
              Field(std::string(PlannerFieldName(Distance)), journey.distance).NamedBy({"Label_rp_5"}),
              Button("cmd_rp_ankunft", texts.button).ToolTip(texts.toolTip),
              Caption("Label_rp_6", "Reisezeit"),
              Memo("mem_rp_reisezeit", {}).NamedBy({"Label_rp_6"}).ReadOnly(),
              Caption("Label_rp_7", "Ergebnis"),
              Table("tbl_rp_ergebnis", {"Abreise", "Ankunft"}, {"Erde", "J'ebeem", "Kridan"}).NamedBy({"Label_rp_7"}),
              Button("cmd_rp_kalenderblatt", "Kalenderblatt…")
                  .ToolTip("Öffnet das Kalenderblatt des gewählten Kalenders, das den Zeitpunkt enthält"),
              Button("cmd_rp_kopieren", "Kopieren").ToolTip("Kopiert das ganze Ergebnis als Text in die Zwischenablage"),
          }};
}

// Filtering the full page, instead of listing the controls a second time, keeps the texts of both
// forms the same.
Form GivenMomentForm(GivenMoment given) {
  Form form = PlannerPageForm(given);
  std::erase_if(form.controls, [](const Control& c) {
    // Row fields are recognised by their accessible name. The Abreise and Ankunft buttons have one
    // too, but it does not follow `given`, hence the test for radio buttons. The caption and the
    // button are made without Named and so are kept by control name. A new control with a fixed
    // name set through Named would be kept as well.
    return c.name != "Label_rp_1" && c.name != "cmd_rp_ankunft" &&
           (c.accessibleName.empty() || c.kind == ControlKind::kRadio);
  });
  return form;
}

}  // namespace orvik
