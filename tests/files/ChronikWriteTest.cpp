// SPDX-License-Identifier: MIT
// orvik chronik changing its file while the safe write's calls fail one by one
// (FailingCalls.cpp, preloaded), in a folder it may not write, and killed at
// each step and at random moments: the file is always the old one or the new
// one, whole, and no temporary file is left that a later write trips over.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/cli/OrvikRunner.h"
#include "tests/support/FileText.h"

namespace orvik::cli_test {
namespace {

using Strings = std::vector<std::string>;

using test::FileText;
using test::WriteText;

// "zeige", "k.json" -> "chronik", "zeige", "k.json"
Strings InChronik(Strings args) {
  args.insert(args.begin(), "chronik");
  return args;
}

Outcome Chronik(const Strings& args, const Strings& environment = {}) {
  Invocation run;
  run.args = InChronik(args);
  run.environment = environment;
  return RunOrvik(run);
}

// The change each run makes, the same on the same file: jetzt a minute on.
Strings Change(const std::string& file) { return {"vorstellen", file, "--minuten", "1"}; }

// "call=5": the first call of that kind fails with that error.
std::string Fail(const char* call, int error) { return std::string(call) + "=" + std::to_string(error); }

// The names in `folder`, hidden ones too.
std::set<std::string> Names(const QString& folder) {
  std::set<std::string> names;
  for (const QString& name :
       QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    names.insert(name.toStdString());
  }
  return names;
}

class ChronikWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid() && elsewhere_.isValid());
    ASSERT_EQ(Chronik({"neu", file_, "--name", "Kampagne", "--jetzt", "15.08.2271 00:00"}).status, 0);
    ASSERT_EQ(Chronik({"eintrag", file_, "--titel", "Erster"}).status, 0);
    // Not the mode a new file gets, so keeping it takes a step of its own.
    ASSERT_EQ(chmod(file_.c_str(), 0640), 0);
  }

  // The environment that makes the calls `rules` (FailingCalls.cpp) fail in
  // the folder; the report of those that fired goes to Fired().
  Strings Failing(const std::string& rules) const {
    return {std::string("LD_PRELOAD=") + ORVIK_FAILING_CALLS, "ORVIK_FAIL_UNDER=" + folderPath_,
            "ORVIK_FAIL=" + rules, "ORVIK_FAIL_REPORT=" + report_};
  }
  // The rules that fired since the last call, "write#1 fsync#1".
  std::string Fired() const {
    std::string fired = FileText(report_);
    std::replace(fired.begin(), fired.end(), '\n', ' ');
    std::remove(report_.c_str());
    return fired.empty() ? fired : fired.substr(0, fired.size() - 1);
  }

  // What Change makes of the Chronik `text`, run on a copy.
  std::string AfterChange(const std::string& text) {
    const std::string copy = elsewhere_.path().toStdString() + "/kopie.json";
    WriteText(copy, text);
    const Outcome o = Chronik(Change(copy));
    EXPECT_EQ(o.status, 0) << o.err;
    return FileText(copy);
  }

  // The names in the folder besides the file.
  std::set<std::string> Others() const {
    std::set<std::string> names = Names(folder_.path());
    names.erase("kampagne.json");
    return names;
  }

  QTemporaryDir folder_;
  QTemporaryDir elsewhere_;  // for the report and the copies, outside the folder watched
  // Without links, as the descriptors' names are that FailingCalls compares with it.
  const std::string folderPath_ = QFileInfo(folder_.path()).canonicalFilePath().toStdString();
  const std::string file_ = folderPath_ + "/kampagne.json";
  const std::string report_ = elsewhere_.path().toStdString() + "/gefeuert.txt";
  const std::string notWritten_ = "Die Datei '" + file_ + "' kann nicht geschrieben werden.\n";
};

// Every rule of `rules` "a=1 b=2" as it reports when it fired: "a#1 b#1".
std::string AsFired(const std::string& rules) {
  std::istringstream words(rules);
  std::string fired;
  for (std::string word; words >> word;) {
    if (!fired.empty()) fired += ' ';
    fired += word.substr(0, word.find('='));
    fired += "#1";
  }
  return fired;
}

