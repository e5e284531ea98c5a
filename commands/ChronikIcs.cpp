// SPDX-License-Identifier: MIT
// orvik chronik ics: the listed occurrences as an iCalendar calendar.
#include "commands/ChronikIcs.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "planner/MomentCalendars.h"
#include "text/Arithmetic.h"
#include "text/Error.h"
#include "text/ShownText.h"

namespace orvik::commands {

namespace {

// Writes occurrences as iCalendar text into one string. ChronikIcs formats the stamp once, then
// AddEvent turns each occurrence into lines, and AddLine folds and ends them. AddLine does not
// escape, so free text has to pass IcsText first: a raw line break in a value would start a new
// content line. Moments and stamps meet in DateTimeText, which takes a day number and a second of
// that day. ReadSourceDateEpoch and IcsStamp check the same bounds, so a value the first returns
// is one the second accepts.
constexpr std::size_t kMostLineOctets = 75;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int32_t kUnixEpochDay = DayFromCivil(1970, 1, 1);  // 25569
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";         // U+FFFD

// Ties the stamp bounds to the range of days: the last stamp is the final second of kLastDay, one
// more is the next day. DateTimeText counts on a day in range.
static_assert(FloorDiv(kFirstStampSecond, kSecondsPerDay) + kUnixEpochDay == kFirstDay);
static_assert(FloorDiv(kLastStampSecond, kSecondsPerDay) + kUnixEpochDay == kLastDay);
static_assert(FloorDiv(kLastStampSecond + 1, kSecondsPerDay) + kUnixEpochDay == kLastDay + 1);

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A control character an iCalendar TEXT cannot hold: C0 but TAB, and DEL.
bool IsForbiddenControl(char c) {
  // Where char is signed, the bytes from 0x80 on are negative and would pass for controls below
  // 0x20, the first byte of "Ä" among them.
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// "YYYYMMDDTHHMMSS" of a day in range and a second of that day, [0, 86399].
std::string DateTimeText(std::int32_t day, std::int64_t second) {
  const CivilDate date = CivilFromDay(day);
  char text[64];  // 16 for a day in range; room for any int the format could take
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", date.year, date.month, date.day,
                static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  return text;
}

void AddLine(std::string& ics, std::string_view name, std::string_view value) {
  ics += FoldedLine(std::string(name) + ":" + std::string(value));
}

// The UID adds the beginning to the entry's id because the occurrences of a repeating entry share
// that id. Its cut at 13 characters relies on the zero-padded, fixed width of DateTimeText.
void AddEvent(std::string& ics, const ListedOccurrence& listed, const RegionalSettings& rs,
              const std::string& stamp) {
  const ChronikEntry& e = *listed.entry;
  const Occurrence& o = listed.occurrence;
  const CalendarTexts texts = TextsOfMoment(o.begin, rs);
  // These are real line feeds; IcsText turns them into \n below, together with those in the note.
  // A backslash written here would be doubled.
  std::string description = "J'ebeem: " + texts.jebeem + "\nKridan: " + texts.kridan;
  if (e.note) description += "\n\n" + *e.note;
  AddLine(ics, "BEGIN", "VEVENT");
  // The beginning to the minute: "22710815T000000" -> "22710815T0000"
  AddLine(ics, "UID", IcsText(e.id + "-" + IcsMoment(o.begin).substr(0, 13) + "@orvik-messer"));
  AddLine(ics, "DTSTAMP", stamp);
  AddLine(ics, "DTSTART", IcsMoment(o.begin));
  // iCalendar wants DTEND later than DTSTART, so an end equal to the beginning is left out.
  if (o.end && *o.end > o.begin) AddLine(ics, "DTEND", IcsMoment(*o.end));
  AddLine(ics, "SUMMARY", IcsText(e.title));
  AddLine(ics, "DESCRIPTION", IcsText(description));
  if (e.category && !e.category->empty()) AddLine(ics, "CATEGORIES", IcsText(*e.category));
  if (e.visibility == Visibility::gameMaster) AddLine(ics, "CLASS", "PRIVATE");
  AddLine(ics, "X-ORVIK-JEBEEM", IcsText(texts.jebeem));
  AddLine(ics, "X-ORVIK-KRIDAN", IcsText(texts.kridan));
  AddLine(ics, "END", "VEVENT");
}

}  // namespace

std::string IcsText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    const std::size_t length = Utf8SequenceLength(rest);
    const char c = rest.front();
    i += length == 0 ? 1 : length;
    // i already stands behind the CR here. "a\r\r\nb" gives two breaks: the first CR writes one,
    // the second is skipped and the LF writes the other.
    if (c == '\r' && i < text.size() && text[i] == '\n') continue;  // CR LF: its LF writes the break
    if (length == 0 || IsForbiddenControl(c)) {
      escaped += c == '\n' || c == '\r' ? std::string_view("\\n") : kReplacement;
    } else if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else {
      escaped += rest.substr(0, length);
    }
  }
  return escaped;
}

