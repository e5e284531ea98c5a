// SPDX-License-Identifier: MIT
// The safe write called directly: what a new file's mode is, what a symbolic
// link stays, and the names that are no file to write, which stay what they
// are. Its failing steps are tested through orvik (ChronikWriteTest.cpp).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <QDir>
#include <QTemporaryDir>

#include "files/SafeWrite.h"
#include "tests/support/FileText.h"
#include "tests/support/RaisedError.h"

namespace orvik {
namespace {

using test::ErrorRaisedBy;
using test::FileText;
using test::RaisedError;
using test::WriteText;

RaisedError NotWritten(const std::string& path) {
  return {ErrorKind::Input, "Die Datei '" + path + "' kann nicht geschrieben werden"};
}

mode_t ModeOf(const std::string& path) {
  struct stat s = {};
  return stat(path.c_str(), &s) == 0 ? s.st_mode & 07777 : 0;
}

// The umask set while the object lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : previous_(umask(mask)) {}
  ~Umask() { umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t previous_;
};

class SafeWrite : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  std::string In(const std::string& name) const { return folder_.path().toStdString() + "/" + name; }
  QTemporaryDir folder_;
};

// A new file gets 0666 less the umask; an old one keeps its mode whatever the umask.
TEST_F(SafeWrite, ANewFileHasTheUmasksMode) {
  for (const mode_t mask : {022u, 027u, 077u}) {
    SCOPED_TRACE(mask);
    const Umask set(mask);
    const std::string path = In("neu" + std::to_string(mask));
    WriteFileSafely(path, "eins");
    EXPECT_EQ(FileText(path), "eins");
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    ASSERT_EQ(chmod(path.c_str(), 0646), 0);
    WriteFileSafely(path, "zwei");
    EXPECT_EQ(FileText(path), "zwei");
    EXPECT_EQ(ModeOf(path), 0646u);
  }
}

// A link stays a link, and the file it leads to (through a further link, in
// another folder, not there yet) gets the contents.
TEST_F(SafeWrite, ALinkStaysALink) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("ordner"));
  WriteText(In("ordner/ziel.txt"), "alt");
  ASSERT_EQ(symlink("ziel.txt", In("ordner/nah").c_str()), 0);
  ASSERT_EQ(symlink("ordner/nah", In("fern").c_str()), 0);
  ASSERT_EQ(symlink("ordner/fehlt.txt", In("offen").c_str()), 0);
  WriteFileSafely(In("fern"), "neu");
  WriteFileSafely(In("offen"), "auch");
  EXPECT_EQ(FileText(In("ordner/ziel.txt")), "neu");
  EXPECT_EQ(FileText(In("ordner/fehlt.txt")), "auch");
  for (const char* link : {"ordner/nah", "fern", "offen"}) {
    struct stat s = {};
    ASSERT_EQ(lstat(In(link).c_str(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode)) << link;
  }
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"fern", "offen", "ordner"}));
}

// A folder, a device, a loop of links and a name in a missing folder are no
// file to write: an error, and each stays what it was.
TEST_F(SafeWrite, WhatIsNoFileStaysWhatItIs) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("ordner"));
  ASSERT_EQ(symlink("schleife2", In("schleife1").c_str()), 0);
  ASSERT_EQ(symlink("schleife1", In("schleife2").c_str()), 0);
  for (const std::string& path : {In("ordner"), std::string("/dev/full"), In("schleife1"), In("fehlt/datei.txt")}) {
    EXPECT_EQ(ErrorRaisedBy([&] { WriteFileSafely(path, "x"); }), NotWritten(path));
  }
  struct stat s = {};
  ASSERT_EQ(stat("/dev/full", &s), 0);
  EXPECT_TRUE(S_ISCHR(s.st_mode));
  EXPECT_TRUE(QDir(In("ordner").c_str()).isEmpty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"ordner", "schleife1", "schleife2"}));
}

}  // namespace
}  // namespace orvik
