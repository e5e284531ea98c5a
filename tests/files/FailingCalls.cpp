// SPDX-License-Identifier: MIT
// Loaded into a program with LD_PRELOAD: makes one call of a kind on the
// files of one folder fail with a chosen error, or ends the program with
// SIGKILL right after that call, as a full disk, a failing device or a power
// cut would at that moment. Every other call goes through unchanged.
//
//   ORVIK_FAIL_UNDER   the folder: only calls on paths and descriptors in it count
//   ORVIK_FAIL         rules "<call>[#<n>]=<errno>|kill|seen", separated by blanks:
//                      "write=28" fails the first write with ENOSPC,
//                      "fsync#2=5" the second fsync with EIO,
//                      "link=kill" ends the program after the first link,
//                      "dirsync=seen" only reports the first dirsync
//   ORVIK_FAIL_REPORT  a file to which each rule that fired appends "<call>#<n>"
//
// The calls: tmpfile (an open with O_TMPFILE), create (an open with O_CREAT
// without it), fchmod, write, fsync (fsync or fdatasync of a file), close (of
// a descriptor open for writing; it is closed all the same), link (link,
// linkat), rename (rename, renameat, renameat2) and dirsync (fsync or
// fdatasync of the folder itself).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>

namespace {

enum class Action { Fail, Kill, Seen };

struct Rule {
  std::string call;
  int nth = 1;
  Action action = Action::Fail;
  int error = 0;  // of Action::Fail
  std::atomic<int> calls{0};
};

// The rules of ORVIK_FAIL, read once.
std::deque<Rule>& Rules() {
  static std::deque<Rule> rules = [] {
    std::deque<Rule> parsed;  // a deque, since atomics do not move
    const char* text = std::getenv("ORVIK_FAIL");
    std::istringstream words(text == nullptr ? "" : text);
    for (std::string word; words >> word;) {
      Rule& rule = parsed.emplace_back();
      const std::size_t equals = word.find('=');
      const std::size_t hash = word.find('#');
      rule.call = word.substr(0, std::min(hash, equals));
      if (hash < equals) rule.nth = std::atoi(word.c_str() + hash + 1);
      const std::string action = equals == std::string::npos ? "" : word.substr(equals + 1);
      rule.action = action == "kill" ? Action::Kill : action == "seen" ? Action::Seen : Action::Fail;
      rule.error = std::atoi(action.c_str());
      if (rule.call.empty() || rule.nth < 1 || (rule.action == Action::Fail && rule.error <= 0)) {
        std::fprintf(stderr, "ORVIK_FAIL: '%s' is no rule\n", word.c_str());
        std::_Exit(125);
      }
    }
    return parsed;
  }();
  return rules;
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using OpenAt = int (*)(int, const char*, int, ...);
using Write = ssize_t (*)(int, const void*, size_t);
using Close = int (*)(int);

bool InFolder(std::string_view path) {
  const char* folder = std::getenv("ORVIK_FAIL_UNDER");
  if (folder == nullptr || *folder == '\0') return false;
  const std::string_view f(folder);
  return path.starts_with(f) && (path.size() == f.size() || path[f.size()] == '/');
}

// The path a descriptor was opened by ("/tmp/x/#1234 (deleted)" for an
// unnamed file), or "" when it has none.
std::string PathOf(int fd) {
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// `path` as seen from `dirfd`, for a relative path given to an ...at call.
bool InFolderAt(int dirfd, const char* path) {
  if (path == nullptr) return false;
  if (path[0] == '/') return InFolder(path);
  if (dirfd == AT_FDCWD) {
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) != nullptr && InFolder(std::string(cwd) + "/" + path);
  }
  return InFolder(PathOf(dirfd) + "/" + path);
}

void Report(const Rule& rule) {
  const char* report = std::getenv("ORVIK_FAIL_REPORT");
  if (report == nullptr) return;
  static const OpenAt realOpenAt = Next<OpenAt>("openat");
  static const Write realWrite = Next<Write>("write");
  static const Close realClose = Next<Close>("close");
  const int fd = realOpenAt(AT_FDCWD, report, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const std::string line = rule.call + "#" + std::to_string(rule.nth) + "\n";
  if (realWrite(fd, line.data(), line.size()) < 0) std::perror("ORVIK_FAIL_REPORT");
  realClose(fd);
}

// The rule that the call `call` about to be made meets, counting it; null when none.
Rule* Counted(std::string_view call) {
  for (Rule& rule : Rules()) {
    if (rule.call == call && ++rule.calls == rule.nth) return &rule;
  }
  return nullptr;
}

// Makes a call counted as `call` (when `counts`): its result, a failure with
// the rule's error instead of it, or the end of the program after it.
template <class Result, class Call>
Result Intercept(std::string_view call, bool counts, Call&& real) {
  Rule* rule = counts ? Counted(call) : nullptr;
  if (rule == nullptr) return real();
  Report(*rule);
  if (rule->action == Action::Fail) {
    errno = rule->error;
    return static_cast<Result>(-1);
  }
  const Result result = real();
  if (rule->action == Action::Kill) raise(SIGKILL);
  return result;
}

bool Writable(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

bool InFolderFd(int fd) { return InFolder(PathOf(fd)); }

bool IsFolder(int fd) {
  struct stat s = {};
  return fstat(fd, &s) == 0 && S_ISDIR(s.st_mode);
}

int OpenCounted(int dirfd, const char* path, int flags, mode_t mode) {
  static const OpenAt real = Next<OpenAt>("openat");
  const bool tmpfile = (flags & O_TMPFILE) == O_TMPFILE;
  const bool counts = (tmpfile || (flags & O_CREAT) != 0) && InFolderAt(dirfd, path);
  return Intercept<int>(tmpfile ? "tmpfile" : "create", counts, [&] { return real(dirfd, path, flags, mode); });
}

mode_t ModeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

int SyncCounted(const char* name, int fd) {
  using Sync = int (*)(int);
  const Sync real = Next<Sync>(name);
  const bool folder = IsFolder(fd);
  return Intercept<int>(folder ? "dirsync" : "fsync", InFolderFd(fd), [&] { return real(fd); });
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenCounted(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int openat(int dirfd, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenCounted(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) __attribute__((alias("openat")));

ssize_t write(int fd, const void* bytes, size_t count) {
  static const Write real = Next<Write>("write");
  return Intercept<ssize_t>("write", Writable(fd) && !IsFolder(fd) && InFolderFd(fd),
                            [&] { return real(fd, bytes, count); });
}

int fsync(int fd) { return SyncCounted("fsync", fd); }

int fdatasync(int fd) { return SyncCounted("fdatasync", fd); }

int fchmod(int fd, mode_t mode) {
  using Fchmod = int (*)(int, mode_t);
  static const Fchmod real = Next<Fchmod>("fchmod");
  return Intercept<int>("fchmod", InFolderFd(fd), [&] { return real(fd, mode); });
}

int close(int fd) {
  static const Close real = Next<Close>("close");
  const bool counts = Writable(fd) && !IsFolder(fd) && InFolderFd(fd);
  Rule* rule = counts ? Counted("close") : nullptr;
  const int result = real(fd);
  if (rule == nullptr) return result;
  Report(*rule);
  if (rule->action == Action::Kill) raise(SIGKILL);
  if (rule->action == Action::Seen) return result;
  errno = rule->error;
  return -1;
}

int link(const char* from, const char* to) {
  using Link = int (*)(const char*, const char*);
  static const Link real = Next<Link>("link");
  return Intercept<int>("link", InFolder(to), [&] { return real(from, to); });
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  using LinkAt = int (*)(int, const char*, int, const char*, int);
  static const LinkAt real = Next<LinkAt>("linkat");
  return Intercept<int>("link", InFolderAt(toDir, to), [&] { return real(fromDir, from, toDir, to, flags); });
}

int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = Next<Rename>("rename");
  return Intercept<int>("rename", InFolderAt(AT_FDCWD, to), [&] { return real(from, to); });
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  using RenameAt = int (*)(int, const char*, int, const char*);
  static const RenameAt real = Next<RenameAt>("renameat");
  return Intercept<int>("rename", InFolderAt(toDir, to), [&] { return real(fromDir, from, toDir, to); });
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  using RenameAt2 = int (*)(int, const char*, int, const char*, unsigned);
  static const RenameAt2 real = Next<RenameAt2>("renameat2");
  return Intercept<int>("rename", InFolderAt(toDir, to), [&] { return real(fromDir, from, toDir, to, flags); });
}

}  // extern "C"
