// SPDX-License-Identifier: MIT
// orvik chronik run as a user runs it on files in a temporary folder: each
// subcommand's output and exit status, the refusals (which leave the file as
// it was), a new file over an existing one, and concurrent changes of one
// file, which lose nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/cli/OrvikRunner.h"
#include "tests/support/FileText.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

using test::FileText;
using test::WriteText;

Outcome Chronik(Strings args) {
  args.insert(args.begin(), "chronik");
  Invocation run;
  run.args = std::move(args);
  return RunOrvik(run);
}

// The id eintrag writes, without its newline.
std::string NewEntry(Strings args) {
  const Outcome o = Chronik(args);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.size(), 37u) << o.out;  // a UUID and the newline
  return o.out.substr(0, o.out.find('\n'));
}

class OrvikChronik : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const Outcome o = Chronik({"neu", file_, "--name", "Kampagne", "--jetzt", "15.08.2271 00:00"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
  }
  QTemporaryDir folder_;
  const std::string file_ = folder_.path().toStdString() + "/kampagne.json";
};

// 15.08.2271 00:00, 16.08.2271 11:03, 00:00 and 11:00, and 13.08.2272 14:30
// in the three calendars.
const std::string kAugust15 =
    "15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min.";
const std::string kAugust16 =
    "16.08.2271 11:03\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   13 Uhr 30 Min.";
const std::string kAugust16Midnight =
    "16.08.2271 00:00\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   2 Uhr 30 Min.";
const std::string kKridanHour =
    "16.08.2271 11:00\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   13 Uhr 30 Min.";
const std::string kNextKridanYear =
    "13.08.2272 14:30\t6. Auethn'nargo 524 nach der stummen Zeit\t17. Tsempir-Dan 11563   15 Uhr 30 Min.";
const std::string kAugust15Json =
    R"({"erde":"15.08.2271 00:00","jebeem":"2. Deihu'lagga 524 nach der stummen Zeit",)"
    R"("jebeem_datum":{"jahr":524,"name1":"Deihu","name2":"lagga","tag":2},)"
    R"("kridan":"17. Tsempir-Dan 11562   15 Uhr 30 Min.",)"
    R"("kridan_datum":{"jahr":11562,"monat":11,"name":"Tsempir-Dan","stunde":15.5,"tag":17},)"
    R"("zeitpunkt":"2271-08-15T00:00"})";

