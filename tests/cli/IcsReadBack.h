// SPDX-License-Identifier: MIT
// An exported calendar read back with libical and compared with the
// occurrences it was made of, and its content lines checked octet by octet.
#pragma once

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/ChronikCommands.h"
#include "planner/MomentCalendars.h"
#include "text/ShownText.h"

namespace orvik::ics_test {

// A DATE-TIME as libical read it.
struct ReadTime {
  // Left at these defaults, a ReadEvent whose DTSTART never came has year 0 and floating false, so
  // it cannot equal a TimeOfMoment result.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool floating = false;  // no zone, no UTC, no TZID, not a DATE
  // The comparison includes `floating`, so the right clock time given in UTC or with a TZID still
  // counts as different.
  friend bool operator==(const ReadTime&, const ReadTime&) = default;
};

// Plain strings stay empty when their property is absent, and a repeated property overwrites the
// earlier one. The optional members tell an absent property from an empty one.
struct ReadEvent {
  std::string uid, stamp, summary, description, jebeem, kridan;
  ReadTime start;
  std::optional<ReadTime> end;
  std::vector<std::string> categories;  // each CATEGORIES value
  std::optional<std::string> privacy;   // CLASS
};

struct ReadCalendar {
  // Stays -1 when ReadBack finds no calendar, so the check for 0 errors in ExpectEventsOf fails
  // instead of passing on an empty result.
  int errors = -1;  // libical's X-LIC-ERROR properties in the whole calendar
  std::string prodid, version, calscale;
  std::optional<std::string> name;  // X-WR-CALNAME
  std::vector<ReadEvent> events;
};

// A std::string must not be built from a null pointer; the marker also keeps a missing value apart
// from an empty one in a failed comparison.
inline std::string Text(const char* text) { return text ? text : "<null>"; }

// Needs the property as well as its value, because TZID is a parameter of the property.
inline ReadTime TimeOf(icalproperty* p, icaltimetype t) {
  const bool floating = t.zone == nullptr && !icaltime_is_utc(t) && !icaltime_is_date(t) &&
                        icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) == nullptr;
  return {t.year, t.month, t.day, t.hour, t.minute, t.second, floating};
}

// The walk's position is kept inside `event`, so nothing in the loop may start another property
// walk on the same component.
inline ReadEvent ReadEventOf(icalcomponent* event) {
  ReadEvent e;
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
    switch (icalproperty_isa(p)) {
      case ICAL_UID_PROPERTY: e.uid = Text(icalproperty_get_uid(p)); break;
      // Taken as the value's text, so ExpectEventsOf compares the stamp character by character,
      // including any UTC suffix.
      case ICAL_DTSTAMP_PROPERTY: e.stamp = Text(icalproperty_get_value_as_string(p)); break;
      case ICAL_SUMMARY_PROPERTY: e.summary = Text(icalproperty_get_summary(p)); break;
      case ICAL_DESCRIPTION_PROPERTY: e.description = Text(icalproperty_get_description(p)); break;
      case ICAL_DTSTART_PROPERTY: e.start = TimeOf(p, icalproperty_get_dtstart(p)); break;
      case ICAL_DTEND_PROPERTY: e.end = TimeOf(p, icalproperty_get_dtend(p)); break;
      // Appended, not overwritten: a second CATEGORIES property makes the list longer than the
      // single value ExpectEventsOf accepts.
      case ICAL_CATEGORIES_PROPERTY: e.categories.push_back(Text(icalproperty_get_categories(p))); break;
      case ICAL_CLASS_PROPERTY: e.privacy = Text(icalproperty_get_value_as_string(p)); break;
      case ICAL_X_PROPERTY: {
        const std::string name = Text(icalproperty_get_x_name(p));
        if (name == "X-ORVIK-JEBEEM") e.jebeem = Text(icalproperty_get_x(p));
        if (name == "X-ORVIK-KRIDAN") e.kridan = Text(icalproperty_get_x(p));
        break;
      }
      default: break;
    }
  }
  return e;
}

// The calendar libical reads from `ics`; no VCALENDAR: errors -1.
inline ReadCalendar ReadBack(const std::string& ics) {
  ReadCalendar calendar;
  icalcomponent* root = icalparser_parse_string(ics.c_str());
  if (root == nullptr || icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
    // A root of another kind is still owned here and has to be freed before the early return.
    if (root != nullptr) icalcomponent_free(root);
    return calendar;
  }
  calendar.errors = icalcomponent_count_errors(root);
  for (icalproperty* p = icalcomponent_get_first_property(root, ICAL_ANY_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(root, ICAL_ANY_PROPERTY)) {
    switch (icalproperty_isa(p)) {
      case ICAL_PRODID_PROPERTY: calendar.prodid = Text(icalproperty_get_prodid(p)); break;
      case ICAL_VERSION_PROPERTY: calendar.version = Text(icalproperty_get_version(p)); break;
      case ICAL_CALSCALE_PROPERTY: calendar.calscale = Text(icalproperty_get_calscale(p)); break;
      case ICAL_X_PROPERTY:
        if (Text(icalproperty_get_x_name(p)) == "X-WR-CALNAME") calendar.name = Text(icalproperty_get_x(p));
        break;
      default: break;
    }
  }
  // Walks components of any kind, so something other than a VEVENT is reported, and it also counts
  // towards the number of events.
  for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); e != nullptr;
       e = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
    EXPECT_EQ(icalcomponent_isa(e), ICAL_VEVENT_COMPONENT);
    calendar.events.push_back(ReadEventOf(e));
  }
  // Freeing is possible only now: the texts libical returned belong to the tree, and Text has
  // copied them into strings.
  icalcomponent_free(root);
  return calendar;
}

