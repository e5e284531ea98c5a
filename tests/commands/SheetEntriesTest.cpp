// SPDX-License-Identifier: MIT
// A Chronik's entries on the days of calendar sheets: the bounds of Earth and
// Kridan days, entries named twice or on several days, the order of liste,
// the game master's entries and the row of jetzt.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/SheetEntries.h"

namespace orvik::commands {
namespace {

Moment At(const char* iso) {
  Moment m;
  EXPECT_TRUE(TryReadIsoMoment(iso, m)) << iso;
  return m;
}

ChronikEntry Entry(const char* title, const char* begin, const char* end = nullptr,
                   Repetition repetition = Repetition::Once()) {
  return ChronikEntry{.id = title,
                      .title = title,
                      .begin = At(begin),
                      .end = end ? std::optional<Moment>(At(end)) : std::nullopt,
                      .repetition = repetition};
}

ChronikEntry GameMasters(ChronikEntry entry) {
  entry.visibility = Visibility::gameMaster;
  return entry;
}

// Hour 0 of 16., 17., 18. and 19. Tsempir-Dan 11562 (each 18 h 30 min after
// the one before): 2271-08-13T14:00, 2271-08-14T08:30, 2271-08-15T03:00,
// 2271-08-15T21:30; row n of the sheet is day n + 1.
constexpr SheetId kTsempirDan = KridanSheet(11, 11562);
constexpr SheetId kAugust = EarthSheet(8, 2271);

struct Case {
  const char* name;
  std::vector<SheetId> sheets;
  std::vector<ChronikEntry> entries;
  const char* now;
  bool forPlayers;
  std::map<std::size_t, std::vector<std::string>> titles;  // the rows with any, by index
  std::optional<std::size_t> nowRow;
};

TEST(SheetEntries, EachDayNamesItsOccurrences) {
  const Case cases[] = {
      {"earth day bounds",
       {kAugust},
       {Entry("Mitternacht", "2271-08-15T00:00"), Entry("Spät", "2271-08-15T23:59"),
        Entry("Vortag", "2271-08-14T23:59"), Entry("Über Mitternacht", "2271-08-15T23:59", "2271-08-16T00:00")},
       "2271-08-15T00:00",
       false,
       {{13, {"Vortag"}}, {14, {"Mitternacht", "Spät", "Über Mitternacht"}}, {15, {"Über Mitternacht"}}},
       14},
      {"kridan day bounds",
       {kTsempirDan},
       {Entry("Stunde 0", "2271-08-14T08:30"), Entry("Minute davor", "2271-08-14T08:29"),
        Entry("Letzte Minute", "2271-08-15T02:59"), Entry("Nächste Stunde 0", "2271-08-15T03:00")},
       "2271-08-15T02:59",
       false,
       {{15, {"Minute davor"}}, {16, {"Stunde 0", "Letzte Minute"}}, {17, {"Nächste Stunde 0"}}},
       16},
      // Every day for a day and a half: two occurrences on each day after the first.
      {"an entry twice on one day",
       {kAugust},
       {Entry("Wache", "2271-08-30T12:00", "2271-08-31T00:00", Repetition::EveryDays(1))},
       "2271-08-30T12:00",
       false,
       {{29, {"Wache"}}, {30, {"Wache", "Wache"}}},
       29},
      {"a long entry on each of its days",
       {kAugust},
       {Entry("Reise", "2271-07-31T20:00", "2271-08-03T00:00")},
       "2271-09-01T00:00",
       false,
       {{0, {"Reise"}}, {1, {"Reise"}}, {2, {"Reise"}}},
       std::nullopt},
      // By beginning, then by the entries' order.
      {"liste's order",
       {kAugust},
       {Entry("Zweiter", "2271-08-05T10:00"), Entry("Erster", "2271-08-05T09:00"),
        Entry("Zugleich", "2271-08-05T10:00"), Entry("Vorher begonnen", "2271-08-04T10:00", "2271-08-05T10:00")},
       "2271-08-01T00:00",
       false,
       {{3, {"Vorher begonnen"}}, {4, {"Vorher begonnen", "Erster", "Zweiter", "Zugleich"}}},
       0},
      {"for players",
       {kAugust},
       {GameMasters(Entry("Geheim", "2271-08-05T10:00")), Entry("Offen", "2271-08-05T11:00")},
       "2271-08-31T23:59",
       true,
       {{4, {"Offen"}}},
       30},
      {"the game master sees all",
       {kAugust},
       {GameMasters(Entry("Geheim", "2271-08-05T10:00")), Entry("Offen", "2271-08-05T11:00")},
       "2271-07-31T23:59",
       false,
       {{4, {"Geheim", "Offen"}}},
       std::nullopt},
      // July's last row and August's first, one after the other.
      {"two sheets",
       {EarthSheet(7, 2271), kAugust},
       {Entry("Monatswechsel", "2271-07-31T23:00", "2271-08-01T01:00"),
        Entry("Monatlich", "2271-07-02T08:00", nullptr, Repetition::In(Calendar::Earth, RepetitionPeriod::Monthly))},
       "2271-08-01T00:00",
       false,
       {{1, {"Monatlich"}}, {30, {"Monatswechsel"}}, {31, {"Monatswechsel"}}, {32, {"Monatlich"}}},
       31},
  };
  for (const Case& c : cases) {
    const Chronik chronik{.name = "", .now = At(c.now), .entries = c.entries};
    const std::vector<SheetRowEntries> rows =
        SheetEntries(c.sheets, chronik, c.forPlayers, RegionalSettings::German());
    std::size_t length = 0;
    for (const SheetId& sheet : c.sheets) length += static_cast<std::size_t>(SheetLength(sheet));
    ASSERT_EQ(rows.size(), length) << c.name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto it = c.titles.find(i);
      EXPECT_EQ(rows[i].titles, it == c.titles.end() ? std::vector<std::string>{} : it->second)
          << c.name << ", row " << i;
      EXPECT_EQ(rows[i].holdsNow, c.nowRow == i) << c.name << ", row " << i;
    }
  }
}

}  // namespace
}  // namespace orvik::commands