TEST_F(OrvikChronik, EachSubcommandWritesItsLines) {
  const std::string feast =
      NewEntry({"eintrag", file_, "--titel", "Fest", "--wiederholung", "kridan-jaehrlich", "--kategorie", "Feier"});
  const std::string secret = NewEntry({"eintrag", file_, "--titel", "Geheim", "--am", "2271-08-16T11:03", "--bis",
                                       "16.08.2271 12:00", "--nur-spielleitung", "--notiz", "nicht \"sagen\""});
  // Begins with the first, after it in the file: listed after it.
  const std::string same = NewEntry({"eintrag", file_, "--titel", "Zugleich"});
  // A J'ebeem date begins at its day's 00:00, a Kridan hour at its Earth moment.
  NewEntry({"eintrag", file_, "--titel", "Jebeem", "--am-jebeem", "3 Deihu lagga 524"});
  NewEntry({"eintrag", file_, "--titel", "Kridan", "--am-kridan", "19. Tsempir-Dan 11562   13 Uhr 30 Min."});
  EXPECT_NE(feast, secret);
  const struct {
    Strings args;
    std::string out;
  } cases[] = {
      {{"zeige", file_}, "Name: Kampagne\nJetzt: " + kAugust15 + "\nEinträge: 5\n"},
      {{"zeige", "--json", file_},
       R"({"eintraege":5,"jetzt":)" + kAugust15Json +
           R"(,"name":"Kampagne"})"
           "\n"},
      {{"liste", file_},
       kAugust15 + "\tFest\n" + kAugust15 + "\tZugleich\n" + kAugust16Midnight + "\tJebeem\n" + kKridanHour +
           "\tKridan\n" + kAugust16 + "\tGeheim\n" + kNextKridanYear + "\tFest\n"},
      {{"liste", file_, "--fuer-spieler", "--bis", "2271-08-16T11:00"},
       kAugust15 + "\tFest\n" + kAugust15 + "\tZugleich\n" + kAugust16Midnight + "\tJebeem\n" + kKridanHour +
           "\tKridan\n"},
      {{"liste", file_, "--fuer-spieler", "--von", "2271-08-16T11:01"}, kNextKridanYear + "\tFest\n"},
      // An occurrence that ends in the range is in it; the end is in the range too.
      {{"liste", file_, "--von", "2271-08-16T11:30", "--bis", "2271-08-16T11:30"}, kAugust16 + "\tGeheim\n"},
      {{"liste", file_, "--von", "2271-08-16T12:01", "--bis", "2272-08-13T14:29"}, ""},
      {{"liste", "--json", file_, "--bis", "2271-08-15"},
       R"({"beginn":)" + kAugust15Json + R"(,"ende":null,"id":")" + feast +
           R"(","kategorie":"Feier","notiz":null,"sichtbar":"alle","titel":"Fest","wiederholt":true})"
           "\n"
           R"({"beginn":)" +
           kAugust15Json + R"(,"ende":null,"id":")" + same +
           R"(","kategorie":null,"notiz":null,"sichtbar":"alle","titel":"Zugleich","wiederholt":false})"
           "\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = Chronik(c.args);
    EXPECT_EQ(o.status, 0) << c.args[0] << "\n" << o.err;
    EXPECT_EQ(o.out, c.out) << c.args[0];
  }
  const Outcome secretJson = Chronik({"liste", "--json", file_, "--von", "2271-08-16", "--bis", "2271-08-16T23:59"});
  EXPECT_NE(secretJson.out.find(R"("ende":{"erde":"16.08.2271 12:00",)"), std::string::npos) << secretJson.out;
  EXPECT_NE(secretJson.out.find(R"("notiz":"nicht \"sagen\"","sichtbar":"spielleitung","titel":"Geheim",)"
                                R"("wiederholt":false})"),
            std::string::npos)
      << secretJson.out;
}

