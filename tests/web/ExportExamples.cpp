// SPDX-License-Identifier: MIT
// Writes the calculators' shared example tables (tests/support) as JSON, one
// row an object a line, for the JavaScript module's tests to run under node:
//   {"argumente":["kridan","15.08.2271"],"kridan":"17. ...","lang":"de_DE.UTF-8","tabelle":"kridan"}
// Each row holds orvik's arguments for it, the LANG orvik runs under, and what
// the window shows: the travel memo's lines, a text, the planner's result, or
// the error box's text ("fehler", "" for none); for the calendar pages' and
// the planner's rows, "seite": what the page's controls hold and show.
#include <iostream>
#include <string>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "tests/support/JebeemExamples.h"
#include "tests/support/KridanExamples.h"
#include "tests/support/PlannerExamples.h"
#include "tests/support/TravelExamples.h"
#include "text/Json.h"

namespace orvik::examples {
namespace {

// "15.08.2271" -> "2271-08-15", as a page's date field holds it.
std::string IsoDate(const char* ddmmyyyy) { return DateArgument(ddmmyyyy, ExampleSettings::C); }

// A row's object begun: its table, its settings and orvik's arguments.
void Begin(JsonWriter& json, const char* table, ExampleSettings settings, const std::vector<std::string>& args) {
  json.Text("tabelle", table).Text("lang", LangOf(settings)).Texts("argumente", args);
}

void WriteTexts(JsonWriter& json, const char* key, const CalendarTexts& t) {
  json.Begin(key).Text("erde", t.erde).Text("jebeem", t.jebeem).Text("kridan", t.kridan).End();
}

// The planner page's fields for a row, by the window's objectNames: the
// chosen calendar, its row's fields as the page's controls hold them (the
// Earth date as ISO's yyyy-mm-dd, as a date field gives it), factor and
// distance.
void WritePageFields(JsonWriter& json, const PlannerExample& e) {
  const auto& d = e.departure;
  json.Begin("seite");
  switch (e.calendar) {
    case PlannerCalendar::Erde:
      json.Text("kalender", "erde")
          .Text("dtp_rp_datum", DateArgument(d[0], ExampleSettings::C))
          .Text("dtp_rp_zeit", d[1]);
      break;
    case PlannerCalendar::Jebeem:
      json.Text("kalender", "jebeem")
          .Text("cmb_rp_jb_tag", d[0])
          .Text("cmb_rp_jb_monat1", d[1])
          .Text("cmb_rp_jb_monat2", d[2])
          .Text("inp_rp_jb_jahr", d[3]);
      break;
    case PlannerCalendar::Kridan:
      json.Text("kalender", "kridan")
          .Text("inp_rp_kr_tag", d[0])
          .Text("cmb_rp_kr_monat", d[1])
          .Text("inp_rp_kr_jahr", d[2])
          .Text("inp_rp_kr_stunde", d[3]);
      break;
  }
  json.Text("inp_rp_faktor", e.factor).Text("inp_rp_strecke", e.distance).End();
}

// Writes one row's object, made by `write`, on a line of its own.
template <class Write>
void Emit(const Write& write) {
  std::string line;
  {
    JsonWriter json(line);
    write(json);
  }
  std::cout << line << '\n';
}

void ExportAll() {
  for (const TravelExample& e : TravelExamples()) {
    Emit([&](JsonWriter& json) {
      Begin(json, "reise", e.settings, OrvikArguments(e));
      json.Texts("zeilen", e.lines).Text("fehler", e.error).End();
    });
  }
  for (const JebeemForwardExample& e : JebeemForwardExamples()) {
    Emit([&](JsonWriter& json) {
      Begin(json, "jebeem", ExampleSettings::German, {"jebeem", "--tage", e.earth});
      json.Text("text", e.jebeem).Text("tage", e.travelDays);
      // The page: its date field's value, and the lower half set to the same
      // date (list indices, the year field's text).
      json.Begin("seite")
          .Text("kalender", IsoDate(e.earth))
          .Integer("tag", JebeemDayOfText(e.day) - 1)
          .Integer("name1", JebeemNameIndex(e.firstName, JebeemNamePosition::First))
          .Integer("name2", JebeemNameIndex(e.secondName, JebeemNamePosition::Second))
          .Text("jahr", e.year)
          .End()
          .End();
    });
  }
  for (const JebeemBackExample& e : JebeemBackExamples()) {
    Emit([&](JsonWriter& json) {
      Begin(json, "erde", e.settings, {"erde", e.day, e.firstName, e.secondName, e.year});
      json.Text("erde", e.orvikEarth).Text("fehler", e.orvikError);
      // The page: the name lists' indices, the year field before and after
      // the click, and the date the window writes.
      json.Begin("seite")
          .Text("tag", e.day)
          .Integer("name1", JebeemNameIndex(e.firstName, JebeemNamePosition::First))
          .Integer("name2", JebeemNameIndex(e.secondName, JebeemNamePosition::Second))
          .Text("jahr", e.year)
          .Text("jahrNachKlick", e.yearAfterClick)
          .Text("erde", e.earth)
          .End()
          .End();
    });
  }
  for (const KridanExample& e : KridanExamples()) {
    Emit([&](JsonWriter& json) {
      Begin(json, "kridan", e.settings, {"kridan", DateArgument(e.earth, e.settings)});
      json.Text("kridan", e.kridan).Begin("seite").Text("kalender", IsoDate(e.earth)).End().End();
    });
  }
  for (const PlannerExample& e : PlannerExamples()) {
    Emit([&](JsonWriter& json) {
      Begin(json, "plan", e.settings, OrvikArguments(e));
      json.Texts("reisezeit", e.travelTime);
      WriteTexts(json, "abreise", e.departureTexts);
      WriteTexts(json, "ankunft", e.arrivalTexts);
      json.Text("fehler", e.error);
      WritePageFields(json, e);
      json.End();
    });
  }
}

}  // namespace
}  // namespace orvik::examples

int main() {
  orvik::examples::ExportAll();
  std::cout.flush();
  return std::cout ? 0 : 1;
}
