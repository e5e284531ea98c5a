// SPDX-License-Identifier: MIT
#include "chronik/Occurrences.h"

#include <algorithm>
#include <limits>

#include "kridan/KridanOperations.h"
#include "planner/MomentCalendars.h"
#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Error.h"

namespace orvik {
namespace {

// The days of the J'ebeem year and of its 15-day period.
constexpr std::int32_t kJebeemYearDays = 1500;
constexpr std::int32_t kJebeemPeriodDays = 15;

// What a candidate past 31.12.9999 gives, whatever the entry's length.
constexpr Moment kBeyond{std::numeric_limits<std::int64_t>::max()};
constexpr int kLastYear = CivilFromDay(kLastDay).year;  // 9999

Moment After(Moment m, std::int64_t minutes) { return Moment{CheckedAdd(m.minutes, minutes)}; }

// One expansion: the entry, and the beginnings [earliest, latest] of the
// occurrences it visits, those that end at or after the range's start, begin
// at or before its end and end by 31.12.9999 23:59.
struct Expansion {
  const EntryTiming& entry;
  std::int64_t duration;  // [0, about 4.3e9]
  Moment earliest;
  Moment latest;
  const std::function<void(const Occurrence&)>& visit;

  // The candidates n = first, first + 1, ... of a series, `candidate(n)` the
  // beginning of its n-th (0: the entry's own), none where it is left out, and
  // increasing with n otherwise. Visits those that begin in [earliest,
  // latest] and stops at the first after `latest`; returns the candidates
  // looked at.
  template <class Candidate>
  std::int64_t Walk(std::int64_t first, const Candidate& candidate) const {
    std::int64_t candidates = 0;
    for (std::int64_t n = first;; ++n) {
      ++candidates;
      const std::optional<Moment> begin = candidate(n);
      if (!begin || *begin < earliest) continue;
      if (*begin > latest) return candidates;
      visit(Occurrence{.begin = *begin,
                       .end = entry.end ? std::optional<Moment>(After(*begin, duration)) : std::nullopt});
    }
  }
};

std::int64_t ExpandOnce(const Expansion& e) {
  return e.Walk(0, [&](std::int64_t n) { return std::optional<Moment>(n == 0 ? e.entry.begin : kBeyond); });
}

// Every `days` Earth days: the first candidate is the first at or after `earliest`.
std::int64_t ExpandEveryDays(const Expansion& e, std::int32_t days) {
  const std::int64_t period = CheckedMul(std::int64_t{days}, kMinutesPerDay);
  const std::int64_t first = FloorDiv(e.earliest.minutes - e.entry.begin.minutes + period - 1, period);
  return e.Walk(first,
                [&](std::int64_t n) { return std::optional<Moment>(After(e.entry.begin, CheckedMul(n, period))); });
}

// The month count of an Earth date: year * 12 + month - 1.
std::int64_t EarthMonthIndex(const CivilDate& date) { return std::int64_t{date.year} * 12 + date.month - 1; }

// The same day of the month at the same time of day, in each year or each
// month from the year or month of `earliest` on.
std::int64_t ExpandEarth(const Expansion& e, bool yearly) {
  const CivilDate date = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(e.entry.begin)));
  const CivilDate start = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(e.earliest)));
  const std::int64_t minute = MinuteOfDay(e.entry.begin);
  const auto on = [&](std::int64_t year, int month) -> std::optional<Moment> {
    if (year > kLastYear) return kBeyond;
    const int y = static_cast<int>(year);
    if (date.day > DaysInMonth(y, month)) return std::nullopt;
    return Moment{MomentOf(DayFromCivil(y, month, date.day), 0, 0).minutes + minute};
  };
  if (yearly) return e.Walk(start.year - date.year, [&](std::int64_t n) { return on(date.year + n, date.month); });
  const std::int64_t month0 = EarthMonthIndex(date);
  return e.Walk(EarthMonthIndex(start) - month0, [&](std::int64_t n) {
    const std::int64_t month = month0 + n;
    return on(month / 12, static_cast<int>(month % 12) + 1);
  });
}

// The month count of a Kridan date: year * months per year + month - 1.
std::int64_t KridanMonthIndex(const KridanDate& date) {
  return CheckedAdd(CheckedMul(std::int64_t{date.year}, std::int64_t{KridanPageRules().monthsPerYear}),
                    std::int64_t{date.month} - 1);
}

