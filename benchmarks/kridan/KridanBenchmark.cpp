// SPDX-License-Identifier: MIT
// Kridan conversion of the farthest Earth dates: strided against the literal
// half-hour walk, with the page's tables read as the page reads them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanReference.h"
#include "text/Dates.h"
#include "text/Reading.h"

namespace {

using namespace orvik;

const std::array<std::string, 17> kEven = {"29", "31", "29", "31", "17", "31", "31", "23", "29",
                                           "1",  "31", "29", "31", "29", "31", "29", "31"};
const std::array<std::string, 17> kOdd = {"29", "31", "29", "31", "17", "31", "31", "23", "29",
                                          "11", "31", "29", "31", "29", "31", "29", "31"};

KridanMonthLengths PageLengths() {
  return KridanMonthLengths{
      [] { return ReadIntegerField(kEven[6]); },
      [](std::int32_t monat, std::int32_t jahr) {
        return ReadIntegerField((jahr % 2 != 0 ? kOdd : kEven)[static_cast<std::size_t>(monat - 1)]);
      }};
}

template <class Conversion>
void BM_Kridan(benchmark::State& state, Conversion convert, TDateTime target) {
  const KridanInputs in{target, 135673.6106570023, 24, 7, 11562, Currency::FromUnits(185000), 17, true};
  const KridanMonthLengths lengths = PageLengths();
  for (auto _ : state) {
    KridanDate k = convert(in, lengths);
    benchmark::DoNotOptimize(k);
  }
}

const TDateTime kLast = kLastDay;    // 31.12.9999: 2822792 days forward
const TDateTime kFirst = kFirstDay;  // 01.01.0001: 829266 days backward

BENCHMARK_CAPTURE(BM_Kridan, literal_31_12_9999, reference::EarthDateToKridanByHalfHours, kLast)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kridan, strided_31_12_9999, EarthDateToKridan, kLast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kridan, literal_01_01_0001, reference::EarthDateToKridanByHalfHours, kFirst)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kridan, strided_01_01_0001, EarthDateToKridan, kFirst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