// vorstellen moves jetzt on by amounts, to a moment or by a journey, which it
// also enters; loeschen removes an entry by its id.
TEST_F(OrvikChronik, JetztMovesOnAndEntriesGo) {
  const std::string kEighteenThirty =
      "15.08.2271 18:30\t2. Deihu'lagga 524 nach der stummen Zeit\t18. Tsempir-Dan 11562   15 Uhr 30 Min.";
  const struct {
    Strings args;
    std::string out;
  } moves[] = {
      {{"vorstellen", file_, "--tage", "1", "--stunden", "11", "--minuten", "3"}, kAugust16 + "\n"},
      {{"vorstellen", file_, "--auf", "2271-08-15"}, kAugust15 + "\n"},
      {{"vorstellen", file_, "--kridan-tage", "1", "--tage", "0"}, kEighteenThirty + "\n"},
      {{"vorstellen", "--json", file_, "--auf", "15.08.2271"}, kAugust15Json + "\n"},
      // 30000 times light, 120 light years: 1 day, 11 hours, 3 minutes.
      {{"vorstellen", file_, "--reise", "--titel", "Nach Kridania"}, kAugust16 + "\n"},
  };
  for (const auto& m : moves) {
    const Outcome o = Chronik(m.args);
    EXPECT_EQ(o.status, 0) << m.args[2] << "\n" << o.err;
    EXPECT_EQ(o.out, m.out) << m.args[2];
  }
  EXPECT_EQ(Chronik({"zeige", file_}).out, "Name: Kampagne\nJetzt: " + kAugust16 + "\nEinträge: 1\n");
  const Outcome listed = Chronik({"liste", "--json", file_, "--von", "2271-08-15"});
  EXPECT_NE(listed.out.find(R"("ende":{"erde":"16.08.2271 11:03",)"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find(R"("kategorie":"Reise","notiz":null,"sichtbar":"alle","titel":"Nach Kridania",)"
                            R"("wiederholt":false})"),
            std::string::npos)
      << listed.out;
  EXPECT_NE(
      FileText(file_).find("\"reise\": {\n        \"faktor\": \"30000\",\n        \"strecke\": \"120\"\n      }"),
      std::string::npos)
      << FileText(file_);
  const std::string id = listed.out.substr(listed.out.find(R"("id":")") + 6, 36);
  const std::string kept = NewEntry({"eintrag", file_, "--titel", "Bleibt"});
  const Outcome removed = Chronik({"loeschen", file_, id});
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.out, "");
  EXPECT_EQ(Chronik({"liste", file_}).out, kAugust16 + "\tBleibt\n");
  EXPECT_EQ(Chronik({"loeschen", file_, id}).status, 1);
  EXPECT_EQ(Chronik({"loeschen", file_, kept}).status, 0);
  EXPECT_EQ(Chronik({"zeige", file_}).out, "Name: Kampagne\nJetzt: " + kAugust16 + "\nEinträge: 0\n");

  // Up to the last moment, and a minute past it: an error, and nothing written.
  ASSERT_EQ(Chronik({"vorstellen", file_, "--auf", "9999-12-31T23:00"}).status, 0);
  const Outcome toLast = Chronik({"vorstellen", file_, "--minuten", "59", "--stunden", "0", "--kridan-tage", "0"});
  EXPECT_EQ(toLast.status, 0) << toLast.err;
  EXPECT_EQ(toLast.out.substr(0, 17), "31.12.9999 23:59\t");
  const std::string last = FileText(file_);
  const Outcome past = Chronik({"vorstellen", file_, "--minuten", "1"});
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59.\n");
  EXPECT_EQ(FileText(file_), last);
}

// From 15.08.2271 00:00 the default range ends 365 days later, 14.08.2272
// 00:00 (2272 is a leap year): one Earth year short of the next 15 August; a
// Kridan year is shorter (13.08.2272 14:30 again), and its 17 months all have
// a 17th day.
TEST_F(OrvikChronik, EachRepetitionIsRead) {
  const std::pair<const char*, std::size_t> repetitions[] = {
      {"erde-jaehrlich", 1},   {"erde-monatlich", 12},   {"jebeem-jaehrlich", 1}, {"jebeem-monatlich", 25},
      {"kridan-jaehrlich", 2}, {"kridan-monatlich", 17}, {"alle-100-tage", 4}};
  for (const auto& [w, count] : repetitions) {
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/k.json";
    ASSERT_EQ(Chronik({"neu", file}).status, 0);
    NewEntry({"eintrag", file, "--titel", w, "--wiederholung", w});
    const Outcome o = Chronik({"liste", file});
    EXPECT_EQ(o.status, 0) << w << o.err;
    EXPECT_EQ(static_cast<std::size_t>(std::count(o.out.begin(), o.out.end(), '\n')), count) << w << "\n" << o.out;
  }
}

// A wrong value is exit 1, a malformed command line exit 2; neither writes
// to standard output or changes the file.
TEST_F(OrvikChronik, RefusalsLeaveTheFileAsItWas) {
  const std::string before = FileText(file_);
  const std::string notChronik = folder_.path().toStdString() + "/keine.json";
  WriteText(notChronik, "{\"format\": \"etwas\"");
  const std::string missing = folder_.path().toStdString() + "/fehlt.json";
  const struct {
    Strings args;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"eintrag", file_, "--titel", "x", "--wiederholung", "alle-0-tage"},
       1,
       "'alle-0-tage' ist keine Wiederholung"},
      {{"eintrag", file_, "--titel", "x", "--wiederholung", "kridan"}, 1, "'kridan' ist keine Wiederholung"},
      {{"eintrag", file_, "--titel", "x", "--am", "2271-08-16", "--bis", "2271-08-15"},
       1,
       "Das Ende liegt vor dem Beginn."},
      {{"eintrag", file_, "--titel", "x", "--am", "32.08.2271"}, 1, ""},
      {{"eintrag", file_, "--titel", " "}, 1, "Ein Eintrag braucht einen Titel."},
      {{"eintrag", file_}, 2, "orvik: chronik eintrag braucht --titel"},
      {{"eintrag", file_, "--titel", "x", "--am", "2271-08-16", "--am-kridan", "19 Tsempir-Dan 11562"},
       2,
       "orvik: nur ein Beginn: --am, --am-jebeem oder --am-kridan"},
      {{"eintrag", file_, "--titel", "x", "--am-jebeem", "3 Deihu 524"}, 1, ""},
      {{"eintrag", file_, "--titel", "x", "--json"}, 2, "orvik: unbekannte Option --json für 'chronik eintrag'"},
      {{"neu", file_, "--titel", "x"}, 2, "orvik: unbekannte Option --titel für 'chronik neu'"},
      {{"zeige"}, 2, "orvik: chronik zeige braucht eine DATEI"},
      {{"zeige", file_, file_}, 2, "orvik: unerwartetes Argument"},
      {{"loeschen", file_}, 2, "orvik: chronik loeschen braucht eine ID"},
      {{"loeschen", file_, "x", "y"}, 2, "orvik: unerwartetes Argument 'y'"},
      {{"loeschen", file_, "x"}, 1, "Die Chronik hat keinen Eintrag 'x'."},
      {{"gibtsnicht", file_}, 2, "orvik: unbekannter Unterbefehl 'chronik gibtsnicht'"},
      {{"vorstellen", file_}, 2, "orvik: chronik vorstellen braucht genau eins"},
      {{"vorstellen", file_, "--tage", "1", "--auf", "2271-08-16"},
       2,
       "orvik: chronik vorstellen braucht genau eins"},
      {{"vorstellen", file_, "--auf", "2271-08-16", "--reise"}, 2, "orvik: chronik vorstellen braucht genau eins"},
      {{"vorstellen", file_, "--tage", "1", "--faktor", "2"}, 2, "orvik: --faktor, --strecke und --titel nur mit"},
      {{"vorstellen", file_, "--tage", "1000001"}, 1, "'1000001' ist keine Zahl von Tagen: 0 bis 1000000."},
      {{"vorstellen", file_, "--kridan-tage", "-1"}, 1, "'-1' ist keine Zahl von Kridan-Tagen: 0 bis"},
      {{"vorstellen", file_, "--minuten", "1,5"}, 1, ""},
      {{"vorstellen", file_, "--auf", "10000-01-01"}, 1, ""},
      {{"vorstellen", file_, "--reise", "--faktor", "0"}, 1, ""},
      {{"vorstellen", file_, "--reise", "--faktor", "1", "--strecke", "8000"},
       1,
       "Die Ankunft liegt nach 31.12.9999 23:59"},
      {{}, 2, "orvik: chronik braucht einen Unterbefehl"},
      {{"liste", file_, "--von", "gestern"}, 1, "'gestern' ist kein gültiger Zeitpunkt"},
      {{"zeige", missing}, 1, "Die Datei '" + missing + "' kann nicht gelesen werden."},
      {{"eintrag", missing, "--titel", "x"}, 1, "Die Datei '" + missing + "' kann nicht gelesen werden."},
      {{"eintrag", notChronik, "--titel", "x"}, 1, "'" + notChronik + "' ist keine Chronik: kein gültiges JSON"},
      {{"liste", notChronik}, 1, "'" + notChronik + "' ist keine Chronik: kein gültiges JSON"},
  };
  for (const auto& c : cases) {
    const Outcome o = Chronik(c.args);
    const std::string name = c.args.empty() ? "" : c.args[0];
    EXPECT_EQ(o.status, c.status) << name << "\n" << o.err;
    EXPECT_EQ(o.out, "") << name;
    EXPECT_EQ(o.err.substr(0, c.err.size()), c.err) << name;
  }
  EXPECT_EQ(FileText(file_), before);
  EXPECT_EQ(FileText(notChronik), "{\"format\": \"etwas\"");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
}

