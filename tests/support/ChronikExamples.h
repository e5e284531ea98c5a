// SPDX-License-Identifier: MIT
// The Chronik's examples: a file's text, orvik chronik's subcommand and
// arguments (or orvik blatt's, which reads the file as --chronik), and what
// orvik writes: standard output, the file's new text, or the error. orvik's test runs each row on a file; the
// JavaScript module's test runs it over the file's text (orvik.chronik), its results written as orvik writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ExampleSettings.h"

namespace orvik::examples {

// Where a new entry's id stands in a row's output and file (its ids are
// random): the first new id, and the second ("{neue-id-2}") where a row
// wrongly makes two.
inline const std::string kNewId = "{neue-id}";
// Where a message quotes the file's name: orvik quotes the file's path, the
// module "Chronik".
inline const std::string kFileName = "{datei}";

// One row of the table. The row helpers done and refused in ChronikExamples fill it by position in
// this field order and leave epoch to its default, so a new field put before epoch has to be added
// to both of their brace lists as well.
struct ChronikExample {
  ExampleSettings settings;
  // The text is JSON as it stands on disk, and MarkNewIds can take it as its `before`: an id found
  // here counts as an old one.
  std::string file;               // the file's text before; "" for neu, which makes the file
  // Never empty: OrvikArguments reads args[0] without a check, to tell blatt from the subcommands
  // of chronik.
  std::vector<std::string> args;  // the subcommand and its arguments, the file's name left out
  std::string out;                // standard output
  // Since "" means unchanged, a row cannot ask for a file that ends up empty. A neu row has "" in
  // `file` and the whole new text here.
  std::string written;            // the file's text after; "" when it is as it was
  // The message of a wrong value (status 1), or the first line orvik writes
  // for a malformed command line without its "orvik: " (status 2; the
  // module's TypeError has its own words).
  std::string error;
  // 0 for a row that succeeds, whose error is then "". With 1 or 2 it is `error` that holds text,
  // while out and written are "".
  int status = 0;
  // The SOURCE_DATE_EPOCH orvik runs with ("" none), the module's stempel.
  std::string epoch = "";
};

// orvik's arguments: {"loeschen", "ID"} -> {"chronik", "loeschen", path, "ID"};
// {"blatt", "erde", "8", "2271"} -> {"blatt", "erde", "8", "2271", "--chronik", path}
inline std::vector<std::string> OrvikArguments(const ChronikExample& e, const std::string& path) {
  // blatt is a command of its own, so its words stay as they are and the file follows as an option
  // at the end, where it does not shift the sheet's own arguments.
  if (e.args[0] == "blatt") {
    std::vector<std::string> args = e.args;
    args.insert(args.end(), {"--chronik", path});
    return args;
  }
  // The path goes directly behind the subcommand, before its options. Copying from begin() + 1
  // keeps the subcommand from standing there twice; {"neu"} alone has nothing left to copy and
  // gives {"chronik", "neu", path}.
  std::vector<std::string> args = {"chronik", e.args[0], path};
  args.insert(args.end(), e.args.begin() + 1, e.args.end());
  return args;
}

// Whether `text` is a version 4 UUID as the program makes them:
// "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx", lower-case hex digits.
inline bool IsUuid(std::string_view text) {
  // A pattern of 36 places: x is any hex digit, v one of the four variant digits, and each other
  // character, the dashes and the 4, stands for itself.
  constexpr std::string_view shape = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  const auto fits = [](char c, char place) {
    // Only a to f are accepted, so an id in upper case is no id here and MarkNewIds would leave it
    // unmarked in the text.
    if (place == 'x') return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (place == 'v') return c == '8' || c == '9' || c == 'a' || c == 'b';
    return c == place;
  };
  // The lengths have to agree before the loop, which indexes both strings with the same i. This
  // also turns away the shortened piece that MarkNewIds cuts near the end of a text.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (!fits(text[i], shape[i])) return false;
  }
  return true;
}

// The texts with each id that `before` does not hold marked: the first such
// id everywhere as kNewId, the second as "{neue-id-2}", ... An id is a UUID
// as IsUuid reads it; any other text stays.
inline void MarkNewIds(const std::string& before, const std::vector<std::string*>& texts) {
  // The length of IsUuid's shape (8 + 4 + 4 + 4 + 12 digits and 4 dashes). With a different number
  // no candidate would pass IsUuid and no id would be marked.
  constexpr std::size_t kLength = 36;
  // Shared by all the texts, so an id that is printed and also stored in the file gets the same
  // marker in both. The numbering follows the order of `texts`: the first new id of the first text
  // that has one becomes {neue-id}.
  std::vector<std::string> ids;
  for (std::string* text : texts) {
    // The result is built beside the text and assigned after the scan, so that `at` keeps pointing
    // into the unchanged original although a marker is shorter than the id it replaces.
    std::string marked;
    std::size_t at = 0;
    while (at < text->size()) {
      // Near the end substr returns fewer than 36 characters instead of failing; at < size() keeps
      // the start position valid.
      const std::string candidate = text->substr(at, kLength);
      // Moves on by a single character, so an id is found at any offset, for example right after
      // the quote in "id": "...". An id that `before` contains anywhere is copied character by
      // character and stays readable in the result.
      if (!IsUuid(candidate) || before.find(candidate) != std::string::npos) {
        marked += (*text)[at++];
        continue;
      }
      // n becomes the id's index in order of first appearance. For an unseen id the search stops
      // at ids.size(), which is the index the id has once it is pushed.
      std::size_t n = 0;
      while (n < ids.size() && ids[n] != candidate) ++n;
      if (n == ids.size()) ids.push_back(candidate);
      // Index 0 gives {neue-id}, index 1 gives {neue-id-2}: the number is n + 1, and the first
      // marker carries none.
      marked += n == 0 ? kNewId : "{neue-id-" + std::to_string(n + 1) + "}";
      // Jumps over the whole id, so that none of its characters is copied or tried as the start of
      // another one.
      at += kLength;
    }
    *text = marked;
  }
}

