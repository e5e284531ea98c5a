// SPDX-License-Identifier: MIT
// orvik's journey planner subcommands run as a user runs them: alle,
// kridan-erde and plan as text (their JSON: OrvikJsonTest.cpp), their wrong
// values (exit 1) and erde's, which follow the same rule. The planner's example
// table (tests/support/PlannerExamples.h) runs in ExampleTablesTest.cpp.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonDocument>

#include "tests/cli/OrvikRunner.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

struct Case {
  const char* name;
  Strings args;
  std::string out;
  std::string err = "";
  int status = 0;
  std::string lang = "de_DE.UTF-8";
  std::string input = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PlannerCommandTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlannerCommandTest, WritesTheTextsAndStatus) {
  const Case& c = GetParam();
  const Outcome o = RunOrvik(c.args, c.input, c.lang);
  EXPECT_EQ(o.out, c.out);
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Orvik, PlannerCommandTest,
    ::testing::Values(
        // plan: a wrong value writes nothing on standard output.
        Case{"PlanBadMoment",
             {"plan", "--abreise", "15.08.2271 25:00"},
             "",
             "'15.08.2271 25:00' ist kein gültiger Zeitpunkt.\n",
             1},
        Case{"PlanBadJebeemName",
             {"plan", "--abreise-jebeem", "2 Deihu lag 524"},
             "",
             "'lag' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, haerth, thalar, "
             "noctro.\n",
             1},
        // alle: a moment per argument or per line.
        Case{"Alle",
             {"alle", "2271-08-16 11:03", "2271-06-16T18:29", "16.06.2271 18:30"},
             "16.08.2271 11:03\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   13 Uhr 30 Min.\n"
             "16.06.2271 18:29\t2. Deihu'menkha 524 nach der stummen Zeit\t24. Sampan-Dor 11562   18 Uhr\n"
             "16.06.2271 18:30\t2. Deihu'menkha 524 nach der stummen Zeit\t25. Sampan-Dor 11562   0 Uhr\n"},
        // 31.12.9999 begins at "8. Mar-Tiran 19387   8 Uhr"; 23:59 is 47 half hours on.
        Case{"AlleRangeEnds",
             {"alle", "0001-01-01", "31.12.9999 23:59"},
             "01.01.0001 00:00\t11. Menkha'haerth -29 nach der stummen Zeit\t2. Hamask-Kir 9263   8 Uhr 30 Min.\n"
             "31.12.9999 23:59\t4. Noctro'thalar 2405 nach der stummen Zeit\t9. Mar-Tiran 19387   13 Uhr\n"},
        Case{"AlleLines",
             {"alle"},
             "15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min.\n"
             "\n\n",
             "Zeile 2: '15.08.2271 24:00' ist kein gültiger Zeitpunkt.\nZeile 3: '' ist kein gültiger Zeitpunkt.\n",
             1,
             "de_DE.UTF-8",
             "2271-08-15\n15.08.2271 24:00\n\n"},
        // A date alone that is no date is quoted without the blanks around it, with or without a time.
        Case{"AlleLinesWithDatesThatAreNoDates",
             {"alle"},
             "\n\n\n",
             "Zeile 1: '2271-13-45' ist kein gültiges Datum.\nZeile 2: '31.02.2271' ist kein gültiges Datum.\n"
             "Zeile 3: '2271-02-30' ist kein gültiges Datum.\n",
             1,
             "de_DE.UTF-8",
             "  2271-13-45  \n31.02.2271\r\n 2271-02-30 11:00\n"},
        Case{"AlleStopsAtTheFirstBadArgument",
             {"alle", "2271-08-15", "2271-02-30", "2271-08-16"},
             "15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min.\n",
             "'2271-02-30' ist kein gültiges Datum.\n",
             1},
        // kridan-erde: the moment the Kridan hour begins.
        Case{"KridanErde", {"kridan-erde", "17", "Tsempir-Dan", "11562", "15,5"}, "15.08.2271 00:00\n"},
        Case{"KridanErdeWithoutHour", {"kridan-erde", "25", "7", "11562"}, "16.06.2271 18:30\n"},
        Case{"KridanErdeSelifAnin", {"kridan-erde", "1", "Selif-Anin ", "11562", "2"}, "26.08.2271 00:00\n"},
        Case{"KridanErdeUs", {"kridan-erde", "17", "11", "11562", "15.5"}, "8/15/2271 00:00\n", "", 0, "en_US.UTF-8"},
        Case{"KridanErdeBadMonth",
             {"kridan-erde", "1", "18", "11562"},
             "",
             "'18' ist kein kridanscher Monat: 1 bis 17 oder sein Name.\n",
             1},
        Case{"KridanErdeBadHour",
             {"kridan-erde", "1", "1", "11563", "0,25"},
             "",
             "'0,25' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5 oder wie \"13 Uhr\" und \"13 Uhr 30 "
             "Min.\"\n",
             1},
        Case{"KridanErdeOutsideTheEarthCalendar",
             {"kridan-erde", "1", "1", "30000"},
             "",
             "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59.\n",
             1},
        // erde: its day, names and year are read as plan --abreise-jebeem reads them, and a wrong one is
        // told in the same words.
        Case{"ErdeDayOutsideThePeriod",
             {"erde", "16", "Nargo", "nargo", "524"},
             "",
             "Den Tag 16 gibt es im j'ebeemschen Kalender nicht, nur 1 bis 15.\n",
             1},
        Case{"ErdeDayWithAZero", {"erde", "01", "Nargo", "nargo", "524"}, "17.12.2270\n"},
        Case{"ErdeDayNoInteger",
             {"erde", "1.", "Nargo", "nargo", "524"},
             "",
             "'1.' ist kein gültiger Integerwert.\n",
             1},
        Case{"ErdeUnknownName",
             {"erde", "1", "Nargoo", "nargo", "524"},
             "",
             "'Nargoo' ist kein j'ebeemscher Name: Nargo, Deihu, Menkha, Vriha, Auethn, Kahleh, Lagga, Haerth, "
             "Thalar, Noctro.\n",
             1},
        // erde's year: any integer whose day lies in 0001..9999, in the planner's words otherwise.
        Case{"ErdeYearNoInteger",
             {"erde", "6", "Vriha", "vriha", "abc"},
             "",
             "'abc' ist kein gültiger Integerwert.\n",
             1},
        Case{"ErdeYearEmpty", {"erde", "6", "Vriha", "vriha", ""}, "", "'' ist kein gültiger Integerwert.\n", 1},
        Case{"ErdeDayBeforeTheEarthCalendar",
             {"erde", "10", "Menkha", "haerth", "-29"},
             "",
             "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999.\n",
             1},
        Case{"ErdeDayAfterTheEarthCalendar",
             {"erde", "5", "Noctro", "thalar", "2405"},
             "",
             "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999.\n",
             1},
        Case{"ErdeOutsideTheEarthCalendarInCNotation",
             {"erde", "1", "Nargo", "nargo", "-40"},
             "",
             "Das j'ebeemsche Datum liegt nicht zwischen 1/1/0001 und 12/31/9999.\n",
             1,
             "C"},
        Case{"ErdeYearBeyondTheJebeemArithmetic",
             {"erde", "6", "Vriha", "vriha", "2000000"},
             "",
             "Integerüberlauf.\n",
             1},
        // erde takes the date text as jebeem writes it, the pair in place of the names, or the parts in one text.
        Case{"ErdeText", {"erde", "3. Deihu'lagga 524 nach der stummen Zeit"}, "16.08.2271\n"},
        Case{"ErdeEpochText", {"erde", "1. Nargo'nargo 524 nach der Stummen Zeit"}, "17.12.2270\n"},
        Case{
            "ErdeTextInAnyCaseAndBlanks", {"erde", "  3.  DEIHU'lagga   524 NACH der stummen zeit "}, "16.08.2271\n"},
        Case{"ErdeTextOfNegativeYear", {"erde", "11. Menkha'haerth -29 nach der stummen Zeit"}, "01.01.0001\n"},
        Case{"ErdeTextInCNotation",
             {"erde", "4. Noctro'thalar 2405 nach der stummen Zeit"},
             "12/31/9999\n",
             "",
             0,
             "C"},
        Case{"ErdePair", {"erde", "3", "deihu'LAGGA", "524"}, "16.08.2271\n"},
        Case{"ErdePartsInOneText", {"erde", "3 Deihu lagga 524"}, "16.08.2271\n"},
        // A wrong value in any of these forms is a value: exit 1, the expected form named.
        Case{"ErdeNoJebeemText",
             {"erde", "foo"},
             "",
             "'foo' ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder TAG. NAME1'NAME2 JAHR nach der stummen "
             "Zeit.\n",
             1},
        Case{"ErdeTextWithOtherWords",
             {"erde", "3. Deihu'lagga 524 nach der lauten Zeit"},
             "",
             "'3. Deihu'lagga 524 nach der lauten Zeit' ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder TAG. "
             "NAME1'NAME2 JAHR nach der stummen Zeit.\n",
             1},
        Case{"ErdeTextYearNoInteger",
             {"erde", "1. Nargo'nargo 5x nach der stummen Zeit"},
             "",
             "'5x' ist kein gültiger Integerwert.\n",
             1},
        Case{"ErdeTextYearBeforeTheEarthCalendar",
             {"erde", "1. Nargo'nargo -40 nach der stummen Zeit"},
             "",
             "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999.\n",
             1},
        Case{"ErdePairWithoutApostrophe",
             {"erde", "3", "Deihu", "524"},
             "",
             "'Deihu' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga.\n",
             1},
        Case{"ErdePairWithAnUnknownName",
             {"erde", "3", "Deihu'lag", "524"},
             "",
             "'lag' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, haerth, thalar, "
             "noctro.\n",
             1},
        // kridan-erde takes the date text as kridan writes it, and the hour as written wherever an hour is read.
        Case{"KridanErdeText", {"kridan-erde", "19. Tsempir-Dan 11562   13 Uhr 30 Min."}, "16.08.2271 11:00\n"},
        Case{"KridanErdeTextInAnyCaseAndBlanks",
             {"kridan-erde", " 19.   TSEMPIR-DAN 11562 13 uhr  30 MIN. "},
             "16.08.2271 11:00\n"},
        Case{"KridanErdeTextOfAWholeHour", {"kridan-erde", "24. Sampan-Dor 11562   18 Uhr"}, "16.06.2271 18:00\n"},
        Case{"KridanErdeSelifAninText", {"kridan-erde", "1. Selif-Anin  11562   2 Uhr"}, "26.08.2271 00:00\n"},
        Case{"KridanErdePartsInOneText", {"kridan-erde", "17 11 11562 15,5"}, "15.08.2271 00:00\n"},
        Case{"KridanErdeHourAsWritten",
             {"kridan-erde", "19", "Tsempir-Dan", "11562", "13 Uhr 30 Min."},
             "16.08.2271 11:00\n"},
        Case{"KridanErdeWholeHourAsWrittenUs",
             {"kridan-erde", "17", "11", "11562", "16 Uhr"},
             "8/15/2271 00:30\n",
             "",
             0,
             "en_US.UTF-8"},
        Case{"KridanErdeNoKridanText",
             {"kridan-erde", "foo"},
             "",
             "'foo' ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder wie \"19. Tsempir-Dan 11562 13 Uhr 30 "
             "Min.\"\n",
             1},
        Case{"KridanErdeTextWithAnHourNotAsWritten",
             {"kridan-erde", "19. Tsempir-Dan 11562 13 Uhr 45 Min."},
             "",
             "'13 Uhr 45 Min.' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5 oder wie \"13 Uhr\" und "
             "\"13 Uhr 30 Min.\"\n",
             1},
        Case{"KridanErdeTextDayOutsideItsMonth",
             {"kridan-erde", "32. Tsempir-Dan 11562   13 Uhr"},
             "",
             "Den Tag 32 gibt es im Monat Tsempir-Dan des kridanschen Jahres 11562 nicht, nur 1 bis 31.\n",
             1},
        // plan: what a departure option's value holds is a value, whatever its number of words.
        Case{"PlanKridanNoDate",
             {"plan", "--abreise-kridan", "foo"},
             "",
             "'foo' ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder wie \"19. Tsempir-Dan 11562 13 Uhr 30 "
             "Min.\"\n",
             1},
        Case{"PlanKridanTwoWords",
             {"plan", "--abreise-kridan", "17 Tsempir-Dan"},
             "",
             "'17 Tsempir-Dan' ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder wie \"19. Tsempir-Dan 11562 "
             "13 Uhr 30 Min.\"\n",
             1},
        Case{"PlanKridanThreeWordsNoDate",
             {"plan", "--abreise-kridan", "a b c"},
             "",
             "'a' ist kein gültiger Integerwert.\n",
             1},
        Case{"PlanJebeemFiveWords",
             {"plan", "--abreise-jebeem", "1 Nargo nargo 5 6"},
             "",
             "'1 Nargo nargo 5 6' ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder TAG. NAME1'NAME2 JAHR nach "
             "der stummen Zeit.\n",
             1},
        Case{"PlanJebeemEmpty",
             {"plan", "--abreise-jebeem", ""},
             "",
             "'' ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder TAG. NAME1'NAME2 JAHR nach der stummen "
             "Zeit.\n",
             1},
        Case{"ErdeNameWithControls",
             {"erde", "1", "Nargo", "nargo\r", "524"},
             "",
             "'nargo\\x0d' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, "
             "haerth, thalar, noctro.\n",
             1}),
    [](const auto& test) { return std::string(test.param.name); });

