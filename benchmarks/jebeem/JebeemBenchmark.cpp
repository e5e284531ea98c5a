// SPDX-License-Identifier: MIT
// J'ebeem conversion at growing distances from the epoch: its cost must not
// grow with the distance.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "jebeem/JebeemCalendar.h"

namespace {

using namespace orvik;

void BM_EarthDayToJebeem(benchmark::State& state) {
  const JebeemNames names = DefaultJebeemNames();
  const auto day = static_cast<std::int32_t>(kJebeemEpochDay + state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(EarthDayToJebeem(day, kJebeemEpochDay, names));
}
// 1 day, one year, 01.10.1752 (backward), 31.12.9999.
BENCHMARK(BM_EarthDayToJebeem)->Arg(1)->Arg(1500)->Arg(-189272)->Arg(2822973);

}  // namespace

BENCHMARK_MAIN();
