// SPDX-License-Identifier: MIT
// The window "Kalenderblatt" beside the main window: the planner's button
// opens it, or raises it, at the sheet of the chosen calendar that holds the
// departure; as --kalenderblatt opens it, it stands in front at its initial
// sheet; closing the main window closes it.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/MainWindow.h"
#include "planner/PlannerPage.h"
#include "sheet/Sheet.h"
#include "sheet/SheetWindow.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FindControl.h"
#include "tests/support/PageControls.h"
#include "tests/support/QtPrinters.h"
#include "text/Dates.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

const RegionalSettings kGerman = RegionalSettings::German();
const Moment kNow = MomentOf(DayFromCivil(2271, 8, 20), 9, 0);

class SheetWindowOpeningTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  QString ShownTitle() const { return FindControl<QLabel>(window_.sheetWindow(), "Label_kb_titel")->text(); }

  MainWindow window_{kGerman, [] { return kNow; }};
  ErrorCapture errors_;
};

TEST_F(SheetWindowOpeningTest, ThePlannersButtonOpensTheSheetHoldingTheDeparture) {
  PlannerPage* page = window_.plannerPage();
  window_.pages()->setCurrentWidget(page);
  const PlannerControls c{page};
  auto* button = FindControl<QPushButton>(page, "cmd_rp_kalenderblatt");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Kalenderblatt…"));
  EXPECT_EQ(window_.sheetWindow(), nullptr) << "opened before it was asked for";

  struct Case {
    const char* what;
    std::function<void()> enter;
    SheetId sheet;
    const char* title;
  };
  const Case cases[] = {
      // The initial departure, 15.08.2271 00:00.
      {"Erde", [&] { c.rdb_rp_erde->click(); }, EarthSheet(8, 2271), "August 2271"},
      {"J'ebeem", [&] { c.rdb_rp_jebeem->click(); }, JebeemSheet(1, 6, 524), "Deihu'lagga 524"},
      // 1. Kridan day of Selif-Anin 11562, 0 Uhr: 26.08.2271, after the Earth month's first day.
      {"Kridan",
       [&] {
         c.rdb_rp_kridan->click();
         c.inp_rp_kr_tag->setText(QStringLiteral("1"));
         c.cmb_rp_kr_monat->setCurrentIndex(c.cmb_rp_kr_monat->findText(QStringLiteral("Selif-Anin")));
         c.inp_rp_kr_stunde->setText(QStringLiteral("0"));
       },
       KridanSheet(12, 11562), "Selif-Anin 11562"},
      {"Erde, another day",
       [&] {
         c.rdb_rp_erde->click();
         c.dtp_rp_datum->setDate(QDate(1, 1, 1));
       },
       EarthSheet(1, 1), "Januar 1"},
      // A row that does not read: the initial sheet.
      {"J'ebeem, no year",
       [&] {
         c.rdb_rp_jebeem->click();
         c.inp_rp_jb_jahr->setText(QStringLiteral("x"));
       },
       kInitialSheet, "August 2271"},
  };
  SheetWindow* opened = nullptr;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.enter();
    QTest::mouseClick(button, Qt::LeftButton);
    SheetWindow* sheet = window_.sheetWindow();
    ASSERT_NE(sheet, nullptr);
    if (!opened) opened = sheet;
    EXPECT_EQ(sheet, opened) << "one sheet window, raised again";
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    ASSERT_TRUE(sheet->ShownSheet().has_value());
    EXPECT_EQ(sheet->ShownSheet()->id, k.sheet);
    EXPECT_EQ(ShownTitle(), QString::fromUtf8(k.title));
  }
  EXPECT_TRUE(FindControl<QRadioButton>(opened, "rdb_kb_erde")->isChecked());
  EXPECT_EQ(errors_.texts, QStringList());
}

// As `orvik-messer --kalenderblatt` opens it: in front of the main window,
// at Erde, August 2271, with the clock the main window was given.
TEST_F(SheetWindowOpeningTest, OpensInFrontAndClosesWithTheMainWindow) {
  window_.OpenSheetWindow(kInitialSheet);
  SheetWindow* sheet = window_.sheetWindow();
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), sheet);
  EXPECT_EQ(sheet->objectName(), QStringLiteral("frm_kalenderblatt"));
  EXPECT_EQ(sheet->parentWidget(), nullptr) << "a window of its own";
  EXPECT_EQ(ShownTitle(), QStringLiteral("August 2271"));
  FindControl<QRadioButton>(sheet, "rdb_kb_kridan")->click();
  FindControl<QPushButton>(sheet, "cmd_kb_heute")->click();
  EXPECT_EQ(sheet->ShownSheet()->id, SheetHolding(Calendar::Kridan, kNow, kGerman));
  // Its tool tips stay as long as the main window's.
  EXPECT_EQ(FindControl<QPushButton>(sheet, "cmd_kb_kopieren")->toolTipDuration(), 10000);

  window_.close();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(sheet->isVisible()) << "closing the main window closes the sheet window";
}

}  // namespace
}  // namespace orvik::ui