// plan reads a departure as the core reads it: names in any case, a Kridan
// month by its number, a moment in the notation of the locale.
TEST(OrvikPlan, DeparturesWrittenOtherwiseGiveTheSameJourney) {
  struct Row {
    Strings args, same;
    std::string lang = "de_DE.UTF-8", sameLang = "de_DE.UTF-8";
  };
  const Row rows[] = {
      {{"plan", "--abreise-jebeem", "2 Deihu LAGGA 524"}, {"plan", "--abreise-jebeem", "2 Deihu lagga 524"}},
      {{"plan", "--abreise-kridan", "17 tsempir-dan 11562 15,5"},
       {"plan", "--abreise-kridan", "17 Tsempir-Dan 11562 15,5"}},
      {{"plan", "--abreise-kridan", "17 11 11562"}, {"plan", "--abreise-kridan", "17 Tsempir-Dan 11562"}},
      // The date texts as jebeem and kridan write them, the pair, the hour as written.
      {{"plan", "--abreise-jebeem", "2. Deihu'lagga 524 nach der stummen Zeit"},
       {"plan", "--abreise-jebeem", "2 Deihu lagga 524"}},
      {{"plan", "--abreise-jebeem", " 2  deihu'LAGGA 524 "}, {"plan", "--abreise-jebeem", "2 Deihu lagga 524"}},
      {{"plan", "--abreise-kridan", "17. Tsempir-Dan 11562   15 Uhr 30 Min."},
       {"plan", "--abreise-kridan", "17 Tsempir-Dan 11562 15,5"}},
      {{"plan", "--abreise-kridan", "17 tsempir-dan 11562 15 UHR 30 min."},
       {"plan", "--abreise-kridan", "17 Tsempir-Dan 11562 15,5"}},
      {{"plan", "--abreise-kridan", "  17.  Tsempir-Dan 11562 16 Uhr "},
       {"plan", "--abreise-kridan", "17 Tsempir-Dan 11562 16"}},
      {{"plan", "--abreise", "8/15/2271 0:00"}, {"plan", "--abreise", "2271-08-15T00:00"}, "en_US.UTF-8", "C"},
  };
  for (const Row& r : rows) {
    const Outcome o = RunOrvik(r.args, "", r.lang), same = RunOrvik(r.same, "", r.sameLang);
    EXPECT_EQ(o.status, 0) << r.args[2] << ": " << o.err;
    EXPECT_NE(o.out, "");
    EXPECT_EQ(o.out, same.out) << r.args[2];
  }
}

