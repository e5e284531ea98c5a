// SPDX-License-Identifier: MIT
// The window program's command line, run as a separate process without a
// display: --help and --version answer without opening the window, a mistake
// is a usage error, and Qt's own options still reach Qt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// RunOrvik runs ORVIK_PROGRAM, here orvik-messer, with only PATH and LANG
// set: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
#include "tests/cli/OrvikRunner.h"

namespace {

using orvik::cli_test::Outcome;
using orvik::cli_test::RunOrvik;

constexpr char kUsageLines[] =
    "Aufruf: orvik-messer [OPTION] [DATEI] [QT-OPTIONEN]\n"
    "'orvik-messer --help' zeigt die Optionen.\n";

TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
  const Outcome help = RunOrvik({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("orvik-messer – ", 0), 0u) << help.out;
  for (const char* text : {"Aufruf: orvik-messer [OPTION] [DATEI] [QT-OPTIONEN]\n", "  -h, --help ", "  --version ",
                           "  --kalenderblatt    öffnet dazu das Kalenderblatt (August 2271) im Vordergrund\n",
                           "  --chronik [DATEI]  öffnet dazu das Fenster Chronik, mit DATEI diese Chronik\n",
                           "Mit DATEI, einer Chronik (*.chronik.json), öffnet es dazu das\n"
                           "Fenster Chronik mit dieser Datei, wie --chronik DATEI."}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text << " fehlt in:\n" << help.out;
  }

  const std::string version = std::string("orvik-messer ") + ORVIK_VERSION + "\n";
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"-h"}, help.out},
      {{"--version"}, version},
      // Qt's options and their values around them: the value "--help" is
      // the window title's, so the request is the version.
      {{"-platform", "offscreen", "--help"}, help.out},
      {{"--platform", "xcb", "-qwindowtitle", "--help", "-style=Fusion", "-reverse", "--version"}, version},
      // --help wins over --version, in either order.
      {{"--version", "--help"}, help.out},
      {{"-h", "--version"}, help.out},
      // A file to open, alone or after --chronik, waits for the window.
      {{"a.chronik.json", "--version"}, version},
      {{"--chronik", "a.chronik.json", "-h"}, help.out},
  };
  for (const Case& c : cases) {
    const Outcome run = RunOrvik(c.args);
    SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// Each mistake ends the program at once with exit status 2: on the offscreen
// platform an opened window would keep it running, and the test would not end.
TEST(CommandLineTest, MistakesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--fenster"}, "unbekannte Option '--fenster'"},
      // One file at most: alone, or after --chronik.
      {{"a.chronik.json", "b.chronik.json"}, "unerwartetes Argument 'b.chronik.json'"},
      {{"--chronik", "a", "b"}, "unerwartetes Argument 'b'"},
      {{"a", "--chronik", "b"}, "unerwartetes Argument 'b'"},
      {{"-"}, "unerwartetes Argument '-'"},
      {{""}, "unerwartetes Argument ''"},
      {{"-platform", "offscreen", "--fenster"}, "unbekannte Option '--fenster'"},
      {{"--platform", "offscreen", "x", "-reverse", "y"}, "unerwartetes Argument 'y'"},
      {{"--help", "--fenster"}, "unbekannte Option '--fenster'"},
      {{"--version", "1", "2"}, "unerwartetes Argument '2'"},
      {{"-platform"}, "-platform braucht einen Wert"},
      {{"-reverse", "--qwindowtitle"}, "--qwindowtitle braucht einen Wert"},
      // Qt reads a value after "=" for -style, -stylesheet and -qmljsdebugger
      // only, and no value for its flags.
      {{"-platform=offscreen"}, "unbekannte Option '-platform=offscreen'"},
      {{"-reverse=1"}, "unbekannte Option '-reverse=1'"},
      {{"--Help"}, "unbekannte Option '--Help'"},
      {{"-\x1b[31m"}, "unbekannte Option '-\\x1b[31m'"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunOrvik(c.args);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orvik-messer: " + c.message + "\n" + kUsageLines);
  }
}

TEST(CommandLineTest, FailedWriteAndMissingDisplay) {
  orvik::cli_test::Invocation full;
  full.args = {"--help"};
  full.outputKind = orvik::cli_test::Output::Path;
  full.outputPath = "/dev/full";
  const Outcome help = RunOrvik(full);
  EXPECT_EQ(help.status, 1);
  EXPECT_EQ(help.err.rfind("orvik-messer: Schreibfehler auf der Standardausgabe: ", 0), 0u) << help.err;

  // Without arguments it opens the window, and so with a file to open in the
  // window Chronik; here without a display to open it on.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"a.chronik.json"}, {"--chronik"}, {"-reverse", "Kampagne 1.chronik.json"}}) {
    const Outcome window = RunOrvik(args);
    SCOPED_TRACE(args.empty() ? "" : args.back());
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.out, "");
    EXPECT_EQ(window.err, "orvik-messer: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
  }
}

// True once process `pid` has a handler for SIGTERM: the window program sets
// it after QApplication has taken the command line.
bool CatchesTerminate(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
  }
  return false;
}

// Qt's options, given on the command line (-platform instead of
// QT_QPA_PLATFORM), open the window; TERM closes it with exit status 0.
TEST(CommandLineTest, QtOptionsOpenTheWindow) {
  const std::vector<std::vector<std::string>> cases = {
      {"-platform", "offscreen"},
      {"--kalenderblatt", "-platform", "offscreen"},
      {"--platform", "offscreen", "-style", "Fusion", "-reverse", "--widgetcount", "-qwindowtitle", "--help",
       "-qwindowgeometry", "640x480+0+0", "--stylesheet=", "-session", "s"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.back());
    std::vector<std::string> strings = {ORVIK_PROGRAM};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LANG=de_DE.UTF-8"};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);

    int wstatus = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(ended = waitpid(pid, &wstatus, WNOHANG) == pid) && !CatchesTerminate(pid) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
      kill(pid, SIGTERM);
      waitpid(pid, &wstatus, 0);
    }
    EXPECT_FALSE(ended) << "ended before the window opened, exit status " << WEXITSTATUS(wstatus);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by signal " << WTERMSIG(wstatus);
    EXPECT_EQ(WEXITSTATUS(wstatus), 0);
  }
}

}  // namespace
