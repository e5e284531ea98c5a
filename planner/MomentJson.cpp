// SPDX-License-Identifier: MIT
// Moments as JSON objects.
#include "planner/MomentJson.h"

namespace orvik {

// Appends a moment's members to a JsonWriter that already stands inside an open object. The
// functions build on each other: the calendar members come in two parts, WriteCalendars adds the
// time stamp after them, and the two outermost functions convert a moment and put the result into
// a member or a whole line. Call order is key order in the output, so a new member belongs at its
// alphabetical place in the chain.
void WriteCalendarMembers(JsonWriter& json, std::string_view earth, std::string_view jebeem, std::string_view kridan,
                          const CalendarValues& v) {
  WriteEarthJebeemMembers(json, earth, jebeem, v);
  WriteKridanMembers(json, kridan, v);
}

void WriteEarthJebeemMembers(JsonWriter& json, std::string_view earth, std::string_view jebeem,
                             const CalendarValues& v) {
  const JebeemDateValues& jb = v.jebeem;
  json.Text("erde", earth)
      .Text("jebeem", jebeem)
      .Begin("jebeem_datum")
      .Integer("jahr", jb.year)
      .Text("name1", jb.firstName)
      .Text("name2", jb.secondName)
      .Integer("tag", jb.day)
      .End();
}

void WriteKridanMembers(JsonWriter& json, std::string_view kridan, const CalendarValues& v) {
  const KridanDateValues& kr = v.kridan;
  json.Text("kridan", kridan)
      .Begin("kridan_datum")
      .Integer("jahr", kr.year)
      .Integer("monat", kr.month)
      .Text("name", kr.monthName)
      .Number("stunde", kr.hour)
      .Integer("tag", kr.day)
      .End();
}

void WriteCalendars(JsonWriter& json, const CalendarTexts& t, const CalendarValues& v) {
  WriteCalendarMembers(json, t.earth, t.jebeem, t.kridan, v);
  json.Text("zeitpunkt", IsoMomentText(v.earth));
}

void WriteMoment(JsonWriter& json, std::string_view key, Moment m, const RegionalSettings& rs) {
  const MomentCalendars calendars = CalendarsOfMoment(m, rs);
  json.Begin(key);
  WriteCalendars(json, calendars.texts, calendars.values);
  json.End();
}

void WriteMomentJson(Moment m, const RegionalSettings& rs, std::string& line) {
  // Converted before `line` is cleared, so an exception thrown by the conversion leaves the
  // caller's text as it was.
  const MomentCalendars calendars = CalendarsOfMoment(m, rs);
  line.clear();
  JsonWriter object(line);
  WriteCalendars(object, calendars.texts, calendars.values);
  object.End();
}

}  // namespace orvik
