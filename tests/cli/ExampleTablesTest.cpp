// SPDX-License-Identifier: MIT
// orvik run on every row of the calculators' example tables: it writes the
// texts the window shows, one a line, and an error as the error box's text on
// standard error with exit status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/cli/OrvikRunner.h"
#include "tests/support/JebeemExamples.h"
#include "tests/support/KridanExamples.h"
#include "tests/support/PlannerExamples.h"
#include "tests/support/TravelExamples.h"

namespace orvik::cli_test {
namespace {

using examples::LangOf;
using Strings = std::vector<std::string>;

void ExpectSuccess(const Outcome& o, const std::string& out) {
  EXPECT_EQ(o.out, out);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 0);
}

// The lines the button writes, up to its error; nothing when it fails before
// the memo is emptied (orvik has no earlier text to keep).
TEST(OrvikExamples, TravelSubcommandsWriteTheMemoLinesAndTheErrorBoxText) {
  for (const examples::TravelExample& e : examples::TravelExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    std::vector<Strings> runs = {examples::OrvikArguments(e)};
    // Options left out take the fields' initial texts.
    if (examples::IsInitial(e.texts)) runs.push_back({runs[0][0]});
    for (const Strings& args : runs) {
      const Outcome o = RunOrvik(args, "", LangOf(e.settings));
      EXPECT_EQ(o.out, Lines(e.lines)) << args.size() << " arguments";
      EXPECT_EQ(o.err, *e.error ? std::string(e.error) + "\n" : "");
      EXPECT_EQ(o.status, *e.error ? 1 : 0);
    }
  }
}

TEST(OrvikExamples, JebeemWritesTheTextAndTheDayCount) {
  Strings allDates = {"jebeem"};
  std::string allTexts;
  for (const examples::JebeemForwardExample& e : examples::JebeemForwardExamples()) {
    SCOPED_TRACE(e.earth);
    ExpectSuccess(RunOrvik({"jebeem", "--tage", e.earth}), std::string(e.jebeem) + "\t" + e.travelDays + "\n");
    allDates.push_back(e.earth);
    allTexts += std::string(e.jebeem) + "\n";
  }
  // Without --tage, one text a date.
  ExpectSuccess(RunOrvik(allDates), allTexts);
}

TEST(OrvikExamples, ErdeWritesTheEarthDateOrRejectsTheYear) {
  for (const examples::JebeemBackExample& e : examples::JebeemBackExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const Outcome o = RunOrvik({"erde", e.day, e.firstName, e.secondName, e.year}, "", LangOf(e.settings));
    EXPECT_EQ(o.out, *e.orvikEarth ? std::string(e.orvikEarth) + "\n" : "");
    EXPECT_EQ(o.err, *e.orvikError ? std::string(e.orvikError) + "\n" : "");
    EXPECT_EQ(o.status, *e.orvikError ? 1 : 0);
  }
}

TEST(OrvikExamples, KridanWritesTheKridanDate) {
  for (const examples::KridanExample& e : examples::KridanExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    ExpectSuccess(RunOrvik({"kridan", examples::DateArgument(e.earth, e.settings)}, "", LangOf(e.settings)),
                  std::string(e.kridan) + "\n");
  }
}

// plan --json holds the travel time's lines and the two moments' texts (the
// numbers beside them are checked in OrvikJsonTest.cpp).
void ExpectPlanJson(const Outcome& o, const examples::PlannerExample& e) {
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  QJsonParseError error;
  const QJsonObject plan = QJsonDocument::fromJson(QByteArray::fromStdString(o.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << o.out;
  ASSERT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
  const auto text = [](const QJsonValue& v) { return v.toString().toStdString(); };
  const auto expectTexts = [&](const QJsonValue& v, const CalendarTexts& t) {
    EXPECT_EQ(text(v[QStringLiteral("erde")]), t.earth);
    EXPECT_EQ(text(v[QStringLiteral("jebeem")]), t.jebeem);
    EXPECT_EQ(text(v[QStringLiteral("kridan")]), t.kridan);
  };
  expectTexts(plan[QStringLiteral("abreise")], e.departureTexts);
  expectTexts(plan[QStringLiteral("ankunft")], e.arrivalTexts);
  std::vector<std::string> travelTime;
  for (const QJsonValue& line : plan[QStringLiteral("reisezeit")].toArray()) travelTime.push_back(text(line));
  EXPECT_EQ(travelTime, e.travelTime);
}

// plan writes the page's result as text or as JSON; an error as the error
// box's text, with nothing on standard output.
TEST(OrvikExamples, PlanWritesTheJourneyOrTheErrorBoxText) {
  for (const examples::PlannerExample& e : examples::PlannerExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    std::vector<Strings> runs = {examples::OrvikArguments(e)};
    // Options left out take the page's initial inputs.
    if (examples::IsInitial(e)) runs.push_back({"plan"});
    for (const Strings& args : runs) {
      const Outcome o = RunOrvik(args, "", LangOf(e.settings));
      EXPECT_EQ(o.out, *e.error ? "" : Lines(examples::ResultLines(e))) << args.size() << " arguments";
      EXPECT_EQ(o.err, *e.error ? std::string(e.error) + "\n" : "");
      EXPECT_EQ(o.status, *e.error ? 1 : 0);
      if (*e.error) continue;
      Strings json = args;
      json.insert(json.begin() + 1, "--json");
      ExpectPlanJson(RunOrvik(json, "", LangOf(e.settings)), e);
    }
  }
}

}  // namespace
}  // namespace orvik::cli_test