std::string FoldedLine(std::string_view line) {
  std::string folded;
  std::size_t room = kMostLineOctets;
  while (line.size() > room) {
    // line[cut] would open the next line, so cut moves back until that is no continuation byte.
    // With 73 x "a" and "€" (octets 73 to 75) it goes 75, 74, 73, and "€" moves down whole.
    std::size_t cut = room;
    while (cut > 0 && IsContinuationByte(line[cut])) --cut;
    // A cut of 0 would take nothing off the line and loop forever.
    if (cut == 0) cut = room;  // no UTF-8
    folded += line.substr(0, cut);
    folded += "\r\n ";
    line.remove_prefix(cut);
    room = kMostLineOctets - 1;
  }
  folded += line;
  folded += "\r\n";
  return folded;
}

std::string IcsMoment(Moment m) {
  return DateTimeText(static_cast<std::int32_t>(DayOfMoment(m)), MinuteOfDay(m) * 60);
}

std::string IcsStamp(std::int64_t seconds) {
  if (seconds < kFirstStampSecond || seconds > kLastStampSecond) {
    throw CalcError(ErrorKind::Input, "Der Zeitstempel " + std::to_string(seconds) + " liegt nicht zwischen " +
                                          std::to_string(kFirstStampSecond) + " und " +
                                          std::to_string(kLastStampSecond));
  }
  // Rounding down keeps the rest in [0, 86399] before 1970 too: -1 gives day -1 and second 86399,
  // "19691231T235959Z".
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  return DateTimeText(static_cast<std::int32_t>(days + kUnixEpochDay), seconds - days * kSecondsPerDay) + "Z";
}

std::int64_t ReadSourceDateEpoch(std::string_view text) {
  // from_chars takes a "-", but no "+", no blank and no empty text.
  std::int64_t seconds = 0;
  // Both results count: "12x" is no error but stops at the x, while a number too large for 64 bits
  // is read to its end and reports an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds < kFirstStampSecond ||
      seconds > kLastStampSecond) {
    throw CalcError(ErrorKind::Input, QuotedMessage(text,
                                                    " ist kein SOURCE_DATE_EPOCH: ganze Sekunden seit "
                                                    "1970-01-01 00:00:00 UTC, " +
                                                        std::to_string(kFirstStampSecond) + " bis " +
                                                        std::to_string(kLastStampSecond)));
  }
  return seconds;
}

std::string ChronikIcs(const Chronik& chronik, const std::vector<ListedOccurrence>& listed,
                       const RegionalSettings& rs, std::int64_t stamp) {
  // Comes first so that a stamp out of range raises even when `listed` is empty.
  const std::string stampText = IcsStamp(stamp);
  std::string ics;
  AddLine(ics, "BEGIN", "VCALENDAR");
  AddLine(ics, "PRODID", "-//Orvik-Messer//Chronik//DE");
  AddLine(ics, "VERSION", "2.0");
  AddLine(ics, "CALSCALE", "GREGORIAN");
  if (!chronik.name.empty()) AddLine(ics, "X-WR-CALNAME", IcsText(chronik.name));
  for (const ListedOccurrence& l : listed) AddEvent(ics, l, rs, stampText);
  AddLine(ics, "END", "VCALENDAR");
  return ics;
}

}  // namespace orvik::commands