// Each step of the safe write failing in turn, with the unnamed temporary
// file and with the named one of a file system that has no unnamed files
// (EOPNOTSUPP): exit 1 and the message, the old file byte for byte, its
// mode, and nothing else in the folder.
TEST_F(ChronikWrite, AFailingStepKeepsTheOldFile) {
  const std::string named = Fail("tmpfile", EOPNOTSUPP) + " ";
  const struct {
    const char* step;
    std::string rules;
  } cases[] = {
      {"creating the unnamed file", Fail("tmpfile", ENOSPC)},
      {"its mode", Fail("fchmod", EIO)},
      {"writing, disk full", Fail("write", ENOSPC)},
      {"writing, device failing", Fail("write", EIO)},
      {"fsync", Fail("fsync", EIO)},
      {"naming it", Fail("link", ENOSPC)},
      {"closing it", Fail("close", EIO)},
      {"the rename", Fail("rename", EIO)},
      {"creating the named file", named + Fail("create", ENOSPC)},
      {"its mode, named", named + Fail("fchmod", EIO)},
      {"writing the named file", named + Fail("write", ENOSPC)},
      {"fsync, named", named + Fail("fsync", EIO)},
      {"closing the named file", named + Fail("close", EIO)},
      {"the rename, named", named + Fail("rename", ENOSPC)},
  };
  const std::string before = FileText(file_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const Outcome o = Chronik(Change(file_), Failing(c.rules));
    EXPECT_EQ(Fired(), AsFired(c.rules)) << "the step was not taken";
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, notWritten_);
    EXPECT_EQ(FileText(file_), before);
    EXPECT_EQ(Others(), std::set<std::string>{});
    struct stat s = {};
    ASSERT_EQ(stat(file_.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0640u);
  }
}

