// SPDX-License-Identifier: MIT
// The occurrences of a Chronik entry in a range of moments.
//
// An entry occurs at its beginning and, when it repeats, again and again up to
// 31.12.9999 23:59; each occurrence lasts as long as the entry (its end minus
// its beginning, 0 without an end). The next occurrences:
//   Earth, yearly     the same month and day at the same time of day; a
//                     29 February only in leap years
//   Earth, monthly    the same day of each month at the same time of day;
//                     months without that day are left out
//   J'ebeem, yearly   every 1500 days (the same J'ebeem day and name pair),
//                     same time of day
//   J'ebeem, monthly  every 15 days (the same day of each 15-day period),
//                     same time of day
//   Kridan, yearly    the same Kridan day and month each Kridan year, the same
//                     minutes after the Kridan day's hour 0 (KridanDateOfMoment,
//                     MomentOfKridanDate); years whose month has fewer days
//                     (Janun-Din: 1 day in even years, 11 in odd ones) are
//                     left out
//   Kridan, monthly   the same Kridan day of each Kridan month, the same
//                     minutes after hour 0; shorter months are left out
//   every N days      every N Earth days, same time of day
// An occurrence that would begin or end after 31.12.9999 23:59 is left out.
// An occurrence lies in the range [from, to] when it begins at or before `to`
// and ends at or after `from`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "chronik/Repetition.h"
#include "text/Moment.h"

namespace orvik {

// When an entry takes place: its beginning and optional end, moments in
// 01.01.0001 00:00..31.12.9999 23:59 with the end at or after the beginning,
// and its repetition.
struct EntryTiming {
  Moment begin;
  std::optional<Moment> end;
  Repetition repetition;
};

// One occurrence; its end is none where the entry has none.
struct Occurrence {
  Moment begin;
  std::optional<Moment> end;
  friend constexpr bool operator==(const Occurrence&, const Occurrence&) = default;
};

// Calls `visit` with each occurrence of `entry` in [from, to] in order of
// beginning (none where to < from). The expansion starts at the range, not at
// the entry's beginning: it returns the number of candidates it looked at, the
// occurrences visited, the ones left out between them (29 February, a shorter
// month), and at most 9 more (those left out at either side and the first
// after the range):
//   every day from 01.01.0001 00:00, 24.12.9999 00:00..31.12.9999 00:00
//     -> 8 occurrences, 9 candidates
// Raises RangeError for a timing that breaks its rules (a moment out of
// range, an end before the beginning, a number of days outside
// kFewestRepetitionDays..kMostRepetitionDays).
std::int64_t VisitOccurrences(const EntryTiming& entry, Moment from, Moment to,
                              const std::function<void(const Occurrence&)>& visit);

// The occurrences VisitOccurrences visits.
std::vector<Occurrence> OccurrencesIn(const EntryTiming& entry, Moment from, Moment to);

}  // namespace orvik
