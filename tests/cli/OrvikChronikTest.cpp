// SPDX-License-Identifier: MIT
// orvik chronik run as a user runs it on files in a temporary folder: every
// row of the Chronik's examples (tests/support/ChronikExamples.h, which the
// JavaScript module's test runs too), an entry's id from eintrag to
// loeschen, the refusals of the command line and of files, a new file over
// an existing one, and concurrent changes of one file, which lose nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/cli/OrvikRunner.h"
#include "tests/support/ChronikExamples.h"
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

// "vorstellen --json --auf 16.08.2271 11:03" (German)
std::string Describe(const examples::ChronikExample& e) {
  std::string text = std::string(examples::NameOf(e.settings)) + ":";
  for (const std::string& arg : e.args) text += " " + arg;
  return text;
}

// With ORVIK_CHRONIK_WRITTEN naming a folder, the file a row's command wrote
// goes into its "written" folder, for the check against
// docs/chronik.schema.json.
void KeepWritten(const std::string& text, std::size_t row) {
  const char* root = std::getenv("ORVIK_CHRONIK_WRITTEN");
  if (!root) return;
  const std::filesystem::path folder = std::filesystem::path(root) / "written";
  std::filesystem::create_directories(folder);
  WriteText((folder / ("orvik-" + std::to_string(row) + ".json")).string(), text);
}

// Each row on a file of its text: standard output, the file afterwards (as
// it was for a refusal), and the message on standard error, which quotes the
// file's path.
TEST(OrvikChronikExamples, EachRowWritesItsOutputAndFile) {
  std::size_t row = 0;
  for (const examples::ChronikExample& e : examples::ChronikExamples()) {
    ++row;
    SCOPED_TRACE(Describe(e));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/kampagne.json";
    if (!e.file.empty()) WriteText(path, e.file);
    Invocation run;
    run.args = examples::OrvikArguments(e, path);
    run.lang = examples::LangOf(e.settings);
    if (!e.epoch.empty()) run.environment = {"SOURCE_DATE_EPOCH=" + e.epoch};
    Outcome o = RunOrvik(run);
    std::string written = FileText(path);
    if (o.status == 0 && written != e.file) KeepWritten(written, row);
    examples::MarkNewIds(e.file, {&o.out, &written});
    EXPECT_EQ(o.status, e.status) << o.err;
    EXPECT_EQ(o.out, e.out);
    EXPECT_EQ(written, e.written.empty() ? e.file : e.written);
    std::string error = e.error;
    if (const std::size_t at = error.find(examples::kFileName); at != std::string::npos) {
      error.replace(at, examples::kFileName.size(), path);
    }
    if (e.status == 2) {
      EXPECT_EQ(o.err.substr(0, o.err.find('\n')), "orvik: " + error);
    } else {
      EXPECT_EQ(o.err, error.empty() ? "" : error + "\n");
    }
  }
}

// The id eintrag writes is the one loeschen takes, and only once.
TEST_F(OrvikChronik, EintragWritesTheIdLoeschenTakes) {
  const std::string first = NewEntry({"eintrag", file_, "--titel", "Erster"});
  const std::string second = NewEntry({"eintrag", file_, "--titel", "Zweiter"});
  EXPECT_NE(first, second);
  const Outcome removed = Chronik({"loeschen", file_, first});
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.out, "");
  EXPECT_EQ(Chronik({"loeschen", file_, first}).status, 1);
  const Outcome listed = Chronik({"liste", file_});
  EXPECT_NE(listed.out.find("\tZweiter\n"), std::string::npos) << listed.out;
  EXPECT_EQ(listed.out.find("\tErster\n"), std::string::npos) << listed.out;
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

// A command line without its file or with too many arguments is exit 2, a
// file that is missing exit 1; neither writes to standard output or changes a
// file. (The refusals of wrong values and options are rows of the examples.)
TEST_F(OrvikChronik, RefusalsLeaveTheFileAsItWas) {
  const std::string before = FileText(file_);
  const std::string missing = folder_.path().toStdString() + "/fehlt.json";
  const struct {
    Strings args;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"zeige"}, 2, "orvik: chronik zeige braucht eine DATEI"},
      {{"zeige", file_, file_}, 2, "orvik: unerwartetes Argument"},
      {{"loeschen", file_}, 2, "orvik: chronik loeschen braucht eine ID"},
      {{"loeschen", file_, "x", "y"}, 2, "orvik: unerwartetes Argument 'y'"},
      {{"gibtsnicht", file_}, 2, "orvik: unbekannter Unterbefehl 'chronik gibtsnicht'"},
      {{}, 2, "orvik: chronik braucht einen Unterbefehl"},
      {{"zeige", missing}, 1, "Die Datei '" + missing + "' kann nicht gelesen werden."},
      {{"eintrag", missing, "--titel", "x"}, 1, "Die Datei '" + missing + "' kann nicht gelesen werden."},
  };
  for (const auto& c : cases) {
    const Outcome o = Chronik(c.args);
    const std::string name = c.args.empty() ? "" : c.args[0];
    EXPECT_EQ(o.status, c.status) << name << "\n" << o.err;
    EXPECT_EQ(o.out, "") << name;
    EXPECT_EQ(o.err.substr(0, c.err.size()), c.err) << name;
  }
  EXPECT_EQ(FileText(file_), before);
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
