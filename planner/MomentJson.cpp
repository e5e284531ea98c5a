// SPDX-License-Identifier: MIT
// Moments as JSON objects.
#include "planner/MomentJson.h"

namespace orvik {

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
  json.Text("zeitpunkt", IsoMomentText(v.erde));
}

void WriteMomentJson(Moment m, const RegionalSettings& rs, std::string& line) {
  const MomentCalendars calendars = CalendarsOfMoment(m, rs);
  line.clear();
  JsonWriter object(line);
  WriteCalendars(object, calendars.texts, calendars.values);
  object.End();
}

}  // namespace orvik
