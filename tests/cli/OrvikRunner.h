// SPDX-License-Identifier: MIT
// Runs the built orvik program as a separate process: arguments, standard
// input (a pipe, a terminal, a file or closed), standard output (a pipe, a
// file or closed), a locale, and what it wrote and returned.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik::cli_test {

struct Outcome {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
  std::size_t inputTaken = 0;  // bytes of the input that the pipe took before orvik closed it
};

// Standard input: a pipe, a terminal, closed, or the file `inputPath`.
enum class Input { Pipe, Terminal, Closed, Path };
// Standard output: a pipe, closed, or the file `outputPath` ("/dev/full").
enum class Output { Pipe, Closed, Path };

struct Invocation {
  std::vector<std::string> args;
  std::string input;  // written to the pipe, or typed on the terminal and ended with ^D
  std::string lang = "de_DE.UTF-8";
  Input inputKind = Input::Pipe;
  std::string inputPath;
  Output outputKind = Output::Pipe;
  std::string outputPath;
  bool ignoreSigpipe = false;            // orvik starts with SIGPIPE ignored, as under many supervisors
  std::size_t closeOutputAfter = 0;      // > 0: the read end of the output pipe closes once that many bytes came
  std::vector<std::string> environment;  // further variables: "LD_PRELOAD=...", "SOURCE_DATE_EPOCH=..."
  std::function<void()> inChild;         // run in the started process before orvik: drops privileges, say
};

// The environment orvik is run with: PATH, LANG=lang as the only locale
// variable, the sanitizers' options (passed on) and `further`.
inline std::vector<std::string> OrvikEnvironment(const std::string& lang,
                                                 const std::vector<std::string>& further = {}) {
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LANG=" + lang};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  env.insert(env.end(), further.begin(), further.end());
  return env;
}

// Runs orvik as `run` says, in OrvikEnvironment(run.lang, run.environment).
inline Outcome RunOrvik(const Invocation& run) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe");
  int terminal = -1;
  std::string terminalName;
  if (run.inputKind == Input::Terminal) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) throw std::runtime_error("pty");
    terminalName = ptsname(terminal);
  }

  std::vector<std::string> env = OrvikEnvironment(run.lang, run.environment);
  std::vector<char*> argv, envp;
  std::string program = ORVIK_PROGRAM;
  argv.push_back(program.data());
  for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    signal(SIGPIPE, run.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    const auto openAs = [](const char* path, int flags, int target) {
      const int fd = open(path, flags);
      dup2(fd, target);
      if (fd != target) close(fd);
    };
    switch (run.inputKind) {
      case Input::Pipe: dup2(inPipe[0], STDIN_FILENO); break;
      case Input::Terminal: openAs(terminalName.c_str(), O_RDONLY | O_NOCTTY, STDIN_FILENO); break;
      case Input::Path: openAs(run.inputPath.c_str(), O_RDONLY, STDIN_FILENO); break;
      case Input::Closed: break;
    }
    if (run.outputKind == Output::Pipe) dup2(outPipe[1], STDOUT_FILENO);
    if (run.outputKind == Output::Path) openAs(run.outputPath.c_str(), O_WRONLY, STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1], terminal}) {
      if (fd > STDERR_FILENO) close(fd);
    }
    if (run.inputKind == Input::Closed) close(STDIN_FILENO);
    if (run.outputKind == Output::Closed) close(STDOUT_FILENO);
    if (run.inChild) run.inChild();
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);

  // Feed the input and drain both outputs together, so no pipe fills up.
  signal(SIGPIPE, SIG_IGN);
  Outcome outcome;
  int inFd = inPipe[1];
  if (run.inputKind != Input::Pipe || run.input.empty()) {
    close(inFd);
    inFd = -1;
  } else {
    // A blocking write of more than fits would wait for orvik, which may be
    // waiting for its outputs to be drained.
    fcntl(inFd, F_SETFL, fcntl(inFd, F_GETFL) | O_NONBLOCK);
  }
  if (run.inputKind == Input::Terminal) {
    // Typed, then ^D: on a line of its own it ends the input (a second one
    // after an unfinished line).
    std::string typed = run.input;
    if (!typed.empty() && typed.back() != '\n') typed += '\x04';
    typed += '\x04';
    if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
      throw std::runtime_error("pty write");
    }
  }
  int outFd = outPipe[0], errFd = errPipe[0];
  while (outFd >= 0 || errFd >= 0) {
    pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll");
    }
    char buffer[65536];
    for (int i = 0; i < 2; ++i) {
      int& fd = i == 0 ? outFd : errFd;
      if (fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      std::string& text = i == 0 ? outcome.out : outcome.err;
      if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
      if (n <= 0 || (i == 0 && run.closeOutputAfter > 0 && text.size() >= run.closeOutputAfter)) {
        close(fd);
        fd = -1;
      }
    }
    if (inFd >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(inFd, run.input.data() + outcome.inputTaken, run.input.size() - outcome.inputTaken);
      if (n > 0) outcome.inputTaken += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || outcome.inputTaken == run.input.size()) {
        close(inFd);
        inFd = -1;
      }
    }
  }
  if (inFd >= 0) close(inFd);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (terminal >= 0) close(terminal);
  outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return outcome;
}

// Runs orvik with `args`; `input` is written to a pipe as its standard input
// (or typed on a terminal).
inline Outcome RunOrvik(const std::vector<std::string>& args, const std::string& input = {},
                        const std::string& lang = "de_DE.UTF-8", Input inputKind = Input::Pipe) {
  Invocation run;
  run.args = args;
  run.input = input;
  run.lang = lang;
  run.inputKind = inputKind;
  return RunOrvik(run);
}

// Starts orvik with `args` in OrvikEnvironment(lang, environment), its
// standard input and outputs on /dev/null; returns its process id (waitpid
// it).
inline pid_t StartOrvik(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                        const std::string& lang = "de_DE.UTF-8") {
  std::vector<std::string> env = OrvikEnvironment(lang, environment);
  std::vector<char*> argv, envp;
  std::string program = ORVIK_PROGRAM;
  argv.push_back(program.data());
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid > 0) return pid;
  const int null = open("/dev/null", O_RDWR);
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, fd);
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

// Lines joined, each followed by a newline: what orvik writes for them.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace orvik::cli_test
