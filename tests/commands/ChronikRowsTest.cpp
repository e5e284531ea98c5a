// SPDX-License-Identifier: MIT
// The window "Chronik"'s list rows and filter, an entry as the request that
// keeps it, and ChronikAendern, which the entry dialog changes an entry by.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "chronik/ChronikFile.h"
#include "commands/ChronikRows.h"
#include "tests/support/RaisedError.h"

namespace orvik::commands {
namespace {

using test::ErrorRaisedBy;
using test::RaisedError;

// The one object the tests share. It is const, so no test can disturb another through it; each
// test builds its own Chronik with Example().
const Environment kEnv{RegionalSettings::German(), Clock(2271)};

// A Chronik at 15.08.2271 00:00 as a file gives it: a ball (Kridan-yearly,
// the game master's, with a key the program does not know), a journey, a
// market every 7 days with a note.
Chronik Example() {
  // The tests rely on this order: entries[0] is the ball, entries[1] the journey, entries[2] the
  // market. The market begins first of the three yet stands last, so a listing that kept the
  // file's order would not pass for one sorted by time.
  return ReadChronik(R"({"format": "orvik-chronik", "version": 1, "jetzt": "2271-08-15T00:00", "eintraege": [
    {"id": "ball", "titel": "Großer Ball", "beginn": "2271-08-15T20:00", "kategorie": "Fest",
     "wiederholung": {"kalender": "kridan", "art": "jaehrlich"}, "sichtbar": "spielleitung", "farbe": "rot"},
    {"id": "reise", "titel": "Reise", "beginn": "2271-08-16T00:00", "ende": "2271-08-17T06:00",
     "kategorie": "Reise", "reise": {"faktor": "30000", "strecke": "10"}},
    {"id": "markt", "titel": "Markt", "beginn": "2271-08-01T08:00", "wiederholung": {"alle_tage": 7},
     "notiz": "Über Gewürze"}]})",
                     "a.chronik.json");
}

// Joins cells[3], the title, with cells[0], the Earth moment, and keeps the order of the rows.
// Comparing the result therefore also checks sorting and how often an entry repeats.
std::vector<std::string> Titles(const std::vector<ChronikRow>& rows) {
  std::vector<std::string> titles;
  for (const ChronikRow& row : rows) titles.push_back(row.cells[3] + "@" + row.cells[0]);
  return titles;
}

TEST(ChronikRows, ARangesOccurrencesFilteredByTitleCategoryAndNote) {
  const Chronik chronik = Example();
  // Only the end is given, so the range starts at the Chronik's "jetzt", 15.08.2271 00:00. The
  // market counts in steps of 7 days from 01.08.: the 1st and 8th fall before the range, the 15th
  // and 22nd inside it.
  const ChronikRangeRequest week{.to = "22.08.2271 23:59"};
  struct Case {
    const char* filter;
    bool forPlayers;
    std::vector<std::string> titles;  // "Titel@Erde"
  };
  // The filter has to occur within one text of the entry, which is why "Reisen" does not find
  // "Reise". It narrows what the range and the players' view leave over: "fest" matches the ball
  // alone, so for players nothing remains.
  const Case cases[] = {
      {"",
       false,
       {"Markt@15.08.2271 08:00", "Großer Ball@15.08.2271 20:00", "Reise@16.08.2271 00:00",
        "Markt@22.08.2271 08:00"}},
      {"", true, {"Markt@15.08.2271 08:00", "Reise@16.08.2271 00:00", "Markt@22.08.2271 08:00"}},
      {"BALL", false, {"Großer Ball@15.08.2271 20:00"}},  // the title, either case
      {"grOß", false, {"Großer Ball@15.08.2271 20:00"}},
      {"fest", false, {"Großer Ball@15.08.2271 20:00"}},  // the category
      {"fest", true, {}},
      {"über", false, {"Markt@15.08.2271 08:00", "Markt@22.08.2271 08:00"}},  // the note, Ü as ü
      {"ÜBER GEW", true, {"Markt@15.08.2271 08:00", "Markt@22.08.2271 08:00"}},
      {"rot", false, {}},  // a key the program does not know is no text of it
      {"Reisen", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + (c.forPlayers ? " fuer-spieler" : ""));
    ChronikRangeRequest range = week;
    // Being set is what switches the players' view on and drops entries visible to "spielleitung";
    // the cases without it leave the field unset.
    if (c.forPlayers) range.forPlayers = "";
    EXPECT_EQ(Titles(ChronikRows(chronik, range, c.filter, kEnv)), c.titles);
  }
}

