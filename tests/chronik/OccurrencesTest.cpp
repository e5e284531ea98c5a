// SPDX-License-Identifier: MIT
// An entry's occurrences in a range: hand-checked tables per kind of
// repetition, each kind against a walk over every day (every half-hour for
// the Kridan calendar) of a range that picks the days the rule names, the
// range rule at its edges, the end at 31.12.9999 23:59, and the expansion's
// start at the range whatever the distance from the entry's beginning.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chronik/Occurrences.h"
#include "planner/MomentCalendars.h"
#include "tests/support/RaisedError.h"
#include "text/Dates.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik {
namespace {

using test::ErrorRaisedBy;

// "2271-08-15T11:03" -> that moment
Moment At(std::string_view iso) { return ReadMomentText(iso, RegionalSettings::German(), Clock(2027)); }

std::vector<std::string> BeginTexts(const std::vector<Occurrence>& occurrences) {
  std::vector<std::string> texts;
  for (const Occurrence& o : occurrences) texts.push_back(IsoMomentText(o.begin));
  return texts;
}

constexpr Repetition kEarthYearly = Repetition::In(Calendar::Earth, RepetitionPeriod::Yearly);
constexpr Repetition kEarthMonthly = Repetition::In(Calendar::Earth, RepetitionPeriod::Monthly);
constexpr Repetition kJebeemYearly = Repetition::In(Calendar::Jebeem, RepetitionPeriod::Yearly);
constexpr Repetition kJebeemMonthly = Repetition::In(Calendar::Jebeem, RepetitionPeriod::Monthly);
constexpr Repetition kKridanYearly = Repetition::In(Calendar::Kridan, RepetitionPeriod::Yearly);
constexpr Repetition kKridanMonthly = Repetition::In(Calendar::Kridan, RepetitionPeriod::Monthly);

struct Case {
  const char* name;
  const char* begin;
  Repetition repetition;
  const char* from;
  const char* to;
  std::vector<std::string> begins;
};

// Expected beginnings checked by hand.
const std::vector<Case> kCases = {
    {"once, in the range",
     "2271-08-15T11:03",
     Repetition::Once(),
     "2271-01-01T00:00",
     "2271-12-31T23:59",
     {"2271-08-15T11:03"}},
    {"once, before the range", "2271-08-15T11:03", Repetition::Once(), "2271-08-15T11:04", "2272-12-31T23:59", {}},
    {"earth yearly",
     "2271-08-15T11:03",
     kEarthYearly,
     "2272-01-01T00:00",
     "2274-12-31T23:59",
     {"2272-08-15T11:03", "2273-08-15T11:03", "2274-08-15T11:03"}},
    // 2100 is no leap year: 29.02. only in 2096 and 2104.
    {"earth yearly on 29 February",
     "2096-02-29T10:15",
     kEarthYearly,
     "2096-01-01T00:00",
     "2105-12-31T23:59",
     {"2096-02-29T10:15", "2104-02-29T10:15"}},
    // The seven years 1897..1903 without a 29 February: none.
    {"earth yearly on 29 February, no leap year in the range",
     "0004-02-29T00:00",
     kEarthYearly,
     "1897-01-01T00:00",
     "1903-12-31T23:59",
     {}},
    {"earth monthly on the 31st",
     "2023-01-31T08:00",
     kEarthMonthly,
     "2023-01-01T00:00",
     "2023-12-31T23:59",
     {"2023-01-31T08:00", "2023-03-31T08:00", "2023-05-31T08:00", "2023-07-31T08:00", "2023-08-31T08:00",
      "2023-10-31T08:00", "2023-12-31T08:00"}},
    {"earth monthly on the 29th, February 2023 left out",
     "2022-12-29T00:00",
     kEarthMonthly,
     "2023-02-01T00:00",
     "2023-03-31T23:59",
     {"2023-03-29T00:00"}},
    {"earth monthly on the 29th, February 2024 kept",
     "2022-12-29T00:00",
     kEarthMonthly,
     "2024-02-01T00:00",
     "2024-03-31T23:59",
     {"2024-02-29T00:00", "2024-03-29T00:00"}},
    // 15.08.2271 + 1500 days: four years (1461 days with 29.02.2272) and 39 days.
    {"jebeem yearly",
     "2271-08-15T11:03",
     kJebeemYearly,
     "2271-08-16T00:00",
     "2279-12-31T23:59",
     {"2275-09-23T11:03", "2279-11-01T11:03"}},
    {"jebeem monthly",
     "2271-08-15T11:03",
     kJebeemMonthly,
     "2271-08-15T11:03",
     "2271-09-14T11:03",
     {"2271-08-15T11:03", "2271-08-30T11:03", "2271-09-14T11:03"}},
    // 15.08.2271 00:00 is 17. Tsempir-Dan 11562 15 Uhr 30 Min.: hour 0 at
    // 14.08. 08:30; 17. Selif-Anin is 31 Kridan days (of 1110 minutes) later,
    // 07.09. 21:30; 17. Hamask-Kir 29 days after that, 30.09. 06:00.
    {"kridan monthly",
     "2271-08-15T00:00",
     kKridanMonthly,
     "2271-08-15T00:00",
     "2271-09-30T23:59",
     {"2271-08-15T00:00", "2271-09-07T21:30", "2271-09-30T06:00"}},
    {"every 7 days",
     "2271-08-15T11:03",
     Repetition::EveryDays(7),
     "2271-08-16T00:00",
     "2271-08-29T11:03",
     {"2271-08-22T11:03", "2271-08-29T11:03"}},
    // 01.01.0001 + 1000000 days = 29.11.2738, + 2000000 = 25.10.5476,
    // + 3000000 = 22.09.8214; the next lies past 9999.
    {"every 1000000 days",
     "0001-01-01T00:00",
     Repetition::EveryDays(1000000),
     "0001-01-01T00:00",
     "9999-12-31T23:59",
     {"0001-01-01T00:00", "2738-11-29T00:00", "5476-10-25T00:00", "8214-09-22T00:00"}},
};

TEST(OccurrencesTest, HandCheckedTable) {
  for (const Case& c : kCases) {
    const EntryTiming entry{.begin = At(c.begin), .end = std::nullopt, .repetition = c.repetition};
    EXPECT_EQ(BeginTexts(OccurrencesIn(entry, At(c.from), At(c.to))), c.begins) << c.name;
  }
}

// The minutes of a half-hour from the Kridan reference, 16.06.2271 00:00 (hour 0).
constexpr std::int64_t kHalfHour = 30;
const Moment kKridanReference = MomentOf(DayFromCivil(2271, 6, 16), 0, 0);

// An entry that repeats, without an end, listed for [from, to].
struct Listing {
  const char* name;
  Repetition repetition;
  const char* begin;
  const char* from;
  const char* to;
};

EntryTiming TimingOf(const Listing& o) {
  return {.begin = At(o.begin), .end = std::nullopt, .repetition = o.repetition};
}

// The minutes after the Kridan day's hour 0 at which m lies: its hours as the
// Kridan date gives them and the minutes into its half-hour.
std::int64_t MinutesAfterKridanHourZero(Moment m) {
  const KridanDate date = KridanDateOfMoment(m);
  return date.hours.units * 60 / Currency::kScale + FloorMod(m.minutes - kKridanReference.minutes, kHalfHour);
}

// What the rule names, found by walking: for each Earth day of [from, to]
// (each half-hour for the Kridan calendar) whether an occurrence begins in
// it, and where.
std::vector<std::string> WalkedBegins(const Listing& o) {
  const Moment begin = At(o.begin);
  const Moment from = At(o.from);
  const Moment to = At(o.to);
  std::vector<std::string> begins;
  const auto add = [&](Moment m) {
    if (m >= begin && m >= from && m <= to) begins.push_back(IsoMomentText(m));
  };
  if (o.repetition.calendar == Calendar::Kridan) {
    const KridanDate first = KridanDateOfMoment(begin);
    const std::int64_t offset = MinutesAfterKridanHourZero(begin);
    // From the half-hour a Kridan day before `from`, on the reference's grid.
    std::int64_t step = FloorDiv(from.minutes - kKridanReference.minutes, kHalfHour) - 37;
    for (Moment m{kKridanReference.minutes + step * kHalfHour}; m <= to; m.minutes += kHalfHour) {
      const KridanDate date = KridanDateOfMoment(m);
      const bool named = date.hours.units == 0 && date.day == first.day &&
                         (o.repetition.period == RepetitionPeriod::Monthly || date.month == first.month);
      if (named) add(Moment{m.minutes + offset});
    }
    return begins;
  }
  const std::int64_t minute = MinuteOfDay(begin);
  const CivilDate date = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(begin)));
  const JebeemDate jebeem = JebeemDateOfMoment(begin);
  for (std::int64_t day = DayOfMoment(from); day <= DayOfMoment(to); ++day) {
    const Moment m{day * kMinutesPerDay + minute};
    const CivilDate civil = CivilFromDay(static_cast<std::int32_t>(day));
    const JebeemDate j = JebeemDateOfMoment(m);
    bool named = false;
    switch (o.repetition.calendar) {
      case Calendar::Earth:
        named =
            civil.day == date.day && (o.repetition.period == RepetitionPeriod::Monthly || civil.month == date.month);
        break;
      case Calendar::Jebeem:
        named = j.day == jebeem.day && (o.repetition.period == RepetitionPeriod::Monthly ||
                                        (j.firstName == jebeem.firstName && j.secondName == jebeem.secondName));
        break;
      case Calendar::Kridan: break;
    }
    if (o.repetition.kind == RepetitionKind::EveryDays) {
      named = FloorMod(day - DayOfMoment(begin), std::int64_t{o.repetition.days}) == 0;
    }
    if (named) add(m);
  }
  return begins;
}

