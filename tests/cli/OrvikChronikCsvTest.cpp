// SPDX-License-Identifier: MIT
// orvik chronik csv and orvik blatt --chronik run as a user runs them on a
// Chronik file: the table under German and US settings (separator, quoting,
// line ends), and the sheets with each day's entries as text and as JSON.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <QTemporaryDir>

#include "tests/cli/OrvikRunner.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

// Jetzt on 15 August; a feast that day, a council on the 16th for the game
// master, a market on the 17th and a departure that night, until the 18th;
// titles and notes with what a CSV field must quote under one settings or the
// other.
const char* const kChronik = R"({"format": "orvik-chronik", "version": 1, "name": "Kampagne",
 "jetzt": "2271-08-15T07:10", "eintraege": [
 {"id": "a", "titel": "Fest", "beginn": "2271-08-15T00:00", "kategorie": "Feier"},
 {"id": "b", "titel": "Rat; \"Geheim\"", "beginn": "2271-08-16T11:03", "ende": "2271-08-16T12:00",
  "sichtbar": "spielleitung", "notiz": "Zeile 1\nZeile 2"},
 {"id": "c", "titel": "Markt, groß", "beginn": "2271-08-17T08:00", "notiz": "a\r\nb"},
 {"id": "d", "titel": "Abreise", "beginn": "2271-08-17T23:00", "ende": "2271-08-18T01:00", "kategorie": "Reise"}]}
)";

class OrvikChronikExport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    std::ofstream(file_, std::ios::binary) << kChronik;
  }
  Outcome Run(const Strings& args, const std::string& lang = "de_DE.UTF-8") const { return RunOrvik(args, {}, lang); }
  QTemporaryDir folder_;
  const std::string file_ = folder_.path().toStdString() + "/kampagne.json";
};

const std::string kGermanHeader = "Beginn;Ende;Erde;J'ebeem;Kridan;Titel;Kategorie;Sichtbar;Notiz\r\n";
const std::string kFeast =
    "2271-08-15T00:00;;15.08.2271 00:00;2. Deihu'lagga 524 nach der stummen Zeit;"
    "17. Tsempir-Dan 11562   15 Uhr 30 Min.;Fest;Feier;alle;\r\n";
const std::string kCouncil =
    "2271-08-16T11:03;2271-08-16T12:00;16.08.2271 11:03;3. Deihu'lagga 524 nach der stummen Zeit;"
    "19. Tsempir-Dan 11562   13 Uhr 30 Min.;\"Rat; \"\"Geheim\"\"\";;spielleitung;\"Zeile 1\nZeile 2\"\r\n";
const std::string kMarket =
    "2271-08-17T08:00;;17.08.2271 08:00;4. Deihu'lagga 524 nach der stummen Zeit;"
    "20. Tsempir-Dan 11562   16 Uhr;Markt, groß;;alle;\"a\r\nb\"\r\n";
const std::string kDeparture =
    "2271-08-17T23:00;2271-08-18T01:00;17.08.2271 23:00;4. Deihu'lagga 524 nach der stummen Zeit;"
    "21. Tsempir-Dan 11562   12 Uhr 30 Min.;Abreise;Reise;alle;\r\n";

