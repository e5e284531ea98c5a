// SPDX-License-Identifier: MIT
// orvik blatt --chronik.
#include "commands/SheetEntries.h"

#include <algorithm>
#include <cstddef>

#include "commands/ChronikCommands.h"

namespace orvik::commands {

std::vector<SheetRowEntries> SheetEntries(std::span<const SheetId> sheets, const Chronik& chronik, bool forPlayers,
                                          const RegionalSettings& rs) {
  // Each row's first and last minute, in order.
  std::vector<Moment> firsts, lasts;
  for (const SheetId& sheet : sheets) {
    // Taken for each sheet, as the length of a day depends on its calendar.
    const std::int64_t length = SheetDayMinutes(sheet.calendar);
    for (const Moment m : SheetMoments(sheet, rs)) {
      firsts.push_back(m);
      // The last minute belongs to the day: with 1440 minutes from 00:00 it is 23:59.
      lasts.push_back(Moment{m.minutes + length - 1});
    }
  }
  std::vector<SheetRowEntries> rows(firsts.size());
  // front() and back() below need at least one row.
  if (rows.empty()) return rows;
  // The first row whose day has not ended before m.
  const auto firstRowAt = [&lasts](Moment m) {
    // The binary search relies on `lasts` ascending; past the last day it gives rows.size().
    return static_cast<std::size_t>(std::lower_bound(lasts.begin(), lasts.end(), m) - lasts.begin());
  };
  for (const ListedOccurrence& listed : ChronikOccurrences(chronik, firsts.front(), lasts.back(), forPlayers)) {
    // An occurrence without an end counts for its first minute only.
    const Moment end = listed.occurrence.end.value_or(listed.occurrence.begin);
    for (std::size_t i = firstRowAt(listed.occurrence.begin); i < rows.size() && firsts[i] <= end; ++i) {
      rows[i].titles.push_back(listed.entry->title);
    }
  }
  // A `now` before the first sheet also finds row 0, so its first minute is compared too.
  if (const std::size_t i = firstRowAt(chronik.now); i < rows.size() && firsts[i] <= chronik.now) {
    rows[i].holdsNow = true;
  }
  return rows;
}

}  // namespace orvik::commands
