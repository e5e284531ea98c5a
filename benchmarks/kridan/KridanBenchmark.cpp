// SPDX-License-Identifier: MIT
// Kridan conversion of the farthest Earth dates: strided against the literal
// half-hour walk, with month lengths read from table texts as the page reads
// them, and as plain numbers to show the walk's own cost.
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

// The page's way: each length is its table line read by ReadIntegerField.
KridanMonthLengths PageLengths() {
  return KridanMonthLengths{
      [] { return ReadIntegerField(kEven[6]); },
      [](std::int32_t monat, std::int32_t jahr) {
        return ReadIntegerField((jahr % 2 != 0 ? kOdd : kEven)[static_cast<std::size_t>(monat - 1)]);
      }};
}

// The same lengths as numbers, to show the walk's own cost.
KridanMonthLengths NumberLengths() {
  static constexpr std::array<std::int32_t, 17> kLengths = {29, 31, 29, 31, 17, 31, 31, 23, 29,
                                                            1,  31, 29, 31, 29, 31, 29, 31};
  return KridanMonthLengths{[] { return kLengths[6]; },
                            [](std::int32_t monat, std::int32_t jahr) {
                              return monat == 10 && jahr % 2 != 0 ? 11 : kLengths[static_cast<std::size_t>(monat - 1)];
                            }};
}

template <class Conversion>
void BM_Kridan(benchmark::State& state, Conversion convert, TDateTime target, bool pageTexts) {
  const KridanInputs in{target, 135673.6106570023, 24, 7, 11562, Currency::FromUnits(185000), 17, true};
  const KridanMonthLengths lengths = pageTexts ? PageLengths() : NumberLengths();
  for (auto _ : state) {
    KridanDate k = convert(in, lengths);
    benchmark::DoNotOptimize(k);
  }
}

const TDateTime kLast = kLastDay;    // 31.12.9999: 2822792 days forward
const TDateTime kFirst = kFirstDay;  // 01.01.0001: 829266 days backward

#define KRIDAN_BENCHMARKS(name, target)                                                                   \
  BENCHMARK_CAPTURE(BM_Kridan, literal_##name, reference::EarthDateToKridanByHalfHours, target, true)   \
      ->Unit(benchmark::kMillisecond);                                                                   \
  BENCHMARK_CAPTURE(BM_Kridan, strided_##name, EarthDateToKridan, target, true)                         \
      ->Unit(benchmark::kMillisecond);                                                                   \
  BENCHMARK_CAPTURE(BM_Kridan, literal_##name##_numbers, reference::EarthDateToKridanByHalfHours, target, \
                    false)                                                                               \
      ->Unit(benchmark::kMillisecond);                                                                   \
  BENCHMARK_CAPTURE(BM_Kridan, strided_##name##_numbers, EarthDateToKridan, target, false)               \
      ->Unit(benchmark::kMillisecond)

KRIDAN_BENCHMARKS(31_12_9999, kLast);
KRIDAN_BENCHMARKS(01_01_0001, kFirst);

}  // namespace

BENCHMARK_MAIN();
