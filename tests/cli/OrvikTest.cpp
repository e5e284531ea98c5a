// SPDX-License-Identifier: MIT
// The orvik program run as a user runs it: every subcommand against the texts
// the window shows for the same inputs, errors with their exit status and the
// lines written before them, line-by-line input with bad lines, usage mistakes,
// help and version, and the texts under German and other locales.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/OrvikRunner.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

// A number right-aligned in 30 characters, as the travel page's "%30.5n".
std::string N30(const std::string& number) { return std::string(30 - number.size(), ' ') + number; }

Strings SpeedBlock(const std::string& km, const std::string& lj, const std::string& pc, const std::string& ae) {
  return {"Geschwindigkeit pro Std:", N30(km) + " km/Std", N30(lj) + " Lj/Std", N30(pc) + " Parsec/Std",
          N30(ae) + " AE/Std"};
}

Strings Concat(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Strings kSpeed30000 = SpeedBlock("32.377.585.464.000,00000", "3,42231", "1,04929", "216.427,71032");
const Strings kSpeed1 = SpeedBlock("1.079.252.848,80000", "0,00011", "0,00003", "7,21426");
const Strings kSpeed0 = SpeedBlock("0,00000", "0,00000", "0,00000", "0,00000");
const Strings kSpeedMinus30000 =
    SpeedBlock("-32.377.585.464.000,00000", "-3,42231", "-1,04929", "-216.427,71032");
const Strings kDistance1Day30000 = {"Zurückgelegte Strecke:", N30("777.062.051.136.000,00000") + " km",
                                    N30("82,13552") + " Lj.", N30("25,18284") + " Parsec",
                                    N30("5.194.265,04770") + " AE"};

// ---- travel ------------------------------------------------------------------

struct TravelCase {
  const char* name;
  Strings args;
  Strings memo;         // the memo's lines after the click
  std::string message;  // the error box's text; empty when none
};

void PrintTo(const TravelCase& c, std::ostream* os) { *os << c.name; }

class TravelTest : public ::testing::TestWithParam<TravelCase> {};

TEST_P(TravelTest, WritesTheMemoLinesAndTheErrorBoxText) {
  const TravelCase& c = GetParam();
  const Outcome o = RunOrvik(c.args);
  EXPECT_EQ(o.out, Lines(c.memo));
  if (c.message.empty()) {
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
  } else {
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, c.message + "\n");
  }
}

