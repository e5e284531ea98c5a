// SPDX-License-Identifier: MIT
// Runs the built orvik program as a separate process: arguments, standard
// input (a pipe or a terminal), a locale, and what it wrote and returned.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik::cli_test {

struct Outcome {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

enum class Input { Pipe, Terminal };

// Runs orvik with `args`; `input` is written to a pipe as its standard input
// (or it reads a terminal that gives nothing); LANG=lang is the only locale
// variable set (besides the sanitizers' options, which are passed on).
inline Outcome RunOrvik(const std::vector<std::string>& args, const std::string& input = {},
                        const std::string& lang = "de_DE.UTF-8", Input inputKind = Input::Pipe) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe");
  int terminal = -1;
  std::string terminalName;
  if (inputKind == Input::Terminal) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) throw std::runtime_error("pty");
    terminalName = ptsname(terminal);
  }

  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LANG=" + lang};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  std::vector<char*> argv, envp;
  std::string program = ORVIK_PROGRAM;
  argv.push_back(program.data());
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    if (inputKind == Input::Terminal) {
      const int slave = open(terminalName.c_str(), O_RDONLY | O_NOCTTY);
      dup2(slave, STDIN_FILENO);
    } else {
      dup2(inPipe[0], STDIN_FILENO);
    }
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  if (inputKind == Input::Terminal) close(inPipe[1]);

  // Feed the input and drain both outputs together, so no pipe fills up.
  signal(SIGPIPE, SIG_IGN);
  Outcome outcome;
  std::size_t written = 0;
  int inFd = inputKind == Input::Pipe ? inPipe[1] : -1;
  if (inFd >= 0 && input.empty()) {
    close(inFd);
    inFd = -1;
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
      if (n > 0) {
        (i == 0 ? outcome.out : outcome.err).append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fd);
        fd = -1;
      }
    }
    if (inFd >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(inFd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n <= 0 || written == input.size()) {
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

// Lines joined, each followed by a newline: what orvik writes for them.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace orvik::cli_test
