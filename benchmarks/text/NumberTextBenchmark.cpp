// SPDX-License-Identifier: MIT
// Cost of the number display and the decimal reading, with Extended's four
// operations in software (as the program does them) and on the x87 unit
// ("software" and "x87" in the names; without the unit both run in software). For the display the
// argument is the decimal exponent of the value shown with width 30 and 5
// decimals; for the reading it picks one of kTexts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "text/Display.h"
#include "text/Reading.h"
#include "text/Regional.h"
#include "text/Scaling.h"

namespace {

void BM_NumberText(benchmark::State& state, bool x87) {
  orvik::UseX87Arithmetic(x87);
  const orvik::RegionalSettings rs = orvik::RegionalSettings::German();
  // 1.2345678901234567 x 10^k
  const orvik::Extended x = orvik::ScaleByPowerOfTen(12345678901234567, static_cast<int>(state.range(0)) - 16);
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvik::NumberText(x, 30, 5, rs));
  }
  orvik::UseX87Arithmetic(false);
}
// 1e-6 (all decimals zero), 1e0, 1e6, 1e15 (18 digits), 1e20 (exponent form),
// 1e300 (three scaling factors).
BENCHMARK_CAPTURE(BM_NumberText, x87, true)->Arg(-6)->Arg(0)->Arg(6)->Arg(15)->Arg(20)->Arg(300);
BENCHMARK_CAPTURE(BM_NumberText, software, false)->Arg(-6)->Arg(0)->Arg(6)->Arg(15)->Arg(20)->Arg(300);

// The page's field texts: an integer, decimals, an exponent, 18 digits,
// four decimals below the Currency's, a tiny value.
constexpr const char* kTexts[] = {"30000", "3,2615668", "-2,5e3", "123456789012345678", "0,00015", "1,5e-300"};

void BM_ReadDecimal(benchmark::State& state, bool x87) {
  orvik::UseX87Arithmetic(x87);
  const orvik::RegionalSettings rs = orvik::RegionalSettings::German();
  const char* text = kTexts[state.range(0)];
  state.SetLabel(text);
  for (auto _ : state) {
    orvik::Double v = 0;
    benchmark::DoNotOptimize(orvik::TryReadDecimalField(text, v, rs));
    benchmark::DoNotOptimize(v);
  }
  orvik::UseX87Arithmetic(false);
}
BENCHMARK_CAPTURE(BM_ReadDecimal, x87, true)->DenseRange(0, 5);
BENCHMARK_CAPTURE(BM_ReadDecimal, software, false)->DenseRange(0, 5);

}  // namespace
