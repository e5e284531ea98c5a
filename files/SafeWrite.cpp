// SPDX-License-Identifier: MIT
// Files written whole or not at all.
#include "files/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <random>

#include "text/Error.h"

namespace orvik {

namespace {

// Names tried for a temporary file before giving up, each taken already.
constexpr int kNameAttempts = 100;
// Symbolic links followed from one name, as the kernel's limit (ELOOP).
constexpr int kMostLinks = 40;

// "ordner/blatt.pdf" -> "ordner"; "/blatt.pdf" -> "/"; "blatt.pdf" -> "."
std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// "ordner/blatt.pdf" -> "ordner/.blatt.pdf.x7Kq2M", another name each time.
std::string TemporaryName(const std::string& target) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  const std::size_t name = target.rfind('/') + 1;  // 0 without a folder
  std::string temporary = target.substr(0, name) + "." + target.substr(name) + ".";
  for (int i = 0; i < 6; ++i) temporary += kLetters[letter(random)];
  return temporary;
}

// `path` with the symbolic links it names followed: "blatt.pdf" ->
// "blatt.pdf"; "ordner/verweis" (a link to "ziel.pdf") -> "ordner/ziel.pdf",
// also when that does not exist yet. None: a loop of links.
std::optional<std::string> Followed(std::string path) {
  for (int links = 0; links < kMostLinks; ++links) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length < 0) return path;
    if (static_cast<std::size_t>(length) == sizeof target) return std::nullopt;
    const std::string next(target, static_cast<std::size_t>(length));
    path = next.front() == '/' ? next : Folder(path) + "/" + next;
  }
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A file system that cannot sync a folder (EINVAL) has nothing to sync.
bool SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return synced;
}

// The temporary file of a write to `target`, in its folder: unnamed where the
// file system has such files, else under a new name. Unless renamed over the
// target, it is gone when the object is (an unnamed file by itself).
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : target_(target) {
    fd_ = open(Folder(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // EISDIR: a kernel older than unnamed files.
    if (fd_ >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return;
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
      std::string name = TemporaryName(target);
      fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) name_ = std::move(name);
      if (fd_ < 0 && errno != EEXIST) return;
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The descriptor open for writing; -1 when the file could not be made.
  int fd() const { return fd_; }

  // Gives an unnamed file a name beside the target, which rename needs.
  bool Name() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts && name_.empty(); ++attempt) {
      std::string name = TemporaryName(target_);
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        name_ = std::move(name);
      } else if (errno != EEXIST) {
        return false;
      }
    }
    return !name_.empty();
  }

  // Closes the descriptor; false when the file system reports a failure then.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

  bool RenameOverTarget() {
    if (rename(name_.c_str(), target_.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  std::string target_;
  int fd_ = -1;
  std::string name_;  // empty while unnamed, and once renamed
};

}  // namespace

void RaiseNotWritten(const std::string& path) {
  throw CalcError(ErrorKind::Input, "Die Datei '" + path + "' kann nicht geschrieben werden");
}

void WriteFileSafely(const std::string& path, std::string_view contents) {
  const std::optional<std::string> target = Followed(path);
  if (!target) RaiseNotWritten(path);
  struct stat old = {};
  const bool replacing = stat(target->c_str(), &old) == 0;
  // A rename over a folder, a device or a pipe would make it a file.
  if (replacing && !S_ISREG(old.st_mode)) RaiseNotWritten(path);
  TemporaryFile file(*target);
  if (file.fd() < 0 || (replacing && fchmod(file.fd(), old.st_mode & 07777) != 0) || !WriteAll(file.fd(), contents) ||
      fsync(file.fd()) != 0 || !file.Name() || !file.Close() || !file.RenameOverTarget() ||
      !SyncFolder(Folder(*target))) {
    RaiseNotWritten(path);
  }
}

}  // namespace orvik