const TravelCase kTravelCases[] = {
    // Options left out take the fields' initial texts: 30000, 120, 1, 0, 0.
    {"ReisedauerInitial", {"reisedauer"},
     Concat(kSpeed30000, {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"}), ""},
    {"ReisedauerOneLightYear", {"reisedauer", "--faktor", "1", "--strecke", "1"},
     Concat(kSpeed1, {"Reisezeit:", "1 Jahr(e)", "0,00 Sekunde(n)"}), ""},
    {"ReisedauerRestBelowOneMetre", {"reisedauer", "--faktor=1", "--strecke=0,5"},
     Concat(kSpeed1, {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)"}), ""},
    {"ReisedauerNegativeFactor", {"reisedauer", "--faktor", "-30000", "--strecke", "120"},
     Concat(kSpeedMinus30000, {"Reisezeit:", "-126.230,40 Sekunde(n)"}), ""},
    {"StreckeInitial", {"strecke"}, Concat(kSpeed30000, kDistance1Day30000), ""},
    // The km are the Double of the light year, 9460730472580.80078125: ",80078".
    {"StreckeOneJulianYear", {"strecke", "--faktor", "1", "--tage", "365", "--stunden", "6"},
     Concat(kSpeed1, {"Zurückgelegte Strecke:", N30("9.460.730.472.580,80078") + " km", N30("1,00000") + " Lj.",
                      N30("0,30660") + " Parsec", N30("63.240,17696") + " AE"}),
     ""},
    {"StreckeEmptyDuration", {"strecke", "--tage", "", "--stunden", "", "--minuten", ""},
     Concat(kSpeed30000, {"Zurückgelegte Strecke:", N30("0,00000") + " km", N30("0,00000") + " Lj.",
                          N30("0,00000") + " Parsec", N30("0,00000") + " AE"}),
     ""},
    {"FaktorInitial", {"faktor"}, {"ÜL-Faktor des Raumschiffs:", N30("43.830,00000") + " ÜL"}, ""},
    {"FaktorOneYear", {"faktor", "--strecke", "1", "--tage", "365", "--stunden", "6"},
     {"ÜL-Faktor des Raumschiffs:", N30("1,00000") + " ÜL"}, ""},
    {"FaktorOneMinute", {"faktor", "--strecke", "1", "--tage", "0", "--minuten", "1"},
     {"ÜL-Faktor des Raumschiffs:", N30("525.960,00000") + " ÜL"}, ""},
    {"FaktorDaysReadTolerantly", {"faktor", "--tage", "1,5"},
     {"ÜL-Faktor des Raumschiffs:", N30("43.830,00000") + " ÜL"}, ""},
    {"FaktorNegativeDistance", {"faktor", "--strecke", "-120"},
     {"ÜL-Faktor des Raumschiffs:", N30("-43.830,00000") + " ÜL"}, ""},
    // Errors: the lines appended before them stay, then the box's text.
    {"ReisedauerUnreadableFactor", {"reisedauer", "--faktor", "abc"}, Concat(kSpeed0, {"Reisezeit:"}),
     "Gleitkommadivision durch Null."},
    {"ReisedauerZeroByZero", {"reisedauer", "--faktor", "0", "--strecke", "0"}, Concat(kSpeed0, {"Reisezeit:"}),
     "Ungültige Gleitkommaoperation."},
    {"ReisedauerYearsBeyond32Bits", {"reisedauer", "--faktor", "1", "--strecke", "3000000000"},
     Concat(kSpeed1, {"Reisezeit:"}), "Fehler bei Bereichsprüfung."},
    {"ReisedauerDistanceOverflow", {"reisedauer", "--strecke", "1e300"}, kSpeed30000, "Gleitkommaüberlauf."},
    {"StreckeFactorOverflow", {"strecke", "--faktor", "2E299"}, {}, "Gleitkommaüberlauf."},
    {"FaktorZeroDuration", {"faktor", "--tage", "0"}, {}, "Gleitkommadivision durch Null."},
    {"FaktorSecondsBeyond32Bits", {"faktor", "--tage", "24856"}, {}, "Integerüberlauf."},
};

INSTANTIATE_TEST_SUITE_P(Orvik, TravelTest, ::testing::ValuesIn(kTravelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- J'ebeem -------------------------------------------------------------------

struct JebeemCase {
  int y, m, d;
  const char* text;  // the page's date field
  const char* days;  // what the page writes into the travel page's days field
};

const JebeemCase kJebeemCases[] = {
    {2270, 12, 17, "1. Nargo'nargo 524 nach der Stummen Zeit", ""},
    {2270, 12, 18, "2. Nargo'nargo 524 nach der stummen Zeit", "1"},
    {2270, 12, 31, "15. Nargo'nargo 524 nach der stummen Zeit", "14"},
    {2271, 1, 1, "1. Nargo'deihu 524 nach der stummen Zeit", "15"},
    {2271, 5, 16, "1. Deihu'nargo 524 nach der stummen Zeit", "150"},
    {2275, 1, 25, "1. Nargo'nargo 525 nach der stummen Zeit", "1500"},
    {2270, 12, 16, "15. Noctro'noctro 523 nach der stummen Zeit", "1"},
    {2272, 4, 30, "6. Vriha'vriha 524 nach der stummen Zeit", "500"},
    {2000, 1, 1, "5. Nargo'menkha 458 nach der stummen Zeit", "98966"},
    {1752, 10, 1, "14. Thalar'deihu 397 nach der stummen Zeit", "189272"},
    {4229, 12, 7, "1. Nargo'nargo 1001 nach der stummen Zeit", "715500"},
    {9999, 12, 31, "4. Noctro'thalar 2405 nach der stummen Zeit", "2822973"},
};

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
std::string German(int y, int m, int d) { return Two(d) + "." + Two(m) + "." + std::to_string(y); }
std::string Iso(int y, int m, int d) { return std::to_string(y) + "-" + Two(m) + "-" + Two(d); }

TEST(OrvikJebeem, EachDateArgumentGivesThePageTextAndDayCount) {
  Strings args = {"jebeem", "--tage"};
  std::string expected;
  for (const JebeemCase& c : kJebeemCases) {
    args.push_back(German(c.y, c.m, c.d));
    expected += std::string(c.text) + "\t" + c.days + "\n";
  }
  const Outcome o = RunOrvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

TEST(OrvikJebeem, IsoDatesFromStandardInputGiveOneTextPerLine) {
  std::string input, expected;
  for (const JebeemCase& c : kJebeemCases) {
    input += Iso(c.y, c.m, c.d) + "\n";
    expected += std::string(c.text) + "\n";
  }
  const Outcome o = RunOrvik({"jebeem"}, input);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

struct ErdeCase {
  Strings args;  // TAG NAME1 NAME2 JAHR
  const char* date;
};

void PrintTo(const ErdeCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << "'" << a << "' ";
}

class ErdeTest : public ::testing::TestWithParam<ErdeCase> {};

TEST_P(ErdeTest, WritesTheEarthDateOfTheLowerHalf) {
  Strings args = {"erde"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome o = RunOrvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, std::string(GetParam().date) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Orvik, ErdeTest,
                         ::testing::Values(ErdeCase{{"6", "Vriha", "vriha", "524"}, "30.04.2272"},
                                           ErdeCase{{"14", "Thalar", "deihu", "397"}, "01.10.1752"},
                                           ErdeCase{{"2", "nargo", "NARGO", "524"}, "18.12.2270"},
                                           ErdeCase{{"15", "NOCTRO", "Noctro", "1000"}, "06.12.4229"},
                                           // The year field puts a year outside 0..1000 to the limit ...
                                           ErdeCase{{"1", "Nargo", "nargo", "2000"}, "29.10.4225"},
                                           ErdeCase{{"1", "Nargo", "nargo", "-5"}, "19.12.0118"},
                                           // ... and reads a text that is no integer as 0.
                                           ErdeCase{{"1", "Nargo", "nargo", ""}, "19.12.0118"},
                                           ErdeCase{{"1", "Nargo", "nargo", "-"}, "19.12.0118"},
                                           ErdeCase{{"1", "Nargo", "nargo", "524,5"}, "19.12.0118"}));

// ---- Kridan --------------------------------------------------------------------

struct KridanCase {
  const char* date;
  const char* text;  // the page's result field
};

const KridanCase kKridanCases[] = {
    {"16.06.2271", "24. Sampan-Dor 11562   0 Uhr"},
    {"17.06.2271", "25. Sampan-Dor 11562   5 Uhr 30 Min."},
    {"15.06.2271", "22. Sampan-Dor 11562   13 Uhr"},
    {"13.07.2271", "5. Kartim-Nur 11562   0 Uhr 30 Min."},
    {"2271-08-15", "17. Tsempir-Dan 11562   15 Uhr 30 Min."},
    {"26.08.2271", "1. Selif-Anin  11562   2 Uhr"},
    {"31.07.2272", "11. Janun-Din 11563   3 Uhr 30 Min."},
    {"2272-01-12", "1. Sil-Diran 11563   8 Uhr"},
    {"19.01.2271", "31. Kar-Merin 11561   0 Uhr"},
    {"10.08.2270", "11. Janun-Din 11561   15 Uhr 30 Min."},
};

TEST(OrvikKridan, EachDateGivesThePageText) {
  Strings args = {"kridan"};
  std::string expected;
  for (const KridanCase& c : kKridanCases) {
    args.push_back(c.date);
    expected += std::string(c.text) + "\n";
  }
  const Outcome o = RunOrvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

// ---- errors of the calendars, line-by-line input -----------------------------------

TEST(OrvikDates, ABadArgumentEndsTheRunAfterTheResultsBeforeIt) {
  const Outcome o = RunOrvik({"kridan", "15.08.2271", "31.02.2271", "16.06.2271"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n");
  EXPECT_EQ(o.err, "'31.02.2271' ist kein gültiges Datum.\n");
}

struct BatchCase {
  const char* name;
  Strings args;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class BatchTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchTest, BadLinesLeaveAnEmptyLineAndTheRunGoesOn) {
  const BatchCase& c = GetParam();
  const Outcome o = RunOrvik(c.args, c.input);
  EXPECT_EQ(o.out, c.out);
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Orvik, BatchTest,
    ::testing::Values(
        BatchCase{"JebeemBadLineInTheMiddle",
                  {"jebeem", "--tage"},
                  "30.04.2272\nmorgen\r\n 2270-12-17 \r\n",
                  "6. Vriha'vriha 524 nach der stummen Zeit\t500\n\n1. Nargo'nargo 524 nach der Stummen Zeit\t\n",
                  "Zeile 2: 'morgen' ist kein gültiges Datum.\n", 1},
        BatchCase{"KridanTwoBadLinesAndNoFinalNewline",
                  {"kridan"},
                  "15.08.2271\n\n16.06.2271\n2271-02-29\n17.06.2271",
                  "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n\n24. Sampan-Dor 11562   0 Uhr\n\n"
                  "25. Sampan-Dor 11562   5 Uhr 30 Min.\n",
                  "Zeile 2: '' ist kein gültiges Datum.\nZeile 4: '2271-02-29' ist kein gültiges Datum.\n", 1},
        BatchCase{"EmptyInputWritesNothing", {"kridan"}, "", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrvikDates, WithoutDatesOnATerminalTheCalendarsInitialDateIsConverted) {
  const Outcome jebeem = RunOrvik({"jebeem", "--tage"}, "", "de_DE.UTF-8", Input::Terminal);
  EXPECT_EQ(jebeem.status, 0);
  EXPECT_EQ(jebeem.out, "6. Vriha'vriha 524 nach der stummen Zeit\t500\n");
  const Outcome kridan = RunOrvik({"kridan"}, "", "de_DE.UTF-8", Input::Terminal);
  EXPECT_EQ(kridan.status, 0);
  EXPECT_EQ(kridan.out, "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n");
}

// ---- usage, help, version -----------------------------------------------------------

class UsageTest : public ::testing::TestWithParam<Strings> {};

TEST_P(UsageTest, PrintsAShortUsageAndExitsWith2) {
  const Outcome o = RunOrvik(GetParam());
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("orvik: ", 0), 0u) << o.err;
  EXPECT_NE(o.err.find("\nAufruf: orvik "), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(Orvik, UsageTest,
                         ::testing::Values(Strings{}, Strings{"rechne"}, Strings{"--faktor", "1"},
                                           Strings{"reisedauer", "--tage", "1"}, Strings{"reisedauer", "--faktor"},
                                           Strings{"reisedauer", "120"}, Strings{"strecke", "--strecke", "1"},
                                           Strings{"faktor", "--faktor", "1"},
                                           Strings{"jebeem", "--tage=1", "2272-04-30"},
                                           Strings{"kridan", "--tage", "2271-08-15"},
                                           Strings{"erde", "1", "Nargo", "nargo"},
                                           Strings{"erde", "1", "Nargo", "nargo", "524", "525"},
                                           Strings{"erde", "16", "Nargo", "nargo", "524"},
                                           Strings{"erde", "01", "Nargo", "nargo", "524"},
                                           Strings{"erde", "1", "Nargoo", "nargo", "524"},
                                           Strings{"erde", "1", "Nargo", "Ñargo", "524"}));

TEST(OrvikHelp, ListsEverySubcommandWithAnExampleThatRuns) {
  const Outcome help = RunOrvik({"--help"});
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* name : {"reisedauer", "strecke", "faktor", "jebeem", "erde", "kridan"}) {
    const std::string example = std::string("Beispiel: orvik ") + name + " ";
    const std::size_t at = help.out.find(example);
    ASSERT_NE(at, std::string::npos) << name;
    std::istringstream words(help.out.substr(at + 16, help.out.find('\n', at) - at - 16));
    Strings args;
    for (std::string w; words >> w;) args.push_back(w);
    const Outcome run = RunOrvik(args);
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_NE(run.out, "") << name;
  }
  EXPECT_EQ(RunOrvik({"kridan", "--help"}).out, help.out);
}

TEST(OrvikHelp, VersionIsOneLine) {
  const Outcome o = RunOrvik({"--version"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, std::string("orvik ") + ORVIK_VERSION + "\n");
}

// ---- regional settings --------------------------------------------------------------

struct LocaleCase {
  const char* name;
  const char* lang;
  Strings args;
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, TextsFollowTheLocaleAsInTheWindow) {
  const LocaleCase& c = GetParam();
  const Outcome o = RunOrvik(c.args, "", c.lang);
  EXPECT_EQ(o.out, c.out);
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Orvik, LocaleTest,
    ::testing::Values(
        LocaleCase{"GermanFactor", "de_DE.UTF-8", {"faktor", "--strecke", "0,5"},
                   Lines({"ÜL-Faktor des Raumschiffs:", N30("182,62500") + " ÜL"}), "", 0},
        // Under C "0,5" is no number: the distance counts as 0.
        LocaleCase{"CFactor", "C", {"faktor", "--strecke", "0,5"},
                   Lines({"ÜL-Faktor des Raumschiffs:", N30("0.00000") + " ÜL"}), "", 0},
        LocaleCase{"CFactorPoint", "C", {"faktor", "--strecke", "0.5"},
                   Lines({"ÜL-Faktor des Raumschiffs:", N30("182.62500") + " ÜL"}), "", 0},
        LocaleCase{"CReisedauer", "C", {"reisedauer"},
                   Lines(Concat(SpeedBlock("32,377,585,464,000.00000", "3.42231", "1.04929", "216,427.71032"),
                                {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50.40 Sekunde(n)"})),
                   "", 0},
        LocaleCase{"CJebeemDates", "C", {"jebeem", "4/30/2272", "2272-04-30"},
                   "6. Vriha'vriha 524 nach der stummen Zeit\n6. Vriha'vriha 524 nach der stummen Zeit\n", "", 0},
        LocaleCase{"CJebeemGermanDate", "C", {"jebeem", "30.04.2272"}, "",
                   "'30.04.2272' ist kein gültiges Datum.\n", 1},
        LocaleCase{"CErde", "C", {"erde", "6", "Vriha", "vriha", "524"}, "4/30/2272\n", "", 0},
        LocaleCase{"UsErde", "en_US.UTF-8", {"erde", "6", "Vriha", "vriha", "524"}, "4/30/2272\n", "", 0},
        // The page's day length "18,5" is its own German text, read as such under C too.
        LocaleCase{"CKridan", "C", {"kridan", "8/15/2271", "2271-08-26"},
                   "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n1. Selif-Anin  11562   2 Uhr\n", "", 0},
        LocaleCase{"CKridanGermanDate", "C", {"kridan", "15.08.2271"}, "",
                   "'15.08.2271' ist kein gültiges Datum.\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik::cli_test
