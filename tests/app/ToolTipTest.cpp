// SPDX-License-Identifier: MIT
// Tool tips under the pointer: the first waits 500 ms, the next one, reached
// from a shown tip, comes at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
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

  // Moves the pointer onto the button's middle and waits for its tip; the
  // milliseconds that took, or -1 when it never came.
  static qint64 MoveOntoAndWaitForTip(QPushButton* button) {
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(button, button->rect().center());
    const auto shown = [button] { return QToolTip::isVisible() && QToolTip::text() == button->toolTip(); };
    if (!QTest::qWaitFor(shown, 5000)) return -1;
    return clock.elapsed();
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

  const qint64 wokeUp = MoveOntoAndWaitForTip(first);
  ASSERT_GE(wokeUp, 0) << "no tip on " << first->objectName().toStdString();
  EXPECT_GE(wokeUp, 400) << "the first tip waits its 500 ms";

  for (QPushButton* next : {second, third}) {
    const qint64 followed = MoveOntoAndWaitForTip(next);
    ASSERT_GE(followed, 0) << "no tip on " << next->objectName().toStdString();
    EXPECT_LT(followed, 250) << next->objectName().toStdString() << ": the tip waited like a first one";
  }
}

}  // namespace
}  // namespace orvik::ui