// Hour 0 of a Kridan day plus `minutes`; kBeyond where hour 0 leaves 64 bits,
// none where the day is no date of the page's calendar (a day past its
// month's end in that year).
std::optional<Moment> KridanCandidate(std::int32_t day, std::int32_t month, std::int32_t year, std::int64_t minutes) {
  const KridanDate date{.day = day, .month = month, .year = year, .hours = Currency{}};
  if (!KridanPagePreparedRules().IsDate(date)) return std::nullopt;
  const std::optional<Moment> hourZero = MomentOfKridanDate(date);
  return hourZero ? After(*hourZero, minutes) : kBeyond;
}

// The same Kridan day and the same minutes after its hour 0, in each Kridan
// year or month from the year or month of `earliest` on.
std::int64_t ExpandKridan(const Expansion& e, bool yearly) {
  const KridanDate date = KridanDateOfMoment(e.entry.begin);
  const KridanDate start = KridanDateOfMoment(e.earliest);
  const std::optional<Moment> hourZero = MomentOfKridanDate({date.day, date.month, date.year, Currency{}});
  if (!hourZero) Raise(ErrorKind::IntegerOverflow);
  const std::int64_t minutes = e.entry.begin.minutes - hourZero->minutes;  // [0, day length in minutes)
  if (yearly) {
    return e.Walk(std::int64_t{start.year} - date.year, [&](std::int64_t n) {
      return KridanCandidate(date.day, date.month, NarrowToInt32(CheckedAdd(std::int64_t{date.year}, n)), minutes);
    });
  }
  const std::int64_t month0 = KridanMonthIndex(date);
  const std::int64_t months = KridanPageRules().monthsPerYear;
  return e.Walk(KridanMonthIndex(start) - month0, [&](std::int64_t n) {
    const std::int64_t month = CheckedAdd(month0, n);
    return KridanCandidate(date.day, static_cast<std::int32_t>(FloorMod(month, months)) + 1,
                           NarrowToInt32(FloorDiv(month, months)), minutes);
  });
}

void CheckTiming(const EntryTiming& entry) {
  const bool endHolds = !entry.end || (InMomentRange(*entry.end) && *entry.end >= entry.begin);
  const Repetition& r = entry.repetition;
  const bool daysHold =
      r.kind != RepetitionKind::EveryDays || (r.days >= kFewestRepetitionDays && r.days <= kMostRepetitionDays);
  if (!InMomentRange(entry.begin) || !endHolds || !daysHold) Raise(ErrorKind::RangeError);
}

}  // namespace

std::int64_t VisitOccurrences(const EntryTiming& entry, Moment from, Moment to,
                              const std::function<void(const Occurrence&)>& visit) {
  CheckTiming(entry);
  if (to < from || from > kLastMoment) return 0;
  const std::int64_t duration = entry.end ? entry.end->minutes - entry.begin.minutes : 0;
  const Expansion e{.entry = entry,
                    .duration = duration,
                    .earliest = Moment{std::max(std::max(from, entry.begin).minutes - duration, entry.begin.minutes)},
                    .latest = Moment{std::min(to.minutes, kLastMoment.minutes - duration)},
                    .visit = visit};
  const Repetition& r = entry.repetition;
  const bool yearly = r.period == RepetitionPeriod::Yearly;
  switch (r.kind) {
    case RepetitionKind::Once: return ExpandOnce(e);
    case RepetitionKind::EveryDays: return ExpandEveryDays(e, r.days);
    case RepetitionKind::InCalendar: break;
  }
  switch (r.calendar) {
    case Calendar::Earth: return ExpandEarth(e, yearly);
    case Calendar::Jebeem: return ExpandEveryDays(e, yearly ? kJebeemYearDays : kJebeemPeriodDays);
    case Calendar::Kridan: return ExpandKridan(e, yearly);
  }
  Raise(ErrorKind::RangeError);
}

std::vector<Occurrence> OccurrencesIn(const EntryTiming& entry, Moment from, Moment to) {
  std::vector<Occurrence> occurrences;
  VisitOccurrences(entry, from, to, [&](const Occurrence& o) { occurrences.push_back(o); });
  return occurrences;
}

}  // namespace orvik
