// SPDX-License-Identifier: MIT
// Tool tips under the pointer: the first waits 500 ms, the next one, reached
// from a shown tip, comes at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/MainWindow.h"
#include "tests/support/FindControl.h"
#include "tests/support/QtPrinters.h"
#include "text/Regional.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

class ToolTipTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  void SetUp() override {
    window_.pages()->setCurrentIndex(0);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  void TearDown() override { QToolTip::hideText(); }

  QPushButton* Button(const char* name) const { return FindControl<QPushButton>(&window_, name); }

  static bool TipShown(QPushButton* button) { return QToolTip::isVisible() && QToolTip::text() == button->toolTip(); }

  // Moves the pointer onto the button's middle; whether its tip shows before
  // a timer of 400 ms started then fires. Timers fire in the order they fall
  // due, however late the process runs: the tip's own timer (500 ms for a
  // first tip, a few ms for one that follows a shown tip) decides, not the
  // machine's load.
  static bool TipShownWithin400Ms(QPushButton* button) {
    QTest::mouseMove(button, button->rect().center());
    bool fired = false, shown = false;
    QTimer::singleShot(400, Qt::PreciseTimer, button, [&] {
      shown = TipShown(button);
      fired = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 60000));
    return shown;
  }

  MainWindow window_{RegionalSettings::German()};
};

TEST_F(ToolTipTest, TheNextTipFollowsAtOnceWhileOneIsShown) {
  QPushButton* first = Button("cmd_re_uelfaktor");
  QPushButton* second = Button("cmd_re_berechne");
  QPushButton* third = Button("cmd_re_berechne_tage");
  ASSERT_TRUE(first && second && third);
  // Off the buttons first: the pointer comes from the empty page.
  QTest::mouseMove(&window_, QPoint(5, 300));
  QTest::qWait(50);

  EXPECT_FALSE(TipShownWithin400Ms(first)) << "the first tip waits its 500 ms";
  ASSERT_TRUE(QTest::qWaitFor([first] { return TipShown(first); }, 60000))
      << "no tip on " << first->objectName().toStdString();

  for (QPushButton* next : {second, third}) {
    EXPECT_TRUE(TipShownWithin400Ms(next)) << next->objectName().toStdString() << ": the tip waited like a first one";
  }
}

}  // namespace
}  // namespace orvik::ui
