// SPDX-License-Identifier: MIT
// orvik chronik: a campaign's Chronik file made, shown, changed and listed.
// A command that changes the file reads, changes and writes it under an
// exclusive lock on the file, through the one safe write.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>

#include "cli/Commands.h"
#include "commands/ChronikCommands.h"
#include "commands/ChronikCsv.h"
#include "commands/ChronikIcs.h"
#include "files/ReadFile.h"
#include "files/SafeWrite.h"

namespace orvik::cli {

namespace {

CalcError FileError(const std::string& path, std::string_view what) {
  return CalcError(ErrorKind::Input, "Die Datei '" + path + "' " + std::string(what));
}

void WriteChronik(const std::string& path, Chronik&& chronik) {
  WriteFileSafely(path, ChronikText(std::move(chronik)));
}

// An exclusive lock on the file `path`, held while the object lives. A writer
// renames a new file over the old one, so the lock is taken again until the
// file locked is the one the name stands for.
class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    for (;;) {
      fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ < 0) RaiseNotRead(path);
      while (flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
          close(fd_);
          throw FileError(path, "kann nicht gesperrt werden");
        }
      }
      struct stat locked = {};
      struct stat named = {};
      if (fstat(fd_, &locked) == 0 && stat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
          locked.st_ino == named.st_ino) {
        return;
      }
      close(fd_);
    }
  }
  ~FileLock() { close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

// Reads the file, changes the Chronik with `change` and writes it back, all
// under the lock; a change that raises leaves the file as it was.
template <class Change>
void ChangeChronikFile(const std::string& path, const Change& change) {
  const FileLock lock(path);
  Chronik chronik = ReadChronikFile(path);
  change(chronik);
  WriteChronik(path, std::move(chronik));
}

// The arguments of `orvik chronik SUB DATEI [ARGUMENT...]` after DATEI, `count` of them.
const std::string& FileArgument(const Arguments& a, std::size_t count = 0, std::string_view names = {}) {
  if (a.positional.size() < 2) throw UsageError{"chronik " + a.positional[0] + " braucht eine DATEI"};
  if (a.positional.size() < 2 + count) {
    throw UsageError{"chronik " + a.positional[0] + " braucht " + std::string(names)};
  }
  if (a.positional.size() > 2 + count) throw UsageError{"unerwartetes Argument '" + a.positional[2 + count] + "'"};
  return a.positional[1];
}

int RunNew(const Arguments& a, const Environment& env, Io&) {
  const std::string& path = FileArgument(a);
  Chronik chronik = commands::ChronikNeu(OptionsRequest<commands::ChronikNewRequest>(a), env);
  // The name taken before anything is written: a file of that name is never replaced.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) throw FileError(path, "gibt es schon.");
  if (fd < 0) RaiseNotWritten(path);
  flock(fd, LOCK_EX);
  try {
    WriteChronik(path, std::move(chronik));
  } catch (...) {
    unlink(path.c_str());
    close(fd);
    throw;
  }
  close(fd);
  return kExitOk;
}

int RunShow(const Arguments& a, const Environment& env, Io& io) {
  const Chronik chronik = ReadChronikFile(FileArgument(a));
  if (a.Has("json")) {
    io.out.WriteLine(commands::ChronikZeigeJson(chronik, env.settings));
  } else {
    for (const std::string& line : commands::ChronikZeige(chronik, env.settings)) io.out.WriteLine(line);
  }
  return kExitOk;
}

int RunEntry(const Arguments& a, const Environment& env, Io& io) {
  const std::string& path = FileArgument(a);
  const commands::ChronikEntryRequest request = OptionsRequest<commands::ChronikEntryRequest>(a);
  if (!request.title) throw UsageError{"chronik eintrag braucht --titel"};
  std::mt19937_64 random = commands::IdRandom();
  std::string id;
  ChangeChronikFile(path, [&](Chronik& chronik) { id = commands::ChronikEintrag(chronik, request, env, random); });
  io.out.WriteLine(id);
  return kExitOk;
}

int RunDelete(const Arguments& a, const Environment&, Io&) {
  const std::string& path = FileArgument(a, 1, "eine ID");
  ChangeChronikFile(path, [&a](Chronik& chronik) { commands::ChronikLoeschen(chronik, a.positional[2]); });
  return kExitOk;
}

int RunAdvance(const Arguments& a, const Environment& env, Io& io) {
  const std::string& path = FileArgument(a);
  const commands::ChronikAdvanceRequest request = OptionsRequest<commands::ChronikAdvanceRequest>(a);
  std::mt19937_64 random = commands::IdRandom();
  Moment now;
  ChangeChronikFile(path,
                    [&](Chronik& chronik) { now = commands::ChronikVorstellen(chronik, request, env, random); });
  std::string line;
  WriteCalendarsLine(now, a.Has("json"), env.settings, line);
  io.out.WriteLine(line);
  return kExitOk;
}

int RunList(const Arguments& a, const Environment& env, Io& io) {
  const Chronik chronik = ReadChronikFile(FileArgument(a));
  const bool json = a.Has("json");
  for (const commands::ListedOccurrence& listed :
       commands::ChronikListe(chronik, OptionsRequest<commands::ChronikRangeRequest>(a), env)) {
    io.out.WriteLine(json ? commands::ListedJson(listed, env.settings) : commands::ListedLine(listed, env.settings));
  }
  return kExitOk;
}

// The calendar's stamp: SOURCE_DATE_EPOCH where it is set, else the clock's time.
std::int64_t ExportStamp() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  return epoch ? commands::ReadSourceDateEpoch(epoch) : std::int64_t{std::time(nullptr)};
}

