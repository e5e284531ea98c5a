// SPDX-License-Identifier: MIT
// The Kridan page's conversion, which reads its tables once: the half-hour
// walk's date or error whatever the page holds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanRulesSupport.h"
#include "tests/kridan/KridanTestSupport.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {
namespace {

using namespace kridan_test;

// A table that answers from lines and records each line asked for.
struct RecordedTable {
  Table lines;
  char name;
  std::vector<std::string>* log;
  KridanTableLine Line() const {
    return [this](std::int32_t n) {
      log->push_back(name + std::to_string(n));
      return TableLookup::Line(lines, n);
    };
  }
};

struct PageCase {
  const char* name;
  void (*arrange)(KridanParameterTexts&, Table& even, Table& odd);
};

// The walk's outcome for the page's texts: the parameters as the page reads
// them, the month lengths read by ReadIntegerField as the walk asks.
Outcome PageByWalk(TDateTime target, const KridanParameterTexts& p, const Table& even, const Table& odd) {
  return OutcomeOf([&] {
    const KridanInputs in{.target = target,
                          .reference = kReference,
                          .rules = {.referenceDay = ReadIntegerField(p.referenceDay),
                                    .referenceMonth = ReadIntegerField(p.referenceMonth),
                                    .referenceYear = ReadIntegerField(p.referenceYear),
                                    .dayLength = ReadFixedPointField(p.dayLength, RegionalSettings::German()),
                                    .monthsPerYear = ReadIntegerField(p.monthsPerYear),
                                    .varyingMonthLengths = p.varyingMonthLengths}};
    TableLookup lookup;
    lookup.even = even;
    lookup.odd = odd;
    lookup.varying = p.varyingMonthLengths;
    lookup.fixedLength = p.fixedMonthLength;
    return reference::EarthDateToKridanByHalfHours(in, lookup.Lengths(in.rules.referenceMonth));
  });
}

std::string TextOf(const Outcome& o) {
  return o.failed ? "error: " + o.message : KridanDateText(o.date, MonthName, RegionalSettings::German());
}

std::string PageTextOf(TDateTime target, const KridanPageState& page) {
  std::string text;
  const test::RaisedError error =
      test::ErrorRaisedBy([&] { text = KridanPageText(target, kReference, page, RegionalSettings::German()); });
  return error.kind ? "error: " + error.message : text;
}

// Whatever the tables and parameters hold, the page's text is the walk's
// date, or its error: a line that does not read fails only when the walk
// asks for it.
TEST(KridanPageConversion, GivesTheWalksDateOrError) {
  const PageCase cases[] = {
      {"page", [](KridanParameterTexts&, Table&, Table&) {}},
      {"odd year's month 10 does not read",
       [](KridanParameterTexts&, Table&, Table& odd) { odd[9] = std::string("1x"); }},
      {"reference month's line does not read",
       [](KridanParameterTexts&, Table& even, Table&) { even[6] = std::string("31 "); }},
      {"unused line 17 does not read",
       [](KridanParameterTexts& p, Table& even, Table&) {
         p.monthsPerYear = std::string("16");
         even[16] = std::string();
       }},
      {"unused fixed length does not read",
       [](KridanParameterTexts& p, Table&, Table&) { p.fixedMonthLength = std::string("x"); }},
      {"fixed length of 0 days",
       [](KridanParameterTexts& p, Table&, Table&) {
         p.varyingMonthLengths = false;
         p.fixedMonthLength = std::string("0");
       }},
      {"fixed length does not read",
       [](KridanParameterTexts& p, Table&, Table&) {
         p.varyingMonthLengths = false;
         p.fixedMonthLength = std::string("dreißig");
       }},
      {"month of 0 days", [](KridanParameterTexts&, Table& even, Table&) { even[7] = std::string("0"); }},
      {"18 months: line 18 is empty",
       [](KridanParameterTexts& p, Table&, Table&) { p.monthsPerYear = std::string("18"); }},
      {"reference day past its month",
       [](KridanParameterTexts& p, Table&, Table&) { p.referenceDay = std::string("40"); }},
      {"day length off the half-hours",
       [](KridanParameterTexts& p, Table&, Table&) { p.dayLength = std::string("18,3"); }},
      {"year near the top",
       [](KridanParameterTexts& p, Table&, Table&) { p.referenceYear = std::string("2147483647"); }},
  };
  std::vector<TDateTime> targets;
  for (std::int32_t n = -300; n <= 300; n += 3) targets.push_back(kReferenceDay + n + 0.25);
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    KridanParameterTexts p = KridanInitialParameters();
    Table even = kEvenLengths, odd = kOddLengths;
    c.arrange(p, even, odd);
    // The tables as callables, and as fixed texts the page reads in place.
    std::vector<std::string> log;
    const RecordedTable evenTable{even, 'e', &log}, oddTable{odd, 'o', &log};
    KridanPageState asked;
    asked.parameters = p;
    asked.evenYearLengths = evenTable.Line();
    asked.oddYearLengths = oddTable.Line();
    std::array<std::string_view, 17> evenTexts, oddTexts;
    for (std::size_t i = 0; i < 17; ++i) {
      evenTexts[i] = even[i];
      oddTexts[i] = odd[i];
    }
    KridanPageState fixed;
    fixed.parameters = p;
    fixed.evenYearLengths = KridanTable(evenTexts);
    fixed.oddYearLengths = KridanTable(oddTexts);
    for (const TDateTime target : targets) {
      SCOPED_TRACE(target);
      const std::string walked = TextOf(PageByWalk(target, p, even, odd));
      ASSERT_EQ(PageTextOf(target, asked), walked);
      ASSERT_EQ(PageTextOf(target, fixed), walked);
    }
  }
}

// The tables are read once per conversion, in their order, and nothing more
// when the constant-time form takes over.
TEST(KridanPageConversion, ReadsEachLineOnceInOrder) {
  std::vector<std::string> expected;
  for (const char table : {'e', 'o'}) {
    for (int n = 1; n <= 17; ++n) expected.push_back(table + std::to_string(n));
  }
  for (const TDateTime target : {TDateTime{kLastDay}, TDateTime{kFirstDay}, TDateTime{kReferenceDay + 1}}) {
    SCOPED_TRACE(target);
    std::vector<std::string> log;
    const RecordedTable even{kEvenLengths, 'e', &log}, odd{kOddLengths, 'o', &log};
    KridanPageState page;
    page.evenYearLengths = even.Line();
    page.oddYearLengths = odd.Line();
    const std::string text = KridanPageText(target, kReference, page, RegionalSettings::German());
    EXPECT_EQ(log, expected);
    // The same text as the strides give with lengths read as asked.
    TableLookup lookup;
    EXPECT_EQ(text, KridanDateText(EarthDateToKridan(PageInputs(target), lookup.Lengths(7)), MonthName,
                                   RegionalSettings::German()));
  }
}

// The page's initial state over the whole calendar: the strides' text.
TEST(KridanPageConversion, EqualsTheStridesOverTheCalendar) {
  const KridanPageState page;
  for (std::int32_t day = kFirstDay; day <= kLastDay; day += 9973) {
    TableLookup lookup;
    const TDateTime target = day + 0.5;
    ASSERT_EQ(KridanPageText(target, kReference, page, RegionalSettings::German()),
              KridanDateText(EarthDateToKridan(PageInputs(target), lookup.Lengths(7)), MonthName,
                             RegionalSettings::German()))
        << "day " << day;
  }
}

}  // namespace
}  // namespace orvik