TEST_F(OrvikChronik, NewNeverReplacesAFile) {
  const std::string other = folder_.path().toStdString() + "/anders.txt";
  WriteText(other, "kein Chronik\n");
  for (const std::string& file : {file_, other}) {
    const std::string before = FileText(file);
    const Outcome o = Chronik({"neu", file, "--name", "Neu"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "Die Datei '" + file + "' gibt es schon.\n");
    EXPECT_EQ(FileText(file), before);
  }
  // The initial jetzt of the planner, and no name.
  const std::string fresh = folder_.path().toStdString() + "/frisch.json";
  ASSERT_EQ(Chronik({"neu", fresh}).status, 0);
  EXPECT_EQ(Chronik({"zeige", fresh}).out, "Name: \nJetzt: " + kAugust15 + "\nEinträge: 0\n");
}

// Starts `orvik chronik args...` with its output gone and, when
// `fileSizeLimit` is not 0, no file it writes larger than that (SIGXFSZ
// ignored, so the write fails as on a full disk). Returns its process id.
pid_t StartChronik(const Strings& args, rlim_t fileSizeLimit = 0) {
  std::vector<const char*> argv = {ORVIK_PROGRAM, "chronik"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  // The locale, and the sanitizers' options as RunOrvik passes them on.
  std::vector<std::string> env = {"LANG=de_DE.UTF-8"};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  std::vector<const char*> envp;
  for (const std::string& variable : env) envp.push_back(variable.c_str());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (fileSizeLimit != 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) _exit(127);
  execve(argv[0], const_cast<char* const*>(argv.data()), const_cast<char* const*>(envp.data()));
  _exit(127);
}

// The exit status of a process StartChronik started; -1 when it did not exit.
int ExitStatus(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A write that fails leaves the old file and no temporary file beside it.
TEST_F(OrvikChronik, AFailedWriteKeepsTheOldFile) {
  NewEntry({"eintrag", file_, "--titel", "Erster"});
  const std::string before = FileText(file_);
  const pid_t pid = StartChronik({"eintrag", file_, "--titel", "Zweiter"}, before.size() + 16);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(ExitStatus(pid), 1);
  EXPECT_EQ(FileText(file_), before);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kampagne.json"});
}

// Fifty eintrag at once: each waits for the others' changes, so all fifty
// entries are in the file.
TEST_F(OrvikChronik, ConcurrentEntriesAreAllKept) {
  constexpr int kWriters = 50;
  std::vector<pid_t> writers;
  for (int n = 0; n < kWriters; ++n) {
    writers.push_back(StartChronik({"eintrag", file_, "--titel", "Eintrag " + std::to_string(n)}));
    ASSERT_GT(writers.back(), 0);
  }
  for (const pid_t pid : writers) EXPECT_EQ(ExitStatus(pid), 0);
  const Outcome shown = Chronik({"zeige", file_});
  EXPECT_NE(shown.out.find("Einträge: 50\n"), std::string::npos) << shown.out << shown.err;
  const Outcome listed = Chronik({"liste", file_});
  std::set<std::string> titles;
  for (std::size_t at = 0; (at = listed.out.find("\tEintrag ", at)) != std::string::npos; ++at) {
    titles.insert(listed.out.substr(at + 1, listed.out.find('\n', at) - at - 1));
  }
  EXPECT_EQ(titles.size(), 50u) << listed.out;
}

}  // namespace
}  // namespace orvik::cli_test