// Entries that begin long before the range, so that the expansion must find
// its place in the right year and month. Kridan years: 11562 is even (Janun-
// Din, month 10, has 1 day), 11563 odd (11 days); Kuran-Tir (5) has 17 days,
// Bal-Ten (8) 23, Kartim-Nur (9) 29, Sil-Diran (1) 29.
const std::vector<Listing> kWalked = {
    {"earth yearly on 29 February", kEarthYearly, "1604-02-29T23:59", "2090-01-01T00:00", "2110-12-31T23:59"},
    {"earth yearly", kEarthYearly, "0001-12-31T00:01", "9990-01-01T00:00", "9999-12-31T23:59"},
    {"earth monthly on the 31st", kEarthMonthly, "1000-01-31T12:00", "2270-11-15T00:00", "2272-03-15T00:00"},
    {"earth monthly on the 30th", kEarthMonthly, "1000-01-30T12:00", "2270-11-15T00:00", "2272-03-15T00:00"},
    {"earth monthly on the 29th", kEarthMonthly, "1000-01-29T00:00", "2099-11-15T00:00", "2104-03-15T00:00"},
    {"jebeem yearly", kJebeemYearly, "0017-03-05T06:00", "2260-01-01T00:00", "2290-12-31T23:59"},
    {"jebeem monthly", kJebeemMonthly, "0017-03-05T06:00", "2271-01-01T00:00", "2272-12-31T23:59"},
    {"every 3 days", Repetition::EveryDays(3), "0017-03-05T06:00", "2271-01-01T00:00", "2271-06-30T23:59"},
    {"every 400 days", Repetition::EveryDays(400), "0017-03-05T06:00", "2260-01-01T00:00", "2290-12-31T23:59"},
    // 15.08.2271 00:00 is 17. Tsempir-Dan (11) 11562 at 15 Uhr 30 Min.
    {"kridan yearly", kKridanYearly, "2100-01-01T07:10", "2266-01-01T00:00", "2276-01-01T00:00"},
    {"kridan monthly from 17. Tsempir-Dan", kKridanMonthly, "2271-08-15T00:00", "2271-08-15T00:00",
     "2273-08-15T00:00"},
    {"kridan monthly", kKridanMonthly, "1500-03-03T03:03", "2270-01-01T00:00", "2272-12-31T23:59"},
    {"kridan monthly at the end of 9999", kKridanMonthly, "9990-01-01T05:17", "9999-06-01T00:00", "9999-12-31T23:59"},
};