// A Chronik file's text as orvik writes it: its jetzt ("2271-08-15T00:00"),
// its entries (each an object as ChronikEntries below writes it) and its name.
inline std::string ChronikFile(const std::string& now, const std::vector<std::string>& entries,
                               const std::string& name = "Kampagne") {
  // Joins the text by hand, so key order, two-space indents and the final line break are all part
  // of what is compared. now, name and the entries go in unescaped: a name with quotes must arrive
  // escaped for JSON, as the neu row for Reise "Kridania" passes it.
  std::string text = "{\n  \"format\": \"orvik-chronik\",\n  \"version\": 1,\n";
  // An empty name leaves out the key altogether instead of writing "name": "". The row for neu
  // without options expects exactly that.
  if (!name.empty()) text += "  \"name\": \"" + name + "\",\n";
  text += "  \"jetzt\": \"" + now + "\",\n  \"eintraege\": [";
  // The separator stands before each entry: a line break before the first, a comma and line break
  // before the others. So no comma follows the last entry, and the entries themselves end without
  // a line break.
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? ",\n" : "\n") + entries[i];
  // An empty list closes on the same line as "eintraege": [], while a filled one has its bracket
  // on a line of its own.
  return text + (entries.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// The entries of the examples' file, each with its id, as orvik writes them.
struct ChronikEntries {
  // A yearly feast; 15.08.2271 00:00, jetzt, as it begins.
  static std::string Fest(const std::string& id) {
    // The raw string's line breaks and leading spaces belong to the expected text, so re-indenting
    // it changes the example. It repeats by the Kridan calendar, which is why the feast's next
    // occurrence is not on 15 August but on 13.08.2272 at 14:30.
    return R"(    {
      "id": ")" +
           id + R"(",
      "titel": "Fest",
      "beginn": "2271-08-15T00:00",
      "wiederholung": {
        "kalender": "kridan",
        "art": "jaehrlich"
      },
      "kategorie": "Feier",
      "sichtbar": "alle"
    })";
  }
  // Seen by the game master only, with an end and a note.
  static std::string Geheim(const std::string& id) {
    // The backslashes in the note are JSON's own escapes, kept by the raw string; the note itself
    // reads nicht "sagen". It lasts from 11:03 to 12:00, so a list from 11:30 to 11:30 still holds
    // it, as does one from 11:01, but one from 12:01 does not. Without a category the key is
    // absent, whereas wiederholung is written as null.
    return R"(    {
      "id": ")" +
           id + R"(",
      "titel": "Geheim",
      "beginn": "2271-08-16T11:03",
      "ende": "2271-08-16T12:00",
      "wiederholung": null,
      "sichtbar": "spielleitung",
      "notiz": "nicht \"sagen\""
    })";
  }
  // Once, at `begin`.
  static std::string Once(const std::string& id, const std::string& title, const std::string& begin) {
    // title and begin are put in as they are: the title must need no JSON escaping, and begin must
    // be in the form "2271-08-16T11:00". Also used with kNewId as the id, for the entries that
    // eintrag is expected to append.
    return R"(    {
      "id": ")" +
           id + R"(",
      "titel": ")" +
           title + R"(",
      "beginn": ")" +
           begin + R"(",
      "wiederholung": null,
      "sichtbar": "alle"
    })";
  }
  // A journey from 15.08.2271 00:00 to `arrival`, as vorstellen --reise enters it.
  static std::string Reise(const std::string& id, const std::string& title, const std::string& arrival,
                           const std::string& factor) {
    // Start and distance are fixed, and factor and distance are strings in the JSON, not numbers.
    // 120 light years at factor 30000 take 0.004 years, about 35.06 hours at 365.25 days to the
    // year, so the journey arrives on 16.08.2271 at 11:03. Factor 60000 halves that to about 17.53
    // hours, 17:31; both drop the fraction of a minute.
    return R"(    {
      "id": ")" +
           id + R"(",
      "titel": ")" +
           title + R"(",
      "beginn": "2271-08-15T00:00",
      "ende": ")" +
           arrival + R"(",
      "wiederholung": null,
      "kategorie": "Reise",
      "sichtbar": "alle",
      "reise": {
        "faktor": ")" +
           factor + R"(",
        "strecke": "120"
      }
    })";
  }
};