int RunIcs(const Arguments& a, const Environment& env, Io& io) {
  const Chronik chronik = ReadChronikFile(FileArgument(a));
  const auto listed = commands::ChronikListe(chronik, OptionsRequest<commands::ChronikRangeRequest>(a), env);
  io.out.Write(commands::ChronikIcs(chronik, listed, env.settings, ExportStamp()));
  return kExitOk;
}

int RunCsv(const Arguments& a, const Environment& env, Io& io) {
  const Chronik chronik = ReadChronikFile(FileArgument(a));
  io.out.Write(commands::ChronikCsv(chronik, OptionsRequest<commands::ChronikRangeRequest>(a), env));
  return kExitOk;
}

}  // namespace

Chronik ReadChronikFile(const std::string& path) { return ReadChronik(ReadFileWhole(path), path); }

int RunChronik(const Arguments& a, const Environment& env, Io& io) {
  static const std::pair<std::string_view, Action> actions[] = {
      {"neu", RunNew},
      {"zeige", RunShow},
      {"eintrag", RunEntry},
      {"loeschen", RunDelete},
      {"vorstellen", RunAdvance},
      {"liste", RunList},
      {"ics", RunIcs},
      {"csv", RunCsv},
  };
  const commands::CommandSpec& chronik = *commands::FindCommand("chronik");
  if (a.positional.empty()) {
    // "neu, zeige, ..., ics oder csv", in the table's order
    std::string names;
    for (const commands::SubcommandSpec& s : chronik.subcommands) {
      if (!names.empty()) names += &s == &chronik.subcommands.back() ? " oder " : ", ";
      names += s.name;
    }
    throw UsageError{"chronik braucht einen Unterbefehl: " + names};
  }
  const commands::SubcommandSpec* sub = commands::FindSubcommand(chronik, a.positional[0]);
  if (sub == nullptr) throw UsageError{"unbekannter Unterbefehl 'chronik " + a.positional[0] + "'"};
  for (const auto& [option, value] : a.values) {
    if (std::find(sub->options.begin(), sub->options.end(), option) == sub->options.end()) {
      throw UsageError{"unbekannte Option --" + option + " für 'chronik " + std::string(sub->name) + "'"};
    }
  }
  for (const auto& [name, action] : actions) {
    if (name == sub->name) return action(a, env, io);
  }
  throw std::logic_error("chronik " + a.positional[0] + " has no action");  // a row of the table without its action
}

}  // namespace orvik::cli
