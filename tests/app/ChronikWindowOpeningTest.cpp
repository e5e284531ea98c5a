// SPDX-License-Identifier: MIT
// The window "Chronik" beside the main window: built only once asked for,
// opened by "Chronik…" on the planner page and on the Kalenderblatt (the same
// window each time), with a file when given one; closing the main window
// closes it too.
#include <gtest/gtest.h>

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "chronik/ChronikWindow.h"
#include "planner/PlannerPage.h"
#include "sheet/Sheet.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FileText.h"
#include "tests/support/FindControl.h"
#include "tests/support/PrivateSettings.h"
#include "text/Dates.h"

namespace orvik::ui {
namespace {

class ChronikWindowOpeningTest : public ::testing::Test {
 protected:
  // The recently opened files go into a folder of the test's own.
  static void SetUpTestSuite() { settings_ = std::make_unique<PrivateSettings>(); }
  static void TearDownTestSuite() { settings_.reset(); }

  static inline std::unique_ptr<PrivateSettings> settings_;
  MainWindow window_{RegionalSettings::German(), [] { return MomentOf(DayFromCivil(2271, 8, 20), 9, 0); }};
  ErrorCapture errors_;
};

TEST_F(ChronikWindowOpeningTest, ThePlannersAndTheSheetsButtonOpenOneWindow) {
  window_.show();
  PlannerPage* page = window_.plannerPage();
  window_.pages()->setCurrentWidget(page);
  EXPECT_EQ(window_.chronikWindow(), nullptr) << "built before it was asked for";
  auto* planners = FindControl<QPushButton>(page, "cmd_rp_chronik");
  ASSERT_NE(planners, nullptr);
  EXPECT_EQ(planners->text(), QStringLiteral("Chronik…"));
  planners->click();
  ChronikWindow* chronik = window_.chronikWindow();
  ASSERT_NE(chronik, nullptr);
  EXPECT_TRUE(chronik->isVisible());
  EXPECT_EQ(chronik->parentWidget(), nullptr);
  chronik->close();

  window_.OpenSheetWindow(kInitialSheet);
  FindControl<QPushButton>(window_.sheetWindow(), "cmd_kb_chronik")->click();
  EXPECT_EQ(window_.chronikWindow(), chronik);
  EXPECT_TRUE(chronik->isVisible());

  window_.close();
  EXPECT_FALSE(chronik->isVisible());
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikWindowOpeningTest, AFileGivenOpensInIt) {
  QTemporaryDir folder;
  const QString path = folder.filePath("probe.chronik.json");
  test::WriteText(path.toStdString(),
                  R"({"format": "orvik-chronik", "version": 1, "name": "Die Probe", "jetzt": "2271-08-15T00:00",)"
                  R"( "eintraege": []})");
  window_.OpenChronikWindow(path);
  ASSERT_NE(window_.chronikWindow(), nullptr);
  EXPECT_EQ(window_.chronikWindow()->filePath(), path);
  EXPECT_EQ(FindControl<QLineEdit>(window_.chronikWindow(), "inp_ch_name")->text(), QStringLiteral("Die Probe"));
  EXPECT_EQ(errors_.texts, QStringList());
}

}  // namespace
}  // namespace orvik::ui