TEST(OccurrencesTest, EachKindFindsTheDaysAWalkFinds) {
  for (const Listing& o : kWalked) {
    const EntryTiming entry = TimingOf(o);
    const std::vector<std::string> walked = WalkedBegins(o);
    EXPECT_FALSE(walked.empty()) << o.name;
    EXPECT_EQ(BeginTexts(OccurrencesIn(entry, At(o.from), At(o.to))), walked) << o.name;
  }
}

// Kridan entries on the days shorter months and years lack, each beginning at
// a given Kridan day and minutes after its hour 0.
struct KridanCase {
  const char* name;
  Repetition repetition;
  KridanDate day;        // its hours 0
  std::int64_t minutes;  // after hour 0
  std::int32_t years;    // the range: from hour 0 of the first day to this many Kridan years on
  // The Kridan months (year * 17 + month - 1, counted from the first) that
  // have an occurrence.
  std::vector<std::int64_t> months;
};

const std::vector<KridanCase> kKridanCases = {
    // Janun-Din (10) has 11 days in odd years, 1 in even ones.
    {"kridan yearly on 5. Janun-Din", kKridanYearly, {5, 10, 11563, Currency{}}, 45, 6, {0, 34, 68}},
    {"kridan yearly on 1. Janun-Din", kKridanYearly, {1, 10, 11562, Currency{}}, 0, 4, {0, 17, 34, 51}},
    // Months 5, 8 and 10 have fewer than 24 days, month 10 of even years fewer than 11.
    {"kridan monthly on the 24th",
     kKridanMonthly,
     {24, 1, 11562, Currency{}},
     1109,
     1,
     {0, 1, 2, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16}},
    {"kridan monthly on the 11th", kKridanMonthly, {11, 9, 11562, Currency{}}, 600, 2, {0,  2,  3,  4,  5,  6,  7,
                                                                                        8,  9,  10, 11, 12, 13, 14,
                                                                                        15, 16, 17, 18, 19, 20, 21,
                                                                                        22, 23, 24, 25, 26, 27, 28,
                                                                                        29, 30, 31, 32, 33}},
    // 31 days: months 2, 4, 6, 7, 11, 13, 15, 17.
    {"kridan monthly on the 31st", kKridanMonthly, {31, 2, 11562, Currency{}}, 30, 1, {0, 2, 4, 5, 9, 11, 13, 15}},
};