// The folder is synced after the rename; when that fails the new file is in
// place, but not known to be on the disk: an error all the same. A file
// system that cannot sync a folder (EINVAL) has nothing to sync.
TEST_F(ChronikWrite, AFolderNotSyncedIsAnError) {
  const struct {
    int error;
    int status;
    std::string err;
  } cases[] = {{EIO, 1, notWritten_}, {EINVAL, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const std::string after = AfterChange(FileText(file_));
    const Outcome o = Chronik(Change(file_), Failing(Fail("dirsync", c.error)));
    EXPECT_EQ(Fired(), "dirsync#1");
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(FileText(file_), after);
    EXPECT_EQ(Others(), std::set<std::string>{});
  }
}

// Without failures, with the unnamed and with the named temporary file: the
// new contents, the mode kept, the folder synced, nothing left beside.
TEST_F(ChronikWrite, AWriteKeepsTheModeAndSyncsTheFolder) {
  for (const mode_t mode : {0640u, 0604u, 0600u}) {
    for (const std::string& named : {std::string(), Fail("tmpfile", EOPNOTSUPP) + " "}) {
      SCOPED_TRACE(named + std::to_string(mode));
      ASSERT_EQ(chmod(file_.c_str(), mode), 0);
      const std::string after = AfterChange(FileText(file_));
      const std::string rules = named + "fsync=seen dirsync=seen";
      const Outcome o = Chronik(Change(file_), Failing(rules));
      EXPECT_EQ(Fired(), AsFired(rules));
      EXPECT_EQ(o.status, 0) << o.err;
      EXPECT_EQ(FileText(file_), after);
      struct stat s = {};
      ASSERT_EQ(stat(file_.c_str(), &s), 0);
      EXPECT_EQ(s.st_mode & 07777, mode);
      EXPECT_EQ(Others(), std::set<std::string>{});
    }
  }
}

// The status of a process StartOrvik started: its exit status, or -signal.
int Status(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1000;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// After orvik was killed: the file reads and is `before` or `after`.
void ExpectReadsAsBeforeOrAfter(const std::string& file, const std::string& before, const std::string& after) {
  const Outcome shown = Chronik({"zeige", file});
  EXPECT_EQ(shown.status, 0) << shown.err;
  const std::string now = FileText(file);
  EXPECT_TRUE(now == before || now == after) << now;
}

// orvik killed right after each step: the file reads, and is the old one up
// to the rename, the new one after it. A file named but not renamed yet stays
// behind; the next write takes another name and leaves none of its own.
TEST_F(ChronikWrite, KilledAfterEachStepTheFileIsOldOrNew) {
  const std::string named = Fail("tmpfile", EOPNOTSUPP) + " ";
  const struct {
    std::string rules;
    bool changed;
    bool leftBehind;
  } cases[] = {
      {"tmpfile=kill", false, false},        // an unnamed file, gone with the process
      {"fchmod=kill", false, false},         // an unnamed file with the mode
      {"write=kill", false, false},          // ... and the contents
      {"fsync=kill", false, false},          // ... on the disk
      {"link=kill", false, true},            // named
      {"close=kill", false, true},           // named and closed
      {"rename=kill", true, false},          // the new file
      {"dirsync=kill", true, false},         // ... and the folder on the disk
      {named + "create=kill", false, true},  // named from the start
      {named + "write=kill", false, true},   // ... with the contents
      {named + "fsync=kill", false, true},   // ... on the disk
      {named + "rename=kill", true, false},  // the new file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rules);
    const std::string before = FileText(file_);
    const std::string after = AfterChange(FileText(file_));
    const std::set<std::string> others = Others();
    EXPECT_EQ(Status(StartOrvik(InChronik(Change(file_)), Failing(c.rules))), -SIGKILL);
    EXPECT_EQ(Fired(), AsFired(c.rules));
    EXPECT_EQ(FileText(file_), c.changed ? after : before);
    ExpectReadsAsBeforeOrAfter(file_, before, after);
    std::set<std::string> left = Others();
    EXPECT_EQ(left.size(), others.size() + (c.leftBehind ? 1 : 0));
    const Outcome next = Chronik(Change(file_));
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(Others(), left);
  }
}

// A folder orvik may not write (0555), which belongs to the user orvik runs
// as: root writes whatever the mode, so as root orvik runs as nobody, to whom
// folder and file are given. The same through a read-only file system and a
// refusal (EROFS, EACCES, injected): the old file, exit 1 and the message;
// no new file in the folder either.
TEST_F(ChronikWrite, AReadOnlyFolderKeepsTheOldFile) {
  std::function<void()> asUser;
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "run as root, and no user nobody to run orvik as";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    ASSERT_EQ(chown(folderPath_.c_str(), uid, gid), 0);
    ASSERT_EQ(chown(file_.c_str(), uid, gid), 0);
    asUser = [uid, gid] {
      if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(126);
    };
    Invocation probe;
    probe.args = InChronik({"zeige", file_});
    probe.inChild = asUser;
    if (RunOrvik(probe).status != 0) GTEST_SKIP() << "nobody cannot run orvik on " << file_;
  }
  ASSERT_EQ(chmod(folderPath_.c_str(), 0555), 0);
  const std::string before = FileText(file_);
  const std::string fresh = folderPath_ + "/neu.json";
  const struct {
    const char* name;
    Strings args;
    Strings environment;
    std::string err;
  } cases[] = {
      {"a change", Change(file_), {}, notWritten_},
      {"a new file", {"neu", fresh}, {}, "Die Datei '" + fresh + "' kann nicht geschrieben werden.\n"},
      {"a read-only file system", Change(file_), Failing(Fail("tmpfile", EROFS)), notWritten_},
      {"a refusal", Change(file_), Failing(Fail("tmpfile", EACCES)), notWritten_},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Invocation run;
    run.args = InChronik(c.args);
    run.environment = c.environment;
    run.inChild = asUser;
    const Outcome o = RunOrvik(run);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(FileText(file_), before);
    EXPECT_EQ(Others(), std::set<std::string>{});
  }
  // So that the folder can be removed by a user who is not root.
  ASSERT_EQ(chmod(folderPath_.c_str(), 0755), 0);
}

// Changes killed at random moments, from its start to a little past the time
// a change takes: each time the file reads and is the one before the change
// or the one after it. A file named in the instant before the rename may stay
// behind; later changes write all the same.
TEST_F(ChronikWrite, KilledAtRandomMomentsTheFileIsOldOrNew) {
  constexpr int kRuns = 200;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Chronik(Change(file_)).status, 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::int64_t> delay(0, took.count() * 3 / 2);
  std::map<std::string, std::string> afterOf;  // what a change makes of each text
  int killed = 0, changed = 0;
  for (int run = 0; run < kRuns; ++run) {
    const std::string before = FileText(file_);
    if (!afterOf.contains(before)) afterOf[before] = AfterChange(before);
    const pid_t pid = StartOrvik(InChronik(Change(file_)));
    // The moment of the kill is the test's input, not a wait for a state.
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(pid, SIGKILL);
    const int status = Status(pid);
    EXPECT_TRUE(status == 0 || status == -SIGKILL) << status;
    killed += status == -SIGKILL;
    ExpectReadsAsBeforeOrAfter(file_, before, afterOf[before]);
    changed += FileText(file_) != before;
    if (HasFailure()) break;
  }
  EXPECT_GT(killed, 0) << "no run was killed before its end";
  const std::set<std::string> left = Others();
  const Outcome last = Chronik(Change(file_));
  EXPECT_EQ(last.status, 0) << last.err;
  EXPECT_EQ(Others(), left);
  RecordProperty("killed", killed);
  RecordProperty("changed", changed);
  RecordProperty("left_behind", static_cast<int>(left.size()));
  std::cout << killed << " of " << kRuns << " killed, " << changed << " changed the file, " << left.size()
            << " temporary files left behind\n";
}

}  // namespace
}  // namespace orvik::cli_test
