// SPDX-License-Identifier: MIT
// orvik chronik ics run as a user runs it: each calendar read back with
// libical against the file's occurrences, its DTSTAMP from SOURCE_DATE_EPOCH
// or the clock, and the refusals with their exit statuses.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QTemporaryDir>

#include "chronik/ChronikFile.h"
#include "commands/ChronikIcs.h"
#include "tests/cli/IcsReadBack.h"
#include "tests/cli/OrvikRunner.h"
#include "tests/support/ChronikExamples.h"

namespace orvik::ics_test {
namespace {

using cli_test::Invocation;
using cli_test::Outcome;
using cli_test::RunOrvik;
using Strings = std::vector<std::string>;

const std::string kEpoch = "SOURCE_DATE_EPOCH=1800000000";

Outcome RunChronik(Strings args, Strings environment = {kEpoch}) {
  args.insert(args.begin(), "chronik");
  Invocation run;
  run.args = std::move(args);
  run.environment = std::move(environment);
  return RunOrvik(run);
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class OrvikIcs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_EQ(RunChronik({"neu", file_, "--name", "Kampagne, Teil 1", "--jetzt", "15.08.2271 00:00"}).status, 0);
    const Strings entries[] = {
        {"--titel", "Fest", "--wiederholung", "kridan-jaehrlich", "--kategorie", "Feier"},
        {"--titel", "Geheim; \"leise\"", "--am", "2271-08-16T11:03", "--bis", "16.08.2271 12:00",
         "--nur-spielleitung", "--notiz", "nicht sagen,\nniemandem"},
        {"--titel", "Zugleich", "--bis", "15.08.2271 00:00"},
    };
    for (Strings entry : entries) {
      entry.insert(entry.begin(), {"eintrag", file_});
      const Outcome o = RunChronik(entry);
      ASSERT_EQ(o.status, 0) << o.err;
    }
  }
  // The titles of a calendar's events, in order.
  static Strings Titles(const ReadCalendar& calendar) {
    Strings titles;
    for (const ReadEvent& e : calendar.events) titles.push_back(e.summary);
    return titles;
  }
  QTemporaryDir folder_;
  const std::string file_ = folder_.path().toStdString() + "/kampagne.json";
};

// Each range as liste takes it; the file's occurrences, listed in process,
// are the events libical reads.
TEST_F(OrvikIcs, EachExportReadsBackAsTheFilesOccurrences) {
  const Chronik chronik = ReadChronik(FileText(file_), file_);
  const commands::Environment env{RegionalSettings::German(), Clock(2271)};
  const struct {
    Strings options;
    commands::ChronikRangeRequest request;
    Strings titles;
  } cases[] = {
      {{}, {}, {"Fest", "Zugleich", "Geheim; \"leise\"", "Fest"}},
      {{"--fuer-spieler"}, {.forPlayers = ""}, {"Fest", "Zugleich", "Fest"}},
      {{"--von", "2271-08-16T11:30", "--bis", "2271-08-16T11:30"},
       {.from = "2271-08-16T11:30", .to = "2271-08-16T11:30"},
       {"Geheim; \"leise\""}},
      {{"--bis", "2271-08-15"}, {.to = "2271-08-15"}, {"Fest", "Zugleich"}},
      {{"--von", "2271-08-16T12:01", "--bis", "2272-08-13T14:29"},
       {.from = "2271-08-16T12:01", .to = "2272-08-13T14:29"},
       {}},
  };
  for (const auto& c : cases) {
    Strings args = {"ics", file_};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(testing::PrintToString(c.options));
    const Outcome o = RunChronik(args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    ExpectContentLines(o.out);
    const ReadCalendar calendar = ReadBack(o.out);
    EXPECT_EQ(calendar.name, "Kampagne, Teil 1");
    EXPECT_EQ(Titles(calendar), c.titles);
    ExpectEventsOf(calendar, commands::ChronikListe(chronik, c.request, env), env.settings, "20270115T080000Z");
    // The same stamp, the same calendar.
    EXPECT_EQ(RunChronik(args).out, o.out);
  }
}

// The calendars of the shared table of Chronik examples, which orvik and the
// module write alike, read back as their files' occurrences too.
TEST(OrvikIcsExamples, EachCalendarOfTheTableReadsBack) {
  int calendars = 0;
  for (const examples::ChronikExample& e : examples::ChronikExamples()) {
    if (e.args[0] != "ics" || e.status != 0) continue;
    SCOPED_TRACE(testing::PrintToString(e.args));
    ++calendars;
    commands::ChronikRangeRequest request;
    for (std::size_t i = 1; i < e.args.size(); ++i) {
      if (e.args[i] == "--fuer-spieler") request.forPlayers = "";
      if (e.args[i] == "--von") request.from = e.args.at(++i);
      if (e.args[i] == "--bis") request.to = e.args.at(++i);
    }
    // The rows give their moments whole (with a year): the clock reads none of them.
    const commands::Environment env{examples::RegionalSettingsOf(e.settings), Clock(2271)};
    const Chronik chronik = ReadChronik(e.file, "kampagne.json");
    ExpectContentLines(e.out);
    ExpectEventsOf(ReadBack(e.out), commands::ChronikListe(chronik, request, env), env.settings,
                   commands::IcsStamp(commands::ReadSourceDateEpoch(e.epoch)));
  }
  EXPECT_GT(calendars, 0);  // the table holds calendars to read back
}

// Without SOURCE_DATE_EPOCH the stamp is the time of the export, in UTC.
TEST_F(OrvikIcs, TheStampIsTheClocksWithoutSourceDateEpoch) {
  const std::time_t before = std::time(nullptr);
  const Outcome o = RunChronik({"ics", file_}, {});
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(o.status, 0) << o.err;
  const ReadCalendar calendar = ReadBack(o.out);
  ASSERT_FALSE(calendar.events.empty());
  for (const ReadEvent& e : calendar.events) {
    const icaltimetype stamp = icaltime_from_string(e.stamp.c_str());
    EXPECT_TRUE(icaltime_is_utc(stamp)) << e.stamp;
    const time_t seconds = icaltime_as_timet(stamp);
    EXPECT_GE(seconds, before) << e.stamp;
    EXPECT_LE(seconds, after) << e.stamp;
  }
}

// A wrong value is exit 1, a malformed command line exit 2; neither writes
// to standard output.
TEST_F(OrvikIcs, RefusalsWriteNoCalendar) {
  const std::string missing = folder_.path().toStdString() + "/fehlt.json";
  const std::string epochMessage =
      " ist kein SOURCE_DATE_EPOCH: ganze Sekunden seit 1970-01-01 00:00:00 UTC, -62135596800 bis 253402300799.\n";
  const struct {
    Strings args;
    Strings environment;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"ics", file_}, {"SOURCE_DATE_EPOCH=gestern"}, 1, "'gestern'" + epochMessage},
      {{"ics", file_}, {"SOURCE_DATE_EPOCH="}, 1, "''" + epochMessage},
      {{"ics", file_}, {"SOURCE_DATE_EPOCH=253402300800"}, 1, "'253402300800'" + epochMessage},
      {{"ics", file_, "--von", "gestern"}, {kEpoch}, 1, "'gestern' ist kein gültiger Zeitpunkt"},
      {{"ics", missing}, {kEpoch}, 1, "Die Datei '" + missing + "' kann nicht gelesen werden."},
      {{"ics"}, {kEpoch}, 2, "orvik: chronik ics braucht eine DATEI"},
      {{"ics", file_, file_}, {kEpoch}, 2, "orvik: unerwartetes Argument"},
      {{"ics", "--json", file_}, {kEpoch}, 2, "orvik: unbekannte Option --json für 'chronik ics'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + testing::PrintToString(c.environment));
    const Outcome o = RunChronik(c.args, c.environment);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.substr(0, c.err.size()), c.err);
  }
}

}  // namespace
}  // namespace orvik::ics_test