TEST_F(OrvikChronikExport, CsvWritesTheListedOccurrences) {
  const struct {
    const char* name;
    Strings args;
    std::string lang;
    std::string out;
  } cases[] = {
      // ';' and the quote make a field quoted, as CR and LF do; ',' does not.
      {"german", {"--von", "2271-08-15"}, "de_DE.UTF-8", kGermanHeader + kFeast + kCouncil + kMarket + kDeparture},
      // ',' separates, so the market is quoted and the council's ';' is not why it is.
      {"us",
       {"--von", "2271-08-15", "--bis", "2271-08-16T11:03"},
       "en_US.UTF-8",
       "Beginn,Ende,Erde,J'ebeem,Kridan,Titel,Kategorie,Sichtbar,Notiz\r\n"
       "2271-08-15T00:00,,8/15/2271 00:00,2. Deihu'lagga 524 nach der stummen Zeit,"
       "17. Tsempir-Dan 11562   15 Uhr 30 Min.,Fest,Feier,alle,\r\n"
       "2271-08-16T11:03,2271-08-16T12:00,8/16/2271 11:03,3. Deihu'lagga 524 nach der stummen Zeit,"
       "19. Tsempir-Dan 11562   13 Uhr 30 Min.,\"Rat; \"\"Geheim\"\"\",,spielleitung,\"Zeile 1\nZeile 2\"\r\n"},
      {"us market",
       {"--von", "2271-08-17"},
       "en_US.UTF-8",
       "Beginn,Ende,Erde,J'ebeem,Kridan,Titel,Kategorie,Sichtbar,Notiz\r\n"
       "2271-08-17T08:00,,8/17/2271 08:00,4. Deihu'lagga 524 nach der stummen Zeit,"
       "20. Tsempir-Dan 11562   16 Uhr,\"Markt, groß\",,alle,\"a\r\nb\"\r\n"
       "2271-08-17T23:00,2271-08-18T01:00,8/17/2271 23:00,4. Deihu'lagga 524 nach der stummen Zeit,"
       "21. Tsempir-Dan 11562   12 Uhr 30 Min.,Abreise,Reise,alle,\r\n"},
      // From jetzt (07:10), so without the feast.
      {"for players", {"--fuer-spieler"}, "de_DE.UTF-8", kGermanHeader + kMarket + kDeparture},
      // The departure ends a minute before.
      {"nothing in range", {"--von", "2271-08-18T01:01"}, "de_DE.UTF-8", kGermanHeader},
  };
  for (const auto& c : cases) {
    Strings args = {"chronik", "csv", file_};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = Run(args, c.lang);
    EXPECT_EQ(o.status, 0) << c.name << "\n" << o.err;
    EXPECT_EQ(o.out, c.out) << c.name;
  }
}

// A title in a JSON string: "Rat; \"Geheim\"" escaped.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) json += c == '"' ? std::string("\\\"") : std::string(1, c);
  return json + "\"";
}

