// SPDX-License-Identifier: MIT
// The Chronik file: what it reads, what it refuses and with which message,
// what it writes back. With ORVIK_CHRONIK_WRITTEN naming a folder, every text
// written goes into it (and the refused texts a schema can tell into its
// "refused" folder), for the check against docs/chronik.schema.json.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "chronik/ChronikFile.h"

using namespace orvik;

namespace {

// Only the refusal messages show this name; the tests hand over the text itself, so no such file
// has to exist. Rows that expect a message spell the name out again, so a change here has to be
// made there too.
constexpr const char* kFile = "Reise.chronik.json";

// Keeps a text for the schema check: written/<name>.json (or refused/...).
void Keep(const std::string& text, const std::string& name, const char* folder = "written") {
  const char* root = std::getenv("ORVIK_CHRONIK_WRITTEN");
  // Without the variable nothing touches the disk, and the tests give the same results either way.
  if (!root) return;
  const std::filesystem::path dir = std::filesystem::path(root) / folder;
  // Creates missing parents as well and accepts a folder that is already there, so each call can
  // ask for it anew.
  std::filesystem::create_directories(dir);
  // Binary mode stops Windows from turning a line feed into CR LF, so the schema check sees the
  // bytes the test compared. The temporary stream closes at the end of the statement. A name used
  // twice in one folder replaces the earlier text, so names have to differ.
  std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
}

// The text written, kept for the schema check.
std::string Written(const Chronik& chronik, const std::string& name) {
  // Builds the text once, so the caller's comparison and the schema check both get the same
  // string.
  std::string text = ChronikText(chronik);
  Keep(text, name);
  return text;
}

// Turns the civil date into a day first and then adds the time of day; with the last two arguments
// left out it is midnight.
Moment At(int y, int mo, int d, int h = 0, int mi = 0) { return MomentOf(DayFromCivil(y, mo, d), h, mi); }

// A file of version 1 with the given entries (the text inside "[...]").
std::string FileWith(const std::string& entries) {
  // The head is one line of 85 characters up to and including the "[", and positions in syntax
  // messages count from its start. A longer head would shift the column that the bad_utf8 row
  // below expects.
  return R"({"format": "orvik-chronik", "version": 1, "jetzt": "2271-08-15T11:03", "eintraege": [)" + entries + "]}";
}

// Keys this program does not know at every level, the entries in no order
// of theirs, written compactly and on odd lines.
const char* const kForeign = R"({"werkzeug": {"name": "Kartentisch", "stand": [1, 2.5, null, true]},
"format":"orvik-chronik","version":1,"jetzt":"2271-08-15T11:03","name":"Die lange Reise",
"eintraege":[
 {"farbe":"#ff0000","id":"b","titel":"Markt","beginn":"2271-08-20T08:00",
  "wiederholung":{"alle_tage":7,"quelle":"Stadtrat"},"sichtbar":"spielleitung","zuletzt":{}},
 {"id":"a","titel":" Abflug von Terra ","beginn":"2271-08-15T11:03","ende":"2271-08-16T16:16",
  "wiederholung":null,"kategorie":"Reise","notiz":"Faktor 30000, 100 Lichtjahre",
  "reise":{"faktor":"30000","strecke":"100","einheit":"Lichtjahre"},"ort":"Terra"},
 {"id":"c","beginn":"2272-01-01T00:00","titel":"Neujahr der Kridan","wiederholung":{"art":"jaehrlich","kalender":"kridan"}}
],"nachwort":"Ende"}
)";

// The same, as this program writes it.
const char* const kForeignWritten = R"({
  "werkzeug": {
    "name": "Kartentisch",
    "stand": [
      1,
      2.5,
      null,
      true
    ]
  },
  "format": "orvik-chronik",
  "version": 1,
  "jetzt": "2271-08-15T11:03",
  "name": "Die lange Reise",
  "eintraege": [
    {
      "farbe": "#ff0000",
      "id": "b",
      "titel": "Markt",
      "beginn": "2271-08-20T08:00",
      "wiederholung": {
        "alle_tage": 7,
        "quelle": "Stadtrat"
      },
      "sichtbar": "spielleitung",
      "zuletzt": {}
    },
    {
      "id": "a",
      "titel": " Abflug von Terra ",
      "beginn": "2271-08-15T11:03",
      "ende": "2271-08-16T16:16",
      "wiederholung": null,
      "kategorie": "Reise",
      "notiz": "Faktor 30000, 100 Lichtjahre",
      "reise": {
        "faktor": "30000",
        "strecke": "100",
        "einheit": "Lichtjahre"
      },
      "ort": "Terra"
    },
    {
      "id": "c",
      "beginn": "2272-01-01T00:00",
      "titel": "Neujahr der Kridan",
      "wiederholung": {
        "art": "jaehrlich",
        "kalender": "kridan"
      }
    }
  ],
  "nachwort": "Ende"
}
)";

