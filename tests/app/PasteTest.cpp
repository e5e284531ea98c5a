// SPDX-License-Identifier: MIT
// Long lines pasted into the window's memos and fields: a memo takes any
// text whole and wraps a run without blanks anywhere while it holds one, a
// field takes what its length allows, and the window computes afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "planner/PlannerPage.h"
#include "sheet/Sheet.h"
#include "sheet/SheetWindow.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/PageControls.h"
#include "tests/support/QtPrinters.h"
#include "text/Regional.h"

namespace orvik::ui {
namespace {

// 64 KiB: a line of digits without a blank, and the same length in words.
const QString kRun(1 << 16, QLatin1Char('7'));
QString Words() {
  QString words = kRun;
  for (qsizetype i = 7; i < words.size(); i += 8) words[i] = QLatin1Char(' ');
  return words;
}

// Pastes over a field's whole text, into a memo where its cursor stands.
void Paste(QWidget* control, const QString& text) {
  QApplication::clipboard()->setText(text);
  control->setFocus();
  if (auto* field = qobject_cast<QLineEdit*>(control)) field->selectAll();
  QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

class PasteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  MainWindow window_{RegionalSettings::German()};
  TravelControls travel_{&window_};
  JebeemControls jebeem_{&window_};
  ErrorCapture errors_;
};

// The editable memos of the travel and J'ebeem pages, through paste, undo
// and redo; the travel memo's next result wraps at words again.
TEST_F(PasteTest, AMemoTakesALongLineWholeAndWrapsItAnywhere) {
  for (QPlainTextEdit* memo : {travel_.mem_re_anzeige, jebeem_.Mem_jb_2, jebeem_.mem_jb_22}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    window_.pages()->setCurrentWidget(memo->parentWidget());
    const QString before = memo->toPlainText();
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->moveCursor(QTextCursor::End);
    Paste(memo, kRun);
    EXPECT_EQ(memo->toPlainText(), before + kRun);
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), before);
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->redo();
    EXPECT_EQ(memo->toPlainText(), before + kRun);
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    // Words of any number keep wrapping at words.
    memo->selectAll();
    Paste(memo, Words());
    EXPECT_EQ(memo->toPlainText(), Words());
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
  travel_.mem_re_anzeige->setPlainText(kRun);
  ASSERT_EQ(travel_.mem_re_anzeige->wordWrapMode(), QTextOption::WrapAnywhere);
  travel_.cmd_re_berechne->click();
  EXPECT_TRUE(errors_.texts.isEmpty());
  EXPECT_TRUE(travel_.mem_re_anzeige->toPlainText().contains(QStringLiteral("Reisezeit:")));
  EXPECT_EQ(travel_.mem_re_anzeige->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The travel page's fields have no length limit; the planner's date field
// and the Kalenderblatt's year fields take a line edit's default 32767
// characters, and each page still computes.
TEST_F(PasteTest, AFieldTakesALongLineUpToItsLength) {
  Paste(travel_.inp_re_uel, kRun);
  EXPECT_EQ(travel_.inp_re_uel->text(), kRun);
  travel_.inp_re_uel->setText(QStringLiteral("30000"));

  window_.pages()->setCurrentWidget(window_.plannerPage());
  const PlannerControls planner{&window_};
  planner.dtp_rp_datum->setFocus();
  QTest::keyClick(planner.dtp_rp_datum, Qt::Key_A, Qt::ControlModifier);
  Paste(planner.dtp_rp_datum, kRun);
  EXPECT_EQ(planner.dtp_rp_datum->text(), kRun.left(32767));
  planner.cmd_rp_ankunft->click();
  // The message quotes the text's first 200 characters.
  EXPECT_EQ(errors_.texts, QStringList{"'" + kRun.left(200) + QStringLiteral("…' ist kein gültiges Datum.")});

  window_.OpenSheetWindow(EarthSheet(8, 2271));
  const SheetControls sheet{window_.sheetWindow()};
  Paste(sheet.inp_kb_erde_jahr, kRun);
  EXPECT_EQ(sheet.inp_kb_erde_jahr->text(), kRun.left(32767));
  sheet.inp_kb_erde_jahr->setText(QStringLiteral("2272"));
  EXPECT_EQ(sheet.Label_kb_titel->text(), QStringLiteral("August 2272"));
}

}  // namespace
}  // namespace orvik::ui
