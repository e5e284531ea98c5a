// SPDX-License-Identifier: MIT
// The orvik program run as a user runs it: every subcommand against the texts
// the window shows for the same inputs, errors with their exit status and the
// lines written before them, line-by-line input with bad lines, usage mistakes,
// help and version, failed reads and writes, messages that quote control
// characters, and the texts under German and other locales.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/OrvikRunner.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

// A number right-aligned in 30 characters, as the travel page's "%30.5n".
std::string N30(const std::string& number) { return std::string(30 - number.size(), ' ') + number; }

// Expects numbers already formatted, so one builder serves German texts ("3,42231") and those of
// the C locale ("3.42231"). N30 subtracts the byte length from 30, so a number must be ASCII and
// at most 30 bytes long; a longer one would wrap the unsigned difference.
Strings SpeedBlock(const std::string& km, const std::string& lj, const std::string& pc, const std::string& ae) {
  return {"Geschwindigkeit pro Std:", N30(km) + " km/Std", N30(lj) + " Lj/Std", N30(pc) + " Parsec/Std",
          N30(ae) + " AE/Std"};
}

// Takes the first list by value, so a shared constant such as kSpeed30000 is copied and stays
// unchanged for the next case.
Strings Concat(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The figures follow from light speed: 299.792,458 km/s * 3600 * 30000 = 32.377.585.464.000 km per
// hour, and 30000 / 8766 hours of a 365,25-day year = 3,42231 Lj. These constants are built at
// start-up in the order they are written, so they must stand above kTravelCases, which copies
// them.
const Strings kSpeed30000 = SpeedBlock("32.377.585.464.000,00000", "3,42231", "1,04929", "216.427,71032");
const Strings kSpeed1 = SpeedBlock("1.079.252.848,80000", "0,00011", "0,00003", "7,21426");
// The block for a factor of 0, and also for a factor that is no number: "abc" prints these lines
// before the division fails.
const Strings kSpeed0 = SpeedBlock("0,00000", "0,00000", "0,00000", "0,00000");
// The sign passes through all four units and takes one of the padding blanks, so the columns stay
// 30 wide.
const Strings kSpeedMinus30000 = SpeedBlock("-32.377.585.464.000,00000", "-3,42231", "-1,04929", "-216.427,71032");
// One day at factor 30000, that is 24 times the hourly figures: 32.377.585.464.000 * 24 =
// 777.062.051.136.000 km. One day is what strecke assumes when no duration option is given.
const Strings kDistance1Day30000 = {"Zurückgelegte Strecke:", N30("777.062.051.136.000,00000") + " km",
                                    N30("82,13552") + " Lj.", N30("25,18284") + " Parsec",
                                    N30("5.194.265,04770") + " AE"};

// ---- travel ------------------------------------------------------------------

struct TravelCase {
  // Becomes the last part of the test's name through the generator below, so it must be unique in
  // the table and made of letters, digits and underscores.
  const char* name;
  // The command line after the program's name, starting with the subcommand.
  Strings args;
  Strings memo;         // the memo's lines after the click
  std::string message;  // the error box's text; empty when none
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter. Without
// it, it would print the struct as raw bytes.
void PrintTo(const TravelCase& c, std::ostream* os) { *os << c.name; }

class TravelTest : public ::testing::TestWithParam<TravelCase> {};

// One check for success and failure alike. Standard output is compared in both cases, because
// lines appended before an error have to survive it.
TEST_P(TravelTest, WritesTheMemoLinesAndTheErrorBoxText) {
  const TravelCase& c = GetParam();
  const Outcome o = RunOrvik(c.args);
  EXPECT_EQ(o.out, Lines(c.memo));
  // An empty message stands for a run that succeeds: status 0 and nothing on standard error.
  // Otherwise the status is 1 and standard error holds exactly the message and a line feed, with
  // no "orvik: " before it.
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
    {"ReisedauerInitial",
     {"reisedauer"},
     Concat(kSpeed30000, {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"}),
     ""},
    {"ReisedauerOneLightYear",
     {"reisedauer", "--faktor", "1", "--strecke", "1"},
     Concat(kSpeed1, {"Reisezeit:", "1 Jahr(e)", "0,00 Sekunde(n)"}),
     ""},
    {"ReisedauerRestBelowOneMetre",
     {"reisedauer", "--faktor=1", "--strecke=0,5"},
     Concat(kSpeed1, {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)"}),
     ""},
    // A value that starts with a single "-" is a value, separate, attached or last.
    {"ReisedauerNegativeFactor",
     {"reisedauer", "--faktor", "-30000", "--strecke", "120"},
     Concat(kSpeedMinus30000, {"Reisezeit:", "-126.230,40 Sekunde(n)"}),
     ""},
    {"ReisedauerNegativeFactorAttached",
     {"reisedauer", "--faktor=-30000", "--strecke=120"},
     Concat(kSpeedMinus30000, {"Reisezeit:", "-126.230,40 Sekunde(n)"}),
     ""},
    {"ReisedauerNegativeFactorLast",
     {"reisedauer", "--strecke", "120", "--faktor", "-30000"},
     Concat(kSpeedMinus30000, {"Reisezeit:", "-126.230,40 Sekunde(n)"}),
     ""},
    {"StreckeInitial", {"strecke"}, Concat(kSpeed30000, kDistance1Day30000), ""},
    // The km are the Double of the light year, 9460730472580.80078125: ",80078".
    {"StreckeOneJulianYear",
     {"strecke", "--faktor", "1", "--tage", "365", "--stunden", "6"},
     Concat(kSpeed1, {"Zurückgelegte Strecke:", N30("9.460.730.472.580,80078") + " km", N30("1,00000") + " Lj.",
                      N30("0,30660") + " Parsec", N30("63.240,17696") + " AE"}),
     ""},
    {"StreckeEmptyDuration",
     {"strecke", "--tage", "", "--stunden", "", "--minuten", ""},
     Concat(kSpeed30000, {"Zurückgelegte Strecke:", N30("0,00000") + " km", N30("0,00000") + " Lj.",
                          N30("0,00000") + " Parsec", N30("0,00000") + " AE"}),
     ""},
    // An attached empty value is the empty text; the next argument is not its value.
    {"StreckeEmptyDurationAttached",
     {"strecke", "--tage=", "--stunden=", "--minuten="},
     Concat(kSpeed30000, {"Zurückgelegte Strecke:", N30("0,00000") + " km", N30("0,00000") + " Lj.",
                          N30("0,00000") + " Parsec", N30("0,00000") + " AE"}),
     ""},
    {"FaktorInitial", {"faktor"}, {"ÜL-Faktor des Raumschiffs:", N30("43.830,00000") + " ÜL"}, ""},
    {"FaktorOneYear",
     {"faktor", "--strecke", "1", "--tage", "365", "--stunden", "6"},
     {"ÜL-Faktor des Raumschiffs:", N30("1,00000") + " ÜL"},
     ""},
    {"FaktorOneMinute",
     {"faktor", "--strecke", "1", "--tage", "0", "--minuten", "1"},
     {"ÜL-Faktor des Raumschiffs:", N30("525.960,00000") + " ÜL"},
     ""},
    {"FaktorDaysReadTolerantly",
     {"faktor", "--tage", "1,5"},
     {"ÜL-Faktor des Raumschiffs:", N30("43.830,00000") + " ÜL"},
     ""},
    {"FaktorNegativeDistance",
     {"faktor", "--strecke", "-120"},
     {"ÜL-Faktor des Raumschiffs:", N30("-43.830,00000") + " ÜL"},
     ""},
    // Errors: the lines appended before them stay, then the box's text.
    {"ReisedauerUnreadableFactor",
     {"reisedauer", "--faktor", "abc"},
     Concat(kSpeed0, {"Reisezeit:"}),
     "Gleitkommadivision durch Null."},
    {"ReisedauerZeroByZero",
     {"reisedauer", "--faktor", "0", "--strecke", "0"},
     Concat(kSpeed0, {"Reisezeit:"}),
     "Ungültige Gleitkommaoperation."},
    {"ReisedauerYearsBeyond32Bits",
     {"reisedauer", "--faktor", "1", "--strecke", "3000000000"},
     Concat(kSpeed1, {"Reisezeit:"}),
     "Fehler bei Bereichsprüfung."},
    {"ReisedauerDistanceOverflow", {"reisedauer", "--strecke", "1e300"}, kSpeed30000, "Gleitkommaüberlauf."},
    {"StreckeFactorOverflow", {"strecke", "--faktor", "2E299"}, {}, "Gleitkommaüberlauf."},
    {"FaktorZeroDuration", {"faktor", "--tage", "0"}, {}, "Gleitkommadivision durch Null."},
    {"FaktorSecondsBeyond32Bits", {"faktor", "--tage", "24856"}, {}, "Integerüberlauf."},
};

// The generator names each test after its case, as in
// Orvik/TravelTest.WritesTheMemoLinesAndTheErrorBoxText/ReisedauerInitial, so that one case can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Orvik, TravelTest, ::testing::ValuesIn(kTravelCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- J'ebeem -------------------------------------------------------------------

struct JebeemCase {
  // Kept as numbers, so the same case can be written as a German date for the arguments and as an
  // ISO date for standard input.
  int y, m, d;
  const char* text;  // the page's date field
  const char* days;  // what the page writes into the travel page's days field
};

// The days are the unsigned distance from 17.12.2270: the day before and the day after both give
// "1", and the day itself gives an empty text. Its row also has "Stummen" with a capital, unlike
// the others. The rows fit a year of 1500 days, 150 per first name and 15 per second name. For
// 30.04.2272, 500 = 3 * 150 + 3 * 15 + 5: fourth name, fourth name, sixth day, hence "6.
// Vriha'vriha 524".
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

// Meant for days and months, which are not negative: 7 becomes "07" and 12 stays "12".
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
// The year is not padded. That is enough for kJebeemCases, whose years all have four digits; a
// year such as 98 would need leading zeros to match the program's "0098".
std::string German(int y, int m, int d) { return Two(d) + "." + Two(m) + "." + std::to_string(y); }
std::string Iso(int y, int m, int d) { return std::to_string(y) + "-" + Two(m) + "-" + Two(d); }

// All dates go into a single run, so this also checks that the results come out in the order of
// the arguments.
TEST(OrvikJebeem, EachDateArgumentGivesThePageTextAndDayCount) {
  Strings args = {"jebeem", "--tage"};
  std::string expected;
  for (const JebeemCase& c : kJebeemCases) {
    args.push_back(German(c.y, c.m, c.d));
    // With --tage a tab and the day count follow each text. The tab is there even when the count
    // is empty, as for 17.12.2270, so every line has two columns.
    expected += std::string(c.text) + "\t" + c.days + "\n";
  }
  const Outcome o = RunOrvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

// The same table by the other route: no date argument, ISO instead of German dates, and no --tage,
// so neither tab nor count may appear.
TEST(OrvikJebeem, IsoDatesFromStandardInputGiveOneTextPerLine) {
  std::string input, expected;
  for (const JebeemCase& c : kJebeemCases) {
    input += Iso(c.y, c.m, c.d) + "\n";
    expected += std::string(c.text) + "\n";
  }
  // With no date among the arguments and standard input not a terminal, the dates are read from
  // the input, one to a line.
  const Outcome o = RunOrvik({"jebeem"}, input);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

struct ErdeCase {
  Strings args;  // TAG NAME1 NAME2 JAHR
  const char* date;
};

// These cases have no name of their own, so a failure shows the arguments, each in quotes to make
// blanks and empty texts visible.
void PrintTo(const ErdeCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << "'" << a << "' ";
}

class ErdeTest : public ::testing::TestWithParam<ErdeCase> {};

// Puts the subcommand before the case's arguments. The result is the date alone on one line, in
// German form with a four-digit year.
TEST_P(ErdeTest, WritesTheEarthDateOfTheLowerHalf) {
  Strings args = {"erde"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome o = RunOrvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, std::string(GetParam().date) + "\n");
}

// The reverse of jebeem: the first two rows undo rows of kJebeemCases. Names match in any mix of
// capitals and small letters, and "$3E8" is 1000 in hexadecimal. The rows 01.01.0001 and
// 31.12.9999 sit on the two ends of the date range. No name generator is given, so GoogleTest
// numbers these tests from 0, and a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Orvik, ErdeTest,
                         ::testing::Values(ErdeCase{{"6", "Vriha", "vriha", "524"}, "30.04.2272"},
                                           ErdeCase{{"14", "Thalar", "deihu", "397"}, "01.10.1752"},
                                           ErdeCase{{"2", "nargo", "NARGO", "524"}, "18.12.2270"},
                                           ErdeCase{{"15", "NOCTRO", "Noctro", "1000"}, "06.12.4229"},
                                           // Any year whose day lies in 0001..9999, not only the
                                           // year field's 0..1000; hexadecimal as the planner reads it.
                                           ErdeCase{{"6", "vriha", "vriha", "2000"}, "21.01.8334"},
                                           ErdeCase{{"1", "Nargo", "nargo", "-5"}, "06.06.0098"},
                                           ErdeCase{{"14", "Deihu", "kahleh", "-5"}, "30.01.0099"},
                                           ErdeCase{{"11", "Menkha", "haerth", "-29"}, "01.01.0001"},
                                           ErdeCase{{"4", "Noctro", "thalar", "2405"}, "31.12.9999"},
                                           ErdeCase{{"1", "Nargo", "nargo", "$3E8"}, "29.10.4225"}));

// ---- Kridan --------------------------------------------------------------------

struct KridanCase {
  // Written in German or ISO form; the table mixes both, since one run has to accept either.
  const char* date;
  const char* text;  // the page's result field
};

// The rows fit a Kridan day of 18,5 hours. From 16.06.2271, "24. ... 0 Uhr", 24 hours on is one
// Kridan day and 5,5 hours: "25. ... 5 Uhr 30 Min."; 24 hours back is "22. ... 13 Uhr", as 18,5 -
// 5,5 = 13. Full hours have no minutes part. The two blanks after "Selif-Anin" belong to the
// expected text.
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

// The whole table in one run, which also fixes the order of the output lines and that German and
// ISO dates may stand side by side.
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
  // A good date, an impossible one, then another good one: the third would give "24. Sampan-Dor
  // 11562   0 Uhr", and its absence from the output shows that the run ended at the second.
  const Outcome o = RunOrvik({"kridan", "15.08.2271", "31.02.2271", "16.06.2271"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n");
  // For an argument the message has no "Zeile N: " before it; that prefix belongs to dates read
  // from standard input.
  EXPECT_EQ(o.err, "'31.02.2271' ist kein gültiges Datum.\n");
}

struct BatchCase {
  const char* name;
  Strings args;
  // The exact bytes of standard input, including carriage returns, a byte-order mark or a missing
  // last line feed.
  std::string input;
  std::string out;
  std::string err;
  // 1 as soon as one date was bad, even when every later line was converted.
  int status;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class BatchTest : public ::testing::TestWithParam<BatchCase> {};

// The three results are compared separately, so a failure shows whether the text, the messages or
// the status is off.
TEST_P(BatchTest, BadLinesLeaveAnEmptyLineAndTheRunGoesOn) {
  const BatchCase& c = GetParam();
  const Outcome o = RunOrvik(c.args, c.input);
  EXPECT_EQ(o.out, c.out);
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
}

// A bad line gives an empty output line, so output line N still belongs to input line N; a blank
// input line counts as bad and is not skipped. The carriage return before a line feed is dropped,
// which is why "morgen\r\n" is quoted as 'morgen', and a last line without a line feed still
// counts. "-" means standard input when it stands alone; beside another date it is just a bad
// date, and the input waiting there has no effect.
INSTANTIATE_TEST_SUITE_P(
    Orvik, BatchTest,
    ::testing::Values(
        BatchCase{"JebeemBadLineInTheMiddle",
                  {"jebeem", "--tage"},
                  "30.04.2272\nmorgen\r\n 2270-12-17 \r\n",
                  "6. Vriha'vriha 524 nach der stummen Zeit\t500\n\n1. Nargo'nargo 524 nach der Stummen Zeit\t\n",
                  "Zeile 2: 'morgen' ist kein gültiges Datum.\n",
                  1},
        BatchCase{"KridanTwoBadLinesAndNoFinalNewline",
                  {"kridan"},
                  "15.08.2271\n\n16.06.2271\n2271-02-29\n17.06.2271",
                  "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n\n24. Sampan-Dor 11562   0 Uhr\n\n"
                  "25. Sampan-Dor 11562   5 Uhr 30 Min.\n",
                  "Zeile 2: '' ist kein gültiges Datum.\nZeile 4: '2271-02-29' ist kein gültiges Datum.\n",
                  1},
        // Blanks alone are no date; blanks before a date are read.
        BatchCase{"KridanBlankLineAndBlanksBeforeADate",
                  {"kridan"},
                  "   \n 15.08.2271\n",
                  "\n17. Tsempir-Dan 11562   15 Uhr 30 Min.\n",
                  "Zeile 1: '   ' ist kein gültiges Datum.\n",
                  1},
        // A byte-order mark starts the input only: on line 2 it is a bad character.
        BatchCase{"ByteOrderMarkSkippedAtTheStartOnly",
                  {"kridan"},
                  "\xEF\xBB\xBF"
                  "2271-08-15\r\n\xEF\xBB\xBF"
                  "16.06.2271\n",
                  "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n\n",
                  "Zeile 2: '\xEF\xBB\xBF"
                  "16.06.2271' ist kein gültiges Datum.\n",
                  1},
        BatchCase{"ByteOrderMarkAloneIsAnEmptyInput", {"jebeem"}, "\xEF\xBB\xBF", "", "", 0},
        BatchCase{"ByteOrderMarkBeforeAnEmptyLine",
                  {"jebeem"},
                  "\xEF\xBB\xBF\n",
                  "\n",
                  "Zeile 1: '' ist kein gültiges Datum.\n",
                  1},
        BatchCase{"LoneDashReadsStandardInput",
                  {"jebeem", "--tage", "-"},
                  "2272-04-30\n",
                  "6. Vriha'vriha 524 nach der stummen Zeit\t500\n",
                  "",
                  0},
        BatchCase{"DashAmongDatesIsADate",
                  {"kridan", "2271-08-15", "-"},
                  "2271-06-16\n",
                  "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n",
                  "'-' ist kein gültiges Datum.\n",
                  1},
        BatchCase{"NegativeNumberIsADateNoOption", {"kridan", "-5"}, "", "", "'-5' ist kein gültiges Datum.\n", 1},
        BatchCase{"EmptyInputWritesNothing", {"kridan"}, "", "", "", 0}),
    [](const auto& test) { return std::string(test.param.name); });

// On a terminal the run must not wait for typing: with no date given, each calendar converts a
// date of its own. The expected texts are those of 30.04.2272 for jebeem and 15.08.2271 for
// kridan. The same command with an empty input that is no terminal writes nothing, as the case
// EmptyInputWritesNothing shows.
TEST(OrvikDates, WithoutDatesOnATerminalTheCalendarsInitialDateIsConverted) {
  const Outcome jebeem = RunOrvik({"jebeem", "--tage"}, "", "de_DE.UTF-8", Input::Terminal);
  EXPECT_EQ(jebeem.status, 0);
  EXPECT_EQ(jebeem.out, "6. Vriha'vriha 524 nach der stummen Zeit\t500\n");
  const Outcome kridan = RunOrvik({"kridan"}, "", "de_DE.UTF-8", Input::Terminal);
  EXPECT_EQ(kridan.status, 0);
  EXPECT_EQ(kridan.out, "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n");
}

// An explicit "-" takes precedence over the terminal rule of the test before this one: the lines
// are read, and the initial date is not used.
TEST(OrvikDates, ALoneDashReadsStandardInputEvenOnATerminal) {
  const Outcome kridan = RunOrvik({"kridan", "-"}, "2271-08-15\n16.06.2271\n", "de_DE.UTF-8", Input::Terminal);
  EXPECT_EQ(kridan.status, 0);
  EXPECT_EQ(kridan.err, "");
  EXPECT_EQ(kridan.out, "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n24. Sampan-Dor 11562   0 Uhr\n");
  // A bad first line and a good last one without a line feed: the output therefore opens with an
  // empty line, and the run still ends with status 1.
  const Outcome jebeem = RunOrvik({"jebeem", "-"}, "morgen\n2272-04-30", "de_DE.UTF-8", Input::Terminal);
  EXPECT_EQ(jebeem.status, 1);
  EXPECT_EQ(jebeem.err, "Zeile 1: 'morgen' ist kein gültiges Datum.\n");
  EXPECT_EQ(jebeem.out, "\n6. Vriha'vriha 524 nach der stummen Zeit\n");
}

// ---- messages that quote what was typed ------------------------------------------------

struct ShownCase {
  const char* name;
  // A std::string and not a char pointer, because the case Nul holds a zero byte in the middle.
  std::string typed;
  // Bytes to be shown as hex stand here as a backslash, "x" and two small hex digits, so "\x07"
  // becomes four visible characters.
  std::string shown;  // how the message quotes it
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

// Adjacent literals end a hex escape: "\xe2\x82" "A" is three bytes.
const ShownCase kShownCases[] = {
    {"Escape", "\x1b[31mROT", "\\x1b[31mROT"},
    {"CarriageReturn", "a\rb", "a\\x0db"},
    {"Bell", "\x07", "\\x07"},
    {"Delete", "x\x7f", "x\\x7f"},
    // A C1 control shows the two bytes of its UTF-8 form.
    {"C1Csi",
     "\xc2\x9b"
     "31m",
     "\\xc2\\x9b"
     "31m"},
    {"C1First", "\xc2\x80", "\\xc2\\x80"},
    {"NoBreakSpaceStays",
     "a\xc2\xa0"
     "b",
     "a\xc2\xa0"
     "b"},
    {"InvalidBytes", "\xff\xfe", "\\xff\\xfe"},
    {"TruncatedSequence",
     "\xe2\x82"
     "A",
     "\\xe2\\x82"
     "A"},
    {"LoneContinuation", "\x80", "\\x80"},
    {"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"TabAndLettersStay", "\t\xc3\x84\xe2\x82\xac\xf0\x9d\x84\x9e", "\t\xc3\x84\xe2\x82\xac\xf0\x9d\x84\x9e"},
    // A backslash doubles, so a typed "\x1b" differs from an ESC.
    {"TypedBackslashX1b", "\\x1b", "\\\\x1b"},
    {"BackslashThenEscape", "\\\x1b", "\\\\\\x1b"},
    {"BackslashAlone", "a\\b", "a\\\\b"},
};

// Two fixtures share kShownCases, one passing the text as an argument and one as an input line.
// They are separate because a line feed can be tested only in an argument and a zero byte only in
// a line.
class ShownInArgumentTest : public ::testing::TestWithParam<ShownCase> {};

// The good date in front shows that its result is written before the message about the second
// argument.
TEST_P(ShownInArgumentTest, ADateArgumentIsQuotedWithControlsAsHex) {
  const ShownCase& c = GetParam();
  const Outcome o = RunOrvik({"kridan", "2271-08-15", c.typed});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n");
  EXPECT_EQ(o.err, "'" + c.shown + "' ist kein gültiges Datum.\n");
}

// Two instantiations of one suite need different prefixes, here Orvik and OrvikArgumentOnly, or
// their test names would clash.
INSTANTIATE_TEST_SUITE_P(Orvik, ShownInArgumentTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& test) { return std::string(test.param.name); });
// A line feed ends a line, so only an argument holds one.
INSTANTIATE_TEST_SUITE_P(OrvikArgumentOnly, ShownInArgumentTest,
                         ::testing::Values(ShownCase{"LineFeed", "a\nb", "a\\x0ab"}),
                         [](const auto& test) { return std::string(test.param.name); });

class ShownInLineTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownInLineTest, ABadLineIsQuotedWithControlsAsHex) {
  const ShownCase& c = GetParam();
  // Only a carriage return right before the line feed belongs to the line end. The one inside
  // "a\rb" is part of the line and is quoted as \x0d.
  const Outcome o = RunOrvik({"jebeem"}, "2272-04-30\n" + c.typed + "\n");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "6. Vriha'vriha 524 nach der stummen Zeit\n\n");
  EXPECT_EQ(o.err, "Zeile 2: '" + c.shown + "' ist kein gültiges Datum.\n");
}

INSTANTIATE_TEST_SUITE_P(Orvik, ShownInLineTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& test) { return std::string(test.param.name); });
// No argument holds a NUL; a line can.
INSTANTIATE_TEST_SUITE_P(OrvikLineOnly, ShownInLineTest,
                         ::testing::Values(ShownCase{"Nul", std::string("a\0b", 3), "a\\x00b"}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- failed reads and writes ----------------------------------------------------------

std::string WriteFailure(int error) {
  // The reason comes from strerror in the test's own process, so the comparison holds only while
  // orvik words the system error in the same way.
  return "orvik: Schreibfehler auf der Standardausgabe: " + std::string(std::strerror(error)) + "\n";
}
// The counterpart of WriteFailure for standard input, with the same dependence on the wording of
// strerror.
std::string ReadFailure(int error) {
  return "orvik: Lesefehler auf der Standardeingabe: " + std::string(std::strerror(error)) + "\n";
}

// orvik `args` with standard output to the file `path`, or closed when `path` is empty.
Invocation OutputTo(Strings args, const std::string& path, const std::string& input = "") {
  Invocation run;
  run.args = std::move(args);
  // Set even when the command reads no input; for most cases it is the empty default.
  run.input = input;
  // An empty path selects a closed descriptor, so a case needs no further flag. "/dev/full" is an
  // ordinary path here whose writes fail with ENOSPC.
  run.outputKind = path.empty() ? Output::Closed : Output::Path;
  run.outputPath = path;
  return run;
}

// orvik `args` with standard input from the file `path`, or closed when `path` is empty.
Invocation InputFrom(Strings args, const std::string& path) {
  Invocation run;
  run.args = std::move(args);
  // The same convention as in OutputTo: an empty path means that standard input is closed, any
  // other is opened in its place.
  run.inputKind = path.empty() ? Input::Closed : Input::Path;
  run.inputPath = path;
  return run;
}

struct IoFailureCase {
  const char* name;
  // A whole invocation and not just arguments, because the cases differ in where input and output
  // lead.
  Invocation run;
  // All of standard error, including the line feeds; one case expects two messages in a row.
  std::string err;
};

void PrintTo(const IoFailureCase& c, std::ostream* os) { *os << c.name; }

class IoFailureTest : public ::testing::TestWithParam<IoFailureCase> {};

// A failed read or write ends with status 1, like a bad date, and not with the 2 of a usage
// mistake.
TEST_P(IoFailureTest, ReportsTheFailureAndExitsWith1) {
  const IoFailureCase& c = GetParam();
  const Outcome o = RunOrvik(c.run);
  EXPECT_EQ(o.status, 1);
  // For the cases with a failing input this also says that no result line was written before the
  // failure.
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, c.err);
}

// ENOSPC comes from the full device, EBADF from a closed descriptor, and EISDIR from reading the
// directory "/". Help and version are among the cases, since their output can fail too. With a bad
// date after a failed write, the write error comes first: the lines before the date are flushed
// before the date is reported.
INSTANTIATE_TEST_SUITE_P(
    Orvik, IoFailureTest,
    ::testing::Values(
        IoFailureCase{"FullDeviceTravel", OutputTo({"reisedauer"}, "/dev/full"), WriteFailure(ENOSPC)},
        IoFailureCase{"FullDeviceLines", OutputTo({"kridan"}, "/dev/full", "2271-08-15\n"), WriteFailure(ENOSPC)},
        IoFailureCase{"FullDeviceHelp", OutputTo({"--help"}, "/dev/full"), WriteFailure(ENOSPC)},
        // The lines before an error could not be written: both are told.
        IoFailureCase{"FullDeviceThenBadDate", OutputTo({"kridan", "2271-08-15", "31.02.2271"}, "/dev/full"),
                      WriteFailure(ENOSPC) + "'31.02.2271' ist kein gültiges Datum.\n"},
        IoFailureCase{"ClosedOutputTravel", OutputTo({"faktor"}, ""), WriteFailure(EBADF)},
        IoFailureCase{"ClosedOutputVersion", OutputTo({"--version"}, ""), WriteFailure(EBADF)},
        IoFailureCase{"ClosedInput", InputFrom({"kridan"}, ""), ReadFailure(EBADF)},
        IoFailureCase{"ClosedInputLoneDash", InputFrom({"jebeem", "-"}, ""), ReadFailure(EBADF)},
        IoFailureCase{"DirectoryInput", InputFrom({"jebeem", "--tage"}, "/"), ReadFailure(EISDIR)}),
    [](const auto& test) { return std::string(test.param.name); });

// 200,000 lines of one date, and orvik reading them with the read end of its
// output closed after the first bytes.
Invocation ReadByAClosingReader(bool ignoreSigpipe) {
  Invocation run;
  run.args = {"kridan"};
  // 200,000 lines of 11 bytes are 2.2 million bytes of input and ask for 7.8 million bytes of
  // output, far more than a pipe usually buffers. So orvik has to write again after the reader has
  // gone.
  for (int i = 0; i < 200000; ++i) run.input += "2271-08-15\n";
  // Chooses between the two endings tested below: a write that fails with EPIPE, or the signal
  // that ends the process.
  run.ignoreSigpipe = ignoreSigpipe;
  // The reader closes after the first byte, while nearly all of the output is still to come.
  run.closeOutputAfter = 1;
  return run;
}

// With the signal ignored the write itself returns EPIPE, and orvik has to report it and stop
// instead of converting the rest of the input.
TEST(OrvikOutput, WithSigpipeIgnoredAClosedPipeEndsTheRunAtTheFirstFailedWrite) {
  const Invocation run = ReadByAClosingReader(true);
  const Outcome o = RunOrvik(run);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, WriteFailure(EPIPE));
  // rfind with position 0 asks whether the text starts with this line. How much more was read
  // before the pipe closed depends on timing, so only the start is checked.
  EXPECT_EQ(o.out.rfind("17. Tsempir-Dan 11562   15 Uhr 30 Min.\n", 0), 0u);
  // It stopped: most of the input was never read.
  EXPECT_LT(o.inputTaken, run.input.size() / 2);
}

// By default SIGPIPE kills the process inside the write, so no message can follow. The expected
// status of -1 cannot be mistaken for an exit status, which lies in 0..255.
TEST(OrvikOutput, WithSigpipeAtItsDefaultAClosedPipeEndsTheRunBySignal) {
  const Invocation run = ReadByAClosingReader(false);
  const Outcome o = RunOrvik(run);
  EXPECT_EQ(o.status, -1);
  EXPECT_EQ(o.err, "");
  // Half of the input is a wide margin: it leaves room for what the pipes and orvik's own buffers
  // took in before the reader closed.
  EXPECT_LT(o.inputTaken, run.input.size() / 2);
}

// ---- usage, help, version -----------------------------------------------------------

class UsageTest : public ::testing::TestWithParam<Strings> {};

// Checks the shape alone: status 2, nothing on standard output, a first line from "orvik: " and a
// later one from "Aufruf: orvik ". The wording is left to UsageMessageTest. Status 2 separates a
// wrong command line from bad data or failed input and output, which give 1.
TEST_P(UsageTest, PrintsAShortUsageAndExitsWith2) {
  const Outcome o = RunOrvik(GetParam());
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("orvik: ", 0), 0u) << o.err;
  EXPECT_NE(o.err.find("\nAufruf: orvik "), std::string::npos) << o.err;
}

// Strings{} is a run with no arguments at all. Several lines appear again below with their full
// message. This list adds, among others, options of another subcommand, such as --strecke for
// strecke, and erde with two and with five arguments.
INSTANTIATE_TEST_SUITE_P(
    Orvik, UsageTest,
    ::testing::Values(Strings{}, Strings{"rechne"}, Strings{"--faktor", "1"}, Strings{"reisedauer", "--tage", "1"},
                      Strings{"reisedauer", "--faktor"}, Strings{"reisedauer", "120"},
                      Strings{"strecke", "--strecke", "1"}, Strings{"faktor", "--faktor", "1"},
                      Strings{"jebeem", "--tage=1", "2272-04-30"}, Strings{"kridan", "--tage", "2271-08-15"},
                      Strings{"erde", "1", "Nargo"}, Strings{"erde", "1", "Nargo", "nargo", "524", "525"},
                      Strings{"--version", "kridan"}, Strings{"--version", "-5"}, Strings{"kridan", "--version"},
                      Strings{"--version", "--version"}, Strings{"--version", "--help"}, Strings{"--version", "-h"},
                      Strings{"--version", "--"}, Strings{"-h", "--version", "kridan"}, Strings{"--help", "--bogus"},
                      Strings{"reisedauer", "--faktor", "--strecke", "5"}));

struct UsageMessageCase {
  const char* name;
  Strings args;
  // The text between "orvik: " and the end of the line; NamesTheMistake adds both.
  std::string message;   // after "orvik: "
  // May run over several lines, whose indentation is then part of the expected text.
  std::string synopsis;  // after "Aufruf: orvik "
};

void PrintTo(const UsageMessageCase& c, std::ostream* os) { *os << c.name; }

class UsageMessageTest : public ::testing::TestWithParam<UsageMessageCase> {};

// Compares standard error as a whole: the mistake, the usage of the command concerned and the
// pointer to --help. A new option in a command's usage therefore means changing its constant
// below.
TEST_P(UsageMessageTest, NamesTheMistake) {
  const UsageMessageCase& c = GetParam();
  const Outcome o = RunOrvik(c.args);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "orvik: " + c.message + "\nAufruf: orvik " + c.synopsis +
                       "\n'orvik --help' zeigt alle Befehle mit Beispielen.\n");
}

// Shown when the mistake concerns no particular subcommand: none given, an unknown one, or
// something wrong around --version or --help.
const std::string kAnyCommand = "BEFEHL [OPTIONEN] [ARGUMENTE]";
const std::string kReisedauer = "reisedauer [--faktor T] [--strecke T]";
// The line breaks and blanks are those of the output. The break inside the alternatives has to
// move here too when the usage is wrapped differently.
const std::string kPlan =
    "plan [--json] [--abreise ZEITPUNKT | --abreise-jebeem \"J'EBEEM-DATUM\" |\n"
    "             --abreise-kridan \"KRIDAN-DATUM\" | --ankunft ZEITPUNKT |\n"
    "             --ankunft-jebeem \"J'EBEEM-DATUM\" | --ankunft-kridan \"KRIDAN-DATUM\"]\n"
    "             [--faktor T] [--strecke T]";
// The first line follows the "Aufruf: orvik " that the test puts in front, so it lacks the
// program's name; the later lines bring their own.
const std::string kBlatt =
    "blatt [--json] [--monate N] erde MONAT JAHR\n"
    "        orvik blatt [--json] [--monate N] jebeem NAME1 NAME2 JAHR | NAME1'NAME2 JAHR\n"
    "        orvik blatt [--json] [--monate N] kridan MONAT JAHR\n"
    "        orvik blatt [--json] [--monate N] --chronik DATEI [--fuer-spieler] erde|jebeem|kridan ...";
const std::string kErde = "erde TAG NAME1 NAME2 JAHR | TAG NAME1'NAME2 JAHR | \"J'EBEEM-DATUM\"";
const std::string kKridanErde = "kridan-erde [--json] TAG MONAT JAHR [STUNDE] | \"KRIDAN-DATUM\"";
// One, three and four arguments are accepted, for the quoted text, the joined names and the
// separate names. Two arguments, or the seven words of an unquoted date, give this message.
const std::string kErdeArguments =
    "erde braucht ein, drei oder vier Argumente: \"TAG. NAME1'NAME2 JAHR nach der stummen Zeit\", TAG "
    "NAME1'NAME2 JAHR oder TAG NAME1 NAME2 JAHR";
// The fourth argument is the optional hour. An unquoted "13 Uhr" makes five arguments and is
// refused by number, before any of them is read as a date.
const std::string kKridanErdeArguments =
    "kridan-erde braucht ein, drei oder vier Argumente: \"KRIDAN-DATUM\" oder TAG MONAT JAHR und wahlweise STUNDE";

// The shape of the command line is judged before its values: two departures are refused although
// "x" is no point in time. "--" does not count as an option's value, while "-1" after complete
// options is a stray argument and not an unknown option. A repeated value option is refused even
// with the same value and with another option in between, as in PlanStreckeTwice.
INSTANTIATE_TEST_SUITE_P(
    Orvik, UsageMessageTest,
    ::testing::Values(
        UsageMessageCase{"NoCommand", {}, "kein Befehl angegeben", kAnyCommand},
        UsageMessageCase{"UnknownCommand", {"rechne"}, "unbekannter Befehl 'rechne'", kAnyCommand},
        // An option that wants a value is followed by another option, or by nothing.
        UsageMessageCase{"ValueIsAnOption",
                         {"reisedauer", "--faktor", "--strecke", "5"},
                         "--faktor braucht einen Wert",
                         kReisedauer},
        UsageMessageCase{"ValueIsTheEndOfOptions",
                         {"reisedauer", "--strecke", "--", "5"},
                         "--strecke braucht einen Wert",
                         kReisedauer},
        UsageMessageCase{"ValueMissingAtTheEnd",
                         {"reisedauer", "--strecke", "5", "--faktor"},
                         "--faktor braucht einen Wert",
                         kReisedauer},
        UsageMessageCase{
            "FlagWithAValue", {"jebeem", "--tage=1"}, "--tage nimmt keinen Wert", "jebeem [--tage] [DATUM ...]"},
        UsageMessageCase{"HelpWithAValue", {"kridan", "--help=1"}, "--help nimmt keinen Wert", "kridan [DATUM ...]"},
        UsageMessageCase{"OptionOfAnotherCommand",
                         {"reisedauer", "--tage", "1"},
                         "unbekannte Option --tage für 'reisedauer'",
                         kReisedauer},
        UsageMessageCase{"VersionAfterACommand",
                         {"kridan", "--version"},
                         "unbekannte Option --version für 'kridan'",
                         "kridan [DATUM ...]"},
        UsageMessageCase{
            "VersionWithAnArgument", {"--version", "kridan"}, "unerwartetes Argument 'kridan'", kAnyCommand},
        UsageMessageCase{
            "VersionWithANegativeNumber", {"--version", "-5"}, "unerwartetes Argument '-5'", kAnyCommand},
        // Nothing follows --version, not even --help; the parser names an unknown option first.
        UsageMessageCase{
            "VersionTwice", {"--version", "--version"}, "unerwartetes Argument '--version'", kAnyCommand},
        UsageMessageCase{"VersionThenHelp", {"--version", "--help"}, "unerwartetes Argument '--help'", kAnyCommand},
        UsageMessageCase{"HelpThenVersionWithAnArgument",
                         {"--help", "--version", "kridan"},
                         "unerwartetes Argument 'kridan'",
                         kAnyCommand},
        UsageMessageCase{
            "VersionThenAnUnknownOption", {"--version", "--bogus"}, "unbekannte Option --bogus", kAnyCommand},
        UsageMessageCase{"HelpWithAnUnknownOption", {"--help", "--bogus"}, "unbekannte Option --bogus", kAnyCommand},
        UsageMessageCase{
            "StrayArgument", {"reisedauer", "--faktor", "1", "-1"}, "unerwartetes Argument '-1'", kReisedauer},
        // What was typed is quoted with its controls as hex.
        UsageMessageCase{"CommandWithControls", {"\x1b]0;x\x07"}, "unbekannter Befehl '\\x1b]0;x\\x07'", kAnyCommand},
        UsageMessageCase{"OptionWithControls",
                         {"kridan", "--\x1b[2J=1"},
                         "unbekannte Option --\\x1b[2J für 'kridan'",
                         "kridan [DATUM ...]"},
        UsageMessageCase{"PlanWithTwoDepartures",
                         {"plan", "--abreise", "x", "--abreise-jebeem", "1 2 3 4"},
                         "nur eine Abreise: --abreise, --abreise-jebeem oder --abreise-kridan",
                         kPlan},
        UsageMessageCase{"PlanWithTwoArrivals",
                         {"plan", "--ankunft", "2271-08-16", "--ankunft-kridan", "19 Tsempir-Dan 11562"},
                         "nur eine Ankunft: --ankunft, --ankunft-jebeem oder --ankunft-kridan",
                         kPlan},
        // A value option given twice, the same or another value, is a mistake; a flag may repeat.
        UsageMessageCase{"PlanWithTheSameDepartureTwice",
                         {"plan", "--abreise", "2271-08-15", "--abreise", "2271-08-16"},
                         "nur eine Abreise: --abreise, --abreise-jebeem oder --abreise-kridan",
                         kPlan},
        UsageMessageCase{"PlanWithTheSameKridanArrivalTwice",
                         {"plan", "--ankunft-kridan=1 1 11562", "--ankunft-kridan", "1 1 11562"},
                         "nur eine Ankunft: --ankunft, --ankunft-jebeem oder --ankunft-kridan",
                         kPlan},
        UsageMessageCase{
            "FaktorTwice", {"reisedauer", "--faktor", "1", "--faktor=2"}, "--faktor nur einmal", kReisedauer},
        UsageMessageCase{"PlanStreckeTwice",
                         {"plan", "--strecke", "1", "--json", "--strecke", "1"},
                         "--strecke nur einmal",
                         kPlan},
        UsageMessageCase{"MinutenTwice",
                         {"strecke", "--minuten", "1", "--minuten", "2"},
                         "--minuten nur einmal",
                         "strecke [--faktor T] [--tage T] [--stunden T] [--minuten T]"},
        UsageMessageCase{"MonateTwice",
                         {"blatt", "--monate", "2", "--monate", "3", "erde", "8", "2271"},
                         "--monate nur einmal",
                         kBlatt},
        UsageMessageCase{"PlanWithADepartureAndAnArrival",
                         {"plan", "--abreise", "2271-08-15", "--ankunft", "2271-08-16"},
                         "eine Abreise oder eine Ankunft, nicht beide",
                         kPlan},
        UsageMessageCase{
            "PlanWithAJebeemDepartureAndAKridanArrival",
            {"plan", "--ankunft-kridan", "19 Tsempir-Dan 11562", "--abreise-jebeem", "2 Deihu lagga 524"},
            "eine Abreise oder eine Ankunft, nicht beide",
            kPlan},
        // The number of arguments is the command line's shape: a date text left unquoted is too many.
        UsageMessageCase{"KridanErdeWithoutYear", {"kridan-erde", "17", "11"}, kKridanErdeArguments, kKridanErde},
        UsageMessageCase{"KridanErdeWithAnUnquotedHour",
                         {"kridan-erde", "19", "Tsempir-Dan", "11562", "13", "Uhr"},
                         kKridanErdeArguments,
                         kKridanErde},
        UsageMessageCase{"KridanErdeWithAnUnquotedText",
                         {"kridan-erde", "19.", "Tsempir-Dan", "11562", "13", "Uhr", "30", "Min."},
                         kKridanErdeArguments,
                         kKridanErde},
        UsageMessageCase{"KridanErdeWithoutArguments", {"kridan-erde"}, kKridanErdeArguments, kKridanErde},
        UsageMessageCase{"ErdeWithTwoArguments", {"erde", "3", "Deihu'lagga"}, kErdeArguments, kErde},
        UsageMessageCase{"ErdeWithAnUnquotedText",
                         {"erde", "3.", "Deihu'lagga", "524", "nach", "der", "stummen", "Zeit"},
                         kErdeArguments,
                         kErde},
        UsageMessageCase{"ErdeWithoutArguments", {"erde"}, kErdeArguments, kErde},
        UsageMessageCase{"AlleWithAnOptionOfPlan",
                         {"alle", "--faktor", "1"},
                         "unbekannte Option --faktor für 'alle'",
                         "alle [--json] [ZEITPUNKT ...]"}),
    [](const auto& test) { return std::string(test.param.name); });

// Runs the examples taken from the help text itself, so an example that no longer works fails
// here.
TEST(OrvikHelp, ListsEverySubcommandWithAnExampleThatRuns) {
  const Outcome help = RunOrvik({"--help"});
  // Stops at once when there is no help, as every later step searches in its text.
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* name :
       {"reisedauer", "strecke", "faktor", "jebeem", "erde", "kridan", "alle", "kridan-erde", "plan", "blatt"}) {
    // The blank at the end keeps "kridan" from matching the example of "kridan-erde".
    const std::string example = std::string("Beispiel: orvik ") + name + " ";
    const std::size_t at = help.out.find(example);
    ASSERT_NE(at, std::string::npos) << name;
    // 16 is the length of "Beispiel: orvik ", so the words start with the subcommand's name and
    // end before the line feed. They are split at blanks without regard to quotes, so an example
    // needing a quoted argument would reach orvik in pieces.
    std::istringstream words(help.out.substr(at + 16, help.out.find('\n', at) - at - 16));
    Strings args;
    for (std::string w; words >> w;) args.push_back(w);
    const Outcome run = RunOrvik(args);
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_NE(run.out, "") << name;
  }
}

// The usage lines a mistake in `command`'s line shows: "Aufruf: orvik kridan [DATUM ...]\n".
std::string UsageLines(const std::string& command) {
  // Provokes an unknown option, as a usage mistake prints exactly the lines wanted here, and cuts
  // them out between "Aufruf: orvik " and the pointer to --help.
  const Outcome mistake = RunOrvik({command, "--bogus"});
  const std::size_t from = mistake.err.find("Aufruf: orvik ");
  const std::size_t to = mistake.err.find("'orvik --help'");
  // If either marker is missing, all of standard error is returned, so that the caller's
  // comparison fails instead of substr throwing on a missing start.
  return from == std::string::npos || to == std::string::npos ? mistake.err : mistake.err.substr(from, to - from);
}

// Checks each help against two other sources, the usage shown for a mistake and the overview, so
// the three cannot drift apart unnoticed.
TEST(OrvikHelp, EachSubcommandHasItsOwnHelp) {
  const Outcome overview = RunOrvik({"--help"});
  ASSERT_EQ(overview.status, 0);
  Strings seen;
  for (const char* name :
       {"reisedauer", "strecke", "faktor", "jebeem", "erde", "kridan", "alle", "kridan-erde", "plan", "blatt"}) {
    const Outcome help = RunOrvik({name, "--help"});
    ASSERT_EQ(help.status, 0) << name;
    EXPECT_EQ(help.err, "") << name;
    // It opens with the command's usage lines, and names its example as the overview does.
    EXPECT_EQ(help.out.rfind(UsageLines(name), 0), 0u) << name << ":\n" << help.out;
    const std::size_t example = help.out.find("Beispiel: orvik " + std::string(name) + " ");
    ASSERT_NE(example, std::string::npos) << name;
    // The line feed is included, so the match in the overview has to reach the end of the line; a
    // longer example there would not pass.
    const std::string exampleLine = help.out.substr(example, help.out.find('\n', example) - example + 1);
    EXPECT_NE(overview.out.find("      " + exampleLine), std::string::npos) << name;
    // Another command's usage is not in it: each help is its own.
    EXPECT_EQ(help.out.find("Aufruf: orvik ", 1), std::string::npos) << name;
    // Compares with the help of each subcommand before it, so every pair is compared once over the
    // loop.
    for (const std::string& other : seen) EXPECT_NE(help.out, other) << name;
    seen.push_back(help.out);
  }
}

// orvik chronik SUB --help: the subcommand's usage lines and purpose, the
// lines a mistake in its command line shows, and the purpose the overview
// gives it.
TEST(OrvikHelp, EachChronikSubcommandHasItsOwnHelp) {
  const std::string overview = RunOrvik({"--help"}).out;
  // The help of chronik as a whole, which has to contain the usage lines of each of its
  // subcommands.
  const std::string chronik = RunOrvik({"chronik", "--help"}).out;
  for (const char* name : {"neu", "zeige", "eintrag", "loeschen", "vorstellen", "liste", "ics", "csv"}) {
    const Outcome help = RunOrvik({"chronik", name, "--help"});
    ASSERT_EQ(help.status, 0) << name;
    EXPECT_EQ(help.err, "") << name;
    const std::string usage = "Aufruf: orvik chronik " + std::string(name) + " ";
    ASSERT_EQ(help.out.rfind(usage, 0), 0u) << name << ":\n" << help.out;
    const Outcome mistake = RunOrvik({"chronik", name, "--bogus"});
    EXPECT_EQ(mistake.status, 2) << name;
    // Everything up to the first empty line, with the line feed of the last usage line kept:
    // "a\nb\n\nPurpose" gives "a\nb\n".
    const std::string lines = help.out.substr(0, help.out.find("\n\n") + 1);
    // The line feed in front and the pointer behind pin both ends: the usage starts on its own
    // line after the message, and nothing stands between it and the pointer.
    EXPECT_NE(mistake.err.find("\n" + lines + "'orvik --help'"), std::string::npos) << name << ":\n" << mistake.err;
    // Its usage lines are those of the subcommand alone, each of them in the command's.
    std::istringstream each(lines);
    for (std::string line; std::getline(each, line);) {
      // A usage line may or may not name the program: the first starts with "Aufruf: orvik ", a
      // further form with "orvik " after blanks, and a wrapped line has neither.
      const std::size_t at = line.find("orvik ");
      // Cuts after "orvik ", 6 characters, because what precedes it can differ between the two
      // helps; a wrapped line is compared whole.
      const std::string words = at == std::string::npos ? line : line.substr(at + 6);
      if (at != std::string::npos) {
        EXPECT_EQ(words.rfind("chronik " + std::string(name) + " ", 0), 0u) << line;
      }
      EXPECT_NE(chronik.find(words), std::string::npos) << line;
    }
    const std::size_t purpose = help.out.find("\n\n") + 2;
    // The first line after the empty one is the purpose; the overview must repeat it word for word
    // after the subcommand's name.
    const std::string first = help.out.substr(purpose, help.out.find('\n', purpose) - purpose);
    EXPECT_NE(overview.find("      " + std::string(name) + ": " + first + "\n"), std::string::npos) << name;
  }
}

TEST(OrvikHelp, ShortOptionHIsHelpAnywhere) {
  // orvik's own: also before --version, which then ends the command line.
  const Outcome help = RunOrvik({"--help"});
  // The later comparisons take this text as their measure, so they would say nothing if the run
  // had failed.
  ASSERT_EQ(help.status, 0);
  for (const Strings& args : {Strings{"-h"}, Strings{"-h", "--version"}, Strings{"--help", "--version"}}) {
    const Outcome o = RunOrvik(args);
    EXPECT_EQ(o.status, 0) << args.front() << " " << args.back();
    EXPECT_EQ(o.err, "") << args.front() << " " << args.back();
    EXPECT_EQ(o.out, help.out) << args.front() << " " << args.back();
  }
  // A subcommand's, wherever -h stands among its arguments.
  for (const Strings& args : {Strings{"kridan", "-h"}, Strings{"erde", "1", "-h"},
                              Strings{"reisedauer", "--faktor", "-5", "-h"}, Strings{"blatt", "-h", "--json"}}) {
    const Outcome o = RunOrvik(args);
    EXPECT_EQ(o.status, 0) << args.front() << " " << args.back();
    EXPECT_EQ(o.err, "") << args.front() << " " << args.back();
    // Measured against --help of the same subcommand, which is the first argument. "erde 1 -h"
    // shows that a request for help goes before the check on the number of arguments.
    EXPECT_EQ(o.out, RunOrvik({args.front(), "--help"}).out) << args.front() << " " << args.back();
  }
  // A value, after "--", or not alone, "-h" is no option.
  EXPECT_EQ(RunOrvik({"kridan", "--", "-h"}).err, "'-h' ist kein gültiges Datum.\n");
  // "-hx" is not split into short options: it has a single "-" and is not exactly "-h", so it is
  // taken as a date.
  EXPECT_EQ(RunOrvik({"kridan", "-hx"}).err, "'-hx' ist kein gültiges Datum.\n");
  // As the value of an option "-h" is plain text, because only a word starting with "--" makes the
  // value count as missing. It then fails as a point in time.
  EXPECT_EQ(RunOrvik({"plan", "--abreise", "-h"}).err, "'-h' ist kein gültiger Zeitpunkt.\n");
}

// The version is compared with the macro ORVIK_VERSION, so a new version number needs no change
// here.
TEST(OrvikHelp, VersionIsOneLine) {
  const Outcome o = RunOrvik({"--version"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, std::string("orvik ") + ORVIK_VERSION + "\n");
}

// ---- regional settings --------------------------------------------------------------

struct LocaleCase {
  const char* name;
  // Handed to RunOrvik as the locale of the run; the other tests leave it out or pass de_DE.UTF-8.
  const char* lang;
  Strings args;
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

// Numbers and dates follow the locale both when read and when written, while headings and messages
// stay German under each of them.
TEST_P(LocaleTest, TextsFollowTheLocaleAsInTheWindow) {
  const LocaleCase& c = GetParam();
  const Outcome o = RunOrvik(c.args, "", c.lang);
  EXPECT_EQ(o.out, c.out);
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
}

// 0,5 Lj in one day give 0,5 * 365,25 = 182,625, with a comma in German and a point under C. Slash
// dates are read under C and written under both C and en_US; ISO dates are read under C as well,
// but a date with points is refused there. Both Kridan dates have their German twins in
// kKridanCases with the same results.
INSTANTIATE_TEST_SUITE_P(
    Orvik, LocaleTest,
    ::testing::Values(
        LocaleCase{"GermanFactor",
                   "de_DE.UTF-8",
                   {"faktor", "--strecke", "0,5"},
                   Lines({"ÜL-Faktor des Raumschiffs:", N30("182,62500") + " ÜL"}),
                   "",
                   0},
        // Under C "0,5" is no number: the distance counts as 0.
        LocaleCase{"CFactor",
                   "C",
                   {"faktor", "--strecke", "0,5"},
                   Lines({"ÜL-Faktor des Raumschiffs:", N30("0.00000") + " ÜL"}),
                   "",
                   0},
        LocaleCase{"CFactorPoint",
                   "C",
                   {"faktor", "--strecke", "0.5"},
                   Lines({"ÜL-Faktor des Raumschiffs:", N30("182.62500") + " ÜL"}),
                   "",
                   0},
        LocaleCase{"CReisedauer",
                   "C",
                   {"reisedauer"},
                   Lines(Concat(SpeedBlock("32,377,585,464,000.00000", "3.42231", "1.04929", "216,427.71032"),
                                {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50.40 Sekunde(n)"})),
                   "",
                   0},
        LocaleCase{"CJebeemDates",
                   "C",
                   {"jebeem", "4/30/2272", "2272-04-30"},
                   "6. Vriha'vriha 524 nach der stummen Zeit\n6. Vriha'vriha 524 nach der stummen Zeit\n",
                   "",
                   0},
        LocaleCase{
            "CJebeemGermanDate", "C", {"jebeem", "30.04.2272"}, "", "'30.04.2272' ist kein gültiges Datum.\n", 1},
        LocaleCase{"CErde", "C", {"erde", "6", "Vriha", "vriha", "524"}, "4/30/2272\n", "", 0},
        LocaleCase{"UsErde", "en_US.UTF-8", {"erde", "6", "Vriha", "vriha", "524"}, "4/30/2272\n", "", 0},
        // The page's day length "18,5" is its own German text, read as such under C too.
        LocaleCase{"CKridan",
                   "C",
                   {"kridan", "8/15/2271", "2271-08-26"},
                   "17. Tsempir-Dan 11562   15 Uhr 30 Min.\n1. Selif-Anin  11562   2 Uhr\n",
                   "",
                   0},
        LocaleCase{
            "CKridanGermanDate", "C", {"kridan", "15.08.2271"}, "", "'15.08.2271' ist kein gültiges Datum.\n", 1}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orvik::cli_test
