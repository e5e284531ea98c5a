// SPDX-License-Identifier: MIT
// Kridan conversion of the farthest Earth dates: the literal half-hour walk,
// the strides and the page's operation (its calendar read once, constant
// time), with month lengths read from the table texts at every question, and
// as plain numbers to show the walk's own cost. At the end the run prints how
// many times faster than the walk the page's operation is for each date.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanReference.h"
#include "text/Dates.h"
#include "text/Reading.h"

namespace {

using namespace orvik;

// Each length its table line read by ReadIntegerField as it is asked for
// (line month of the odd-year table in odd years, of the even-year one else).
KridanMonthLengths PageLengths() {
  const auto line = [](std::int32_t month, std::int32_t year) {
    const std::array<std::string_view, 17>& table = year % 2 != 0 ? kKridanOddYearLengths : kKridanEvenYearLengths;
    return ReadIntegerField(table[static_cast<std::size_t>(month - 1)]);
  };
  return KridanMonthLengths{[line] { return line(KridanPageRules().referenceMonth, 0); }, line};
}

// The same lengths as numbers, to show the walk's own cost.
KridanMonthLengths NumberLengths() {
  return KridanMonthLengths{
      [] { return KridanPageRules().ReferenceMonthLength(); },
      [](std::int32_t month, std::int32_t year) { return KridanPageRules().MonthLength(month, year); }};
}

template <class Conversion>
void BM_Kridan(benchmark::State& state, Conversion convert, TDateTime target, bool pageTexts) {
  const KridanInputs in{.target = target, .reference = KridanReferenceDate(), .rules = KridanPageRules()};
  const KridanMonthLengths lengths = pageTexts ? PageLengths() : NumberLengths();
  for (auto _ : state) {
    KridanDate k = convert(in, lengths);
    benchmark::DoNotOptimize(k);
  }
}

// The page's "umrechnen": the conversion with the page's calendar and the
// result text.
void BM_KridanPage(benchmark::State& state, TDateTime target) {
  const RegionalSettings rs = RegionalSettings::German();
  for (auto _ : state) {
    std::string text = KridanPageText(target, rs);
    benchmark::DoNotOptimize(text);
  }
}

const TDateTime kLast = kLastDay;    // 31.12.9999: 2822792 days forward
const TDateTime kFirst = kFirstDay;  // 01.01.0001: 829266 days backward

#define KRIDAN_BENCHMARKS(name, target)                                                                          \
  BENCHMARK_CAPTURE(BM_Kridan, literal_##name, reference::EarthDateToKridanByHalfHours, target, true)            \
      ->Unit(benchmark::kMillisecond);                                                                           \
  BENCHMARK_CAPTURE(BM_Kridan, strided_##name, EarthDateToKridan, target, true)->Unit(benchmark::kMillisecond);  \
  BENCHMARK_CAPTURE(BM_Kridan, literal_##name##_numbers, reference::EarthDateToKridanByHalfHours, target, false) \
      ->Unit(benchmark::kMillisecond);                                                                           \
  BENCHMARK_CAPTURE(BM_Kridan, strided_##name##_numbers, EarthDateToKridan, target, false)                       \
      ->Unit(benchmark::kMillisecond);                                                                           \
  BENCHMARK_CAPTURE(BM_KridanPage, page_##name, target)->Unit(benchmark::kMicrosecond)

KRIDAN_BENCHMARKS(31_12_9999, kLast);
KRIDAN_BENCHMARKS(01_01_0001, kFirst);

// The console output, and each run's seconds per iteration by name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
        const auto iterations = static_cast<double>(run.iterations);
        seconds_[run.benchmark_name()] = {run.real_accumulated_time / iterations,
                                          run.cpu_accumulated_time / iterations};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // "<page> against <walk>: N times faster", in wall and CPU time, for each
  // date both ran for.
  void PrintRatios() const {
    for (const char* date : {"31_12_9999", "01_01_0001"}) {
      const auto walk = seconds_.find(std::string("BM_Kridan/literal_") + date);
      const auto page = seconds_.find(std::string("BM_KridanPage/page_") + date);
      if (walk == seconds_.end() || page == seconds_.end()) continue;
      const Seconds& w = walk->second;
      const Seconds& p = page->second;
      if (p.real <= 0 || p.cpu <= 0) continue;
      std::printf(
          "%s: page operation %.3f us (CPU %.3f us), half-hour walk %.1f ms (CPU %.1f ms): "
          "%.0f times faster (CPU %.0f)\n",
          date, p.real * 1e6, p.cpu * 1e6, w.real * 1e3, w.cpu * 1e3, w.real / p.real, w.cpu / p.cpu);
    }
  }

 private:
  struct Seconds {
    double real, cpu;  // per iteration
  };
  std::map<std::string, Seconds> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