// The sheets as blatt writes them without a Chronik, each row with its
// entries added: a fifth column, or "eintraege" and "jetzt" in JSON.
TEST_F(OrvikChronikExport, BlattGivesEachDayItsEntries) {
  const Strings feast = {"Fest"}, council = {"Rat; \"Geheim\""}, market = {"Markt, groß"}, departure = {"Abreise"},
                marketDeparture = {"Markt, groß", "Abreise"};
  const struct {
    const char* name;
    Strings sheet;
    bool forPlayers;
    std::vector<std::pair<std::size_t, Strings>> titles;  // the rows with any, by index
    std::size_t nowRow;
  } cases[] = {
      {"earth",
       {"erde", "8", "2271"},
       false,
       {{14, feast}, {15, council}, {16, marketDeparture}, {17, departure}},
       14},
      {"earth for players", {"erde", "8", "2271"}, true, {{14, feast}, {16, marketDeparture}, {17, departure}}, 14},
      // Days from hour 0: 17. at 14.08. 08:30, 18. at 15.08. 03:00 (jetzt), 19. at 21:30, 20. at 16.08. 16:00,
      // 21. at 17.08. 10:30 to 18.08. 04:59.
      {"kridan",
       {"kridan", "Tsempir-Dan", "11562"},
       false,
       {{16, feast}, {18, council}, {19, market}, {20, departure}},
       17},
      {"jebeem",
       {"jebeem", "Deihu'lagga", "524"},
       false,
       {{1, feast}, {2, council}, {3, marketDeparture}, {4, departure}},
       1},
  };
  for (const auto& c : cases) {
    Strings plain = {"blatt"};
    plain.insert(plain.end(), c.sheet.begin(), c.sheet.end());
    Strings with = {"blatt", "--chronik", file_};
    if (c.forPlayers) with.push_back("--fuer-spieler");
    with.insert(with.end(), c.sheet.begin(), c.sheet.end());
    Strings plainJson = plain, withJson = with;
    plainJson.insert(plainJson.begin() + 1, "--json");
    withJson.insert(withJson.begin() + 1, "--json");
    const Outcome text = Run(plain), textWith = Run(with), json = Run(plainJson), jsonWith = Run(withJson);
    ASSERT_EQ(text.status, 0) << c.name << text.err;
    ASSERT_EQ(json.status, 0) << c.name << json.err;
    EXPECT_EQ(textWith.status, 0) << c.name << textWith.err;
    EXPECT_EQ(jsonWith.status, 0) << c.name << jsonWith.err;

    const auto titlesOf = [&c](std::size_t row) {
      for (const auto& [index, titles] : c.titles) {
        if (index == row) return titles;
      }
      return Strings{};
    };
    // The title line as it is; each row's line with a tab and the titles joined.
    std::size_t at = text.out.find('\n') + 1;
    std::string expectedText = text.out.substr(0, at);
    for (std::size_t row = 0, end; (end = text.out.find('\n', at)) != std::string::npos; at = end + 1, ++row) {
      std::string column;
      for (const std::string& title : titlesOf(row)) column.append(column.empty() ? "" : "; ").append(title);
      expectedText += text.out.substr(at, end - at) + "\t" + column + "\n";
    }
    EXPECT_EQ(textWith.out, expectedText) << c.name;

    // Keys in alphabetical order: "eintraege" after "blatt", "jetzt" between
    // "jebeem_datum" and "kridan".
    std::string expectedJson;
    at = 0;
    for (std::size_t row = 0, end; (end = json.out.find('\n', at)) != std::string::npos; at = end + 1, ++row) {
      std::string line = json.out.substr(at, end - at);
      std::string array;
      for (const std::string& title : titlesOf(row)) array.append(array.empty() ? "" : ",").append(JsonString(title));
      line.insert(line.find(",\"kridan\":"), std::string(",\"jetzt\":") + (row == c.nowRow ? "true" : "false"));
      line.insert(line.find(",\"erde\":"), ",\"eintraege\":[" + array + "]");
      expectedJson += line + "\n";
    }
    EXPECT_EQ(jsonWith.out, expectedJson) << c.name;
  }
}

// A wrong value is exit 1, a malformed command line exit 2; neither writes
// to standard output.
TEST_F(OrvikChronikExport, Refusals) {
  const std::string missing = folder_.path().toStdString() + "/fehlt.json";
  const struct {
    Strings args;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"chronik", "csv"}, 2, "orvik: chronik csv braucht eine DATEI"},
      {{"chronik", "csv", file_, "--json"}, 2, "orvik: unbekannte Option --json für 'chronik csv'"},
      {{"chronik", "csv", missing}, 1, "Die Datei '" + missing + "' kann nicht gelesen werden."},
      {{"chronik", "csv", file_, "--von", "gestern"}, 1, "'gestern' ist kein gültiger Zeitpunkt"},
      {{"blatt", "--fuer-spieler", "erde", "8", "2271"}, 2, "orvik: --fuer-spieler nur mit --chronik"},
      {{"blatt", "--chronik", missing, "erde", "8", "2271"}, 1, "Die Datei '" + missing + "' kann nicht gelesen"},
      {{"blatt", "--json", "--chronik", missing, "erde", "8", "2271"}, 1, "Die Datei '" + missing + "' kann nicht"},
      {{"blatt", "--chronik", file_, "erde", "8", "10000"}, 1, "Das Blatt liegt nicht ganz zwischen"},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, c.status) << c.args[1] << "\n" << o.err;
    EXPECT_EQ(o.out, "") << c.args[1];
    EXPECT_EQ(o.err.substr(0, c.err.size()), c.err) << c.args[1];
  }
}

}  // namespace
}  // namespace orvik::cli_test
