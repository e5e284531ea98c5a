// SPDX-License-Identifier: MIT
// orvik chronik ics: the listed occurrences of a Chronik as an iCalendar
// (RFC 5545) calendar, one VEVENT per occurrence, for orvik and the JavaScript
// module alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chronik/ChronikFile.h"
#include "commands/ChronikCommands.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik::commands {

// The stamps a calendar can carry, in seconds since 1970-01-01 00:00:00 UTC:
// 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
inline constexpr std::int64_t kFirstStampSecond = -62135596800;
inline constexpr std::int64_t kLastStampSecond = 253402300799;

// A TEXT value (RFC 5545 3.3.11): backslash, semicolon and comma escaped, a
// line break (LF, CR LF or CR) as \n; other control characters but TAB, and
// each byte that is no part of valid UTF-8, as U+FFFD:
//   "a;b,c\\d"       -> "a\\;b\\,c\\\\d"
//   "Zeile 1\r\nZeile 2\n" -> "Zeile 1\\nZeile 2\\n"
//   "Tab\tÄ:\"x\""   -> "Tab\tÄ:\"x\""   (kept as they are)
//   "\x01" "\xff"    -> "\uFFFD\uFFFD"   (as UTF-8, EF BF BD each)
std::string IcsText(std::string_view text);

// A content line folded (RFC 5545 3.1) and ended with CR LF: at most 75
// octets a line, a continuation line starting with one blank (counted in its
// 75), and no UTF-8 character cut (a line ends before one that would not fit):
//   "SUMMARY:Fest"             -> "SUMMARY:Fest\r\n"
//   75 x "a"                   -> 75 x "a" + "\r\n"
//   76 x "a"                   -> 75 x "a" + "\r\n a\r\n"
//   74 x "a" + "Ä"             -> 74 x "a" + "\r\n Ä\r\n"     (Ä is two octets)
//   73 x "a" + "€"             -> 73 x "a" + "\r\n €\r\n"     (€ is three octets)
//   72 x "a" + "€" + "b"       -> 72 x "a" + "€" + "\r\n b\r\n"
// The line is taken to be UTF-8 (IcsText makes it so); of a line that is not,
// a line holds 75 octets.
std::string FoldedLine(std::string_view line);

// A moment in range as a floating DATE-TIME (local time, no zone):
//   15.08.2271 00:00 -> "22710815T000000"    01.01.0001 09:05 -> "00010101T090500"
std::string IcsMoment(Moment m);

// A stamp in UTC, seconds since 1970-01-01 00:00:00 UTC:
//   1800000000 -> "20270115T080000Z"    kFirstStampSecond -> "00010101T000000Z"
// Raises Input for a stamp outside kFirstStampSecond..kLastStampSecond:
//   "Der Zeitstempel 253402300800 liegt nicht zwischen -62135596800 und 253402300799"
std::string IcsStamp(std::int64_t seconds);

// The value of SOURCE_DATE_EPOCH, the moment a reproducible export carries:
// decimal digits, a "-" before them for a moment before 1970, nothing else:
//   "1800000000" -> 1800000000    "-1" -> -1
// Raises Input for any other text (an empty one too) and a stamp outside
// kFirstStampSecond..kLastStampSecond:
//   "'x' ist kein SOURCE_DATE_EPOCH: ganze Sekunden seit 1970-01-01 00:00:00 UTC,
//    -62135596800 bis 253402300799"
std::int64_t ReadSourceDateEpoch(std::string_view text);

// The calendar of `listed` (ChronikListe's occurrences of `chronik`, in their
// order), lines folded, each ended with CR LF; no occurrences: a calendar
// without events.
//   BEGIN:VCALENDAR
//   PRODID:-//Orvik-Messer//Chronik//DE
//   VERSION:2.0
//   CALSCALE:GREGORIAN
//   X-WR-CALNAME:<the Chronik's name>          (none for an empty name)
//   BEGIN:VEVENT                               (per occurrence)
//   UID:<id>-<YYYYMMDDTHHMM of its beginning>@orvik-messer
//   DTSTAMP:<IcsStamp(stamp)>
//   DTSTART:<IcsMoment(beginning)>
//   DTEND:<IcsMoment(end)>                     (only for an end after the beginning)
//   SUMMARY:<title>
//   DESCRIPTION:J'ebeem: <J'ebeem text>\nKridan: <Kridan text>[\n\n<note>]
//   CATEGORIES:<category>                      (only with one, not empty)
//   CLASS:PRIVATE                              (only for the game master's entries)
//   X-ORVIK-JEBEEM:<J'ebeem text>
//   X-ORVIK-KRIDAN:<Kridan text>
//   END:VEVENT
//   END:VCALENDAR
// The texts are the beginning's, as orvik alle writes them under `rs`; every
// value but the moments' is IcsText. Raises what IcsStamp raises.
std::string ChronikIcs(const Chronik& chronik, const std::vector<ListedOccurrence>& listed,
                       const RegionalSettings& rs, std::int64_t stamp);

}  // namespace orvik::commands
