// SPDX-License-Identifier: MIT
#include "planner/PlannerPageForm.h"

#include <utility>

#include "jebeem/JebeemCalendar.h"

namespace orvik {

namespace {

constexpr const char* kGivenChoices = "rp_gegeben";
constexpr const char* kCalendarChoices = "rp_kalender";

}  // namespace

std::string_view PlannerFieldName(PlannerField field) {
  switch (field) {
    case PlannerField::ErdeDatum: return "dtp_rp_datum";
    case PlannerField::ErdeZeit: return "dtp_rp_zeit";
    case PlannerField::JebeemTag: return "cmb_rp_jb_tag";
    case PlannerField::JebeemName1: return "cmb_rp_jb_monat1";
    case PlannerField::JebeemName2: return "cmb_rp_jb_monat2";
    case PlannerField::JebeemJahr: return "inp_rp_jb_jahr";
    case PlannerField::KridanTag: return "inp_rp_kr_tag";
    case PlannerField::KridanMonat: return "cmb_rp_kr_monat";
    case PlannerField::KridanJahr: return "inp_rp_kr_jahr";
    case PlannerField::KridanStunde: return "inp_rp_kr_stunde";
    case PlannerField::Faktor: return "inp_rp_faktor";
    case PlannerField::Strecke: return "inp_rp_strecke";
  }
  return "";
}

std::string_view PlannerCalendarChoice(Departure::Calendar calendar) {
  switch (calendar) {
    case Departure::Calendar::Jebeem: return "rdb_rp_jebeem";
    case Departure::Calendar::Kridan: return "rdb_rp_kridan";
    case Departure::Calendar::Erde: break;
  }
  return "rdb_rp_erde";
}

std::vector<PlannerField> PlannerRowFields(Departure::Calendar calendar) {
  using enum PlannerField;
  switch (calendar) {
    case Departure::Calendar::Jebeem: return {JebeemTag, JebeemName1, JebeemName2, JebeemJahr};
    case Departure::Calendar::Kridan: return {KridanTag, KridanMonat, KridanJahr, KridanStunde};
    case Departure::Calendar::Erde: break;
  }
  return {ErdeDatum, ErdeZeit};
}

std::vector<std::string> PlannerListItems(PlannerField field) {
  switch (field) {
    case PlannerField::JebeemTag: return JebeemDayItems();
    case PlannerField::JebeemName1: return JebeemNameItems(JebeemNamePosition::First);
    case PlannerField::JebeemName2: return JebeemNameItems(JebeemNamePosition::Second);
    case PlannerField::KridanMonat: return KridanMonthItems();
    case PlannerField::ErdeDatum:
    case PlannerField::ErdeZeit:
    case PlannerField::JebeemJahr:
    case PlannerField::KridanTag:
    case PlannerField::KridanJahr:
    case PlannerField::KridanStunde:
    case PlannerField::Faktor:
    case PlannerField::Strecke: break;
  }
  return {};
}

const std::string* RowFieldText(const Departure& rows, PlannerField field) {
  switch (field) {
    case PlannerField::JebeemTag: return &rows.jebeem.day;
    case PlannerField::JebeemName1: return &rows.jebeem.firstName;
    case PlannerField::JebeemName2: return &rows.jebeem.secondName;
    case PlannerField::JebeemJahr: return &rows.jebeem.year;
    case PlannerField::KridanTag: return &rows.kridan.day;
    case PlannerField::KridanMonat: return &rows.kridan.month;
    case PlannerField::KridanJahr: return &rows.kridan.year;
    case PlannerField::KridanStunde: return &rows.kridan.hour;
    case PlannerField::ErdeDatum:
    case PlannerField::ErdeZeit:
    case PlannerField::Faktor:
    case PlannerField::Strecke: break;
  }
  return nullptr;
}

std::string* RowFieldText(Departure& rows, PlannerField field) {
  return const_cast<std::string*>(RowFieldText(std::as_const(rows), field));
}

std::array<std::array<std::string, 2>, 3> ResultCells(const Journey& journey) {
  const CalendarTexts& from = journey.departureTexts;
  const CalendarTexts& to = journey.arrivalTexts;
  return {{{from.erde, to.erde}, {from.jebeem, to.jebeem}, {from.kridan, to.kridan}}};
}

Form PlannerPageForm(GivenMoment given) {
  const GivenMomentTexts texts = TextsOfGivenMoment(given);
  const Departure initial;
  const JourneyFields journey;
  // A row field's name: the given moment, its calendar, what it holds.
  const auto named = [&](Control control, const char* what) { return control.Named(texts.rows + ' ' + what); };
  const auto field = [&](PlannerField f, const char* what) { return named(Field(std::string(PlannerFieldName(f)), ""), what); };
  const auto list = [&](PlannerField f, const char* what) {
    return named(List(std::string(PlannerFieldName(f)), PlannerListItems(f)), what);
  };
  const auto choice = [&](Departure::Calendar calendar, const char* text) {
    return Radio(std::string(PlannerCalendarChoice(calendar)), text, kCalendarChoices, calendar == initial.calendar);
  };
  using enum PlannerField;
  return {"tab_reiseplaner",
          {
              Caption("Label_rp_8", "Der Zeitpunkt ist die"),
              Radio("rdb_rp_abreise", "Abreise", kGivenChoices, given == GivenMoment::Departure)
                  .Named("Der Zeitpunkt ist die Abreise"),
              Radio("rdb_rp_ankunft", "Ankunft", kGivenChoices, given == GivenMoment::Arrival)
                  .Named("Der Zeitpunkt ist die Ankunft"),
              Caption("Label_rp_1", texts.rows),
              choice(Departure::Calendar::Erde, "Erde"),
              named(DateControl(std::string(PlannerFieldName(ErdeDatum))), "Erde Datum"),
              named(TimeControl(std::string(PlannerFieldName(ErdeZeit))), "Erde Uhrzeit"),
              Caption("Label_rp_2", "Uhr").Buddy(std::string(PlannerFieldName(ErdeZeit))),
              choice(Departure::Calendar::Jebeem, "J'ebeem"),
              list(JebeemTag, "J'ebeem Tag"),
              list(JebeemName1, "J'ebeem Name 1"),
              list(JebeemName2, "J'ebeem Name 2"),
              field(JebeemJahr, "J'ebeem Jahr"),
              choice(Departure::Calendar::Kridan, "Kridan"),
              field(KridanTag, "Kridan Tag"),
              list(KridanMonat, "Kridan Monat"),
              field(KridanJahr, "Kridan Jahr"),
              field(KridanStunde, "Kridan Stunde"),
              Caption("Label_rp_3", "Uhr").Buddy(std::string(PlannerFieldName(KridanStunde))),
              Caption("Label_rp_4", "ÜL-Faktor"),
              Field(std::string(PlannerFieldName(Faktor)), journey.factor).NamedBy({"Label_rp_4"}),
              Caption("Label_rp_5", "Strecke in Lichtjahren"),
              Field(std::string(PlannerFieldName(Strecke)), journey.distance).NamedBy({"Label_rp_5"}),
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

Form GivenMomentForm(GivenMoment given) {
  Form form = PlannerPageForm(given);
  std::erase_if(form.controls, [](const Control& c) {
    return c.name != "Label_rp_1" && c.name != "cmd_rp_ankunft" &&
           (c.accessibleName.empty() || c.kind == ControlKind::kRadio);
  });
  return form;
}

}  // namespace orvik
