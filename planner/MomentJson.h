// SPDX-License-Identifier: MIT
// A moment in the three calendars as a JSON object on one line, as `orvik
// alle --json` and `orvik kridan-erde --json` write it and the JavaScript
// module returns it parsed. Keys in alphabetical order.
#pragma once

#include <string>
#include <string_view>

#include "planner/MomentCalendars.h"
#include "text/Json.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik {

// The members of a moment before "zeitpunkt": "erde", "jebeem",
// "jebeem_datum", "kridan" and "kridan_datum", the texts given and the dates
// as values:
//   "erde":"15.08.2271 00:00","jebeem":"2. Deihu'lagga 524 nach der stummen Zeit",
//   "jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":2},
//   "kridan":"17. Tsempir-Dan 11562   15 Uhr 30 Min.",
//   "kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":15.5,"tag":17}
void WriteCalendarMembers(JsonWriter& json, std::string_view earth, std::string_view jebeem, std::string_view kridan,
                          const CalendarValues& values);
// The same in two parts, for an object with members of its own between
// "jebeem_datum" and "kridan": "erde", "jebeem" and "jebeem_datum"; then
// "kridan" and "kridan_datum".
void WriteEarthJebeemMembers(JsonWriter& json, std::string_view earth, std::string_view jebeem,
                             const CalendarValues& values);
void WriteKridanMembers(JsonWriter& json, std::string_view kridan, const CalendarValues& values);

// Those members and "zeitpunkt", the Earth moment in ISO 8601
// ("2271-08-15T00:00").
void WriteCalendars(JsonWriter& json, const CalendarTexts& texts, const CalendarValues& values);

// The object of moment m (CalendarsOfMoment) as the member `key`.
void WriteMoment(JsonWriter& json, std::string_view key, Moment m, const RegionalSettings& rs);

// The object of moment m (CalendarsOfMoment) into `line`, replacing its text.
void WriteMomentJson(Moment m, const RegionalSettings& rs, std::string& line);

}  // namespace orvik
