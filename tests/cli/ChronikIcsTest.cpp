// SPDX-License-Identifier: MIT
// The iCalendar writer's rules: TEXT escaping, folding at 75 octets between
// UTF-8 characters, the stamps and SOURCE_DATE_EPOCH, and whole calendars of
// Chronik entries read back with libical.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "commands/ChronikIcs.h"
#include "tests/cli/IcsReadBack.h"

namespace orvik::ics_test {
namespace {

using commands::ChronikIcs;
using commands::FoldedLine;
using commands::IcsStamp;
using commands::IcsText;

// Repeats the text n times, so n counts copies and not octets: Times(40, "ä") is 80 octets long,
// since "ä" takes two in UTF-8. Zero copies give an empty string.
std::string Times(std::size_t n, std::string_view text) {
  std::string repeated;
  for (std::size_t i = 0; i < n; ++i) repeated += text;
  return repeated;
}

// Each octet that cannot be part of a valid character becomes its own U+FFFD: the encoded
// surrogate ED A0 80 gives three, the cut-off E2 82 gives two. An octet that merely follows a bad
// one survives, as the "(" after C3 does. CR LF counts as one break, so "\r\n\r\n" yields two
// "\\n" and not four.
TEST(IcsText, EscapesWhatTextCannotHold) {
  const struct {
    const char* name;
    // These are std::string and not const char* because the controls case holds a NUL: its
    // explicit length of 7 keeps the "d" behind it. That literal is split so that the letter b is
    // not read as a further digit of \x01.
    std::string text, escaped;
  } cases[] = {
      {"the three escaped", "a;b,c\\d", "a\\;b\\,c\\\\d"},
      {"an escape typed", "\\n", "\\\\n"},
      {"line breaks LF, CR LF, CR", "1\n2\r\n3\r4\n", "1\\n2\\n3\\n4\\n"},
      {"CR LF twice", "\r\n\r\n", "\\n\\n"},
      {"kept", "Tab\tÄ:\"x\" €", "Tab\tÄ:\"x\" €"},
      {"controls",
       std::string("a\x01"
                   "b\x7f"
                   "c\0d",
                   7),
       "a\uFFFDb\uFFFDc\uFFFDd"},
      {"bytes that are no UTF-8",
       "\xff"
       "x\xc3("
       "\xed\xa0\x80",
       "\uFFFDx\uFFFD(\uFFFD\uFFFD\uFFFD"},
      {"a character cut at the end", "Ä\xe2\x82", "Ä\uFFFD\uFFFD"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(IcsText(c.text), c.escaped) << c.name;
}

// The limit counts octets without the CR LF, but with the space that opens a continuation, which
// leaves 74 for content: 150 octets of "a" split into 75, 74 and 1. A character that would cross
// the edge moves on whole, so 74 octets followed by the two of "Ä" leave a first line of 74.
TEST(FoldedLine, FoldsAt75OctetsBetweenCharacters) {
  const struct {
    const char* name;
    std::string line, folded;
  } cases[] = {
      {"short", "SUMMARY:Fest", "SUMMARY:Fest\r\n"},
      {"75 octets", Times(75, "a"), Times(75, "a") + "\r\n"},
      {"76 octets", Times(76, "a"), Times(75, "a") + "\r\n a\r\n"},
      {"a continuation holds 74", Times(75 + 74 + 1, "a"), Times(75, "a") + "\r\n " + Times(74, "a") + "\r\n a\r\n"},
      {"Ä across the edge", Times(74, "a") + "Ä", Times(74, "a") + "\r\n Ä\r\n"},
      {"Ä up to the edge", Times(73, "a") + "Ä" + "b", Times(73, "a") + "Ä\r\n b\r\n"},
      {"€ across the edge", Times(73, "a") + "€", Times(73, "a") + "\r\n €\r\n"},
      {"€ up to the edge", Times(72, "a") + "€b", Times(72, "a") + "€\r\n b\r\n"},
      {"a four-octet character", Times(72, "a") + "\U0001F680", Times(72, "a") + "\r\n \U0001F680\r\n"},
      {"empty", "", "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldedLine(c.line), c.folded) << c.name;
}

// Every length of line, of characters of one to four octets: each line as
// full as a whole character lets it be, and unfolding gives the line back.
TEST(FoldedLine, EachLineIsAsFullAsWholeCharactersAllow) {
  for (const std::string_view character : {"a", "Ä", "€", "\U0001F680"}) {
    // The prefix shifts the characters against the edge, so that it falls at each possible offset
    // inside a character of up to four octets.
    for (std::size_t prefix = 0; prefix < 5; ++prefix) {
      for (std::size_t count = 0; count < 80; ++count) {
        const std::string line = Times(prefix, "x") + Times(count, character);
        const std::string folded = FoldedLine(line);
        SCOPED_TRACE(std::to_string(prefix) + " + " + std::to_string(count) + " x " + std::string(character));
        ExpectContentLines(folded);
        std::string unfolded;
        std::size_t at = 0;
        // Walks the physical lines by their CR LF. Text behind the last CR LF would not reach the
        // unfolded string, so a missing final line end shows up in the comparison below.
        for (std::size_t end; (end = folded.find("\r\n", at)) != std::string::npos; at = end + 2) {
          const std::string_view physical = std::string_view(folded).substr(at, end - at);
          const bool last = end + 2 == folded.size();
          // Unfolding drops the space that opens each line but the first.
          const std::string_view content = at == 0 ? physical : physical.substr(1);
          // A line that is not the last one has no room for its next character.
          if (!last) {
            // Checks for folds made too early. end + 3 skips CR, LF and the fold's space to reach
            // the next character. With the prefix "x" and 25 times "€", the first line holds 1 +
            // 24 * 3 = 73 octets, and 73 + 3 = 76 no longer fits.
            EXPECT_GT(physical.size() + Utf8SequenceLength(folded.substr(end + 3)), 75u) << physical;
          }
          unfolded += content;
        }
        EXPECT_EQ(unfolded, line);
      }
    }
  }
}

// -1 must step back to the last second of 1969, which a division rounding towards zero would miss.
// 951782400 is the leap day of a century year divisible by 400. Years below 1000 keep four digits.
TEST(IcsStamp, WritesUtcSecondsInEveryYear) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {
      {1800000000, "20270115T080000Z"},
      {0, "19700101T000000Z"},
      {-1, "19691231T235959Z"},
      {951782400, "20000229T000000Z"},
      {commands::kFirstStampSecond, "00010101T000000Z"},
      {commands::kLastStampSecond, "99991231T235959Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(IcsStamp(c.seconds), c.text) << c.seconds;
  for (const std::int64_t seconds :
       {commands::kFirstStampSecond - 1, commands::kLastStampSecond + 1, std::numeric_limits<std::int64_t>::min()}) {
    try {
      IcsStamp(seconds);
      // Reached when nothing was thrown. It records the failure without throwing, so the loop goes
      // on to the next value; EXPECT_THROW would not give access to the kind and the message.
      ADD_FAILURE() << seconds;
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Input);
      EXPECT_EQ(std::string(e.what()),
                "Der Zeitstempel " + std::to_string(seconds) + " liegt nicht zwischen -62135596800 und 253402300799");
    }
  }
}

TEST(ReadSourceDateEpoch, ReadsWholeSecondsOnly) {
  const std::pair<const char*, std::int64_t> read[] = {{"1800000000", 1800000000},
                                                       {"0", 0},
                                                       {"-1", -1},
                                                       {"-62135596800", -62135596800},
                                                       {"253402300799", 253402300799}};
  for (const auto& [text, seconds] : read) EXPECT_EQ(commands::ReadSourceDateEpoch(text), seconds) << text;
  // The two numbers next to the bounds lie one second outside the accepted range, while the twenty
  // digits do not even fit into a std::int64_t. They must end in the same error, which quotes the
  // text as given.
  for (const std::string text : {"", " 1", "1 ", "+1", "-", "1.5", "1e9", "0x10", "--1", "253402300800",
                                 "-62135596801", "99999999999999999999"}) {
    try {
      commands::ReadSourceDateEpoch(text);
      ADD_FAILURE() << text;
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Input);
      EXPECT_EQ(std::string(e.what()), "'" + text +
                                           "' ist kein SOURCE_DATE_EPOCH: ganze Sekunden seit 1970-01-01 "
                                           "00:00:00 UTC, -62135596800 bis 253402300799");
    }
  }
}

const commands::Environment kGerman{RegionalSettings::German(), Clock(2271)};

// An unreadable text fails the test but still returns a Moment, because gtest's ASSERT macros
// cannot be used in a function that returns a value.
Moment At(const char* iso) {
  Moment m;
  EXPECT_TRUE(TryReadIsoMoment(iso, m)) << iso;
  return m;
}

// Entries that show each rule: texts to escape and to fold, an end after the
// beginning and one at it, a category, none and an empty one, the game
// master's entry, a repetition, the first and the last minute.
Chronik RuleChronik() {
  Chronik chronik{.name = "Die lange Reise; Teil 1, \"Kridania\"", .now = At("2271-08-15T00:00")};
  // The runs take 80 and 90 octets, more than one physical line holds, so a fold has to fall among
  // two-octet and among three-octet characters. The final backslash would merge with whatever
  // follows it if it were left unescaped.
  const std::string longNote = "Erste Zeile\nZweite Zeile, lang genug, um gefaltet zu werden: " + Times(40, "ä") +
                               Times(30, "€") + "\r\nEnde\\";
  // The entries are deliberately usable out of order: the expected UIDs below follow the
  // beginnings, with "fest" ahead of "geheim" and "punkt".
  chronik.entries = {
      {.id = "geheim;1,a",
       .title = "Geheim; \"sehr\", wirklich\\",
       .begin = At("2271-08-16T11:03"),
       .end = At("2271-08-16T12:00"),
       .category = "Feier, groß",
       .visibility = Visibility::gameMaster,
       .note = longNote},
      {.id = "punkt",
       .title = "Punkt",
       .begin = At("2271-08-16T11:03"),
       .end = At("2271-08-16T11:03"),
       .category = ""},
      {.id = "fest",
       .title = "Fest",
       .begin = At("2271-08-15T00:00"),
       .repetition = Repetition::In(Calendar::Kridan, RepetitionPeriod::Yearly),
       .note = ""},
      {.id = "anfang", .title = "Anfang", .begin = kFirstMoment, .category = "Zeit"},
      {.id = "ende", .title = Times(100, "Ü"), .begin = At("9999-12-31T23:00"), .end = kLastMoment},
  };
  return chronik;
}

TEST(ChronikIcs, EachRuleReadsBackWithLibical) {
  const Chronik chronik = RuleChronik();
  const struct {
    const char* name;
    commands::ChronikRangeRequest request;
    RegionalSettings settings;
    // A UID joins the entry's id and the beginning of the occurrence, which keeps repetitions
    // apart: "fest" returns 364 days, 14 hours and 30 minutes later under its own UID. Both ends
    // of a range count, since that second occurrence begins at the very minute of .to, while the
    // empty case misses its neighbours by one minute on either side. "ende" begins before its
    // range and is listed because it still runs.
    std::vector<std::string> uids;
  } cases[] = {
      {"the first year",
       {.from = "0001-01-01T00:00"},
       RegionalSettings::German(),
       {"anfang-00010101T0000@orvik-messer"}},
      {"a day and the next Kridan year",
       {.from = "2271-08-15T00:00", .to = "2272-08-13T14:30"},
       RegionalSettings::German(),
       {"fest-22710815T0000@orvik-messer", "geheim;1,a-22710816T1103@orvik-messer",
        "punkt-22710816T1103@orvik-messer", "fest-22720813T1430@orvik-messer"}},
      {"for the players, US settings",
       {.from = "2271-08-15T00:00", .to = "2271-08-16T23:59", .forPlayers = ""},
       RegionalSettings::Fallback(),
       {"fest-22710815T0000@orvik-messer", "punkt-22710816T1103@orvik-messer"}},
      {"the last hour",
       {.from = "9999-12-31T23:30"},
       RegionalSettings::German(),
       {"ende-99991231T2300@orvik-messer"}},
      {"none", {.from = "2271-08-15T00:01", .to = "2271-08-16T11:02"}, RegionalSettings::German(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const commands::Environment env{c.settings, Clock(2271)};
    const auto listed = commands::ChronikListe(chronik, c.request, env);
    // The stamp is passed in, not taken from the clock; 1800000000 is the 20270115T080000Z
    // expected of the events below.
    const std::string ics = ChronikIcs(chronik, listed, c.settings, 1800000000);
    ExpectContentLines(ics);
    const ReadCalendar calendar = ReadBack(ics);
    ExpectEventsOf(calendar, listed, c.settings, "20270115T080000Z");
    EXPECT_EQ(calendar.name, chronik.name);
    std::vector<std::string> uids;
    for (const ReadEvent& e : calendar.events) uids.push_back(e.uid);
    // Compares order as well as content, so an event lost, doubled or moved fails here.
    EXPECT_EQ(uids, c.uids);
  }
}

// The calendar's exact text: no X-WR-CALNAME for a Chronik without a name, no
// DTEND for an end at the beginning, no CATEGORIES for an empty category; an
// empty calendar without events; a stamp out of range refused.
TEST(ChronikIcs, WritesTheCalendarLineByLine) {
  Chronik chronik = RuleChronik();
  chronik.name = "";
  const auto listed =
      commands::ChronikListe(chronik, {.from = "2271-08-16T11:03", .to = "2271-08-16T11:03"}, kGerman);
  // Stops the test before listed[1] is read from a list that is too short. Index 1 is "punkt",
  // behind "geheim", which begins at the same minute.
  ASSERT_EQ(listed.size(), 2u);
  const std::string ics = ChronikIcs(chronik, {listed[1]}, RegionalSettings::German(), 0);
  // The DESCRIPTION line breaks after exactly 75 octets, the escaped line break counting as two.
  // The space after "19." is the 75th and belongs to the text; the one before "Tsempir-Dan"
  // belongs to the fold.
  EXPECT_EQ(ics,
            "BEGIN:VCALENDAR\r\n"
            "PRODID:-//Orvik-Messer//Chronik//DE\r\n"
            "VERSION:2.0\r\n"
            "CALSCALE:GREGORIAN\r\n"
            "BEGIN:VEVENT\r\n"
            "UID:punkt-22710816T1103@orvik-messer\r\n"
            "DTSTAMP:19700101T000000Z\r\n"
            "DTSTART:22710816T110300\r\n"
            "SUMMARY:Punkt\r\n"
            "DESCRIPTION:J'ebeem: 3. Deihu'lagga 524 nach der stummen Zeit\\nKridan: 19. \r\n"
            " Tsempir-Dan 11562   13 Uhr 30 Min.\r\n"
            "X-ORVIK-JEBEEM:3. Deihu'lagga 524 nach der stummen Zeit\r\n"
            "X-ORVIK-KRIDAN:19. Tsempir-Dan 11562   13 Uhr 30 Min.\r\n"
            "END:VEVENT\r\n"
            "END:VCALENDAR\r\n");
  const ReadCalendar calendar = ReadBack(ics);
  EXPECT_FALSE(calendar.name.has_value());
  const std::string empty = ChronikIcs(chronik, {}, RegionalSettings::German(), 0);
  EXPECT_EQ(empty,
            "BEGIN:VCALENDAR\r\nPRODID:-//Orvik-Messer//Chronik//DE\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\n"
            "END:VCALENDAR\r\n");
  EXPECT_EQ(ReadBack(empty).errors, 0);
  EXPECT_THROW(ChronikIcs(chronik, listed, RegionalSettings::German(), commands::kLastStampSecond + 1), CalcError);
}

}  // namespace
}  // namespace orvik::ics_test
