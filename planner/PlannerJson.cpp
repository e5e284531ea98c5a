// SPDX-License-Identifier: MIT
// Moments and journeys as JSON objects.
#include "planner/PlannerJson.h"

namespace orvik {

// Writes moments and journeys as JSON through chained calls on a JsonWriter. WriteMomentJson and
// JourneyJson each own the writer and its outermost End; WriteCalendars adds "zeitpunkt" to the
// members written here. The calls follow the alphabetical order of the keys, so a new member
// belongs at its sorted place, not at the end of a chain.
void WriteCalendarMembers(JsonWriter& json, std::string_view erde, std::string_view jebeem, std::string_view kridan,
                          const CalendarValues& v) {
  const JebeemDateValues& jb = v.jebeem;
  const KridanDateValues& kr = v.kridan;
  json.Text("erde", erde)
      .Text("jebeem", jebeem)
      .Begin("jebeem_datum")
      .Integer("jahr", jb.jahr)
      .Text("name1", jb.name1)
      .Text("name2", jb.name2)
      .Integer("tag", jb.tag)
      .End()
      .Text("kridan", kridan)
      .Begin("kridan_datum")
      .Integer("jahr", kr.jahr)
      .Integer("monat", kr.monat)
      .Text("name", kr.name)
      .Number("stunde", kr.stunde)
      .Integer("tag", kr.tag)
      .End();
}

void WriteCalendars(JsonWriter& json, const CalendarTexts& t, const CalendarValues& v) {
  WriteCalendarMembers(json, t.erde, t.jebeem, t.kridan, v);
  // "zeitpunkt" sorts after "kridan_datum", so it can follow the shared members.
  json.Text("zeitpunkt", IsoMomentText(v.erde));
}

void WriteMomentJson(Moment m, const RegionalSettings& rs, std::string& line) {
  const MomentCalendars calendars = CalendarsOfMoment(m, rs);
  // Cleared after CalendarsOfMoment has returned: if that raises, `line` still holds its former
  // text.
  line.clear();
  JsonWriter object(line);
  WriteCalendars(object, calendars.texts, calendars.values);
  object.End();
}

std::string JourneyJson(const Journey& journey) {
  const JourneyDuration& d = journey.duration;
  std::string line;
  JsonWriter json(line);
  json.Begin("abreise");
  WriteCalendars(json, journey.departureTexts, journey.departureValues);
  json.End().Begin("ankunft");
  WriteCalendars(json, journey.arrivalTexts, journey.arrivalValues);
  // The first End closes "ankunft", the last one the journey's object itself.
  json.End()
      .Integer("minuten_gesamt", d.totalMinutes)
      .Begin("reisedauer")
      .Integer("jahre", d.years)
      .Integer("minuten", d.minutes)
      .Number("sekunden", d.seconds)
      .Integer("stunden", d.hours)
      .Integer("tage", d.days)
      .End()
      .Texts("reisezeit", journey.travelTime)
      .End();
  return line;
}

}  // namespace orvik