TEST(ChronikRows, EachRowHoldsTheBeginningInTheThreeCalendarsAndItsEntry) {
  const Chronik chronik = Example();
  // The end of the range belongs to it: the journey begins at exactly 16.08.2271 00:00 and is
  // still the third row.
  const std::vector<ChronikRow> rows = ChronikRows(chronik, {.to = "16.08.2271 00:00"}, "", kEnv);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[2].cells, (std::array<std::string, 5>{"16.08.2271 00:00", "3. Deihu'lagga 524 nach der stummen Zeit",
                                                       "19. Tsempir-Dan 11562   2 Uhr 30 Min.", "Reise", "Reise"}));
  // Compares addresses, not contents: a row points into chronik.entries and is valid only while
  // that Chronik lives and its entries stay where they are.
  EXPECT_EQ(rows[2].entry, &chronik.entries[1]);
  EXPECT_EQ(rows[1].cells[4], "Fest");
  EXPECT_EQ(rows[1].entry, &chronik.entries[0]);
  EXPECT_EQ(rows[0].cells[4], "");  // no category
  EXPECT_EQ(rows[0].entry, &chronik.entries[2]);
  // The market has no category and adds no empty one to the list.
  EXPECT_EQ(ChronikCategories(chronik), (std::vector<std::string>{"Fest", "Reise"}));
}

TEST(MomentTextIn, CarriesAMomentOverIntoAnotherCalendar) {
  const char* earth = "16.08.2271 11:03";
  const char* jebeem = "3. Deihu'lagga 524 nach der stummen Zeit";
  const char* kridan = "19. Tsempir-Dan 11562   13 Uhr 30 Min.";
  EXPECT_EQ(MomentTextIn(Calendar::Earth, earth, Calendar::Kridan, kEnv), kridan);
  EXPECT_EQ(MomentTextIn(Calendar::Earth, earth, Calendar::Jebeem, kEnv), jebeem);
  // The way back loses what the calendar's text cannot say. Kridan texts go by half hours, so
  // 11:03 became 13 Uhr 30 Min., which reads back as 11:00; a Jebeem text names only the day and
  // gives 00:00.
  EXPECT_EQ(MomentTextIn(Calendar::Kridan, kridan, Calendar::Earth, kEnv), "16.08.2271 11:00");  // its half hour
  EXPECT_EQ(MomentTextIn(Calendar::Jebeem, jebeem, Calendar::Earth, kEnv), "16.08.2271 00:00");  // its day
  EXPECT_EQ(MomentTextIn(Calendar::Earth, earth, Calendar::Earth, kEnv), earth);
  EXPECT_EQ(ErrorRaisedBy([] { MomentTextIn(Calendar::Earth, "x", Calendar::Kridan, kEnv); }).kind, ErrorKind::Input);
}

TEST(ChronikAendern, ReplacesTheFieldsKeepingIdJourneyAndUnknownKeys) {
  Chronik chronik = Example();
  // The request of an unchanged entry changes nothing of it, the file's text included.
  for (const ChronikEntry& entry : Example().entries) {
    SCOPED_TRACE(entry.id);
    // The request comes from an entry of a second Example(), not from the one being changed. That
    // temporary lives through the whole loop, since the loop's reference is bound to its member
    // entries.
    ChronikAendern(chronik, entry.id, RequestOfEntry(entry, kEnv.settings), kEnv);
  }
  EXPECT_EQ(ChronikText(chronik), ChronikText(Example()));

  // A request stands for the whole entry, not for a difference: repetition, visibility and
  // category are left out here and so fall back to once, all and none. The new beginning is
  // 16.08.2271 11:00 on Earth, which the end has to follow.
  ChronikEntryRequest changed{
      .title = "Kleiner Ball", .kridanAt = "19. Tsempir-Dan 11562   13 Uhr 30 Min.", .until = "01.01.2272 00:00"};
  ChronikAendern(chronik, "ball", changed, kEnv);
  const ChronikEntry& ball = chronik.entries[0];
  EXPECT_EQ(ball.id, "ball");
  EXPECT_EQ(ball.title, "Kleiner Ball");
  EXPECT_EQ(ball.repetition, Repetition::Once());
  EXPECT_EQ(ball.visibility, Visibility::all);
  EXPECT_EQ(ball.category, std::nullopt);
  EXPECT_EQ(ball.source.value("farbe", ""), "rot");
  const std::string text = ChronikText(chronik);
  // The category must also leave the written text, although the unknown key beside it is kept. The
  // search depends on the writer's spacing after the colon; the next check finds a key spaced
  // alike, so this one cannot pass through a mere change of format.
  EXPECT_EQ(text.find("\"kategorie\": \"Fest\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"farbe\": \"rot\""), std::string::npos) << text;

  // A journey's entry keeps its journey texts; no beginning keeps the beginning.
  ChronikAendern(chronik, "reise", {.title = "Reise nach Hause"}, kEnv);
  EXPECT_EQ(chronik.entries[1].journey, (JourneyTexts{"30000", "10"}));
  EXPECT_EQ(chronik.entries[1].begin, Example().entries[1].begin);
  // Unlike a missing beginning, a missing end clears the one the entry had.
  EXPECT_EQ(chronik.entries[1].end, std::nullopt);
}