TEST(OccurrencesTest, KridanShorterMonthsAndYearsAreLeftOut) {
  for (const KridanCase& c : kKridanCases) {
    const std::optional<Moment> hourZero = MomentOfKridanDate(c.day);
    ASSERT_TRUE(hourZero) << c.name;
    const Moment begin{hourZero->minutes + c.minutes};
    const EntryTiming entry{.begin = begin, .end = std::nullopt, .repetition = c.repetition};
    const std::optional<Moment> end = MomentOfKridanDate({1, c.day.month, c.day.year + c.years, Currency{}});
    ASSERT_TRUE(end) << c.name;
    std::vector<std::int64_t> months;
    for (const Occurrence& o : OccurrencesIn(entry, begin, Moment{end->minutes - 1})) {
      const KridanDate date = KridanDateOfMoment(o.begin);
      EXPECT_EQ(date.day, c.day.day) << c.name;
      EXPECT_EQ(MinutesAfterKridanHourZero(o.begin), c.minutes) << c.name;
      months.push_back((date.year - c.day.year) * 17 + date.month - c.day.month);
    }
    EXPECT_EQ(months, c.months) << c.name;
  }
}

// The range rule with an entry of two hours every day: an occurrence that
// ends exactly at `from` and one that begins exactly at `to` are in it.
TEST(OccurrencesTest, RangeRuleAtItsEdges) {
  const EntryTiming daily{
      .begin = At("2271-08-15T10:00"), .end = At("2271-08-15T12:00"), .repetition = Repetition::EveryDays(1)};
  const std::vector<Occurrence> edges = {{At("2271-08-16T10:00"), At("2271-08-16T12:00")},
                                         {At("2271-08-17T10:00"), At("2271-08-17T12:00")},
                                         {At("2271-08-18T10:00"), At("2271-08-18T12:00")}};
  EXPECT_EQ(OccurrencesIn(daily, At("2271-08-16T12:00"), At("2271-08-18T10:00")), edges);
  EXPECT_EQ(OccurrencesIn(daily, At("2271-08-16T12:01"), At("2271-08-18T09:59")), std::vector<Occurrence>{edges[1]});
  // A one-minute range inside an occurrence; one between two.
  EXPECT_EQ(OccurrencesIn(daily, At("2271-08-17T11:00"), At("2271-08-17T11:00")), std::vector<Occurrence>{edges[1]});
  EXPECT_EQ(OccurrencesIn(daily, At("2271-08-17T12:01"), At("2271-08-18T09:59")), std::vector<Occurrence>{});
  EXPECT_EQ(OccurrencesIn(daily, At("2271-08-18T10:00"), At("2271-08-17T10:00")), std::vector<Occurrence>{});

  // An entry without an end lasts no time.
  const EntryTiming moment{.begin = At("2271-08-15T10:00"), .end = std::nullopt, .repetition = Repetition::Once()};
  EXPECT_EQ(OccurrencesIn(moment, At("2271-08-15T10:00"), At("2271-08-15T10:00")),
            (std::vector<Occurrence>{{At("2271-08-15T10:00"), std::nullopt}}));
  EXPECT_EQ(OccurrencesIn(moment, At("2271-08-15T10:01"), At("2271-08-16T00:00")), std::vector<Occurrence>{});

  // An entry that began before the range and lasts into it.
  const EntryTiming journey{
      .begin = At("2271-08-15T10:00"), .end = At("2271-08-20T00:00"), .repetition = Repetition::Once()};
  EXPECT_EQ(OccurrencesIn(journey, At("2271-08-17T00:00"), At("2271-08-18T00:00")),
            (std::vector<Occurrence>{{At("2271-08-15T10:00"), At("2271-08-20T00:00")}}));

  // A yearly entry of 425 days: the occurrences of 2272 (to 01.03.2273) and
  // of 2273 (to 02.03.2274) both reach 01.03.2273, only the second a minute later.
  const EntryTiming longYearly{
      .begin = At("2271-01-01T00:00"), .end = At("2272-03-01T00:00"), .repetition = kEarthYearly};
  const std::vector<Occurrence> overlapping = {{At("2272-01-01T00:00"), At("2273-03-01T00:00")},
                                               {At("2273-01-01T00:00"), At("2274-03-02T00:00")}};
  EXPECT_EQ(OccurrencesIn(longYearly, At("2273-03-01T00:00"), At("2273-03-01T00:00")), overlapping);
  EXPECT_EQ(OccurrencesIn(longYearly, At("2273-03-01T00:01"), At("2273-03-01T00:01")),
            std::vector<Occurrence>{overlapping[1]});
}

