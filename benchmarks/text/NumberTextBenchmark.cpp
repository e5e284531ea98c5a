// SPDX-License-Identifier: MIT
// Cost of the number display over magnitudes: the argument is the decimal
// exponent of the value shown with width 30 and 5 decimals.
#include <benchmark/benchmark.h>

#include <cmath>

#include "text/Display.h"
#include "text/Regional.h"

namespace {

void BM_NumberText(benchmark::State& state) {
  const orvik::RegionalSettings rs = orvik::RegionalSettings::German();
  const orvik::Extended x = 1.2345678901234567L * std::pow(10.0L, state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvik::NumberText(x, 30, 5, rs));
  }
}
// 1e-6 (all decimals zero), 1e0, 1e6, 1e15 (18 digits), 1e20 (exponent form),
// 1e300 (three scaling factors).
BENCHMARK(BM_NumberText)->Arg(-6)->Arg(0)->Arg(6)->Arg(15)->Arg(20)->Arg(300);

}  // namespace
