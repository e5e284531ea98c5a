// SPDX-License-Identifier: MIT
// orvik blatt run as a user runs it: the sheets as text and as JSON (read
// back with QJsonDocument and compared as values), each row agreeing with
// orvik alle on its moment, and the wrong values (exit 1) and malformed
// command lines (exit 2), which write nothing on standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "tests/cli/OrvikRunner.h"
#include "tests/cli/ParsedJson.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

// Decodes the program's UTF-8 output, as QString::fromStdString does, so names with umlauts
// compare as text and not as bytes.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The lines of a text, each without its newline; a last line without one fails.
Strings Lines(const std::string& text) {
  // Inside this unnamed namespace the function hides the runner's Lines, which goes the other way
  // and joins lines into one text. Empty text gives no lines; "a\n\nb\n" gives "a", "" and "b",
  // and Sheets relies on such empty lines being kept.
  Strings lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning Strings does not allow. The unfinished last line is still added, since substr cuts
    // an overlong count at the end of the text.
    EXPECT_NE(end, std::string::npos) << "the last line has no newline";
    lines.push_back(text.substr(at, end - at));
    // Without the npos case, end + 1 would wrap around to 0 and the loop would start over from the
    // first line.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// Splits at each tab and keeps empty columns. There is one more column than there are tabs, so an
// empty line gives a single empty column.
Strings Columns(const std::string& line) {
  Strings columns;
  std::size_t at = 0;
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
    columns.push_back(line.substr(at, tab - at));
  }
  // What follows the last tab has no tab after it to end it, so the loop leaves it for this line.
  columns.push_back(line.substr(at));
  return columns;
}

// Takes args by value because the subcommand is inserted in front; callers such as JsonRows go on
// using their own list. The empty input makes the runner close the pipe's write end at once, so
// orvik finds its standard input at its end.
Outcome Blatt(Strings args, const std::string& lang = "de_DE.UTF-8") {
  args.insert(args.begin(), "blatt");
  return RunOrvik(args, {}, lang);
}

// A sheet's text, read: its title and its rows' columns.
struct ShownSheet {
  std::string title;
  std::vector<Strings> rows;
};

// The sheets of a text output: separated by one empty line each.
std::vector<ShownSheet> Sheets(const std::string& out) {
  std::vector<ShownSheet> sheets;
  // True while the next line has to be a title: at the very start and after each empty line.
  bool startsSheet = true;
  for (const std::string& line : Lines(out)) {
    if (line.empty()) {
      // An empty line is allowed only after a title or a row, so this catches both a leading one
      // and the second of two in a row.
      EXPECT_FALSE(startsSheet) << "two empty lines, or one first";
      startsSheet = true;
      continue;
    }
    if (startsSheet) {
      // A title has no tab while a row has three, so a row standing where a title belongs is
      // reported here.
      EXPECT_EQ(line.find('\t'), std::string::npos) << line;
      sheets.push_back({line, {}});
      startsSheet = false;
      continue;
    }
    // back() has a sheet to return, since startsSheet turns false only once a title has been
    // pushed.
    sheets.back().rows.push_back(Columns(line));
    EXPECT_EQ(sheets.back().rows.back().size(), 4U) << line;
  }
  // Still waiting for a title after at least one sheet means the output ended in a separator.
  // Output with no sheets at all passes here, and callers check the number of sheets themselves.
  EXPECT_FALSE(startsSheet && !sheets.empty()) << "an empty line at the end";
  return sheets;
}

// ---- text ---------------------------------------------------------------------

struct ExampleRow {
  std::size_t row;  // 1-based
  Strings columns;
};

// One command line and what its single sheet must show. The examples may be empty, in which case
// only the title and the number of rows are checked.
struct ExampleSheet {
  // Becomes part of the test's name through the lambda at the instantiation, so it must be unique
  // within the suite and hold only letters, digits and underscores, as gtest demands.
  const char* name;
  Strings args;
  const char* title;
  std::size_t rows;
  std::vector<ExampleRow> examples;
};

// gtest finds this by argument-dependent lookup and shows the case's name in its messages; without
// it gtest would dump the struct's bytes.
void PrintTo(const ExampleSheet& c, std::ostream* os) { *os << c.name; }