// Occurrences that begin or end after 31.12.9999 23:59 are left out.
TEST(OccurrencesTest, EndOfRangeIn9999) {
  const Moment last = kLastMoment;
  const Moment past{kLastMoment.minutes + 100000};
  const EntryTiming atLastMinute{
      .begin = At("9999-12-29T23:59"), .end = std::nullopt, .repetition = Repetition::EveryDays(1)};
  EXPECT_EQ(BeginTexts(OccurrencesIn(atLastMinute, At("9999-12-30T00:00"), past)),
            (std::vector<std::string>{"9999-12-30T23:59", "9999-12-31T23:59"}));
  const EntryTiming endsAtLastMinute{
      .begin = At("9999-12-29T23:58"), .end = At("9999-12-29T23:59"), .repetition = Repetition::EveryDays(1)};
  EXPECT_EQ(BeginTexts(OccurrencesIn(endsAtLastMinute, At("9999-12-31T00:00"), last)),
            std::vector<std::string>{"9999-12-31T23:58"});
  // One minute long from 23:59: the occurrence of 29.12. ends at `from`,
  // that of 31.12. after 9999.
  const EntryTiming endsPast{
      .begin = At("9999-12-29T23:59"), .end = At("9999-12-30T00:00"), .repetition = Repetition::EveryDays(1)};
  EXPECT_EQ(BeginTexts(OccurrencesIn(endsPast, At("9999-12-30T00:00"), past)),
            (std::vector<std::string>{"9999-12-29T23:59", "9999-12-30T23:59"}));
  const EntryTiming yearly{.begin = At("9998-06-01T00:00"), .end = std::nullopt, .repetition = kEarthYearly};
  EXPECT_EQ(BeginTexts(OccurrencesIn(yearly, kFirstMoment, past)),
            (std::vector<std::string>{"9998-06-01T00:00", "9999-06-01T00:00"}));
  EXPECT_EQ(OccurrencesIn(yearly, Moment{last.minutes + 1}, past), std::vector<Occurrence>{});
}