// Reads kForeign, checks the model field by field, then compares the written text with
// kForeignWritten character for character, so indentation, key order and the final line feed count
// as well.
TEST(ChronikFile, ReadsEveryFieldAndWritesUnknownKeysInTheirPlace) {
  const Chronik c = ReadChronik(kForeign, kFile);
  EXPECT_EQ(c.name, "Die lange Reise");
  EXPECT_EQ(c.now, At(2271, 8, 15, 11, 3));
  ASSERT_EQ(c.entries.size(), 3u);

  // Entries stay in the order of the file: "b" of 20 August comes before "a" of 15 August, so the
  // index here is the position in the text and not a rank in time.
  const ChronikEntry& market = c.entries[0];
  EXPECT_EQ(market.id, "b");
  EXPECT_EQ(market.begin, At(2271, 8, 20, 8, 0));
  EXPECT_FALSE(market.end);
  // The unknown "quelle" beside "alle_tage" does not disturb the reading, although the model has
  // no field to show it.
  EXPECT_EQ(market.repetition, Repetition::EveryDays(7));
  EXPECT_EQ(market.visibility, Visibility::gameMaster);
  EXPECT_FALSE(market.category || market.note || market.journey);

  const ChronikEntry& departure = c.entries[1];
  EXPECT_EQ(departure.title, " Abflug von Terra ");  // kept as written
  EXPECT_EQ(departure.end, At(2271, 8, 16, 16, 16));
  // This entry gives "wiederholung" as null, which reads as happening once.
  EXPECT_EQ(departure.repetition, Repetition::Once());
  EXPECT_EQ(departure.category, "Reise");
  // The entry has no "sichtbar" key, so this is the default for a missing one.
  EXPECT_EQ(departure.visibility, Visibility::all);
  EXPECT_EQ(departure.note, "Faktor 30000, 100 Lichtjahre");
  // The parentheses around the braces are needed: the preprocessor would otherwise split the
  // macro's arguments at the comma inside them. The third key, "einheit", is not in JourneyTexts
  // and shows up again only in the written text.
  EXPECT_EQ(departure.journey, (JourneyTexts{"30000", "100"}));

  // Here "art" stands before "kalender" in the file; the order does not matter for reading, and
  // the written text keeps it.
  EXPECT_EQ(c.entries[2].repetition, Repetition::In(Calendar::Kridan, RepetitionPeriod::Yearly));

  const std::string written = Written(c, "foreign");
  EXPECT_EQ(written, kForeignWritten);
  // What it writes reads back as the same and is written the same again.
  const Chronik again = ReadChronik(written, kFile);
  // Compares the models, while the next line compares the texts: a second round of reading and
  // writing must change neither.
  EXPECT_EQ(again, c);
  EXPECT_EQ(ChronikText(again), written);
}