// The option a refusal names as its field; "" for an error of none.
template <class Call>
std::string FieldOfError(Call&& call) {
  try {
    call();
  } catch (const ChronikFieldError& e) {
    return e.field();
  } catch (const CalcError&) {
  }
  // Reached by an error without a field and also when nothing is raised, so "" alone does not
  // prove a refusal.
  return "";
}

TEST(ChronikAendern, RefusesAsEintragDoesAndLeavesTheChronikUnchanged) {
  struct Case {
    const char* id;
    ChronikEntryRequest request;
    const char* field;
    RaisedError error;
  };
  // An end is measured against the beginning the entry will have. With .at it is the new one;
  // without it the ball's kept 20:00 counts, so 19:59 is refused both times.
  const Case cases[] = {
      {"x", {.title = "T"}, "", {ErrorKind::Input, "Die Chronik hat keinen Eintrag 'x'."}},
      {"ball", {.title = "  "}, "titel", {ErrorKind::Input, "Ein Eintrag braucht einen Titel."}},
      {"ball",
       {.title = "T", .at = "15.08.2271 20:00", .until = "15.08.2271 19:59"},
       "bis",
       {ErrorKind::Input, "Das Ende liegt vor dem Beginn."}},
      {"ball",
       {.title = "T", .until = "15.08.2271 19:59"},
       "bis",
       {ErrorKind::Input, "Das Ende liegt vor dem Beginn."}},
      {"ball",
       {.title = "T", .repetition = "alle-0-tage"},
       "wiederholung",
       {ErrorKind::Input,
        "'alle-0-tage' ist keine Wiederholung: erde-jaehrlich, erde-monatlich, jebeem-jaehrlich, jebeem-monatlich, "
        "kridan-jaehrlich, kridan-monatlich oder alle-N-tage (N 1 bis 1000000)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Chronik chronik = Example();
    // Kind and message come from this call, the field from a second one on the same Chronik. The
    // comparison after them covers both calls.
    const RaisedError raised = ErrorRaisedBy([&] { ChronikAendern(chronik, c.id, c.request, kEnv); });
    EXPECT_EQ(raised, c.error);
    EXPECT_EQ(FieldOfError([&] { ChronikAendern(chronik, c.id, c.request, kEnv); }), c.field);
    EXPECT_EQ(chronik, Example());
  }
}

TEST(ChronikFieldError, NamesTheOptionWhoseTextIsRefused) {
  struct Case {
    ChronikEntryRequest entry;
    ChronikAdvanceRequest advance;
    const char* field;
  };
  // Each row holds two separate refusals, one for ChronikEintrag and one for ChronikVorstellen;
  // field names only the first.
  const Case cases[] = {
      {{.title = "T", .at = "32.08.2271"}, {.days = "1000001"}, "am"},
      {{.title = "T", .jebeemAt = "x"}, {.hours = "x"}, "am-jebeem"},
      {{.title = "T", .kridanAt = "x"}, {.minutes = "-1"}, "am-kridan"},
      {{.title = "T", .until = "x"}, {.kridanDays = "x"}, "bis"},
  };
  // Runs parallel to cases by index: row 0 sets days and expects "tage", row 3 sets kridanDays and
  // expects "kridan-tage". A new row needs its name here too.
  const char* amountFields[] = {"tage", "stunden", "minuten", "kridan-tage"};
  // The fixed seed makes every run draw the same numbers.
  std::mt19937_64 random(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].field);
    Chronik chronik = Example();
    EXPECT_EQ(FieldOfError([&] { ChronikEintrag(chronik, cases[i].entry, kEnv, random); }), cases[i].field);
    EXPECT_EQ(FieldOfError([&] { ChronikVorstellen(chronik, cases[i].advance, kEnv, random); }), amountFields[i]);
    EXPECT_EQ(chronik, Example());
  }
  Chronik chronik = Example();
  // The target moment is tried apart from the table, whose rows each pair an entry's option with
  // an amount.
  EXPECT_EQ(FieldOfError([&] { ChronikVorstellen(chronik, {.to = "x"}, kEnv, random); }), "auf");
}

}  // namespace
}  // namespace orvik::commands
