// SPDX-License-Identifier: MIT
// orvik's JSON for scripts, read back with QJsonDocument and compared as
// values (not as text, the order of the keys aside): every key of alle,
// kridan-erde and plan, and the objects of bad batch lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "tests/cli/OrvikRunner.h"
#include "tests/cli/ParsedJson.h"

// Objects print as their JSON text.
void PrintTo(const QJsonObject& object, std::ostream* os) {
  *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

QString Q(const char* text) { return QString::fromUtf8(text); }

struct Jebeem {
  int tag;
  const char *name1, *name2;
  int jahr;
};
struct Kridan {
  int tag, monat;
  const char* name;
  int jahr;
  double stunde;
};

// A moment's object: its three texts, its ISO 8601 moment and its two dates.
QJsonObject Moment(const char* erde, const char* zeitpunkt, const char* jebeem, Jebeem jb, const char* kridan,
                   Kridan kr) {
  return {
      {"erde", Q(erde)},
      {"zeitpunkt", Q(zeitpunkt)},
      {"jebeem", Q(jebeem)},
      {"jebeem_datum",
       QJsonObject{{"tag", jb.tag}, {"name1", Q(jb.name1)}, {"name2", Q(jb.name2)}, {"jahr", jb.jahr}}},
      {"kridan", Q(kridan)},
      {"kridan_datum",
       QJsonObject{
           {"tag", kr.tag}, {"monat", kr.monat}, {"name", Q(kr.name)}, {"jahr", kr.jahr}, {"stunde", kr.stunde}}}};
}

QJsonObject Departure(const char* erde) {
  return Moment(erde, "2271-08-15T00:00", "2. Deihu'lagga 524 nach der stummen Zeit", {2, "Deihu", "lagga", 524},
                "17. Tsempir-Dan 11562   15 Uhr 30 Min.", {17, 11, "Tsempir-Dan", 11562, 15.5});
}

QJsonObject Arrival(const char* erde) {
  return Moment(erde, "2271-08-16T11:03", "3. Deihu'lagga 524 nach der stummen Zeit", {3, "Deihu", "lagga", 524},
                "19. Tsempir-Dan 11562   13 Uhr 30 Min.", {19, 11, "Tsempir-Dan", 11562, 13.5});
}

// The example journey: 15.08.2271 00:00, factor 30000, 120 light years.
QJsonObject Plan(const char* departure, const char* arrival, const char* seconds) {
  return {{"abreise", Departure(departure)},
          {"ankunft", Arrival(arrival)},
          {"reisezeit", QJsonArray{"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", Q(seconds)}},
          {"reisedauer", QJsonObject{{"jahre", 0}, {"tage", 1}, {"stunden", 11}, {"minuten", 3}, {"sekunden", 50.4}}},
          {"minuten_gesamt", 2103}};
}

QJsonObject BadLine(int zeile, const char* eingabe, const char* fehler) {
  return {{"zeile", zeile}, {"eingabe", Q(eingabe)}, {"fehler", Q(fehler)}};
}

// A line of 100,000 digits: standard error quotes its first 200 characters,
// its object holds it whole.
const std::string kLongLine(100000, '7');
const std::string kLongLineMessage = "'" + std::string(200, '7') + "…' ist kein gültiges Datum.";

struct Case {
  const char* name;
  Strings args;
  std::vector<QJsonObject> objects;  // one a line
  std::string err = "";
  int status = 0;
  std::string input = "";
  std::string lang = "de_DE.UTF-8";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OrvikJsonTest : public ::testing::TestWithParam<Case> {};

TEST_P(OrvikJsonTest, ObjectsAsValues) {
  const Case& c = GetParam();
  const Outcome o = RunOrvik(c.args, c.input, c.lang);
  const std::vector<QJsonObject> objects = test::ParsedObjects(o.out);
  ASSERT_EQ(objects.size(), c.objects.size()) << o.out;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i], c.objects[i]) << "line " << i + 1;
  }
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
  // A bad line's "fehler" is its message on standard error.
  std::size_t from = 0;
  for (const QJsonObject& object : objects) {
    if (!object.contains("fehler")) continue;
    const std::string line =
        "Zeile " + std::to_string(object["zeile"].toInt()) + ": " + object["fehler"].toString().toStdString() + "\n";
    const std::size_t at = o.err.find(line, from);
    EXPECT_NE(at, std::string::npos) << line;
    from = at == std::string::npos ? from : at + line.size();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orvik, OrvikJsonTest,
    ::testing::Values(
        Case{"Alle", {"alle", "--json", "2271-08-16 11:03"}, {Arrival("16.08.2271 11:03")}},
        // At midnight "17. Lanir-Dun 11561   3 Uhr 30 Min." (orvik kridan), twelve hours on.
        Case{"AlleInTheEpochsPeriod",
             {"alle", "--json", "2270-12-17T12:00"},
             {Moment("17.12.2270 12:00", "2270-12-17T12:00", "1. Nargo'nargo 524 nach der Stummen Zeit",
                     {1, "Nargo", "nargo", 524}, "17. Lanir-Dun 11561   15 Uhr 30 Min.",
                     {17, 16, "Lanir-Dun", 11561, 15.5})}},
        Case{"AlleRangeEnds",
             {"alle", "--json", "0001-01-01", "31.12.9999 23:59"},
             {Moment("01.01.0001 00:00", "0001-01-01T00:00", "11. Menkha'haerth -29 nach der stummen Zeit",
                     {11, "Menkha", "haerth", -29}, "2. Hamask-Kir 9263   8 Uhr 30 Min.",
                     {2, 13, "Hamask-Kir", 9263, 8.5}),
              Moment("31.12.9999 23:59", "9999-12-31T23:59", "4. Noctro'thalar 2405 nach der stummen Zeit",
                     {4, "Noctro", "thalar", 2405}, "9. Mar-Tiran 19387   13 Uhr", {9, 4, "Mar-Tiran", 19387, 13})}},
        // Month 12's name without the blank its text keeps.
        Case{"KridanErdeMonth12",
             {"kridan-erde", "--json", "1", "Selif-Anin", "11562", "2"},
             {Moment("26.08.2271 00:00", "2271-08-26T00:00", "13. Deihu'lagga 524 nach der stummen Zeit",
                     {13, "Deihu", "lagga", 524}, "1. Selif-Anin  11562   2 Uhr", {1, 12, "Selif-Anin", 11562, 2})}},
        Case{"KridanErdeUs",
             {"kridan-erde", "--json", "25", "7", "11562"},
             {Moment("6/16/2271 18:30", "2271-06-16T18:30", "2. Deihu'menkha 524 nach der stummen Zeit",
                     {2, "Deihu", "menkha", 524}, "25. Sampan-Dor 11562   0 Uhr", {25, 7, "Sampan-Dor", 11562, 0})},
             "",
             0,
             "",
             "en_US.UTF-8"},
        Case{"Plan", {"plan", "--json"}, {Plan("15.08.2271 00:00", "16.08.2271 11:03", "50,40 Sekunde(n)")}},
        Case{"PlanUs",
             {"plan", "--json", "--abreise", "8/15/2271 0:00"},
             {Plan("8/15/2271 00:00", "8/16/2271 11:03", "50.40 Sekunde(n)")},
             "",
             0,
             "",
             "en_US.UTF-8"},
        // Nothing to travel: no line below "Reisezeit:", every count 0.
        Case{
            "PlanNoDistance",
            {"plan", "--json", "--strecke", "0"},
            {{{"abreise", Departure("15.08.2271 00:00")},
              {"ankunft", Departure("15.08.2271 00:00")},
              {"reisezeit", QJsonArray{"Reisezeit:"}},
              {"reisedauer", QJsonObject{{"jahre", 0}, {"tage", 0}, {"stunden", 0}, {"minuten", 0}, {"sekunden", 0}}},
              {"minuten_gesamt", 0}}}},
        // A bad line of standard input: its object in its place, the line as read (blanks kept, the "\r"
        // before its end not read), the message on standard error as without --json.
        Case{"BatchWithBadLines",
             {"alle", "--json"},
             {Departure("15.08.2271 00:00"), BadLine(2, "bad", "'bad' ist kein gültiger Zeitpunkt."),
              BadLine(3, "", "'' ist kein gültiger Zeitpunkt."),
              BadLine(4, " 31.02.2271 ", "'31.02.2271' ist kein gültiges Datum."), Arrival("16.08.2271 11:03")},
             "Zeile 2: 'bad' ist kein gültiger Zeitpunkt.\nZeile 3: '' ist kein gültiger Zeitpunkt.\n"
             "Zeile 4: '31.02.2271' ist kein gültiges Datum.\n",
             1,
             "2271-08-15\nbad\n\n 31.02.2271 \r\n2271-08-16T11:03\n"},
        // An object longer than the output's buffer stands in its place among the others.
        Case{"BatchLongBadLine",
             {"alle", "--json"},
             {Departure("15.08.2271 00:00"), BadLine(2, kLongLine.c_str(), kLongLineMessage.c_str()),
              Arrival("16.08.2271 11:03")},
             "Zeile 2: " + kLongLineMessage + "\n",
             1,
             "2271-08-15\n" + kLongLine + "\n2271-08-16 11:03\n"},
        // Controls, a tab, quotes, backslashes, a C1 control and bytes that are not UTF-8, shown as on
        // standard error; the "\r" at the line's end is not read.
        Case{"BatchBadLineWithControls",
             {"alle", "--json"},
             {BadLine(1, "\\x1b[31m\t\"x\\\\\\xff\\x0d\\x7f\\xc2\\x9bÄ",
                      "'\\x1b[31m\t\"x\\\\\\xff\\x0d\\x7f\\xc2\\x9bÄ' ist kein gültiger Zeitpunkt."),
              BadLine(2, "\\x00\\x01\\xc3(", "'\\x00\\x01\\xc3(' ist kein gültiger Zeitpunkt.")},
             "Zeile 1: '\\x1b[31m\t\"x\\\\\\xff\\x0d\\x7f\\xc2\\x9bÄ' ist kein gültiger Zeitpunkt.\n"
             "Zeile 2: '\\x00\\x01\\xc3(' ist kein gültiger Zeitpunkt.\n",
             1,
             "\x1b[31m\t\"x\\\xff\r\x7f\xc2\x9b\xc3\x84\r\n\0\x01\xc3(\n"s}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orvik::cli_test