// Fields changed in the model change in place; the unknown keys beside them
// stay; a field newly given comes after the entry's keys; one taken away
// goes, a null given stays.
TEST(ChronikFile, ChangedFieldsKeepTheirPlace) {
  // One entry holds each optional key, one of them as null, with unknown keys before, after and
  // inside the objects. Each assignment below therefore tests a different way of merging the model
  // into the text that was read.
  Chronik c = ReadChronik(FileWith(R"(
    {"id": "x", "vorher": 1, "titel": "Markt", "beginn": "2271-08-20T08:00", "ende": "2271-08-20T09:00",
     "wiederholung": {"alle_tage": 7, "quelle": "Stadtrat"}, "kategorie": null, "sichtbar": "spielleitung",
     "notiz": "alt", "reise": {"faktor": "2", "strecke": "3", "einheit": "ly"}, "nachher": 2})"),
                          kFile);
  // This reference points into c.entries, so it holds until c is given a new value further down;
  // after that the test goes through c.entries[0] again.
  ChronikEntry& e = c.entries[0];
  e.title = "Großer Markt";
  // An emptied end takes its key out of the text altogether, and the note below does the same; an
  // emptied repetition behaves differently, as shown further down.
  e.end.reset();
  // Going from every N days to a calendar puts a fresh object in place of the old one: "alle_tage"
  // goes, and the unknown "quelle" goes with it, while the key "wiederholung" keeps its position
  // in the entry.
  e.repetition = Repetition::In(Calendar::Jebeem, RepetitionPeriod::Monthly);
  // The default value is still written as "alle", because the entry already has the key.
  e.visibility = Visibility::all;
  e.note.reset();
  // The file held "kategorie" as null, so the new value takes that place, before "sichtbar",
  // instead of going to the end.
  e.category = "Handel";
  // Only "faktor" and "strecke" are replaced inside the existing object; "einheit" stays behind
  // them as it was.
  e.journey = JourneyTexts{"30000", "100"};
  c.now = At(2271, 9, 1, 0, 0);
  EXPECT_EQ(Written(c, "changed"), R"({
  "format": "orvik-chronik",
  "version": 1,
  "jetzt": "2271-09-01T00:00",
  "eintraege": [
    {
      "id": "x",
      "vorher": 1,
      "titel": "Großer Markt",
      "beginn": "2271-08-20T08:00",
      "wiederholung": {
        "kalender": "jebeem",
        "art": "monatlich"
      },
      "kategorie": "Handel",
      "sichtbar": "alle",
      "reise": {
        "faktor": "30000",
        "strecke": "100",
        "einheit": "ly"
      },
      "nachher": 2
    }
  ]
}
)");
  // Back to no repetition: the key stays, as null; an every-N-days one
  // replaces a calendar one, and the other way round keeps an object's keys.
  e.repetition = {};
  e.category.reset();
  // The comma in the text searched for shows that "wiederholung" is still followed by another key
  // and so has not moved to the end of the entry.
  EXPECT_NE(ChronikText(c).find(R"("wiederholung": null,)"), std::string::npos);
  c = ReadChronik(FileWith(R"({"id": "x", "titel": "M", "beginn": "2271-08-20T08:00",
                               "wiederholung": {"x": 0, "kalender": "erde", "art": "jaehrlich"}})"),
                  kFile);
  // From one calendar repetition to another the object is kept: "x" stays in front, and "kalender"
  // and "art" change where they stand. The blanks at the line starts of the expected text belong
  // to the search, so the depth of indentation is checked too.
  c.entries[0].repetition = Repetition::In(Calendar::Kridan, RepetitionPeriod::Monthly);
  EXPECT_NE(ChronikText(c).find(R"({
        "x": 0,
        "kalender": "kridan",
        "art": "monatlich"
      })"),
            std::string::npos);
  // Now the kind of repetition changes, so the object is replaced and "x" is gone: the expected
  // text closes the brace right after "alle_tage". It also ties kMostRepetitionDays to 1000000,
  // the limit the refusal messages name.
  c.entries[0].repetition = Repetition::EveryDays(kMostRepetitionDays);
  EXPECT_NE(Written(c, "every_n_days").find(R"("wiederholung": {
        "alle_tage": 1000000
      })"),
            std::string::npos);
}