// A moment's date and time, its beginning written as UID has it: "22710815T0000"
inline ReadTime TimeOfMoment(Moment m) {
  const CivilDate d = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(m)));
  // Minutes since midnight, split below: 11:03 is 663, and 663 / 60 = 11, 663 % 60 = 3. Seconds
  // are always 0.
  const auto minute = static_cast<int>(MinuteOfDay(m));
  return {d.year, d.month, d.day, minute / 60, minute % 60, 0, true};
}
inline std::string UidMinute(Moment m) {
  const ReadTime t = TimeOfMoment(m);
  char text[64];
  // Zero padding keeps the width fixed for four-digit years: 16 August 2271, 11:03 gives
  // "22710816T1103".
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

// A text's line breaks (CR LF, CR) as the calendar's: LF. "a\r\nb\rc" -> "a\nb\nc"
inline std::string WithLineFeeds(std::string text) {
  // Each pass removes one CR, so the search from the start ends. In "a\r\nb\rc" the CR at 1 is
  // erased before its LF, then the CR now at 3 becomes LF.
  for (std::size_t at; (at = text.find('\r')) != std::string::npos;) {
    if (at + 1 < text.size() && text[at + 1] == '\n') {
      text.erase(at, 1);
    } else {
      text[at] = '\n';
    }
  }
  return text;
}

// The calendar's events are the listed occurrences, in their order, each
// with what the export promises; every DTSTAMP is `stamp`.
inline void ExpectEventsOf(const ReadCalendar& calendar, const std::vector<commands::ListedOccurrence>& listed,
                           const RegionalSettings& rs, const std::string& stamp) {
  EXPECT_EQ(calendar.errors, 0);
  EXPECT_EQ(calendar.prodid, "-//Orvik-Messer//Chronik//DE");
  EXPECT_EQ(calendar.version, "2.0");
  EXPECT_EQ(calendar.calscale, "GREGORIAN");
  // Stops here on a mismatch, since the loop indexes both lists with the same i.
  ASSERT_EQ(calendar.events.size(), listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const ReadEvent& read = calendar.events[i];
    const ChronikEntry& entry = *listed[i].entry;
    const Occurrence& o = listed[i].occurrence;
    const CalendarTexts texts = TextsOfMoment(o.begin, rs);
    SCOPED_TRACE(entry.title + " at " + UidMinute(o.begin));
    // The beginning is part of the UID, so occurrences of one entry that begin at different
    // minutes get different UIDs, such as "b-22710816T1103@orvik-messer".
    EXPECT_EQ(read.uid, entry.id + "-" + UidMinute(o.begin) + "@orvik-messer");
    EXPECT_EQ(read.stamp, stamp);
    EXPECT_EQ(read.start, TimeOfMoment(o.begin));
    // An end equal to or before the beginning must be left out of the calendar, just like a
    // missing one.
    if (o.end && *o.end > o.begin) {
      EXPECT_EQ(read.end, TimeOfMoment(*o.end));
    } else {
      EXPECT_FALSE(read.end.has_value());
    }
    EXPECT_EQ(read.summary, WithLineFeeds(entry.title));
    // A note follows the two calendar lines after one blank line; without a note the text ends
    // right after the Kridan date.
    EXPECT_EQ(read.description, "J'ebeem: " + texts.jebeem + "\nKridan: " + texts.kridan +
                                    (entry.note ? "\n\n" + WithLineFeeds(*entry.note) : std::string()));
    EXPECT_EQ(read.jebeem, texts.jebeem);
    EXPECT_EQ(read.kridan, texts.kridan);
    // An empty category counts as none. Otherwise the whole text must come back as one value, even
    // with a comma in it.
    if (entry.category && !entry.category->empty()) {
      EXPECT_EQ(read.categories, std::vector<std::string>{WithLineFeeds(*entry.category)});
    } else {
      EXPECT_TRUE(read.categories.empty());
    }
    if (entry.visibility == Visibility::gameMaster) {
      EXPECT_EQ(read.privacy, "PRIVATE");
    } else {
      EXPECT_FALSE(read.privacy.has_value());
    }
  }
}

// Every content line ends with CR LF and holds at most 75 octets; a
// continuation line starts with one blank and then a whole UTF-8 character;
// the text is UTF-8 throughout.
inline void ExpectContentLines(std::string_view ics) {
  ASSERT_TRUE(ics.ends_with("\r\n"));
  for (std::size_t i = 0; i < ics.size();) {
    const std::size_t length = Utf8SequenceLength(ics.substr(i));
    // Has to leave the function: with a length of 0 the loop would never advance.
    ASSERT_NE(length, 0u) << "no UTF-8 at octet " << i;
    i += length;
  }
  std::size_t at = 0;
  for (std::size_t end; (end = ics.find("\r\n", at)) != std::string_view::npos; at = end + 2) {
    const std::string_view line = ics.substr(at, end - at);
    // The size leaves out the CR LF but includes a continuation line's leading blank.
    EXPECT_LE(line.size(), 75u) << line;
    // The line was cut at the first CR LF pair, so what this finds is a CR or LF standing alone.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << line;
    if (line.starts_with(' ')) {
      EXPECT_NE(Utf8SequenceLength(line.substr(1)), 0u) << line;
    }
  }
  // `at` lies just past the last CR LF, so equality means no text follows it unchecked.
  EXPECT_EQ(at, ics.size());
}

}  // namespace orvik::ics_test
