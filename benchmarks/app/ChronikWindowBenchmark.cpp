// SPDX-License-Identifier: MIT
// The window "Chronik" opening a Chronik of 10,000 entries (a third of them
// repeating, in turn yearly and monthly in each calendar and every day; all
// beginning within the year from jetzt): the file read, the year's 113,129
// occurrences made rows and the window's first screen painted, against what
// `orvik chronik liste` does over the same range (the file read, the lines
// written into memory).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "chronik/ChronikWindow.h"
#include "commands/ChronikCommands.h"
#include "tests/support/FileText.h"
#include "text/Dates.h"

namespace {

using namespace orvik;

const RegionalSettings kGerman = RegionalSettings::German();
constexpr Moment kJetzt = MomentOf(DayFromCivil(2271, 8, 15), 0, 0);

std::string TenThousandEntries() {
  Chronik chronik{.name = "Messung", .now = kJetzt};
  std::mt19937_64 random(2271);
  const Repetition kinds[] = {Repetition::In(Calendar::Earth, RepetitionPeriod::Yearly),
                              Repetition::In(Calendar::Earth, RepetitionPeriod::Monthly),
                              Repetition::In(Calendar::Jebeem, RepetitionPeriod::Yearly),
                              Repetition::In(Calendar::Jebeem, RepetitionPeriod::Monthly),
                              Repetition::In(Calendar::Kridan, RepetitionPeriod::Yearly),
                              Repetition::In(Calendar::Kridan, RepetitionPeriod::Monthly),
                              Repetition::EveryDays(1)};
  for (int i = 0; i < 10000; ++i) {
    const auto minute = static_cast<std::int64_t>(random() % (365 * kMinutesPerDay));
    chronik.entries.push_back({.id = RandomUuid(random),
                               .title = "Eintrag " + std::to_string(i),
                               .begin = Moment{kJetzt.minutes + minute},
                               .repetition = i % 3 == 0 ? kinds[(i / 3) % 7] : Repetition::Once(),
                               .category = "Kategorie " + std::to_string(i % 12),
                               .visibility = i % 5 ? Visibility::all : Visibility::gameMaster,
                               .note = "Notiz zu Eintrag " + std::to_string(i) + ", mit etwas Text"});
  }
  return ChronikText(chronik);
}

struct File {
  QTemporaryDir folder;
  QString path = folder.filePath("messung.chronik.json");
  File() { test::WriteText(path.toStdString(), TenThousandEntries()); }
};
const File& TheFile() {
  static const File file;
  return file;
}

void BM_Liste(benchmark::State& state) {
  const std::string path = TheFile().path.toStdString();
  const commands::Environment env{kGerman, Clock(2271)};
  std::size_t lines = 0;
  for (auto _ : state) {
    const Chronik chronik = ReadChronik(test::FileText(path), path);
    std::string out;
    lines = 0;
    for (const commands::ListedOccurrence& o : commands::ChronikListe(chronik, {}, env)) {
      out += commands::ListedLine(o, env.settings);
      out += '\n';
      ++lines;
    }
    benchmark::DoNotOptimize(out);
  }
  state.counters["occurrences"] = static_cast<double>(lines);
}
BENCHMARK(BM_Liste)->Unit(benchmark::kMillisecond);

void BM_WindowFirstScreen(benchmark::State& state) {
  int rows = 0;
  for (auto _ : state) {
    ui::ChronikWindow window(kGerman, [] { return kJetzt; });
    window.OpenFile(TheFile().path);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window did not show");
    QApplication::processEvents();  // the first paint
    rows = window.rows()->rowCount();
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
  state.counters["occurrences"] = rows;
}
BENCHMARK(BM_WindowFirstScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir settings;  // the recently opened files, not the user's
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