// A new Chronik and new entries, appended at the end, with their keys in
// the documented order.
TEST(ChronikFile, NewFileAndNewEntries) {
  // Designated initialisers must follow the order in which the members are declared; the members
  // left out keep their defaults. A Chronik that was never read has no key order of its own, so
  // here "name" comes before "jetzt", whereas kForeign keeps its "name" after it.
  Chronik c{.name = "Die lange Reise", .now = At(2271, 8, 15, 11, 3)};
  EXPECT_EQ(Written(c, "new"), R"({
  "format": "orvik-chronik",
  "version": 1,
  "name": "Die lange Reise",
  "jetzt": "2271-08-15T11:03",
  "eintraege": []
}
)");
  // This entry has just the three required keys. The expected text below shows that writing does
  // not add defaults such as "sichtbar" to an entry that came from a file.
  c = ReadChronik(FileWith(R"({"id": "alt", "titel": "Alt", "beginn": "2271-08-01T00:00"})"), kFile);
  // A new entry gets "wiederholung" as null and "sichtbar" as "alle" even though both are
  // defaults.
  c.entries.push_back({.id = "0c9e3a56-1d7e-4a47-9a43-5d2f3f0c8b1e",
                       .title = "Abflug von Terra",
                       .begin = At(2271, 8, 15, 11, 3),
                       .end = At(2271, 8, 16, 16, 16),
                       .category = "Reise",
                       .note = "Faktor 30000, 100 Lichtjahre",
                       .journey = JourneyTexts{"30000", "100"}});
  // End, category, note and journey are not set here, and their keys are left out of the text
  // rather than written as null.
  c.entries.push_back({.id = "m",
                       .title = "Markt",
                       .begin = At(2271, 8, 20, 8, 0),
                       .repetition = Repetition::In(Calendar::Earth, RepetitionPeriod::Yearly),
                       .visibility = Visibility::gameMaster});
  // The file had no "name", and none appears here: an empty name adds no key.
  EXPECT_EQ(Written(c, "appended"), R"({
  "format": "orvik-chronik",
  "version": 1,
  "jetzt": "2271-08-15T11:03",
  "eintraege": [
    {
      "id": "alt",
      "titel": "Alt",
      "beginn": "2271-08-01T00:00"
    },
    {
      "id": "0c9e3a56-1d7e-4a47-9a43-5d2f3f0c8b1e",
      "titel": "Abflug von Terra",
      "beginn": "2271-08-15T11:03",
      "ende": "2271-08-16T16:16",
      "wiederholung": null,
      "kategorie": "Reise",
      "sichtbar": "alle",
      "notiz": "Faktor 30000, 100 Lichtjahre",
      "reise": {
        "faktor": "30000",
        "strecke": "100"
      }
    },
    {
      "id": "m",
      "titel": "Markt",
      "beginn": "2271-08-20T08:00",
      "wiederholung": {
        "kalender": "erde",
        "art": "jaehrlich"
      },
      "sichtbar": "spielleitung"
    }
  ]
}
)");
}

// What the rules leave open is read: nulls for the optional keys, a whole
// number written as 1.0, the range's ends, any JSON white space.
TEST(ChronikFile, ReadsWhatTheRulesAllow) {
  const struct {
    // Labels a failure and, with "allowed_" in front, names the kept text, which sets it apart
    // from those of the other tests.
    const char* name;
    // A std::string and not a pointer, because most rows join their text from parts at run time.
    // The row "range_ends" also shows that an end equal to the beginning is accepted, and that an
    // id of blanks counts as an id: " " and "  " are two different ones.
    std::string text;
  } rows[] = {
      {"nulls", FileWith(R"({"id": "x", "titel": "T", "beginn": "2271-08-15T11:03", "ende": null,
                            "wiederholung": null, "kategorie": null, "sichtbar": null, "notiz": null,
                            "reise": null})")},
      {"name_null", R"({"format": "orvik-chronik", "version": 1, "name": null, "jetzt": "2271-08-15T11:03",
                        "eintraege": []})"},
      {"whole_numbers_as_float", R"({"format": "orvik-chronik", "version": 1.0, "jetzt": "2271-08-15T11:03",
                        "eintraege": [{"id": "x", "titel": "T", "beginn": "2271-08-15T11:03",
                        "wiederholung": {"alle_tage": 5.0}}]})"},
      {"range_ends", FileWith(R"({"id": " ", "titel": "T", "beginn": "0001-01-01T00:00",
                                 "ende": "9999-12-31T23:59", "wiederholung": {"alle_tage": 1}},
                                {"id": "  ", "titel": "T", "beginn": "9999-12-31T23:59",
                                 "ende": "9999-12-31T23:59", "wiederholung": {"alle_tage": 1000000}})")},
      {"crlf_and_tabs",
       "{\r\n\t\"format\":\"orvik-chronik\",\r\n\t\"version\":1,\"jetzt\":\"2271-08-15T11:03\","
       "\"eintraege\":[]\r\n}\r\n"},
      {"deep", R"({"format": "orvik-chronik", "version": 1, "jetzt": "2271-08-15T11:03", "eintraege": [], "x": )" +
                   std::string(99, '[') + std::string(99, ']') + "}"},  // 100 levels with the file's object
      {"leap_day", FileWith(R"({"id": "x", "titel": "Schalttag", "beginn": "2272-02-29T23:59"})")},
  };
  // Each text has to survive twice: as a model that reads back equal, and as JSON. The JSON
  // comparison takes numbers by value, so 1.0 and 1 count as equal, but ordered_json also compares
  // the order of the keys.
  for (const auto& r : rows) {
    Chronik c;
    const std::optional<CalcError> error = TryReadChronik(r.text, kFile, c);
    // Stops the whole test at the first refusal, since the checks below need a Chronik that was
    // read. The message is fetched only when the assertion fails, that is when there is an error
    // to ask.
    ASSERT_FALSE(error) << r.name << ": " << error->message();
    const std::string written = Written(c, std::string("allowed_") + r.name);
    EXPECT_EQ(ReadChronik(written, kFile), c) << r.name;
    // Nothing is lost or added: the written text is the same JSON.
    EXPECT_EQ(nlohmann::ordered_json::parse(written), nlohmann::ordered_json::parse(r.text)) << r.name;
  }
}

