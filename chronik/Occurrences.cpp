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

Moment After(Moment m, std::int64_t minutes) { return Moment{CheckedAdd(m.minutes, minutes)}; }

// The candidates n = first, first + 1, ... of a series, `candidate(n)` the
// beginning of its n-th (0: the entry's own), none where it is left out, and
// increasing with n otherwise. Visits those that begin in [earliest, latest]
// and stops at the first after `latest`; returns the candidates looked at.
template <class Candidate>
std::int64_t Walk(std::int64_t first, const Candidate& candidate, Moment earliest, Moment latest,
                  const EntryTiming& entry, std::int64_t duration,
                  const std::function<void(const Occurrence&)>& visit) {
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

// The month count of an Earth date: year * 12 + month - 1.
std::int64_t EarthMonthIndex(const CivilDate& date) { return std::int64_t{date.year} * 12 + date.month - 1; }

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
  const std::int64_t duration = entry.end ? entry.end->minutes - entry.begin.minutes : 0;  // [0, about 4.3e9]
  // An occurrence is visited when it begins in [earliest, latest]: it ends at
  // or after `from`, begins at or before `to` and ends by 31.12.9999 23:59.
  const Moment earliest{std::max(std::max(from, entry.begin).minutes - duration, entry.begin.minutes)};
  const Moment latest{std::min(to.minutes, kLastMoment.minutes - duration)};
  const auto walk = [&](std::int64_t first, const auto& candidate) {
    return Walk(first, candidate, earliest, latest, entry, duration, visit);
  };

  const Repetition& r = entry.repetition;
  const auto everyDays = [&](std::int32_t days) {
    const std::int64_t period = CheckedMul(std::int64_t{days}, kMinutesPerDay);
    const std::int64_t first = FloorDiv(earliest.minutes - entry.begin.minutes + period - 1, period);
    return walk(first,
                [&](std::int64_t n) { return std::optional<Moment>(After(entry.begin, CheckedMul(n, period))); });
  };
  if (r.kind == RepetitionKind::Once) {
    return walk(0, [&](std::int64_t n) { return std::optional<Moment>(n == 0 ? entry.begin : kBeyond); });
  }
  if (r.kind == RepetitionKind::EveryDays) return everyDays(r.days);

  const bool yearly = r.period == RepetitionPeriod::Yearly;
  switch (r.calendar) {
    case Calendar::Jebeem: return everyDays(yearly ? kJebeemYearDays : kJebeemPeriodDays);
    case Calendar::Earth: {
      const CivilDate date = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(entry.begin)));
      const CivilDate start = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(earliest)));
      const std::int64_t minute = MinuteOfDay(entry.begin);
      const auto on = [&](std::int64_t year, int month) -> std::optional<Moment> {
        if (year > CivilFromDay(kLastDay).year) return kBeyond;
        const int y = static_cast<int>(year);
        if (date.day > DaysInMonth(y, month)) return std::nullopt;
        return Moment{MomentOf(DayFromCivil(y, month, date.day), 0, 0).minutes + minute};
      };
      if (yearly) return walk(start.year - date.year, [&](std::int64_t n) { return on(date.year + n, date.month); });
      const std::int64_t month0 = EarthMonthIndex(date);
      return walk(EarthMonthIndex(start) - month0, [&](std::int64_t n) {
        const std::int64_t month = month0 + n;
        return on(month / 12, static_cast<int>(month % 12) + 1);
      });
    }
    case Calendar::Kridan: {
      const KridanDate date = KridanDateOfMoment(entry.begin);
      const KridanDate start = KridanDateOfMoment(earliest);
      // The minutes after the Kridan day's hour 0, [0, day length in minutes).
      const std::optional<Moment> hourZero = MomentOfKridanDate({date.day, date.month, date.year, Currency{}});
      if (!hourZero) Raise(ErrorKind::IntegerOverflow);
      const std::int64_t minutes = entry.begin.minutes - hourZero->minutes;
      if (yearly) {
        return walk(std::int64_t{start.year} - date.year, [&](std::int64_t n) {
          return KridanCandidate(date.day, date.month, NarrowToInt32(CheckedAdd(std::int64_t{date.year}, n)),
                                 minutes);
        });
      }
      const std::int64_t month0 = KridanMonthIndex(date);
      const std::int64_t months = KridanPageRules().monthsPerYear;
      return walk(KridanMonthIndex(start) - month0, [&](std::int64_t n) {
        const std::int64_t month = CheckedAdd(month0, n);
        return KridanCandidate(date.day, static_cast<std::int32_t>(FloorMod(month, months)) + 1,
                               NarrowToInt32(FloorDiv(month, months)), minutes);
      });
    }
  }
  Raise(ErrorKind::RangeError);
}

std::vector<Occurrence> OccurrencesIn(const EntryTiming& entry, Moment from, Moment to) {
  std::vector<Occurrence> occurrences;
  VisitOccurrences(entry, from, to, [&](const Occurrence& o) { occurrences.push_back(o); });
  return occurrences;
}

}  // namespace orvik