// The table and the pieces its rows are put together from. Each row carries its own starting file,
// so rows do not build on one another and can be moved or added freely. The shared strings and
// lambdas come first because the rows use them while the static table is initialised, which
// happens once, on the first call.
inline const std::vector<ChronikExample>& ChronikExamples() {
  // The settings decide how moments and lists are written: G has 15.08.2271 and a CSV with
  // semicolons, C and US have 8/15/2271, and US has a CSV with commas. Dates such as
  // 2271-08-16T11:03 are read in G and C alike.
  constexpr ExampleSettings G = ExampleSettings::German;
  constexpr ExampleSettings C = ExampleSettings::C;
  constexpr ExampleSettings US = ExampleSettings::English;
  using E = ChronikEntries;
  // These ids have the shape IsUuid accepts, with 4 and 8 in the right places. MarkNewIds
  // therefore leaves them alone only because the row's starting file contains them.
  const std::string kFestId = "00000000-0000-4000-8000-000000000001";
  const std::string kGeheimId = "00000000-0000-4000-8000-000000000002";
  const std::string kZugleichId = "00000000-0000-4000-8000-000000000003";
  // Jetzt 15.08.2271 00:00; no entries, or the five: the feast, its yearly
  // kind repeated, the game master's, one at the same moment as the feast
  // (after it in the file, listed after it), one entered as a J'ebeem date
  // (its day's 00:00), one as a Kridan hour (its Earth moment, 11:00).
  const std::string kEmpty = ChronikFile("2271-08-15T00:00", {});
  // The rows refer to these by index, so a change of order or number reaches the eintrag and
  // loeschen rows, the count of 5 in zeige and the lists. The file's order is not the list's:
  // Geheim stands second here but is listed after Jebeem (00:00) and Kridan (11:00), as it begins
  // at 11:03. Only for equal moments, Fest and Zugleich, does the file's order decide.
  const std::vector<std::string> kEntries = {
      E::Fest(kFestId), E::Geheim(kGeheimId), E::Once(kZugleichId, "Zugleich", "2271-08-15T00:00"),
      E::Once("00000000-0000-4000-8000-000000000004", "Jebeem", "2271-08-16T00:00"),
      E::Once("00000000-0000-4000-8000-000000000005", "Kridan", "2271-08-16T11:00")};
  // The starting file of the rows that list, export or delete. Its jetzt is the feast's own
  // beginning, so a list that starts at jetzt has the feast in it.
  const std::string kFive = ChronikFile("2271-08-15T00:00", kEntries);
  // One hour before the first moment that is out of range: 59 minutes lead to 23:59, the last one
  // allowed, and 60 minutes are refused.
  const std::string kNearTheEnd = ChronikFile("9999-12-31T23:00", {});
  // Keys this program does not know, in the file and in an entry: kept where they were.
  const auto foreignKeys = [](const std::string& entries) {
    // One unknown key stands before jetzt and another after eintraege, so a program that moved
    // such keys to one end would fail the row. The file has no name, and none may appear after the
    // change.
    return "{\n  \"format\": \"orvik-chronik\",\n  \"version\": 1,\n  \"spiel\": \"Sternenfahrt\",\n"
           "  \"jetzt\": \"2271-08-15T00:00\",\n  \"eintraege\": [\n" +
           entries + "\n  ],\n  \"zuletzt\": [\n    1,\n    2\n  ]\n}\n";
  };
  // Besides the unknown farbe it lacks wiederholung and sichtbar, and the expected file still
  // lacks them: adding an entry must not fill in its neighbours. Its id "x" is no UUID, so
  // MarkNewIds does not touch it.
  const std::string kForeignEntry = R"(    {
      "id": "x",
      "titel": "Alt",
      "beginn": "2271-08-15T00:00",
      "farbe": "rot"
    })";
  // The text before and the text after share one frame, so they differ in nothing but the entry
  // appended behind the old one.
  const std::string kForeignKeys = foreignKeys(kForeignEntry);
  const std::string kForeignKeysAfter =
      foreignKeys(kForeignEntry + ",\n" + E::Once(kNewId, "Neu", "2271-08-15T00:00"));
  // The closing brace is absent. The text has 18 characters, so the error is reported at column
  // 19, just past its end. The rows that use it expect the same message from zeige, liste,
  // eintrag, ics and blatt.
  const std::string kNotJson = "{\"format\": \"etwas\"";

  // Moments in the three calendars, as lines and as JSON.
  const std::string kAugust15 =
      "15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min.";
  // 11:03 and 11:00 have the same Kridan text because the hour is written in half steps. So the
  // way back is not exact: entering 19. Tsempir-Dan 13 Uhr 30 Min. with --am-kridan gives 11:00,
  // the beginning of that half hour, not 11:03.
  const std::string kAugust16 =
      "16.08.2271 11:03\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   13 Uhr 30 Min.";
  // 24 hours after kAugust15 the Kridan date is two days further: 15.5 + 24 = 39.5 hours, less two
  // days of 18.5 hours, leaves 2.5, so the 17th becomes the 19th at 2 Uhr 30 Min.
  const std::string kAugust16Midnight =
      "16.08.2271 00:00\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   2 Uhr 30 Min.";
  const std::string kKridanHour =
      "16.08.2271 11:00\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   13 Uhr 30 Min.";
  // The feast again at the same Kridan day and hour, one Kridan year on. That is 364 days and 14.5
  // hours later, or 8750.5 hours, exactly 473 days of 18.5 hours, and so still within the 365 days
  // liste covers by default. A list that ends at 14:29 that day does not have it.
  const std::string kNextKridanYear =
      "13.08.2272 14:30\t6. Auethn'nargo 524 nach der stummen Zeit\t17. Tsempir-Dan 11563   15 Uhr 30 Min.";
  // A moment of August 2271 as JSON, in Deihu'lagga 524 and Tsempir-Dan 11562:
  //   ("15.08.2271 00:00", 2, 17, "15 Uhr 30 Min.", "15.5") -> {"erde":"15.08.2271 00:00",...}
  const auto augustJson = [](const std::string& earth, int jebeemDay, int kridanDay, const std::string& hour,
                             const std::string& hours) {
    // The days are needed twice each, within the calendar's text and as bare numbers in the date
    // objects.
    const std::string day = std::to_string(jebeemDay), kridanText = std::to_string(kridanDay);
    // Cuts the German form apart by position: "15.08.2271 00:00" gives 2271, 15 and 00:00, joined
    // to 2271-08-15T00:00. Day and month must have two digits, and the month is fixed, so another
    // month's moment would get a wrong zeitpunkt.
    const std::string iso = earth.substr(6, 4) + "-08-" + earth.substr(0, 2) + "T" + earth.substr(11);
    // The keys stand in alphabetical order, in the inner objects too, and without spaces, since
    // the output is compared as text. hour and hours say the same thing twice and must agree: "15
    // Uhr 30 Min." goes with 15.5.
    return R"({"erde":")" + earth + R"(","jebeem":")" + day + R"(. Deihu'lagga 524 nach der stummen Zeit",)" +
           R"("jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":)" + day + R"(},"kridan":")" +
           kridanText + ". Tsempir-Dan 11562   " + hour +
           R"(","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":)" + hours + R"(,"tag":)" +
           kridanText + R"(},"zeitpunkt":")" + iso + R"("})";
  };
  const std::string kAugust15Json = augustJson("15.08.2271 00:00", 2, 17, "15 Uhr 30 Min.", "15.5");
  const std::string kAugust16Json = augustJson("16.08.2271 11:03", 3, 19, "13 Uhr 30 Min.", "13.5");
  // Geheim's end, an hour's step from its beginning: 11:03 lies in the half hour of 13.5, 12:00 is
  // at 14.5.
  const std::string kAugust16NoonJson = augustJson("16.08.2271 12:00", 3, 19, "14 Uhr 30 Min.", "14.5");

  // A row that succeeds, and one that is refused (the file as it was).
  const auto done = [](ExampleSettings s, std::string file, std::vector<std::string> args, std::string out,
                       std::string written = "") {
    // The empty string and the 0 are error and status. Without a last argument written is "",
    // which asks that the command leave the file alone, as the reading commands must.
    return ChronikExample{s, std::move(file), std::move(args), std::move(out), std::move(written), "", 0};
  };
  // The parameters put the status before the message, the struct has them the other way round. out
  // and written are both "", so a refused command must print nothing to standard output and must
  // not change the file. These rows run with the German settings.
  const auto refused = [](std::string file, std::vector<std::string> args, int status, std::string error) {
    return ChronikExample{G, std::move(file), std::move(args), "", "", std::move(error), status};
  };
  // The export's lines, each ended by CR LF.
  const auto crlf = [](const std::vector<std::string>& lines) {
    // The last line gets its CR LF too, so an export is never without a final line end. Both ics
    // and csv rows use this.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  };
  // Takes the row by value and returns the changed copy, so it can be wrapped around done, which
  // leaves epoch empty. The fixed time is what makes the DTSTAMP lines of the events predictable.
  const auto stamped = [](ChronikExample e) {
    e.epoch = "1800000000";  // DTSTAMP:20270115T080000Z
    return e;
  };
  // The head of each expected ics output; the rows add END:VCALENDAR themselves. The calendar's
  // name is the file's, here the default of ChronikFile, so a file with a different name needs a
  // different head.
  const std::vector<std::string> kCalendarBegins = {"BEGIN:VCALENDAR", "PRODID:-//Orvik-Messer//Chronik//DE",
                                                    "VERSION:2.0", "CALSCALE:GREGORIAN", "X-WR-CALNAME:Kampagne"};
  // An event on 15.08.2271 00:00, its DESCRIPTION folded at 75 octets.
  const auto august15Event = [](const std::string& id, const std::string& title) {
    // The UID joins the entry's id with the occurrence's start, so the yearly feast gets a
    // different one each time it occurs. The \\n is a backslash and an n, the way iCalendar writes
    // a line break inside a text. The first DESCRIPTION line is exactly 75 octets including its
    // last space; the space that opens the next line only marks the fold and is not part of the
    // text.
    return std::vector<std::string>{"BEGIN:VEVENT",
                                    "UID:" + id + "-22710815T0000@orvik-messer",
                                    "DTSTAMP:20270115T080000Z",
                                    "DTSTART:22710815T000000",
                                    "SUMMARY:" + title,
                                    "DESCRIPTION:J'ebeem: 2. Deihu'lagga 524 nach der stummen Zeit\\nKridan: 17. ",
                                    " Tsempir-Dan 11562   15 Uhr 30 Min."};
  };
  // Kept apart from august15Event because CATEGORIES belongs between the two: the feast's row puts
  // the line there, while Zugleich has no category and joins both parts directly.
  const auto august15Texts =
      std::vector<std::string>{"X-ORVIK-JEBEEM:2. Deihu'lagga 524 nach der stummen Zeit",
                               "X-ORVIK-KRIDAN:17. Tsempir-Dan 11562   15 Uhr 30 Min.", "END:VEVENT"};
  // Puts the groups of lines together in the order given, so a row can mix shared parts with
  // single lines in braces before crlf ends them all.
  const auto joined = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
  };
  // The two calendar columns with the separators on both sides: it follows straight on the Erde
  // column and the title follows straight on it. No field here contains the separator or a quote,
  // so none is quoted, unlike Geheim's note, whose quotes are doubled.
  const std::string kCsvGermanTexts =
      ";2. Deihu'lagga 524 nach der stummen Zeit;17. Tsempir-Dan 11562   15 Uhr 30 Min.;";
  // The same columns for the English settings, where the comma separates. These texts have no
  // comma in them, so they need no quotes here either.
  const std::string kCsvEnglishTexts =
      ",2. Deihu'lagga 524 nach der stummen Zeit,17. Tsempir-Dan 11562   15 Uhr 30 Min.,";

  // The sheet Deihu'lagga 524 (14.08.2271 to 28.08.2271) as blatt --json
  // writes it, each day with its entries' titles and whether it holds jetzt
  // (the 15th).
  const auto
      deihuLagga =
          [](const std::vector<std::string>& entries) {
            // One line per day of the sheet, at its 00:00, with {e} for the titles and {j} for the
            // mark of jetzt. From one line to the next the Kridan hour rises by 5.5, as 24 hours
            // are a Kridan day and 5.5 hours; where it passes 18.5 a Kridan date is skipped, as
            // from the 17th at 15.5 to the 19th at 2.5.
            const std::vector<std::string>
                days =
                    {
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"14.08.2271","jebeem":"1. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":1},"jetzt":{j},"kridan":"16. Tsempir-Dan 11562   10 Uhr","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":10,"tag":16},"wochentag":"Montag","zeitpunkt":"2271-08-14T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"15.08.2271","jebeem":"2. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":2},"jetzt":{j},"kridan":"17. Tsempir-Dan 11562   15 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":15.5,"tag":17},"wochentag":"Dienstag","zeitpunkt":"2271-08-15T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"16.08.2271","jebeem":"3. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":3},"jetzt":{j},"kridan":"19. Tsempir-Dan 11562   2 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":2.5,"tag":19},"wochentag":"Mittwoch","zeitpunkt":"2271-08-16T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"17.08.2271","jebeem":"4. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":4},"jetzt":{j},"kridan":"20. Tsempir-Dan 11562   8 Uhr","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":8,"tag":20},"wochentag":"Donnerstag","zeitpunkt":"2271-08-17T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"18.08.2271","jebeem":"5. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":5},"jetzt":{j},"kridan":"21. Tsempir-Dan 11562   13 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":13.5,"tag":21},"wochentag":"Freitag","zeitpunkt":"2271-08-18T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"19.08.2271","jebeem":"6. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":6},"jetzt":{j},"kridan":"23. Tsempir-Dan 11562   0 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":0.5,"tag":23},"wochentag":"Samstag","zeitpunkt":"2271-08-19T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"20.08.2271","jebeem":"7. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":7},"jetzt":{j},"kridan":"24. Tsempir-Dan 11562   6 Uhr","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":6,"tag":24},"wochentag":"Sonntag","zeitpunkt":"2271-08-20T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"21.08.2271","jebeem":"8. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":8},"jetzt":{j},"kridan":"25. Tsempir-Dan 11562   11 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":11.5,"tag":25},"wochentag":"Montag","zeitpunkt":"2271-08-21T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"22.08.2271","jebeem":"9. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":9},"jetzt":{j},"kridan":"26. Tsempir-Dan 11562   17 Uhr","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":17,"tag":26},"wochentag":"Dienstag","zeitpunkt":"2271-08-22T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"23.08.2271","jebeem":"10. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":10},"jetzt":{j},"kridan":"28. Tsempir-Dan 11562   4 Uhr","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":4,"tag":28},"wochentag":"Mittwoch","zeitpunkt":"2271-08-23T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"24.08.2271","jebeem":"11. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":11},"jetzt":{j},"kridan":"29. Tsempir-Dan 11562   9 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":9.5,"tag":29},"wochentag":"Donnerstag","zeitpunkt":"2271-08-24T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"25.08.2271","jebeem":"12. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":12},"jetzt":{j},"kridan":"30. Tsempir-Dan 11562   15 Uhr","kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":15,"tag":30},"wochentag":"Freitag","zeitpunkt":"2271-08-25T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"26.08.2271","jebeem":"13. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":13},"jetzt":{j},"kridan":"1. Selif-Anin  11562   2 Uhr","kridan_datum":{"jahr":11562,"monat":12,"name":"Selif-Anin","stunde":2,"tag":1},"wochentag":"Samstag","zeitpunkt":"2271-08-26T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"27.08.2271","jebeem":"14. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":14},"jetzt":{j},"kridan":"2. Selif-Anin  11562   7 Uhr 30 Min.","kridan_datum":{"jahr":11562,"monat":12,"name":"Selif-Anin","stunde":7.5,"tag":2},"wochentag":"Sonntag","zeitpunkt":"2271-08-27T00:00"})",
                        R"({"blatt":"Deihu'lagga 524","eintraege":{e},"erde":"28.08.2271","jebeem":"15. Deihu'lagga 524 nach der stummen Zeit","jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":15},"jetzt":{j},"kridan":"3. Selif-Anin  11562   13 Uhr","kridan_datum":{"jahr":11562,"monat":12,"name":"Selif-Anin","stunde":13,"tag":3},"wochentag":"Montag","zeitpunkt":"2271-08-28T00:00"})",
                    };
            std::string text;
            // Goes over the days, not the given titles, so the result has all 15 lines however few
            // lists the row passes.
            for (std::size_t n = 0; n < days.size(); ++n) {
              std::string day = days[n];
              // `entries` is matched from the first day on and holds finished JSON arrays. A row
              // stops after its last day with entries, the rest become []; a free day before that
              // must be given as "[]", as the 14th is.
              const std::string titles = n < entries.size() ? entries[n] : "[]";
              // Replaces the three characters of the placeholder. Each line must contain it, since
              // replace throws when find returns npos. As eintraege comes before jetzt, the titles
              // must not contain {j} themselves, or the next step would replace that instead.
              day.replace(day.find("{e}"), 3, titles);
              // Index 0 is the 14th, so 1 is the 15th, the day of jetzt in kFive. A sheet for a
              // file with another jetzt would need this day changed.
              day.replace(day.find("{j}"), 3, n == 1 ? "true" : "false");
              text += day + "\n";
            }
            return text;
          };

  // Grouped by subcommand, mostly the successful rows before the refused ones. In a refused row
  // status 1 goes with a value or file that cannot be used, status 2 with an option that is
  // unknown, absent or in conflict with another. Where an entry is made, {neue-id} stands in the
  // expected text, so a result has to pass through MarkNewIds before it is compared. {datei}
  // likewise has to be matched with the name that the message quotes.
  static const std::vector<ChronikExample> examples = {
      // ---- neu: the planner's initial moment, and no name, unless given
      done(G, "", {"neu", "--name", "Kampagne", "--jetzt", "15.08.2271 00:00"}, "", kEmpty),
      done(G, "", {"neu"}, "", ChronikFile("2271-08-15T00:00", {}, "")),
      done(C, "", {"neu", "--jetzt", "2271-08-16T11:03", "--name", "Reise \"Kridania\""}, "",
           ChronikFile("2271-08-16T11:03", {}, "Reise \\\"Kridania\\\"")),
      refused("", {"neu", "--titel", "x"}, 2, "unbekannte Option --titel für 'chronik neu'"),

      // ---- zeige
      done(G, kFive, {"zeige"}, "Name: Kampagne\nJetzt: " + kAugust15 + "\nEinträge: 5\n"),
      done(G, kFive, {"zeige", "--json"},
           R"({"eintraege":5,"jetzt":)" + kAugust15Json +
               R"(,"name":"Kampagne"})"
               "\n"),
      done(C, kEmpty, {"zeige"},
           "Name: Kampagne\nJetzt: 8/15/2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan "
           "11562   15 Uhr 30 Min.\nEinträge: 0\n"),
      refused(kNotJson, {"zeige"}, 1, "'{datei}' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 19)"),
      refused(R"({"format": "orvik-chronik", "version": 2, "jetzt": "2271-08-15T00:00", "eintraege": []})", {"zeige"},
              1, "Die Chronik '{datei}' hat das Format 2; dieses Programm kennt Format 1."),
      refused(R"({"format": "orvik-chronik", "version": 1, "jetzt": "2271-08-15T00:00", "eintraege": [)"
              R"({"id": "a", "titel": " ", "beginn": "2271-08-15T00:00"}]})",
              {"zeige"}, 1, "'{datei}' ist keine Chronik: Eintrag 1: kein Titel."),

      // ---- liste: from jetzt for 365 days; an occurrence that ends in the
      // range is in it, and the range's end too
      done(G, kFive, {"liste"},
           kAugust15 + "\tFest\n" + kAugust15 + "\tZugleich\n" + kAugust16Midnight + "\tJebeem\n" + kKridanHour +
               "\tKridan\n" + kAugust16 + "\tGeheim\n" + kNextKridanYear + "\tFest\n"),
      done(G, kFive, {"liste", "--fuer-spieler", "--bis", "2271-08-16T11:00"},
           kAugust15 + "\tFest\n" + kAugust15 + "\tZugleich\n" + kAugust16Midnight + "\tJebeem\n" + kKridanHour +
               "\tKridan\n"),
      done(G, kFive, {"liste", "--fuer-spieler", "--von", "2271-08-16T11:01"}, kNextKridanYear + "\tFest\n"),
      done(G, kFive, {"liste", "--von", "2271-08-16T11:30", "--bis", "2271-08-16T11:30"}, kAugust16 + "\tGeheim\n"),
      done(G, kFive, {"liste", "--von", "2271-08-16T12:01", "--bis", "2272-08-13T14:29"}, ""),
      done(G, kFive, {"liste", "--json", "--bis", "2271-08-15"},
           R"({"beginn":)" + kAugust15Json + R"(,"ende":null,"id":")" + kFestId +
               R"(","kategorie":"Feier","notiz":null,"sichtbar":"alle","titel":"Fest","wiederholt":true})"
               "\n"
               R"({"beginn":)" +
               kAugust15Json + R"(,"ende":null,"id":")" + kZugleichId +
               R"(","kategorie":null,"notiz":null,"sichtbar":"alle","titel":"Zugleich","wiederholt":false})"
               "\n"),
      done(G, kFive, {"liste", "--json", "--von", "2271-08-16T11:01", "--bis", "2271-08-16T23:59"},
           R"({"beginn":)" + kAugust16Json + R"(,"ende":)" + kAugust16NoonJson + R"(,"id":")" + kGeheimId +
               R"(","kategorie":null,"notiz":"nicht \"sagen\"","sichtbar":"spielleitung","titel":"Geheim",)"
               R"("wiederholt":false})"
               "\n"),
      refused(kFive, {"liste", "--von", "gestern"}, 1, "'gestern' ist kein gültiger Zeitpunkt."),
      refused(kNotJson, {"liste"}, 1, "'{datei}' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 19)"),

      // ---- eintrag: the new entry appended, its id written
      done(G, kEmpty, {"eintrag", "--titel", "Fest", "--wiederholung", "kridan-jaehrlich", "--kategorie", "Feier"},
           kNewId + "\n", ChronikFile("2271-08-15T00:00", {E::Fest(kNewId)})),
      done(G, kFive,
           {"eintrag", "--titel", "Geheim", "--am", "2271-08-16T11:03", "--bis", "16.08.2271 12:00",
            "--nur-spielleitung", "--notiz", "nicht \"sagen\""},
           kNewId + "\n",
           ChronikFile("2271-08-15T00:00",
                       {kEntries[0], kEntries[1], kEntries[2], kEntries[3], kEntries[4], E::Geheim(kNewId)})),
      // A J'ebeem date begins at its day's 00:00, a Kridan hour at its Earth moment.
      done(G, kEmpty, {"eintrag", "--titel", "Jebeem", "--am-jebeem", "3 Deihu lagga 524"}, kNewId + "\n",
           ChronikFile("2271-08-15T00:00", {E::Once(kNewId, "Jebeem", "2271-08-16T00:00")})),
      done(G, kEmpty, {"eintrag", "--titel", "Kridan", "--am-kridan", "19. Tsempir-Dan 11562   13 Uhr 30 Min."},
           kNewId + "\n", ChronikFile("2271-08-15T00:00", {E::Once(kNewId, "Kridan", "2271-08-16T11:00")})),
      done(C, kEmpty, {"eintrag", "--titel", "Woche", "--am", "8/16/2271 11:03", "--wiederholung", "alle-7-tage"},
           kNewId + "\n", ChronikFile("2271-08-15T00:00", {R"(    {
      "id": "{neue-id}",
      "titel": "Woche",
      "beginn": "2271-08-16T11:03",
      "wiederholung": {
        "alle_tage": 7
      },
      "sichtbar": "alle"
    })"})),
      done(G, kForeignKeys, {"eintrag", "--titel", "Neu"}, kNewId + "\n", kForeignKeysAfter),
      refused(kEmpty, {"eintrag", "--titel", "x", "--wiederholung", "alle-0-tage"}, 1,
              "'alle-0-tage' ist keine Wiederholung: erde-jaehrlich, erde-monatlich, jebeem-jaehrlich, "
              "jebeem-monatlich, kridan-jaehrlich, kridan-monatlich oder alle-N-tage (N 1 bis 1000000)"),
      refused(kEmpty, {"eintrag", "--titel", "x", "--wiederholung", "kridan"}, 1,
              "'kridan' ist keine Wiederholung: erde-jaehrlich, erde-monatlich, jebeem-jaehrlich, "
              "jebeem-monatlich, kridan-jaehrlich, kridan-monatlich oder alle-N-tage (N 1 bis 1000000)"),
      refused(kEmpty, {"eintrag", "--titel", "x", "--am", "2271-08-16", "--bis", "2271-08-15"}, 1,
              "Das Ende liegt vor dem Beginn."),
      refused(kEmpty, {"eintrag", "--titel", "x", "--am", "32.08.2271"}, 1, "'32.08.2271' ist kein gültiges Datum."),
      refused(kEmpty, {"eintrag", "--titel", " "}, 1, "Ein Eintrag braucht einen Titel."),
      refused(kEmpty, {"eintrag", "--titel", "x", "--am-jebeem", "3 Deihu 524"}, 1,
              "'Deihu' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga."),
      refused(kEmpty, {"eintrag"}, 2, "chronik eintrag braucht --titel"),
      refused(kEmpty, {"eintrag", "--titel", "x", "--am", "2271-08-16", "--am-kridan", "19 Tsempir-Dan 11562"}, 2,
              "nur ein Beginn: --am, --am-jebeem oder --am-kridan"),
      refused(kEmpty, {"eintrag", "--titel", "x", "--json"}, 2, "unbekannte Option --json für 'chronik eintrag'"),
      refused(kNotJson, {"eintrag", "--titel", "x"}, 1,
              "'{datei}' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 19)"),

      // ---- loeschen
      done(G, kFive, {"loeschen", kGeheimId}, "",
           ChronikFile("2271-08-15T00:00", {kEntries[0], kEntries[2], kEntries[3], kEntries[4]})),
      refused(kFive, {"loeschen", "x"}, 1, "Die Chronik hat keinen Eintrag 'x'."),

      // ---- vorstellen: by amounts, to any moment, by a journey that is entered
      done(G, kEmpty, {"vorstellen", "--tage", "1", "--stunden", "11", "--minuten", "3"}, kAugust16 + "\n",
           ChronikFile("2271-08-16T11:03", {})),
      done(G, kFive, {"vorstellen", "--auf", "2271-08-14"},
           "14.08.2271 00:00\t1. Deihu'lagga 524 nach der stummen Zeit\t16. Tsempir-Dan 11562   10 Uhr\n",
           ChronikFile("2271-08-14T00:00", kEntries)),
      // A Kridan day is 18 hours 30 minutes.
      done(G, kEmpty, {"vorstellen", "--kridan-tage", "1", "--tage", "0"},
           "15.08.2271 18:30\t2. Deihu'lagga 524 nach der stummen Zeit\t18. Tsempir-Dan 11562   15 Uhr 30 Min.\n",
           ChronikFile("2271-08-15T18:30", {})),
      done(G, kEmpty, {"vorstellen", "--json", "--auf", "16.08.2271 11:03"}, kAugust16Json + "\n",
           ChronikFile("2271-08-16T11:03", {})),
      // 30000 times light, 120 light years: 1 day, 11 hours, 3 minutes.
      done(G, kEmpty, {"vorstellen", "--reise", "--titel", "Nach Kridania"}, kAugust16 + "\n",
           ChronikFile("2271-08-16T11:03", {E::Reise(kNewId, "Nach Kridania", "2271-08-16T11:03", "30000")})),
      done(G, kEmpty, {"vorstellen", "--reise", "--faktor", "60000"},
           "15.08.2271 17:31\t2. Deihu'lagga 524 nach der stummen Zeit\t18. Tsempir-Dan 11562   14 Uhr 30 Min.\n",
           ChronikFile("2271-08-15T17:31", {E::Reise(kNewId, "Reise", "2271-08-15T17:31", "60000")})),
      // Up to the last moment, and a minute past it.
      done(G, kNearTheEnd, {"vorstellen", "--minuten", "59", "--stunden", "0", "--kridan-tage", "0"},
           "31.12.9999 23:59\t4. Noctro'thalar 2405 nach der stummen Zeit\t9. Mar-Tiran 19387   13 Uhr\n",
           ChronikFile("9999-12-31T23:59", {})),
      refused(kNearTheEnd, {"vorstellen", "--minuten", "60"}, 1,
              "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59."),
      refused(kEmpty, {"vorstellen"}, 2,
              "chronik vorstellen braucht genau eins: --tage, --stunden, --minuten oder --kridan-tage; --auf; "
              "--reise"),
      refused(kEmpty, {"vorstellen", "--tage", "1", "--auf", "2271-08-16"}, 2,
              "chronik vorstellen braucht genau eins: --tage, --stunden, --minuten oder --kridan-tage; --auf; "
              "--reise"),
      refused(kEmpty, {"vorstellen", "--auf", "2271-08-16", "--reise"}, 2,
              "chronik vorstellen braucht genau eins: --tage, --stunden, --minuten oder --kridan-tage; --auf; "
              "--reise"),
      refused(kEmpty, {"vorstellen", "--tage", "1", "--faktor", "2"}, 2,
              "--faktor, --strecke und --titel nur mit --reise"),
      refused(kEmpty, {"vorstellen", "--tage", "1000001"}, 1, "'1000001' ist keine Zahl von Tagen: 0 bis 1000000."),
      refused(kEmpty, {"vorstellen", "--kridan-tage", "-1"}, 1,
              "'-1' ist keine Zahl von Kridan-Tagen: 0 bis 1000000."),
      refused(kEmpty, {"vorstellen", "--minuten", "1,5"}, 1, "'1,5' ist kein gültiger Integerwert."),
      refused(kEmpty, {"vorstellen", "--auf", "10000-01-01"}, 1, "'10000-01-01' ist kein gültiges Datum."),
      refused(kEmpty, {"vorstellen", "--reise", "--faktor", "0"}, 1, "Der ÜL-Faktor muss größer als 0 sein."),
      refused(kEmpty, {"vorstellen", "--reise", "--faktor", "1", "--strecke", "8000"}, 1,
              "Die Ankunft liegt nach 31.12.9999 23:59."),

      // ---- ics: the listed occurrences as events
      stamped(done(G, kFive, {"ics", "--bis", "2271-08-15", "--fuer-spieler"},
                   crlf(joined({kCalendarBegins,
                                august15Event(kFestId, "Fest"),
                                {"CATEGORIES:Feier"},
                                august15Texts,
                                august15Event(kZugleichId, "Zugleich"),
                                august15Texts,
                                {"END:VCALENDAR"}})))),
      stamped(done(
          G, kFive, {"ics", "--von", "2271-08-16T11:01", "--bis", "2271-08-16T23:59"},
          crlf(
              joined({kCalendarBegins,
                      {"BEGIN:VEVENT", "UID:" + kGeheimId + "-22710816T1103@orvik-messer", "DTSTAMP:20270115T080000Z",
                       "DTSTART:22710816T110300", "DTEND:22710816T120000", "SUMMARY:Geheim",
                       "DESCRIPTION:J'ebeem: 3. Deihu'lagga 524 nach der stummen Zeit\\nKridan: 19. ",
                       " Tsempir-Dan 11562   13 Uhr 30 Min.\\n\\nnicht \"sagen\"", "CLASS:PRIVATE",
                       "X-ORVIK-JEBEEM:3. Deihu'lagga 524 nach der stummen Zeit",
                       "X-ORVIK-KRIDAN:19. Tsempir-Dan 11562   13 Uhr 30 Min.", "END:VEVENT", "END:VCALENDAR"}})))),
      stamped(done(G, kEmpty, {"ics"}, crlf(joined({kCalendarBegins, {"END:VCALENDAR"}})))),
      refused(kNotJson, {"ics"}, 1, "'{datei}' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 19)"),

      // ---- csv: separated by ';' under a decimal comma, else by ','
      done(G, kFive, {"csv", "--bis", "2271-08-16T23:59"},
           crlf({"Beginn;Ende;Erde;J'ebeem;Kridan;Titel;Kategorie;Sichtbar;Notiz",
                 "2271-08-15T00:00;;15.08.2271 00:00" + kCsvGermanTexts + "Fest;Feier;alle;",
                 "2271-08-15T00:00;;15.08.2271 00:00" + kCsvGermanTexts + "Zugleich;;alle;",
                 "2271-08-16T00:00;;16.08.2271 00:00;3. Deihu'lagga 524 nach der stummen Zeit;19. Tsempir-Dan "
                 "11562   2 Uhr 30 Min.;Jebeem;;alle;",
                 "2271-08-16T11:00;;16.08.2271 11:00;3. Deihu'lagga 524 nach der stummen Zeit;19. Tsempir-Dan "
                 "11562   13 Uhr 30 Min.;Kridan;;alle;",
                 "2271-08-16T11:03;2271-08-16T12:00;16.08.2271 11:03;3. Deihu'lagga 524 nach der stummen Zeit;19. "
                 "Tsempir-Dan 11562   13 Uhr 30 Min.;Geheim;;spielleitung;\"nicht \"\"sagen\"\"\""})),
      done(US, kFive, {"csv", "--fuer-spieler", "--bis", "2271-08-15T23:59"},
           crlf({"Beginn,Ende,Erde,J'ebeem,Kridan,Titel,Kategorie,Sichtbar,Notiz",
                 "2271-08-15T00:00,,8/15/2271 00:00" + kCsvEnglishTexts + "Fest,Feier,alle,",
                 "2271-08-15T00:00,,8/15/2271 00:00" + kCsvEnglishTexts + "Zugleich,,alle,"})),
      done(G, kEmpty, {"csv"}, crlf({"Beginn;Ende;Erde;J'ebeem;Kridan;Titel;Kategorie;Sichtbar;Notiz"})),

      // ---- blatt --chronik: each day's titles in list order, and jetzt's day
      done(G, kFive, {"blatt", "jebeem", "Deihu'lagga", "524", "--json"},
           deihuLagga({"[]", R"(["Fest","Zugleich"])", R"(["Jebeem","Kridan","Geheim"])"})),
      done(G, kFive, {"blatt", "jebeem", "Deihu'lagga", "524", "--json", "--fuer-spieler"},
           deihuLagga({"[]", R"(["Fest","Zugleich"])", R"(["Jebeem","Kridan"])"})),
      refused(kNotJson, {"blatt", "erde", "8", "2271", "--json"}, 1,
              "'{datei}' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 19)"),
  };
  // A reference to the static table, valid until the program ends, so callers can keep it or
  // pointers to its rows without a copy.
  return examples;
}

}  // namespace orvik::examples