// Every rule, broken: the refusal's message. `schemaTells`: the schema
// rejects the text too (the others break what a schema cannot say).
TEST(ChronikFile, RefusesWhatBreaksARule) {
  // The three required fields without braces, so that a row can add the one key it breaks and
  // close the object itself.
  const std::string entry = R"("id": "x", "titel": "T", "beginn": "2271-08-15T11:03")";
  const std::string head = R"("format": "orvik-chronik", "version": 1)";
  // Kept apart from the head so that rows can leave "jetzt" out or give a wrong one.
  const std::string now = R"("jetzt": "2271-08-15T11:03")";
  // 100 arrays inside the file's own object make 101 levels, one more than allowed; the row "deep"
  // in the test above uses 99 and passes.
  const std::string nested = std::string(100, '[') + std::string(100, ']');
  const struct {
    // Also the file name in the "refused" folder when the row is kept, so it has to be unique
    // among the rows.
    const char* name;
    // Each text breaks one rule, often by the smallest step: an end one minute before the
    // beginning, 1000001 days, 29 February in 2271, which is no leap year. Where several entries
    // are wrong, the first is reported: with three equal ids it is entry 2 clashing with entry 1.
    std::string text;
    // The part after the common prefix. Columns count characters, not bytes: in "unterminated" Ä
    // and ä are columns 12 and 13, so the text ends at column 14. In "bad_utf8" the byte C3 stands
    // at column 109, and the "(" at 110, which cannot continue it, is the place reported.
    const char* reason;
    // False for broken JSON, for a duplicate key and for rules that need two values compared or a
    // calendar, such as equal ids, an end before the beginning or a leap day.
    bool schemaTells;
  } rows[] = {
      {"empty", "", "kein gültiges JSON (Zeile 1, Spalte 1)", false},
      {"syntax", "{\n  \"format\": \"orvik-chronik\",\n  \"version\": 1 x\n}",
       "kein gültiges JSON (Zeile 3, Spalte 16)", false},
      {"unterminated", "{\"titel\": \"Ä\u00e4", "kein gültiges JSON (Zeile 1, Spalte 14)", false},
      {"after_the_object", FileWith("") + "\n{}", "kein gültiges JSON (Zeile 2, Spalte 1)", false},
      {"bad_utf8",
       FileWith(R"({"id": "x", "titel": "T)"
                "\xC3("
                R"(", "beginn": "2271-08-15T11:03"})"),
       "kein gültiges JSON (Zeile 1, Spalte 110)", false},
      {"number_too_large", FileWith(R"({)" + entry + R"(, "gewicht": 1e400})"),
       "kein gültiges JSON (eine Zahl ist zu groß)", false},
      {"duplicate_key", "{" + head + ", " + now + R"(, "jetzt": "2271-08-16T11:03", "eintraege": []})",
       "der Schlüssel 'jetzt' steht zweimal in einem Objekt", false},
      {"too_deep", "{" + head + ", " + now + R"(, "eintraege": [], "x": )" + nested + "}",
       "mehr als 100 Ebenen geschachtelt", false},
      {"array", "[]", "kein JSON-Objekt", true},
      {"no_format", R"({"version": 1, )" + now + R"(, "eintraege": []})", R"("format" fehlt)", true},
      {"other_format", R"({"format": "orvik-plan", "version": 1, )" + now + R"(, "eintraege": []})",
       R"("format" ist nicht "orvik-chronik")", true},
      {"no_version", R"({"format": "orvik-chronik", )" + now + R"(, "eintraege": []})", R"("version" fehlt)", true},
      {"version_text", R"({"format": "orvik-chronik", "version": "1", )" + now + R"(, "eintraege": []})",
       R"("version" ist keine Formatnummer)", true},
      {"version_0", R"({"format": "orvik-chronik", "version": 0, )" + now + R"(, "eintraege": []})",
       R"("version" ist keine Formatnummer)", true},
      {"version_fraction", R"({"format": "orvik-chronik", "version": 1.5, )" + now + R"(, "eintraege": []})",
       R"("version" ist keine Formatnummer)", true},
      {"no_jetzt", "{" + head + R"(, "eintraege": []})", R"("jetzt" fehlt)", true},
      {"jetzt_number", "{" + head + R"(, "jetzt": 2271, "eintraege": []})", R"("jetzt" ist kein Text)", true},
      {"jetzt_blank", "{" + head + R"(, "jetzt": "2271-08-15 11:03", "eintraege": []})",
       R"("jetzt": '2271-08-15 11:03' ist kein gültiger Zeitpunkt wie 2271-08-15T11:03)", true},
      {"jetzt_seconds", "{" + head + R"(, "jetzt": "2271-08-15T11:03:00", "eintraege": []})",
       R"("jetzt": '2271-08-15T11:03:00' ist kein gültiger Zeitpunkt wie 2271-08-15T11:03)", true},
      {"jetzt_year_0", "{" + head + R"(, "jetzt": "0000-12-31T23:59", "eintraege": []})",
       R"("jetzt": '0000-12-31T23:59' ist kein gültiger Zeitpunkt wie 2271-08-15T11:03)", true},
      {"jetzt_29_february", "{" + head + R"(, "jetzt": "2271-02-29T00:00", "eintraege": []})",
       R"("jetzt": '2271-02-29T00:00' ist kein gültiger Zeitpunkt wie 2271-08-15T11:03)", false},
      {"name_number", "{" + head + ", " + now + R"(, "name": 1, "eintraege": []})", R"("name" ist kein Text)", true},
      {"no_eintraege", "{" + head + ", " + now + "}", R"("eintraege" fehlt)", true},
      {"eintraege_object", "{" + head + ", " + now + R"(, "eintraege": {}})", R"("eintraege" ist keine Liste)", true},
      {"entry_no_object", FileWith("{" + entry + "}, 3"), "Eintrag 2: kein Objekt", true},
      {"no_id", FileWith(R"({"titel": "T", "beginn": "2271-08-15T11:03"})"), "Eintrag 1: keine id", true},
      {"empty_id", FileWith(R"({"id": "", "titel": "T", "beginn": "2271-08-15T11:03"})"), "Eintrag 1: keine id",
       true},
      {"id_number", FileWith(R"({"id": 7, "titel": "T", "beginn": "2271-08-15T11:03"})"),
       R"(Eintrag 1: "id" ist kein Text)", true},
      {"same_id", FileWith("{" + entry + "}, {" + entry + "}, {" + entry + "}"),
       "Eintrag 2: 'x' ist schon die id von Eintrag 1", false},
      {"no_titel",
       FileWith(R"({"id": "x", "beginn": "2271-08-15T11:03"}, {"id": "y", "beginn": "2271-08-15T11:03"})"),
       "Eintrag 1: kein Titel", true},
      {"blank_titel", FileWith("{" + entry + R"(}, {"id": "y", "titel": " \t\r\n ", "beginn": "2271-08-15T11:03"})"),
       "Eintrag 2: kein Titel", true},
      {"titel_list", FileWith(R"({"id": "x", "titel": ["T"], "beginn": "2271-08-15T11:03"})"),
       R"(Eintrag 1: "titel" ist kein Text)", true},
      {"no_beginn", FileWith(R"({"id": "x", "titel": "T"})"), "Eintrag 1: kein Beginn", true},
      {"beginn_german", FileWith(R"({"id": "x", "titel": "T", "beginn": "15.08.2271 11:03"})"),
       R"(Eintrag 1: "beginn": '15.08.2271 11:03' ist kein gültiger Zeitpunkt wie 2271-08-15T11:03)", true},
      {"ende_date", FileWith("{" + entry + R"(, "ende": "2271-08-16"})"),
       R"(Eintrag 1: "ende": '2271-08-16' ist kein gültiger Zeitpunkt wie 2271-08-15T11:03)", true},
      {"ende_before", FileWith("{" + entry + R"(, "ende": "2271-08-15T11:02"})"),
       "Eintrag 1: das Ende liegt vor dem Beginn", false},
      {"repetition_text", FileWith("{" + entry + R"(, "wiederholung": "jaehrlich"})"),
       R"(Eintrag 1: "wiederholung" ist weder null noch ein Objekt)", true},
      {"repetition_empty", FileWith("{" + entry + R"(, "wiederholung": {}})"),
       R"(Eintrag 1: "kalender" ist weder "erde", "jebeem" noch "kridan")", true},
      {"repetition_mars", FileWith("{" + entry + R"(, "wiederholung": {"kalender": "mars", "art": "jaehrlich"}})"),
       R"(Eintrag 1: "kalender" ist weder "erde", "jebeem" noch "kridan")", true},
      {"repetition_no_art", FileWith("{" + entry + R"(, "wiederholung": {"kalender": "erde"}})"),
       R"(Eintrag 1: "art" ist weder "jaehrlich" noch "monatlich")", true},
      {"repetition_weekly",
       FileWith("{" + entry + R"(, "wiederholung": {"kalender": "erde", "art": "woechentlich"}})"),
       R"(Eintrag 1: "art" ist weder "jaehrlich" noch "monatlich")", true},
      {"days_0", FileWith("{" + entry + R"(, "wiederholung": {"alle_tage": 0}})"),
       R"(Eintrag 1: "alle_tage" ist keine ganze Zahl von 1 bis 1000000)", true},
      {"days_1000001", FileWith("{" + entry + R"(, "wiederholung": {"alle_tage": 1000001}})"),
       R"(Eintrag 1: "alle_tage" ist keine ganze Zahl von 1 bis 1000000)", true},
      {"days_fraction", FileWith("{" + entry + R"(, "wiederholung": {"alle_tage": 1.5}})"),
       R"(Eintrag 1: "alle_tage" ist keine ganze Zahl von 1 bis 1000000)", true},
      {"days_text", FileWith("{" + entry + R"(, "wiederholung": {"alle_tage": "7"}})"),
       R"(Eintrag 1: "alle_tage" ist keine ganze Zahl von 1 bis 1000000)", true},
      {"days_and_calendar", FileWith("{" + entry + R"(, "wiederholung": {"alle_tage": 7, "kalender": "erde"}})"),
       R"(Eintrag 1: "wiederholung" hat "alle_tage" und "kalender" oder "art")", true},
      {"sichtbar_capital", FileWith("{" + entry + R"(, "sichtbar": "Alle"})"),
       R"(Eintrag 1: "sichtbar" ist weder "alle" noch "spielleitung")", true},
      {"kategorie_number", FileWith("{" + entry + R"(, "kategorie": 5})"), R"(Eintrag 1: "kategorie" ist kein Text)",
       true},
      {"notiz_list", FileWith("{" + entry + R"(, "notiz": []})"), R"(Eintrag 1: "notiz" ist kein Text)", true},
      {"reise_text", FileWith("{" + entry + R"(, "reise": "schnell"})"),
       R"(Eintrag 1: "reise" hat nicht die Texte "faktor" und "strecke")", true},
      {"reise_no_strecke", FileWith("{" + entry + R"(, "reise": {"faktor": "3"}})"),
       R"(Eintrag 1: "reise" hat nicht die Texte "faktor" und "strecke")", true},
      {"reise_number", FileWith("{" + entry + R"(, "reise": {"faktor": 3, "strecke": "1"}})"),
       R"(Eintrag 1: "reise" hat nicht die Texte "faktor" und "strecke")", true},
  };
  for (const auto& r : rows) {
    // Filled beforehand so that the last comparison can show that a refused text leaves the
    // caller's Chronik exactly as it was.
    Chronik c{.name = "unverändert"};
    const std::optional<CalcError> error = TryReadChronik(r.text, kFile, c);
    // An assertion that ends the test, because the lines below look into the error.
    ASSERT_TRUE(error) << r.name;
    EXPECT_EQ(error->kind(), ErrorKind::Input) << r.name;
    // The name is written out instead of taken from kFile, so the whole message is fixed here,
    // quotes included.
    EXPECT_EQ(error->message(), std::string("'Reise.chronik.json' ist keine Chronik: ") + r.reason) << r.name;
    EXPECT_EQ(c, Chronik{.name = "unverändert"}) << r.name;
    // The folder may hold only texts the schema rejects; a row it would accept, such as
    // "ende_before", would make the check there come out wrong.
    if (r.schemaTells) Keep(r.text, r.name, "refused");
  }
}

