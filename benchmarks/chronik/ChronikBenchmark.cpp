// SPDX-License-Identifier: MIT
// An entry's occurrences in the last week of 9999, for an entry that begins
// in the year given (1: 3.65 million days before the range; 9999: in its
// year), for each kind of repetition: the time stays the same whatever the
// distance, as the expansion starts at the range. The counters give the
// occurrences found and the candidates looked at.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "chronik/Occurrences.h"
#include "text/Dates.h"
#include "text/Moment.h"

namespace {

using namespace orvik;

void BM_LastWeekOf9999(benchmark::State& state, Repetition repetition) {
  const auto year = static_cast<int>(state.range(0));
  const EntryTiming entry{
      .begin = MomentOf(DayFromCivil(year, 1, 31), 6, 0), .end = std::nullopt, .repetition = repetition};
  const Moment from = MomentOf(DayFromCivil(9999, 12, 25), 0, 0);
  std::int64_t found = 0;
  std::int64_t candidates = 0;
  for (auto _ : state) {
    found = 0;
    candidates = VisitOccurrences(entry, from, kLastMoment, [&](const Occurrence& o) {
      benchmark::DoNotOptimize(o);
      ++found;
    });
  }
  state.counters["occurrences"] = static_cast<double>(found);
  state.counters["candidates"] = static_cast<double>(candidates);
}

constexpr std::int64_t kYears[] = {1, 5000, 9999};

void Years(benchmark::internal::Benchmark* b) {
  for (const std::int64_t year : kYears) b->Arg(year);
}

BENCHMARK_CAPTURE(BM_LastWeekOf9999, every_day, Repetition::EveryDays(1))->Apply(Years);
BENCHMARK_CAPTURE(BM_LastWeekOf9999, earth_yearly, Repetition::In(Calendar::Earth, RepetitionPeriod::Yearly))
    ->Apply(Years);
BENCHMARK_CAPTURE(BM_LastWeekOf9999, earth_monthly, Repetition::In(Calendar::Earth, RepetitionPeriod::Monthly))
    ->Apply(Years);
BENCHMARK_CAPTURE(BM_LastWeekOf9999, jebeem_yearly, Repetition::In(Calendar::Jebeem, RepetitionPeriod::Yearly))
    ->Apply(Years);
BENCHMARK_CAPTURE(BM_LastWeekOf9999, jebeem_monthly, Repetition::In(Calendar::Jebeem, RepetitionPeriod::Monthly))
    ->Apply(Years);
BENCHMARK_CAPTURE(BM_LastWeekOf9999, kridan_yearly, Repetition::In(Calendar::Kridan, RepetitionPeriod::Yearly))
    ->Apply(Years);
BENCHMARK_CAPTURE(BM_LastWeekOf9999, kridan_monthly, Repetition::In(Calendar::Kridan, RepetitionPeriod::Monthly))
    ->Apply(Years);

}  // namespace

BENCHMARK_MAIN();