// plan --ankunft... gives the journey that arrives then: the same lines and
// the same JSON as plan --abreise from the departure it writes, and the
// arrival as given (in the calendar's own holding: the J'ebeem day, the
// Kridan half hour).
TEST(OrvikPlan, FromAnArrivalTheSameJourneyAsFromItsDeparture) {
  struct Row {
    Strings args;
    std::string arrival;  // the Earth text of the "Ankunft:" line
    std::string lang = "de_DE.UTF-8";
  };
  const Row rows[] = {
      {{"plan", "--ankunft", "16.08.2271 11:03"}, "16.08.2271 11:03"},
      {{"plan", "--ankunft", "2271-08-16T11:03", "--faktor", "1", "--strecke", "1"}, "16.08.2271 11:03"},
      {{"plan", "--ankunft", "8/16/2271 11:33", "--faktor", "7.5", "--strecke", "0.25"},
       "8/16/2271 11:33",
       "en_US.UTF-8"},
      {{"plan", "--ankunft-jebeem", "3 Deihu lagga 524"}, "16.08.2271 00:00"},
      {{"plan", "--ankunft-jebeem", "1 Nargo nargo 2000", "--strecke", "0"}, "08.09.8332 00:00"},
      {{"plan", "--ankunft-kridan", "19 Tsempir-Dan 11562 13,5"}, "16.08.2271 11:00"},
      {{"plan", "--ankunft-kridan", "19 11 11562"}, ""},
      {{"plan", "--ankunft-kridan", "19 Tsempir-Dan 11562 13.5"}, "8/16/2271 11:00", "C"},
      // The texts orvik writes, read back.
      {{"plan", "--ankunft-jebeem", "3. Deihu'lagga 524 nach der stummen Zeit"}, "16.08.2271 00:00"},
      {{"plan", "--ankunft-kridan", "19. Tsempir-Dan 11562   13 Uhr 30 Min."}, "16.08.2271 11:00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.args[2]);
    const Outcome back = RunOrvik(r.args, "", r.lang);
    ASSERT_EQ(back.status, 0) << back.err;
    const std::size_t from = back.out.find("Abreise:\t"), to = back.out.find("Ankunft:\t");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    if (!r.arrival.empty()) {
      EXPECT_EQ(back.out.substr(to + 9, r.arrival.size() + 1), r.arrival + "\t");
    }
    const std::string departure = back.out.substr(from + 9, back.out.find('\t', from + 9) - from - 9);
    Strings forward = r.args;
    forward[1] = "--abreise";
    forward[2] = departure;
    EXPECT_EQ(RunOrvik(forward, "", r.lang).out, back.out);

    Strings backJson = r.args, forwardJson = forward;
    backJson.insert(backJson.begin() + 1, "--json");
    forwardJson.insert(forwardJson.begin() + 1, "--json");
    const Outcome bj = RunOrvik(backJson, "", r.lang), fj = RunOrvik(forwardJson, "", r.lang);
    EXPECT_EQ(bj.status, 0) << bj.err;
    const QJsonDocument b = QJsonDocument::fromJson(QByteArray::fromStdString(bj.out));
    EXPECT_TRUE(b.isObject()) << bj.out;
    EXPECT_EQ(b, QJsonDocument::fromJson(QByteArray::fromStdString(fj.out)));
  }
}

// plan --ankunft... takes its values as --abreise... does, and says what is
// wrong in the same words; a departure before 0001 is its own error.
TEST(OrvikPlan, ArrivalErrors) {
  struct Row {
    Strings args;
    std::string err;
    std::string lang = "de_DE.UTF-8";
  };
  const Row rows[] = {
      {{"plan", "--ankunft", "15.08.2271 25:00"}, "'15.08.2271 25:00' ist kein gültiger Zeitpunkt.\n"},
      {{"plan", "--ankunft-jebeem", "2 Deihu lag 524"},
       "'lag' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, haerth, thalar, "
       "noctro.\n"},
      {{"plan", "--ankunft-kridan", "17 Tsempir-Dan 11562 18,5"},
       "'18,5' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5 oder wie \"13 Uhr\" und \"13 Uhr 30 "
       "Min.\"\n"},
      {{"plan", "--ankunft", "0001-01-01T00:00"}, "Die Abreise liegt vor 01.01.0001 00:00.\n"},
      {{"plan", "--ankunft", "0002-01-01T05:59", "--faktor", "1", "--strecke", "1"},
       "Die Abreise liegt vor 01.01.0001 00:00.\n"},
      {{"plan", "--ankunft", "0002-01-01T05:59", "--faktor", "1", "--strecke", "1"},
       "Die Abreise liegt vor 1/1/0001 00:00.\n",
       "C"},
      {{"plan", "--ankunft", "2271-08-16", "--faktor", "0"}, "Der ÜL-Faktor muss größer als 0 sein.\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.args[1] + " " + r.args[2]);
    const Outcome o = RunOrvik(r.args, "", r.lang);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, r.err);
    // The same value as a departure is read in the same words.
    if (r.err.find("Abreise liegt") != std::string::npos || r.err.find("ÜL-Faktor") != std::string::npos) continue;
    Strings forward = r.args;
    forward[1].replace(2, 7, "abreise");
    EXPECT_EQ(RunOrvik(forward, "", r.lang).err, r.err);
  }
}

// erde and plan --abreise-jebeem take a J'ebeem year alike: the date erde
// writes is the departure's (a journey of 0 light years arrives at once), and
// a year one rejects the other rejects in the same words.
TEST(OrvikErde, ReadsTheYearAsPlanFromJebeemDoes) {
  for (const char* year : {"524", "0", "1000", "-5", "-29", "2000", "2405", "$3E8", "+7", "-30", "2406", "abc", "-",
                           "524,5", "2147483647"}) {
    SCOPED_TRACE(std::string("year '") + year + "'");
    const Outcome erde = RunOrvik({"erde", "11", "Menkha", "haerth", year});
    const Outcome plan =
        RunOrvik({"plan", "--strecke", "0", "--abreise-jebeem", std::string("11 Menkha haerth ") + year});
    EXPECT_EQ(erde.err, plan.err);
    EXPECT_EQ(erde.status, plan.status);
    if (erde.status != 0) continue;
    const std::size_t at = plan.out.find("Abreise:\t");
    ASSERT_NE(at, std::string::npos) << plan.out;
    EXPECT_EQ(plan.out.substr(at + 9, erde.out.size()), erde.out.substr(0, erde.out.size() - 1) + " ");
  }
}

// What alle writes for a moment reads back in: its J'ebeem text through erde
// and plan --abreise-jebeem to the moment's day, its Kridan text through
// kridan-erde and plan --abreise-kridan to the start of the moment's Kridan
// hour, under German and C settings.
TEST(OrvikReadBack, TheTextsAlleWritesReadBackIn) {
  struct Row {
    std::string lang;
    Strings moments;
  };
  const Row rows[] = {
      {"de_DE.UTF-8",
       {"0001-01-01", "1752-10-01T06:45", "2270-12-17T23:59", "2271-06-16T18:29", "2271-08-16T11:03",
        "2271-08-26T00:10", "2272-07-31T13:30", "9999-12-31T23:59"}},
      {"C", {"2271-08-15T00:00", "4229-12-06T17:00"}},
  };
  for (const Row& row : rows) {
    Strings alle = {"alle"};
    alle.insert(alle.end(), row.moments.begin(), row.moments.end());
    const Outcome all = RunOrvik(alle, "", row.lang);
    ASSERT_EQ(all.status, 0) << all.err;
    std::istringstream lines(all.out);
    for (std::string line; std::getline(lines, line);) {
      SCOPED_TRACE(row.lang + ": " + line);
      const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
      const std::string erde = line.substr(0, tab1), jebeem = line.substr(tab1 + 1, tab2 - tab1 - 1),
                        kridan = line.substr(tab2 + 1);
      const std::string day = erde.substr(0, erde.find(' '));

      const Outcome fromJebeem = RunOrvik({"erde", jebeem}, "", row.lang);
      EXPECT_EQ(fromJebeem.out, day + "\n") << fromJebeem.err;
      const Outcome fromKridan = RunOrvik({"kridan-erde", kridan}, "", row.lang);
      ASSERT_EQ(fromKridan.status, 0) << fromKridan.err;
      const std::string start = fromKridan.out.substr(0, fromKridan.out.size() - 1);
      // The start of the Kridan hour lies within the half hour before the moment, with the same texts.
      const Outcome atStart = RunOrvik({"alle", start}, "", row.lang);
      EXPECT_EQ(atStart.out.substr(atStart.out.rfind('\t') + 1), kridan + "\n");
      const int minute = std::stoi(erde.substr(erde.size() - 2)),
                startMinute = std::stoi(start.substr(start.size() - 2));
      EXPECT_EQ(startMinute, minute - minute % 30) << start;

      // plan departs at the day's 00:00 and at the hour's start; 0 light years arrive at once.
      const Outcome planJebeem = RunOrvik({"plan", "--strecke", "0", "--abreise-jebeem", jebeem}, "", row.lang);
      EXPECT_NE(planJebeem.out.find("\nAbreise:\t" + day + " 00:00\t" + jebeem + "\t"), std::string::npos)
          << planJebeem.out << planJebeem.err;
      const Outcome planKridan = RunOrvik({"plan", "--strecke", "0", "--abreise-kridan", kridan}, "", row.lang);
      EXPECT_NE(planKridan.out.find("\nAbreise:\t" + start + "\t"), std::string::npos)
          << planKridan.out << planKridan.err;
      EXPECT_NE(planKridan.out.find("\t" + kridan + "\nAnkunft:"), std::string::npos) << planKridan.out;
    }
  }
}

// Every J'ebeem and Kridan text that alle writes for midnight is the one the
// calendar subcommands write for that date.
TEST(OrvikAlle, AtMidnightAgreesWithJebeemAndKridan) {
  const Strings dates = {"0001-01-01", "1103-04-09", "1899-12-30", "2270-12-17",
                         "2271-06-16", "2272-01-12", "4229-12-06", "9999-12-31"};
  Strings alle = {"alle"}, jebeem = {"jebeem"}, kridan = {"kridan"};
  for (const std::string& d : dates) {
    alle.push_back(d);
    jebeem.push_back(d);
    kridan.push_back(d);
  }
  const Outcome all = RunOrvik(alle), jb = RunOrvik(jebeem), kr = RunOrvik(kridan);
  ASSERT_EQ(all.status, 0) << all.err;
  std::string expected;
  std::size_t j = 0, k = 0;
  for (const std::string& date : dates) {
    const std::size_t jEnd = jb.out.find('\n', j), kEnd = kr.out.find('\n', k);
    expected += date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4) + " 00:00\t" +
                jb.out.substr(j, jEnd - j) + "\t" + kr.out.substr(k, kEnd - k) + "\n";
    j = jEnd + 1;
    k = kEnd + 1;
  }
  EXPECT_EQ(all.out, expected);
}

}  // namespace
}  // namespace orvik::cli_test