// A later format is refused whatever else the file holds; the number is the
// file's; an earlier one is no format at all.
TEST(ChronikFile, RefusesALaterFormat) {
  // The second row lacks "jetzt" and has an object for "eintraege", yet its message is about the
  // format, so the version is judged before those keys. 9007199254740993 is 2 to the power of 53
  // plus 1, which a double cannot hold: it comes out exactly only if the number stays an integer.
  const struct {
    std::string text;
    const char* message;
  } rows[] = {
      {R"({"format": "orvik-chronik", "version": 2, "jetzt": "2271-08-15T11:03", "eintraege": []})",
       "Die Chronik 'Reise.chronik.json' hat das Format 2; dieses Programm kennt Format 1."},
      {R"({"format": "orvik-chronik", "version": 17, "eintraege": {"neu": true}})",
       "Die Chronik 'Reise.chronik.json' hat das Format 17; dieses Programm kennt Format 1."},
      {R"({"version": 2, "format": "orvik-chronik"})",
       "Die Chronik 'Reise.chronik.json' hat das Format 2; dieses Programm kennt Format 1."},
      {R"({"format": "orvik-chronik", "version": 9007199254740993})",
       "Die Chronik 'Reise.chronik.json' hat das Format 9007199254740993; dieses Programm kennt Format 1."},
      {R"({"format": "orvik-chronik", "version": -1})",
       R"('Reise.chronik.json' ist keine Chronik: "version" ist keine Formatnummer)"},
  };
  for (const auto& r : rows) {
    try {
      // The throwing counterpart of TryReadChronik; the result does not matter, since the call is
      // expected not to return.
      ReadChronik(r.text, kFile);
      // Reached only if nothing was thrown. Without it a text wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << r.text << " read";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.message(), r.message) << r.text;
    }
  }
  // The file name is quoted as the other messages quote a text.
  Chronik c;
  // The name goes into the message whole, with its folder and umlaut.
  EXPECT_EQ(TryReadChronik("[]", "Kämpfe/alt.json", c)->message(),
            "'Kämpfe/alt.json' ist keine Chronik: kein JSON-Objekt");
}

