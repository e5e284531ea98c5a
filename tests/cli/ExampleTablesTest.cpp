// SPDX-License-Identifier: MIT
// orvik run on every row of the calculators' example tables: it writes the
// texts the window shows, one a line, and an error as the error box's text on
// standard error with exit status 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// plan --json: the travel time and the two moments' texts as one object.
std::string PlanJson(const examples::PlannerExample& e) {
  const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
  const auto texts = [&](const CalendarTexts& t) {
    return "{\"erde\":" + quoted(t.erde) + ",\"jebeem\":" + quoted(t.jebeem) + ",\"kridan\":" + quoted(t.kridan) +
           "}";
  };
  std::string travelTime;
  for (const std::string& line : e.travelTime) travelTime += (travelTime.empty() ? "" : ",") + quoted(line);
  return "{\"abreise\":" + texts(e.departureTexts) + ",\"ankunft\":" + texts(e.arrivalTexts) + ",\"reisezeit\":[" +
         travelTime + "]}\n";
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
      ExpectSuccess(RunOrvik(json, "", LangOf(e.settings)), PlanJson(e));
    }
  }
}

}  // namespace
}  // namespace orvik::cli_test
