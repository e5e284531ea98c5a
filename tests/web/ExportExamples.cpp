// SPDX-License-Identifier: MIT
// Writes the calculators' shared example tables (tests/support) as JSON, one
// row an object a line, for the JavaScript module's tests to run under node:
//   {"argumente":["kridan","15.08.2271"],"kridan":"17. ...","lang":"de_DE.UTF-8","tabelle":"kridan"}
// Each row holds orvik's arguments for it, the LANG orvik runs under, and what
// the window shows: the travel memo's lines, a text, the planner's result, or
// the error box's text ("fehler", "" for none); the planner's rows also the
// page's fields ("seite"), a calendar page's rows what the page's controls hold
// and show ("seite").
// The Chronik's rows hold orvik chronik's arguments without the file's name
// (["chronik","eintrag","--titel","Fest"]; orvik blatt's without --chronik
// and the name, ["blatt","erde","8","2271","--json"]), the SOURCE_DATE_EPOCH
// an ics row runs with ("stempel", where one is), the file's text before ("datei",
// "" for neu) and after ("datei_danach", the same for a refusal), standard
// output ("ausgabe"), the exit status and the message ("fehler"; see
// tests/support/ChronikExamples.h for the places of new ids and of the file's
// name).
// "bedienung" holds the same row as the page in the browser runs it, its controls
// named by their ids (the window's objectNames):
//   "panel"     the page's panel
//   "eingaben"  the controls set before the click, in order: a text field's
//               text, a date field's ISO date, a time field's "HH:MM", a
//               list's item as shown, "an" for a choice clicked
//   "knopf"     the button clicked
//   "anzeige"   each control's text afterwards (a list: its item shown)
//   "zellen"    a result table's cells afterwards, row by row
//   "behalten"  the controls that keep the text they had before the click
//   "fehler"    the error box's text, "" for none
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "tests/support/ChronikExamples.h"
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
  json.Begin(key).Text("erde", t.earth).Text("jebeem", t.jebeem).Text("kridan", t.kridan).End();
}

// A memo's text: its lines joined by "\n".
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

const char* ButtonOf(TravelButton button) {
  switch (button) {
    case TravelButton::Duration: return "cmd_re_berechne";
    case TravelButton::Distance: return "cmd_re_berechne_tage";
    case TravelButton::Factor: break;
  }
  return "cmd_re_uelfaktor";
}

void WriteTravelPage(JsonWriter& json, const TravelExample& e) {
  const TravelTexts& t = e.texts;
  const std::pair<const char*, const char*> fields[] = {{"inp_re_uel", t.factor},
                                                        {"inp_re_rs", t.distance},
                                                        {"inp_re_tage", t.days},
                                                        {"inp_re_stunden", t.hours},
                                                        {"inp_re_minuten", t.minutes}};
  json.Begin("bedienung").Text("panel", "tab_Reisegeschwindigkeit").Begin("eingaben");
  for (const auto& [id, text] : fields) json.Text(id, text);
  json.End().Text("knopf", ButtonOf(e.button)).Begin("anzeige");
  for (const auto& [id, text] : fields) json.Text(id, text);
  if (!e.lines.empty()) json.Text("mem_re_anzeige", JoinedLines(e.lines));
  json.End();
  if (e.lines.empty()) json.Texts("behalten", {"mem_re_anzeige"});
  json.Text("fehler", e.error).End();
}

void WriteJebeemLists(JsonWriter& json, const char* day, const char* firstName, const char* secondName) {
  json.Text("cmb_jb_tag", day).Text("cmb_jb_monat1", firstName).Text("cmb_jb_monat2", secondName);
}

void WriteJebeemForwardPage(JsonWriter& json, const JebeemForwardExample& e) {
  json.Begin("bedienung").Text("panel", "tab_jebeemrechner");
  json.Begin("eingaben").Text("kal_jb_kalender", IsoDate(e.earth)).End().Text("knopf", "cmd_jb_umrechnen1");
  json.Begin("anzeige").Text("inp_jb_Jbeem", e.jebeem);
  WriteJebeemLists(json, e.day, e.firstName, e.secondName);
  json.Text("spe_jb_jahr", e.year).Text("inp_jb_undwiederzurueck", "");
  if (*e.travelDays) json.Text("inp_re_tage", e.travelDays);
  json.End();
  if (!*e.travelDays) json.Texts("behalten", {"inp_re_tage"});
  json.Text("fehler", "").End();
}