// The expansion starts at the range: an entry of 0001 listed for one week
// of 9999 (or the years 1897..1903 without a 29 February) looks at no more
// candidates than the occurrences it finds and those left out between them,
// and 9 more.
TEST(OccurrencesTest, ExpansionStartsAtTheRange) {
  struct Jump {
    Listing listing;
    std::int64_t found;
    std::int64_t mostCandidates;
  };
  const std::vector<Jump> jumps = {
      {{"every day", Repetition::EveryDays(1), "0001-01-01T00:00", "9999-12-24T00:00", "9999-12-31T00:00"}, 8, 9},
      {{"every day at its last minutes", Repetition::EveryDays(1), "0001-01-01T23:59", "9999-12-25T00:00",
        "9999-12-31T23:59"},
       7,
       8},
      {{"once", Repetition::Once(), "0001-01-01T00:00", "9999-12-24T00:00", "9999-12-31T00:00"}, 0, 2},
      {{"earth yearly", kEarthYearly, "0001-12-28T00:00", "9999-12-24T00:00", "9999-12-31T00:00"}, 1, 2},
      {{"earth yearly on 29 February", kEarthYearly, "0004-02-29T00:00", "1897-01-01T00:00", "1903-12-31T23:59"},
       0,
       9},
      {{"earth monthly", kEarthMonthly, "0001-01-31T00:00", "9999-12-24T00:00", "9999-12-31T23:59"}, 1, 3},
      {{"jebeem yearly", kJebeemYearly, "0001-01-01T00:00", "9999-01-01T00:00", "9999-12-31T00:00"}, 0, 1},
      {{"jebeem monthly", kJebeemMonthly, "0001-01-01T00:00", "9999-12-17T00:00", "9999-12-31T00:00"}, 1, 2},
      {{"kridan yearly", kKridanYearly, "0001-01-01T00:00", "9999-12-24T00:00", "9999-12-31T00:00"}, 0, 3},
      {{"kridan monthly", kKridanMonthly, "0001-01-01T00:00", "9999-11-01T00:00", "9999-12-31T00:00"}, 3, 6},
  };
  for (const auto& [o, expectedFound, mostCandidates] : jumps) {
    const EntryTiming entry = TimingOf(o);
    std::int64_t found = 0;
    const std::int64_t candidates =
        VisitOccurrences(entry, At(o.from), At(o.to), [&](const Occurrence&) { ++found; });
    EXPECT_EQ(found, expectedFound) << o.name;
    EXPECT_LE(candidates, mostCandidates) << o.name;
    EXPECT_GE(candidates, found + 1) << o.name;  // the first after the range ends the walk
  }
}

TEST(OccurrencesTest, TimingThatBreaksItsRulesIsRefused) {
  const Moment begin = At("2271-08-15T11:03");
  const std::vector<EntryTiming> broken = {
      {.begin = begin, .end = std::nullopt, .repetition = Repetition::EveryDays(0)},
      {.begin = begin, .end = std::nullopt, .repetition = Repetition::EveryDays(kMostRepetitionDays + 1)},
      {.begin = begin, .end = Moment{begin.minutes - 1}, .repetition = Repetition::Once()},
      {.begin = Moment{kLastMoment.minutes + 1}, .end = std::nullopt, .repetition = Repetition::Once()},
      {.begin = Moment{kFirstMoment.minutes - 1}, .end = std::nullopt, .repetition = kKridanYearly},
  };
  for (const EntryTiming& entry : broken) {
    EXPECT_EQ(ErrorRaisedBy([&] { OccurrencesIn(entry, kFirstMoment, kLastMoment); }).kind, ErrorKind::RangeError);
  }
  const EntryTiming most{
      .begin = begin, .end = std::nullopt, .repetition = Repetition::EveryDays(kMostRepetitionDays)};
  EXPECT_EQ(OccurrencesIn(most, kFirstMoment, kLastMoment).size(), 3u);  // 2271, 5009, 7747
}

}  // namespace
}  // namespace orvik
