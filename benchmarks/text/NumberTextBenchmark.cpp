// SPDX-License-Identifier: MIT
// Cost of the number display and the decimal reading, with Extended's four
// operations in software (as the program does them) and on the x87 unit
// ("software" and "x87" in the names). This file is compiled once against
// each build of the text library, orvik_text and, where there is an x87
// unit, orvik_text_x87. For the display the argument is the decimal exponent
// of the value shown with width 30 and 5 decimals; for the reading it picks
// one of kTexts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "text/ArithmeticForm.h"
#include "text/Display.h"
#include "text/Reading.h"
#include "text/Regional.h"
#include "text/Scaling.h"

namespace {

const std::string kForm = ORVIK_X87_ARITHMETIC ? "/x87" : "/software";

void BM_NumberText(benchmark::State& state) {
  const orvik::RegionalSettings rs = orvik::RegionalSettings::German();
  // 1.2345678901234567 x 10^k
  const orvik::Extended x = orvik::ScaleByPowerOfTen(12345678901234567, static_cast<int>(state.range(0)) - 16);
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvik::NumberText(x, 30, 5, rs));
  }
}
// 1e-6 (all decimals zero), 1e0, 1e6, 1e15 (18 digits), 1e20 (exponent form),
// 1e300 (three scaling factors).
BENCHMARK(BM_NumberText)->Name("BM_NumberText" + kForm)->Arg(-6)->Arg(0)->Arg(6)->Arg(15)->Arg(20)->Arg(300);

// The page's field texts: an integer, decimals, an exponent, 18 digits,
// four decimals below the Currency's, a tiny value.
constexpr const char* kTexts[] = {"30000", "3,2615668", "-2,5e3", "123456789012345678", "0,00015", "1,5e-300"};

void BM_ReadDecimal(benchmark::State& state) {
  const orvik::RegionalSettings rs = orvik::RegionalSettings::German();
  const char* text = kTexts[state.range(0)];
  state.SetLabel(text);
  for (auto _ : state) {
    orvik::Double v = 0;
    benchmark::DoNotOptimize(orvik::TryReadDecimalField(text, v, rs));
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_ReadDecimal)->Name("BM_ReadDecimal" + kForm)->DenseRange(0, 5);

}  // namespace
