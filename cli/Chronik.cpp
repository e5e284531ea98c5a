// SPDX-License-Identifier: MIT
// orvik chronik: a campaign's Chronik file made, shown, added to and listed.
// A command that changes the file reads, changes and writes it under an
// exclusive lock on the file, through the one safe write.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chronik/ChronikFile.h"
#include "chronik/Occurrences.h"
#include "cli/Commands.h"
#include "files/SafeWrite.h"
#include "planner/MomentCalendars.h"
#include "planner/MomentJson.h"
#include "planner/Planner.h"

namespace orvik::cli {

namespace {

CalcError FileError(const std::string& path, std::string_view what) {
  return CalcError(ErrorKind::Input, "Die Datei '" + path + "' " + std::string(what));
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (!file) throw FileError(path, "kann nicht gelesen werden");
  text << file.rdbuf();
  if (file.bad()) throw FileError(path, "kann nicht gelesen werden");
  return text.str();
}

void WriteChronik(const std::string& path, const Chronik& chronik) {
  WriteFileSafely(path, ChronikText(chronik));
}

// An exclusive lock on the file `path`, held while the object lives. A writer
// renames a new file over the old one, so the lock is taken again until the
// file locked is the one the name stands for.
class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    for (;;) {
      fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ < 0) throw FileError(path, "kann nicht gelesen werden");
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

Chronik ReadChronikFile(const std::string& path) { return ReadChronik(FileText(path), path); }

std::optional<std::string> OptionText(const Arguments& a, std::string_view name) {
  const auto it = a.values.find(name);
  return it == a.values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

Moment MomentOption(const Arguments& a, std::string_view name, Moment fallback, const Environment& env) {
  const std::optional<std::string> text = OptionText(a, name);
  return text ? ReadMomentText(*text, env.settings, env.clock) : fallback;
}

// --am, --am-jebeem or --am-kridan, read as plan reads --abreise,
// --abreise-jebeem or --abreise-kridan; none of them: `fallback`.
Moment BeginOption(const Arguments& a, Moment fallback, const Environment& env) {
  const std::pair<std::string_view, Calendar> options[] = {
      {"am", Calendar::Earth}, {"am-jebeem", Calendar::Jebeem}, {"am-kridan", Calendar::Kridan}};
  std::optional<Moment> begin;
  for (const auto& [name, calendar] : options) {
    const std::optional<std::string> text = OptionText(a, name);
    if (!text) continue;
    if (begin) throw UsageError{std::string(commands::kOneBegin)};
    begin = ChosenMoment(RowsOfText(calendar, *text, env.settings, env.clock), env.settings);
  }
  return begin.value_or(fallback);
}

// "erde-jaehrlich" ... "kridan-monatlich", "alle-7-tage" -> the repetition
Repetition RepetitionOfText(const std::string& text) {
  for (const Calendar calendar : kCalendars) {
    const std::string name(CalendarName(calendar));
    if (text == name + "-jaehrlich") return Repetition::In(calendar, RepetitionPeriod::Yearly);
    if (text == name + "-monatlich") return Repetition::In(calendar, RepetitionPeriod::Monthly);
  }
  const std::string_view prefix = "alle-", suffix = "-tage";
  if (text.size() > prefix.size() + suffix.size() && text.starts_with(prefix) && text.ends_with(suffix)) {
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size() - suffix.size();
    std::int32_t days = 0;
    const auto [end, error] = std::from_chars(first, last, days);
    if (error == std::errc() && end == last && *first != '-' && *first != '+' && days >= kFewestRepetitionDays &&
        days <= kMostRepetitionDays) {
      return Repetition::EveryDays(days);
    }
  }
  throw CalcError(ErrorKind::Input,
                  QuotedMessage(text,
                                " ist keine Wiederholung: erde-jaehrlich, erde-monatlich, jebeem-jaehrlich, "
                                "jebeem-monatlich, kridan-jaehrlich, kridan-monatlich oder alle-N-tage "
                                "(N 1 bis 1000000)"));
}

// The single argument DATEI of `orvik chronik SUB DATEI`.
const std::string& FileArgument(const Arguments& a) {
  if (a.positional.size() < 2) throw UsageError{"chronik " + a.positional[0] + " braucht eine DATEI"};
  if (a.positional.size() > 2) throw UsageError{"unerwartetes Argument '" + a.positional[2] + "'"};
  return a.positional[1];
}

int RunNew(const Arguments& a, const Environment& env, Io&) {
  const std::string& path = FileArgument(a);
  Chronik chronik{.name = OptionText(a, "name").value_or(std::string()),
                  .now = MomentOption(a, "jetzt", MomentRows{}.earth, env)};
  // The name taken before anything is written: a file of that name is never replaced.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) throw FileError(path, "gibt es schon.");
  if (fd < 0) RaiseNotWritten(path);
  flock(fd, LOCK_EX);
  try {
    WriteChronik(path, chronik);
  } catch (...) {
    unlink(path.c_str());
    close(fd);
    throw;
  }
  close(fd);
  return kExitOk;
}

std::string JsonText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// jetzt in the three calendars: "Erde<TAB>J'ebeem<TAB>Kridan" as orvik alle writes it.
int RunShow(const Arguments& a, const Environment& env, Io& io) {
  const std::string& path = FileArgument(a);
  const Chronik chronik = ReadChronikFile(path);
  if (a.Has("json")) {
    std::string now;
    WriteMomentJson(chronik.now, env.settings, now);
    io.out.WriteLine("{\"eintraege\":" + std::to_string(chronik.entries.size()) + ",\"jetzt\":" + now +
                     ",\"name\":" + JsonText(chronik.name) + "}");
  } else {
    io.out.WriteLine("Name: " + chronik.name);
    io.out.WriteLine("Jetzt: " + CalendarsRow(TextsOfMoment(chronik.now, env.settings)));
    io.out.WriteLine("Einträge: " + std::to_string(chronik.entries.size()));
  }
  return kExitOk;
}

int RunEntry(const Arguments& a, const Environment& env, Io& io) {
  const std::string& path = FileArgument(a);
  const std::optional<std::string> title = OptionText(a, "titel");
  if (!title) throw UsageError{"chronik eintrag braucht --titel"};
  if (title->find_first_not_of(" \t\r\n") == std::string::npos) {
    throw CalcError(ErrorKind::Input, "Ein Eintrag braucht einen Titel.");
  }
  const FileLock lock(path);
  Chronik chronik = ReadChronikFile(path);
  ChronikEntry entry{.title = *title, .begin = BeginOption(a, chronik.now, env)};
  if (a.Has("bis")) {
    entry.end = MomentOption(a, "bis", entry.begin, env);
    if (*entry.end < entry.begin) throw CalcError(ErrorKind::Input, "Das Ende liegt vor dem Beginn.");
  }
  if (const std::optional<std::string> w = OptionText(a, "wiederholung")) entry.repetition = RepetitionOfText(*w);
  entry.category = OptionText(a, "kategorie");
  entry.note = OptionText(a, "notiz");
  if (a.Has("nur-spielleitung")) entry.visibility = Visibility::gameMaster;
  std::mt19937_64 random{std::random_device{}()};
  do {
    entry.id = RandomUuid(random);
  } while (std::any_of(chronik.entries.begin(), chronik.entries.end(),
                       [&entry](const ChronikEntry& e) { return e.id == entry.id; }));
  chronik.entries.push_back(entry);
  WriteChronik(path, chronik);
  io.out.WriteLine(entry.id);
  return kExitOk;
}

std::string JsonTextOrNull(const std::optional<std::string>& text) { return text ? JsonText(*text) : "null"; }

struct Listed {
  Occurrence occurrence;
  const ChronikEntry* entry;
};

// {"beginn":{...},"ende":{...}|null,"id":...,"kategorie":...,"notiz":...,"sichtbar":...,"titel":...,"wiederholt":...}
std::string ListedJson(const Listed& listed, const RegionalSettings& rs) {
  const ChronikEntry& e = *listed.entry;
  std::string begin, end = "null";
  WriteMomentJson(listed.occurrence.begin, rs, begin);
  if (listed.occurrence.end) WriteMomentJson(*listed.occurrence.end, rs, end);
  return "{\"beginn\":" + begin + ",\"ende\":" + end + ",\"id\":" + JsonText(e.id) +
         ",\"kategorie\":" + JsonTextOrNull(e.category) + ",\"notiz\":" + JsonTextOrNull(e.note) +
         ",\"sichtbar\":" + (e.visibility == Visibility::gameMaster ? "\"spielleitung\"" : "\"alle\"") +
         ",\"titel\":" + JsonText(e.title) +
         ",\"wiederholt\":" + (e.repetition.kind == RepetitionKind::Once ? "false" : "true") + "}";
}

int RunList(const Arguments& a, const Environment& env, Io& io) {
  const std::string& path = FileArgument(a);
  const Chronik chronik = ReadChronikFile(path);
  const Moment from = MomentOption(a, "von", chronik.now, env);
  const Moment to = MomentOption(a, "bis", std::min(Moment{from.minutes + 365 * kMinutesPerDay}, kLastMoment), env);
  const bool forPlayers = a.Has("fuer-spieler");
  std::vector<Listed> listed;
  for (const ChronikEntry& e : chronik.entries) {
    if (forPlayers && e.visibility == Visibility::gameMaster) continue;
    VisitOccurrences({e.begin, e.end, e.repetition}, from, to, [&](const Occurrence& o) {
      listed.push_back({o, &e});
    });
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const Listed& x, const Listed& y) { return x.occurrence.begin < y.occurrence.begin; });
  for (const Listed& l : listed) {
    io.out.WriteLine(a.Has("json")
                         ? ListedJson(l, env.settings)
                         : CalendarsRow(TextsOfMoment(l.occurrence.begin, env.settings)) + "\t" + l.entry->title);
  }
  return kExitOk;
}

struct Subcommand {
  std::string_view name;
  Action action;
  std::vector<std::string_view> options;
};

}  // namespace

int RunChronik(const Arguments& a, const Environment& env, Io& io) {
  static const Subcommand subcommands[] = {
      {"neu", RunNew, {"name", "jetzt"}},
      {"zeige", RunShow, {"json"}},
      {"eintrag",
       RunEntry,
       {"titel", "am", "am-jebeem", "am-kridan", "bis", "wiederholung", "kategorie", "nur-spielleitung", "notiz"}},
      {"liste", RunList, {"json", "von", "bis", "fuer-spieler"}},
  };
  if (a.positional.empty()) throw UsageError{"chronik braucht einen Unterbefehl: neu, zeige, eintrag oder liste"};
  for (const Subcommand& sub : subcommands) {
    if (sub.name != a.positional[0]) continue;
    for (const auto& [option, value] : a.values) {
      if (std::find(sub.options.begin(), sub.options.end(), option) == sub.options.end()) {
        throw UsageError{"unbekannte Option --" + option + " für 'chronik " + std::string(sub.name) + "'"};
      }
    }
    return sub.action(a, env, io);
  }
  throw UsageError{"unbekannter Unterbefehl 'chronik " + a.positional[0] + "'"};
}

}  // namespace orvik::cli