TEST(Uuid, VersionFourInLowerCase) {
  // With all bits zero, what remains is what the function sets itself: the version digit 4 and the
  // 8 that opens the fourth group.
  EXPECT_EQ(UuidV4(0, 0), "00000000-0000-4000-8000-000000000000");
  // With all bits one, the fourth group opens with b and not f: its top two bits are fixed as 10
  // and the other two stay free, which gives 1011.
  EXPECT_EQ(UuidV4(~0ull, ~0ull), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  // Shows the order of the digits: the first number fills the first three groups, the second the
  // last two. The c of the first gives way to the 4, and the leading f of the second becomes b.
  EXPECT_EQ(UuidV4(0x0123456789abcdefull, 0xfedcba9876543210ull), "01234567-89ab-4def-bedc-ba9876543210");

  // xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx, x a lower-case hexadecimal digit.
  const auto form = [](const std::string& id) {
    // The length is tested first, so the positions 14 and 19 exist when they are looked at.
    if (id.size() != 36 || id[14] != '4' || std::string_view("89ab").find(id[19]) == std::string_view::npos)
      return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
      const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      // Fails both for a dash missing at one of the four places and for one standing elsewhere;
      // any other character has to be a digit from the list, which has no capitals.
      if (dash != (id[i] == '-') ||
          (!dash && std::string_view("0123456789abcdef").find(id[i]) == std::string_view::npos))
        return false;
    }
    return true;
  };
  // A fixed seed makes each run draw the same numbers, so a failure can be repeated.
  std::mt19937_64 random(2271);
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = RandomUuid(random);
    EXPECT_TRUE(form(id)) << id;
    seen.insert(id);
  }
  // The set drops duplicates, so a size of 1000 means that no id came twice.
  EXPECT_EQ(seen.size(), 1000u);
  // The same source gives the same ids.
  std::mt19937_64 first(7), second(7);
  // Two generators are needed, because drawing an id moves its generator on: the loop above gets a
  // new id from the same one each time.
  EXPECT_EQ(RandomUuid(first), RandomUuid(second));
}

}  // namespace
