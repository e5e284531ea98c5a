// SPDX-License-Identifier: MIT
// A long line pasted into each field and memo of the window and of the
// Kalenderblatt window, on the offscreen platform: the time from the paste
// key to the control drawn again with what it took ("taken": its length
// then). Arguments: the line's length, and 0 for digits without a blank or 1
// for words. A control that the window disables as it opens (the rows of the
// calendars not chosen) is enabled for the paste.
//   QT_QPA_PLATFORM=offscreen orvik_app_bench --benchmark_filter='/1048576/0'
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "sheet/Sheet.h"
#include "sheet/SheetWindow.h"
#include "text/Regional.h"

namespace {

using orvik::ui::MainWindow;

// The line pasted: digits without a blank, or words of seven digits.
constexpr int kOneRun = 0;
constexpr int kWords = 1;

// A control's text, read and put back.
struct Texts {
  std::function<QString()> get;
  std::function<void(const QString&)> set;
  std::function<void()> selectAll;
};

// Brings `control` in front, its text selected, pastes with Ctrl+V and draws
// it; its text is put back outside the timing.
void PasteInto(benchmark::State& state, QWidget* control, const Texts& texts, QWidget* page, QTabWidget* pages) {
  QString line(static_cast<qsizetype>(state.range(0)), QLatin1Char('7'));
  if (state.range(1) == kWords) {
    for (qsizetype i = 7; i < line.size(); i += 8) line[i] = QLatin1Char(' ');
  }
  if (page) pages->setCurrentWidget(page);
  QWidget* window = control->window();
  window->activateWindow();
  QApplication::clipboard()->setText(line);
  const bool enabled = control->isEnabled();
  control->setEnabled(true);
  for (auto _ : state) {
    state.PauseTiming();
    const QString before = texts.get();
    control->setFocus();
    texts.selectAll();
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    control->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    state.counters["taken"] = static_cast<double>(texts.get().size());
    texts.set(before);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  control->setEnabled(enabled);
}

void Register(const QString& name, const std::function<void(benchmark::State&)>& run) {
  benchmark::RegisterBenchmark(("Paste/" + name.toStdString()).c_str(), run)
      ->ArgsProduct({{1 << 16, 1 << 18, 1 << 20}, {kOneRun, kWords}})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindow window(orvik::RegionalSettings::German());
  window.show();
  window.plannerPage();
  window.OpenSheetWindow(orvik::EarthSheet(8, 2271));
  QTabWidget* pages = window.pages();
  const auto pageOf = [pages](QWidget* w) {
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->isAncestorOf(w)) return pages->widget(i);
    }
    return static_cast<QWidget*>(nullptr);
  };
  for (QWidget* root : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.sheetWindow())}) {
    for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>()) {
      const Texts texts{[memo] { return memo->toPlainText(); }, [memo](const QString& t) { memo->setPlainText(t); },
                        [memo] { memo->selectAll(); }};
      Register(memo->objectName(), [=](benchmark::State& s) { PasteInto(s, memo, texts, pageOf(memo), pages); });
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
      // A spin box's or date field's line edit: the box takes the keys and has the name.
      QWidget* control = qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) ? edit->parentWidget() : edit;
      if (control->objectName().isEmpty()) continue;
      const Texts texts{[edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); },
                        [edit] { edit->selectAll(); }};
      Register(control->objectName(),
               [=](benchmark::State& s) { PasteInto(s, control, texts, pageOf(control), pages); });
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