void WriteJebeemBackPage(JsonWriter& json, const JebeemBackExample& e) {
  json.Begin("bedienung").Text("panel", "tab_jebeemrechner").Begin("eingaben");
  WriteJebeemLists(json, e.day, e.firstName, e.secondName);
  json.Text("spe_jb_jahr", e.year).End().Text("knopf", "cmd_jb_umrechnen2").Begin("anzeige");
  WriteJebeemLists(json, e.day, e.firstName, e.secondName);
  json.Text("spe_jb_jahr", e.yearAfterClick).Text("inp_jb_undwiederzurueck", e.earth).End();
  json.Text("fehler", "").End();
}

void WriteKridanPage(JsonWriter& json, const KridanExample& e) {
  json.Begin("bedienung").Text("panel", "Tab_kridan");
  json.Begin("eingaben").Text("kal_kr_kalender", IsoDate(e.earth)).End().Text("knopf", "cmd_kr_umrechnen");
  json.Begin("anzeige").Text("inp_kr_zieltag", e.kridan).End().Text("fehler", "").End();
}

// The planner page's fields for a row, by the window's objectNames: the
// chosen calendar's row as the page's controls hold them (the Earth date as
// ISO's yyyy-mm-dd, which the page's date field takes under any settings and
// shows in the settings' notation once left), factor and distance.
void WritePlannerFields(JsonWriter& json, const PlannerExample& e) {
  const auto& d = e.departure;
  switch (e.calendar) {
    case Calendar::Earth: json.Text("dtp_rp_datum", IsoDate(d[0])).Text("dtp_rp_zeit", d[1]); break;
    case Calendar::Jebeem:
      json.Text("cmb_rp_jb_tag", d[0])
          .Text("cmb_rp_jb_monat1", d[1])
          .Text("cmb_rp_jb_monat2", d[2])
          .Text("inp_rp_jb_jahr", d[3]);
      break;
    case Calendar::Kridan:
      json.Text("inp_rp_kr_tag", d[0])
          .Text("cmb_rp_kr_monat", d[1])
          .Text("inp_rp_kr_jahr", d[2])
          .Text("inp_rp_kr_stunde", d[3]);
      break;
  }
  json.Text("inp_rp_faktor", e.factor).Text("inp_rp_strecke", e.distance);
}

// "seite": the chosen calendar and its fields.
void WritePageFields(JsonWriter& json, const PlannerExample& e) {
  json.Begin("seite").Text("kalender", CalendarName(e.calendar));
  WritePlannerFields(json, e);
  json.End();
}

// "bedienung": the calendar's choice clicked, its fields set.
void WritePlannerPage(JsonWriter& json, const PlannerExample& e) {
  json.Begin("bedienung").Text("panel", "tab_reiseplaner").Begin("eingaben");
  json.Text(std::string("rdb_rp_").append(CalendarName(e.calendar)), "an");
  WritePlannerFields(json, e);
  json.End().Text("knopf", "cmd_rp_ankunft");
  json.Begin("anzeige").Text("mem_rp_reisezeit", JoinedLines(e.travelTime)).End();
  const CalendarTexts &from = e.departureTexts, &to = e.arrivalTexts;
  json.Begin("zellen").Texts("tbl_rp_ergebnis",
                             {from.earth, to.earth, from.jebeem, to.jebeem, from.kridan, to.kridan});
  json.End().Text("fehler", e.error).End();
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
      json.Texts("zeilen", e.lines).Text("fehler", e.error);
      WriteTravelPage(json, e);
      json.End();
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
          .End();
      WriteJebeemForwardPage(json, e);
      json.End();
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
          .End();
      WriteJebeemBackPage(json, e);
      json.End();
    });
  }
  for (const KridanExample& e : KridanExamples()) {
    Emit([&](JsonWriter& json) {
      Begin(json, "kridan", e.settings, {"kridan", DateArgument(e.earth, e.settings)});
      json.Text("kridan", e.kridan).Begin("seite").Text("kalender", IsoDate(e.earth)).End();
      WriteKridanPage(json, e);
      json.End();
    });
  }
  for (const ChronikExample& e : ChronikExamples()) {
    Emit([&](JsonWriter& json) {
      std::vector<std::string> args = {"chronik"};
      if (e.args[0] == "blatt") args.clear();
      args.insert(args.end(), e.args.begin(), e.args.end());
      Begin(json, "chronik", e.settings, args);
      json.Text("datei", e.file).Text("ausgabe", e.out).Text("datei_danach", e.written.empty() ? e.file : e.written);
      json.Integer("status", e.status).Text("fehler", e.error);
      if (!e.epoch.empty()) json.Text("stempel", e.epoch);
      json.End();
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
      WritePlannerPage(json, e);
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