class OrvikBlattExamples : public ::testing::TestWithParam<ExampleSheet> {};

TEST_P(OrvikBlattExamples, TitleAndRows) {
  const ExampleSheet& c = GetParam();
  const Outcome o = Blatt(c.args);
  // Stops here on failure, with orvik's own message, before an empty output causes a row of
  // misleading follow-up failures.
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const std::vector<ShownSheet> sheets = Sheets(o.out);
  ASSERT_EQ(sheets.size(), 1U);
  EXPECT_EQ(sheets[0].title, c.title);
  // Has to stop the test on a mismatch, because the loop below indexes the rows. An example's row
  // must lie between 1 and c.rows; row 31 reads index 30.
  ASSERT_EQ(sheets[0].rows.size(), c.rows);
  for (const ExampleRow& e : c.examples) EXPECT_EQ(sheets[0].rows[e.row - 1], e.columns) << "row " << e.row;
}

// The Kridan rows show why two of them can fall on one Erde day: a Kridan day lasts 18 h 30 min,
// so the first starts on 02.08. at 00:30 and the second on 02.08. at 19:00. The hexadecimal year
// is 2*4096 + 13*256 + 2*16 + 10 = 11562. Selif-Anin is followed by two spaces in a row but by one
// in a title, and both are expected exactly so.
INSTANTIATE_TEST_SUITE_P(
    Orvik, OrvikBlattExamples,
    ::testing::Values(
        ExampleSheet{
            "ErdeAugust2271",
            {"erde", "8", "2271"},
            "August 2271",
            31,
            {{1,
              {"01.08.2271", "Dienstag", "3. Deihu'kahleh 524 nach der stummen Zeit",
               "29. Kartim-Nur 11562   12 Uhr 30 Min."}},
             {2,
              {"02.08.2271", "Mittwoch", "4. Deihu'kahleh 524 nach der stummen Zeit", "1. Janun-Din 11562   18 Uhr"}},
             {31,
              {"31.08.2271", "Donnerstag", "3. Deihu'haerth 524 nach der stummen Zeit",
               "7. Selif-Anin  11562   11 Uhr"}}}},
        ExampleSheet{"ErdeJanuar1",
                     {"erde", "januar", "0001"},
                     "Januar 1",
                     31,
                     {{1,
                       {"01.01.0001", "Montag", "11. Menkha'haerth -29 nach der stummen Zeit",
                        "2. Hamask-Kir 9263   8 Uhr 30 Min."}}}},
        ExampleSheet{"ErdeFebruaryOfALeapYear", {"erde", "FEBRUAR", "2272"}, "Februar 2272", 29, {}},
        ExampleSheet{"ErdeMaerzWithCapitalUmlaut", {"erde", "MÄRZ", "2271"}, "März 2271", 31, {}},
        ExampleSheet{
            "JebeemDeihuLagga524",
            {"jebeem", "DEIHU", "Lagga", "524"},
            "Deihu'lagga 524",
            15,
            {{1,
              {"14.08.2271", "Montag", "1. Deihu'lagga 524 nach der stummen Zeit", "16. Tsempir-Dan 11562   10 Uhr"}},
             {15,
              {"28.08.2271", "Montag", "15. Deihu'lagga 524 nach der stummen Zeit",
               "3. Selif-Anin  11562   13 Uhr"}}}},
        // The names as the pair a J'ebeem date writes, in any case.
        ExampleSheet{"JebeemPairDeihuLagga524",
                     {"jebeem", "deihu'LAGGA", "524"},
                     "Deihu'lagga 524",
                     15,
                     {{1,
                       {"14.08.2271", "Montag", "1. Deihu'lagga 524 nach der stummen Zeit",
                        "16. Tsempir-Dan 11562   10 Uhr"}}}},
        ExampleSheet{"KridanTsempirDan11562",
                     {"kridan", "Tsempir-Dan", "11562"},
                     "Tsempir-Dan 11562",
                     31,
                     {{1,
                       {"02.08.2271 00:30", "Mittwoch", "4. Deihu'kahleh 524 nach der stummen Zeit",
                        "1. Tsempir-Dan 11562   0 Uhr"}},
                      {2,
                       {"02.08.2271 19:00", "Mittwoch", "4. Deihu'kahleh 524 nach der stummen Zeit",
                        "2. Tsempir-Dan 11562   0 Uhr"}},
                      {31,
                       {"25.08.2271 03:30", "Freitag", "12. Deihu'lagga 524 nach der stummen Zeit",
                        "31. Tsempir-Dan 11562   0 Uhr"}}}},
        ExampleSheet{"KridanSelifAninByName", {"kridan", "selif-anin ", "11562"}, "Selif-Anin 11562", 29, {}},
        ExampleSheet{"KridanJanunDinEvenYear",
                     {"kridan", "10", "11562"},
                     "Janun-Din 11562",
                     1,
                     {{1,
                       {"01.08.2271 06:00", "Dienstag", "3. Deihu'kahleh 524 nach der stummen Zeit",
                        "1. Janun-Din 11562   0 Uhr"}}}},
        ExampleSheet{"KridanJanunDinOddYear", {"kridan", "janun-din", "11563"}, "Janun-Din 11563", 11, {}},
        // The year as an integer field reads it.
        ExampleSheet{"KridanHexadecimalYear", {"kridan", "1", "$2D2A"}, "Sil-Diran 11562", 29, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every row agrees with orvik alle on its moment: on Erde and J'ebeem sheets
// the day at 00:00, on Kridan sheets the moment in the Erde column; the
// weekdays run on day by day.
TEST(OrvikBlatt, RowsAgreeWithAlle) {
  const char* const week[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
  // The months are chosen at edges: a February with 29 days, the last pair of names in a J'ebeem
  // year and the last of the 17 Kridan months.
  for (const Strings& args : {Strings{"erde", "2", "2272"}, Strings{"jebeem", "Noctro", "noctro", "523"},
                              Strings{"kridan", "17", "11563"}}) {
    SCOPED_TRACE(args.front());
    // Kridan sheets already write a time in the Erde column, "02.08.2271 00:30"; the other two
    // write only the date, so " 00:00" is added to get a moment that orvik alle accepts.
    const bool kridan = args.front() == "kridan";
    const std::vector<ShownSheet> sheets = Sheets(Blatt(args).out);
    ASSERT_EQ(sheets.size(), 1U);
    // All moments go into one call of orvik alle, which answers with one line for each in the same
    // order; the size check below guards the pairing by index.
    Strings moments = {"alle"};
    for (const Strings& row : sheets[0].rows) moments.push_back(kridan ? row[0] : row[0] + " 00:00");
    const Strings alle = Lines(RunOrvik(moments).out);
    ASSERT_EQ(alle.size(), sheets[0].rows.size());
    // Only the first row's weekday is taken from the sheet; the later ones are counted on from it.
    // A name not in the list gives 7, which the next line rejects.
    const auto monday = std::find(std::begin(week), std::end(week), sheets[0].rows[0][1]) - std::begin(week);
    ASSERT_LT(monday, 7);
    std::string previousDay;
    std::ptrdiff_t weekday = monday;
    for (std::size_t n = 0; n < alle.size(); ++n) {
      const Strings& row = sheets[0].rows[n];
      const Strings expected = Columns(alle[n]);
      // The columns of orvik alle are Erde, J'ebeem and Kridan. A sheet has the weekday in
      // between, so its columns 2 and 3 match 1 and 2 there.
      EXPECT_EQ(kridan ? row[0] : row[0] + " 00:00", expected[0]);
      EXPECT_EQ(row[2], expected[1]);
      EXPECT_EQ(row[3], expected[2]);
      // The first ten characters are the date without the time. This relies on the DD.MM.YYYY
      // notation of the runner's default locale.
      const std::string day = row[0].substr(0, 10);
      // Moves on only when the date changes, since two Kridan rows can share an Erde day. One step
      // is enough, because a Kridan day is shorter than 24 hours and so skips no date.
      if (!previousDay.empty() && day != previousDay) weekday = (weekday + 1) % 7;
      EXPECT_EQ(row[1], week[weekday]) << row[0];
      previousDay = day;
    }
  }
}

// --monate N: N sheets in a row, each as it stands alone, one empty line apart.
TEST(OrvikBlatt, ConsecutiveSheets) {
  const Outcome o = Blatt({"--monate", "3", "jebeem", "Noctro", "thalar", "523"});
  ASSERT_EQ(o.status, 0) << o.err;
  // Each single sheet ends in a newline, so one more "\n" makes exactly the empty line between
  // sheets. The comparison is byte for byte.
  const std::string expected = Blatt({"jebeem", "Noctro", "thalar", "523"}).out + "\n" +
                               Blatt({"jebeem", "Noctro", "noctro", "523"}).out + "\n" +
                               Blatt({"jebeem", "Nargo", "nargo", "524"}).out;
  EXPECT_EQ(o.out, expected);
  const std::vector<ShownSheet> sheets = Sheets(o.out);
  ASSERT_EQ(sheets.size(), 3U);
  // The comparison above sets orvik only against itself; these fixed titles also pin down which
  // months follow, including the step from 523 to 524.
  EXPECT_EQ(sheets[1].title, "Noctro'noctro 523");
  EXPECT_EQ(sheets[2].title, "Nargo'nargo 524");

  // Across the years' ends of the other two calendars.
  for (const Strings& args : {Strings{"--monate", "2", "erde", "dezember", "2271"},
                              Strings{"--monate", "2", "kridan", "Kar-Merin", "11562"}}) {
    const std::vector<ShownSheet> two = Sheets(Blatt(args).out);
    ASSERT_EQ(two.size(), 2U);
    // args[2] is the calendar, after "--monate" and its number. Each of the two cases starts in
    // the last month of its year, so the second sheet must be the first month of the next one.
    EXPECT_EQ(two[1].title, args[2] == "erde" ? "Januar 2272" : "Sil-Diran 11563");
  }
}

// 1200 is the largest number that --monate takes. With 17 months to a year, 70 years make 1190
// sheets and the remaining ten end at month 10, Janun-Din, of 11562 + 70 = 11632.
TEST(OrvikBlatt, ThousandTwoHundredKridanMonths) {
  const Outcome o = Blatt({"--monate", "1200", "kridan", "1", "11562"});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::vector<ShownSheet> sheets = Sheets(o.out);
  ASSERT_EQ(sheets.size(), 1200U);
  std::size_t rows = 0;
  for (const ShownSheet& s : sheets) rows += s.rows.size();
  // The titles below check only the two ends; the total number of rows also notices a wrong month
  // length somewhere in between.
  EXPECT_EQ(rows, 33012U);
  EXPECT_EQ(sheets.front().title, "Sil-Diran 11562");
  EXPECT_EQ(sheets.back().title, "Janun-Din 11632");
}

// The dates in the settings' notation; titles and weekdays German in every locale.
TEST(OrvikBlatt, OtherSettings) {
  const Outcome o = Blatt({"kridan", "11", "11562"}, "C");
  ASSERT_EQ(o.status, 0) << o.err;
  const std::vector<ShownSheet> sheets = Sheets(o.out);
  ASSERT_EQ(sheets.size(), 1U);
  EXPECT_EQ(sheets[0].title, "Tsempir-Dan 11562");
  // The same moment that the German locale writes as 02.08.2271 00:30.
  EXPECT_EQ(sheets[0].rows[0][0], "8/2/2271 00:30");
  EXPECT_EQ(sheets[0].rows[0][1], "Mittwoch");
  // The limits inside the error message follow the locale's notation too, so kRange, written in
  // the German one, does not fit here.
  EXPECT_EQ(Blatt({"erde", "1", "10000"}, "C").err, "Das Blatt liegt nicht ganz zwischen 1/1/0001 und 12/31/9999.\n");
}

// ---- JSON ---------------------------------------------------------------------

// One object per row: the title, the four columns of the text, and the
// number keys of orvik alle --json for the row's moment.
TEST(OrvikBlatt, JsonRows) {
  for (const Strings& args :
       {Strings{"--monate", "2", "erde", "8", "2271"}, Strings{"--monate", "2", "jebeem", "Deihu", "lagga", "524"},
        Strings{"--monate", "2", "kridan", "Janun-Din", "11562"}}) {
    // Names the calendar in failure messages; the two arguments before it are --monate and its
    // value.
    SCOPED_TRACE(args[2]);
    Strings jsonArgs = args;
    jsonArgs.insert(jsonArgs.begin(), "--json");
    const Outcome o = Blatt(jsonArgs);
    ASSERT_EQ(o.status, 0) << o.err;
    const Strings lines = Lines(o.out);
    // The text sheets flattened into one list, each row carrying its sheet's title, because the
    // JSON output has one line per row and no titles or empty lines of its own.
    std::vector<std::pair<std::string, Strings>> rows;  // title, columns
    for (const ShownSheet& s : Sheets(Blatt(args).out)) {
      for (const Strings& row : s.rows) rows.emplace_back(s.title, row);
    }
    ASSERT_EQ(lines.size(), rows.size());
    // The moments are taken from the JSON rows themselves, so their "zeitpunkt" must also be a
    // form that orvik alle reads as an argument.
    Strings alleArgs = {"alle", "--json"};
    for (const std::string& line : lines)
      alleArgs.push_back(test::ParsedObject(line).value("zeitpunkt").toString().toStdString());
    const Strings alle = Lines(RunOrvik(alleArgs).out);
    ASSERT_EQ(alle.size(), lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const QJsonObject object = test::ParsedObject(lines[n]);
      QStringList keys = object.keys();
      keys.sort();
      // Compares the whole sorted list, so an additional key fails as well as a missing one. A new
      // key has to be entered here in alphabetical order.
      EXPECT_EQ(keys, (QStringList{"blatt", "erde", "jebeem", "jebeem_datum", "kridan", "kridan_datum", "wochentag",
                                   "zeitpunkt"}));
      const Strings& columns = rows[n].second;
      EXPECT_EQ(object.value("blatt").toString(), Q(rows[n].first));
      EXPECT_EQ(object.value("erde").toString(), Q(columns[0]));
      EXPECT_EQ(object.value("wochentag").toString(), Q(columns[1]));
      EXPECT_EQ(object.value("jebeem").toString(), Q(columns[2]));
      EXPECT_EQ(object.value("kridan").toString(), Q(columns[3]));
      const QJsonObject moment = test::ParsedObject(alle[n]);
      // The text "erde" is checked only against the sheet above. QJsonObject::value gives
      // Undefined for an absent key, and the key list has shown that the row has all of these, so
      // a key absent from orvik alle's object fails here.
      for (const char* key : {"zeitpunkt", "jebeem_datum", "kridan_datum", "jebeem", "kridan"}) {
        EXPECT_EQ(object.value(key), moment.value(key)) << key << " of " << lines[n];
      }
    }
  }
}

TEST(OrvikBlatt, JsonValuesOfTheFirstKridanRow) {
  const Outcome o = Blatt({"--json", "kridan", "Tsempir-Dan", "11562"});
  ASSERT_EQ(o.status, 0) << o.err;
  const Strings lines = Lines(o.out);
  // Has to stop on a mismatch, since lines[30] is read below.
  ASSERT_EQ(lines.size(), 31U);
  const QJsonObject expected{
      {"blatt", "Tsempir-Dan 11562"},
      {"erde", "02.08.2271 00:30"},
      {"wochentag", "Mittwoch"},
      {"jebeem", "4. Deihu'kahleh 524 nach der stummen Zeit"},
      {"kridan", "1. Tsempir-Dan 11562   0 Uhr"},
      {"zeitpunkt", "2271-08-02T00:30"},
      {"jebeem_datum", QJsonObject{{"tag", 4}, {"name1", "Deihu"}, {"name2", "kahleh"}, {"jahr", 524}}},
      {"kridan_datum",
       QJsonObject{{"tag", 1}, {"monat", 11}, {"name", "Tsempir-Dan"}, {"jahr", 11562}, {"stunde", 0}}}};
  // Compares values whatever the order of the keys, including their types: 4 as a string would not
  // equal the number 4.
  EXPECT_EQ(test::ParsedObject(lines[0]), expected);
  // The last row is 30 Kridan days after the first: 30 * 18.5 h = 555 h, or 23 days and 3 hours,
  // which leads from 02.08. 00:30 to 25.08. 03:30.
  EXPECT_EQ(test::ParsedObject(lines[30]).value("zeitpunkt").toString(), "2271-08-25T03:30");
  // The text row as written, its keys in alphabetical order.
  EXPECT_EQ(lines[0].substr(0, lines[0].find(",\"erde\"")), "{\"blatt\":\"Tsempir-Dan 11562\"");
}

// ---- errors -------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  Strings args;
  // The entire standard error, compared exactly, with its final newline.
  std::string err;
  // 1 for a value that is wrong in itself or out of range, 2 for a command line of the wrong
  // shape, whose message comes from Usage.
  int status;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class OrvikBlattErrors : public ::testing::TestWithParam<ErrorCase> {};

// Also covers output that could have been started: with --monate 2 from December 9999 the second
// month is out of range, and not even the first sheet or its JSON rows may appear.
TEST_P(OrvikBlattErrors, WriteNothing) {
  const ErrorCase& c = GetParam();
  const Outcome o = Blatt(c.args);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
}

// Given whenever a part of the requested sheets lies outside these dates, not only when all of
// them do. It is in the notation of de_DE, the locale Blatt uses by default.
const std::string kRange = "Das Blatt liegt nicht ganz zwischen 01.01.0001 und 31.12.9999.\n";

// Builds the complete standard error of a malformed command line from its message, which is passed
// without "orvik: " and without a newline. Wrong values get neither that prefix nor the usage
// lines, so their cases spell out the text directly.
std::string Usage(const std::string& message) {
  return "orvik: " + message +
         "\nAufruf: orvik blatt [--json] [--monate N] erde MONAT JAHR\n"
         "        orvik blatt [--json] [--monate N] jebeem NAME1 NAME2 JAHR | NAME1'NAME2 JAHR\n"
         "        orvik blatt [--json] [--monate N] kridan MONAT JAHR\n"
         "        orvik blatt [--json] [--monate N] --chronik DATEI [--fuer-spieler] erde|jebeem|kridan ...\n"
         "'orvik --help' zeigt alle Befehle mit Beispielen.\n";
}

// The cases before the first sheet are months cut by the lower limit: 01.01.0001 is already the
// 11th of Menkha'haerth -29 and the 2nd of Hamask-Kir 9263, so their first days fall outside. The
// far years are the largest and smallest 32-bit integers, which must still end in the range
// message. The numbers of months 0 and 1201 lie just outside 1 to 1200.
INSTANTIATE_TEST_SUITE_P(
    Orvik, OrvikBlattErrors,
    ::testing::Values(
        // Wrong values: 1.
        ErrorCase{"ErdeMonth13", {"erde", "13", "2271"}, "'13' ist kein Monat: 1 bis 12 oder sein Name.\n", 1},
        ErrorCase{
            "ErdeMonthName", {"erde", "Augus", "2271"}, "'Augus' ist kein Monat: 1 bis 12 oder sein Name.\n", 1},
        ErrorCase{"ErdeYear", {"erde", "8", "2271,5"}, "'2271,5' ist kein gültiger Integerwert.\n", 1},
        ErrorCase{"ErdeYear0", {"erde", "12", "0"}, kRange, 1},
        ErrorCase{"ErdeYear10000", {"erde", "1", "10000"}, kRange, 1},
        ErrorCase{"ErdeLastAndOneMore", {"--monate", "2", "erde", "12", "9999"}, kRange, 1},
        ErrorCase{"ErdeLastAndOneMoreJson", {"--json", "--monate", "2", "erde", "12", "9999"}, kRange, 1},
        ErrorCase{"JebeemName",
                  {"jebeem", "Deihu", "lag", "524"},
                  "'lag' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, haerth, "
                  "thalar, noctro.\n",
                  1},
        // Two arguments: the names' pair and the year.
        ErrorCase{"JebeemNoPair",
                  {"jebeem", "Deihu", "524"},
                  "'Deihu' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga.\n",
                  1},
        ErrorCase{"JebeemPairWithAWrongName",
                  {"jebeem", "Deihu'lag", "524"},
                  "'lag' ist kein j'ebeemscher Name: nargo, deihu, menkha, vriha, auethn, kahleh, lagga, haerth, "
                  "thalar, noctro.\n",
                  1},
        ErrorCase{"JebeemBeforeTheFirst", {"jebeem", "Menkha", "haerth", "-29"}, kRange, 1},
        ErrorCase{"JebeemAfterTheLast", {"jebeem", "Noctro", "thalar", "2405"}, kRange, 1},
        ErrorCase{"JebeemFarYear", {"jebeem", "Nargo", "nargo", "2147483647"}, kRange, 1},
        ErrorCase{"KridanMonth",
                  {"kridan", "18", "11562"},
                  "'18' ist kein kridanscher Monat: 1 bis 17 oder sein Name.\n",
                  1},
        ErrorCase{"KridanBeforeTheFirst", {"kridan", "Hamask-Kir", "9263"}, kRange, 1},
        ErrorCase{"KridanAfterTheLast", {"kridan", "Mar-Tiran", "19387"}, kRange, 1},
        ErrorCase{"KridanFarYear", {"kridan", "1", "-2147483648"}, kRange, 1},
        ErrorCase{
            "MonthsZero", {"--monate", "0", "erde", "8", "2271"}, "'0' ist keine Zahl von Monaten: 1 bis 1200.\n", 1},
        ErrorCase{"Months1201",
                  {"--monate", "1201", "erde", "8", "2271"},
                  "'1201' ist keine Zahl von Monaten: 1 bis 1200.\n",
                  1},
        ErrorCase{"MonthsNoNumber",
                  {"--monate", "drei", "erde", "8", "2271"},
                  "'drei' ist kein gültiger Integerwert.\n",
                  1},
        // Malformed command lines: 2.
        ErrorCase{"NoCalendar", {}, Usage("blatt braucht einen Kalender: erde, jebeem oder kridan"), 2},
        ErrorCase{"UnknownCalendar",
                  {"mond", "8", "2271"},
                  Usage("unbekannter Kalender 'mond': erde, jebeem oder kridan"),
                  2},
        ErrorCase{"CalendarInCapitals",
                  {"Erde", "8", "2271"},
                  Usage("unbekannter Kalender 'Erde': erde, jebeem oder kridan"),
                  2},
        ErrorCase{"ErdeWithoutYear", {"erde", "8"}, Usage("blatt erde braucht genau zwei Argumente: MONAT JAHR"), 2},
        ErrorCase{"ErdeWithADay",
                  {"erde", "1", "8", "2271"},
                  Usage("blatt erde braucht genau zwei Argumente: MONAT JAHR"),
                  2},
        ErrorCase{"KridanWithADay",
                  {"kridan", "1", "11", "11562"},
                  Usage("blatt kridan braucht genau zwei Argumente: MONAT JAHR"),
                  2},
        ErrorCase{"JebeemWithoutYear",
                  {"jebeem", "Deihu'lagga"},
                  Usage("blatt jebeem braucht zwei oder drei Argumente: NAME1'NAME2 JAHR oder NAME1 NAME2 JAHR"),
                  2},
        ErrorCase{"JebeemWithADay",
                  {"jebeem", "2", "Deihu", "lagga", "524"},
                  Usage("blatt jebeem braucht zwei oder drei Argumente: NAME1'NAME2 JAHR oder NAME1 NAME2 JAHR"),
                  2},
        // The count before the values: a wrong count with wrong values is still malformed.
        ErrorCase{
            "WrongCountAndValue", {"erde", "13"}, Usage("blatt erde braucht genau zwei Argumente: MONAT JAHR"), 2},
        ErrorCase{"MonthsWithoutValue", {"erde", "8", "2271", "--monate"}, Usage("--monate braucht einen Wert"), 2},
        ErrorCase{
            "UnknownOption", {"--tage", "erde", "8", "2271"}, Usage("unbekannte Option --tage für 'blatt'"), 2}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orvik::cli_test
