// SPDX-License-Identifier: MIT
// The planner page driven through its controls, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

#include "planner/PlannerPage.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/PageControls.h"
#include "text/Regional.h"

namespace orvik::ui {
namespace {

const QString kExampleText = QStringLiteral(
    "Reisezeit:\n1 Tag(e)\n11 Stunde(n)\n3 Minute(n)\n50,40 Sekunde(n)\n"
    "Abreise:\t15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min.\n"
    "Ankunft:\t16.08.2271 11:03\t3. Deihu'lagga 524 nach der stummen Zeit\t19. Tsempir-Dan 11562   13 Uhr 30 Min.\n");

class PlannerPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.resize(531, 600);
    page_.show();
    page_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page_));
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = ui_.tbl_rp_ergebnis->item(row, column);
    return item ? item->text() : QString();
  }
  // The result area: the memo's text and the six cells, row by row.
  QStringList Result() const {
    QStringList shown = {ui_.mem_rp_reisezeit->toPlainText()};
    for (int row = 0; row < 3; ++row) shown << Cell(row, 0) << Cell(row, 1);
    return shown;
  }

  PlannerPage page_{RegionalSettings::German()};
  PlannerControls ui_{&page_};
  ErrorCapture errors_;
};

TEST_F(PlannerPageTest, TheExampleWithTheInitialInputs) {
  EXPECT_TRUE(ui_.rdb_rp_erde->isChecked());
  EXPECT_EQ(ui_.dtp_rp_datum->date(), QDate(2271, 8, 15));
  EXPECT_EQ(ui_.dtp_rp_zeit->time(), QTime(0, 0));
  EXPECT_EQ(ui_.inp_rp_faktor->text(), QStringLiteral("30000"));
  EXPECT_EQ(ui_.inp_rp_strecke->text(), QStringLiteral("120"));
  EXPECT_EQ(Result(), QStringList({"", "", "", "", "", "", ""}));
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(Result(),
            QStringList({"Reisezeit:\n1 Tag(e)\n11 Stunde(n)\n3 Minute(n)\n50,40 Sekunde(n)", "15.08.2271 00:00",
                         "16.08.2271 11:03", "2. Deihu'lagga 524 nach der stummen Zeit",
                         "3. Deihu'lagga 524 nach der stummen Zeit", "17. Tsempir-Dan 11562   15 Uhr 30 Min.",
                         "19. Tsempir-Dan 11562   13 Uhr 30 Min."}));
  EXPECT_TRUE(errors_.texts.isEmpty());
  EXPECT_EQ(page_.ResultText(), kExampleText);
}

// The other calendars' rows start at the same moment, so each departs then.
TEST_F(PlannerPageTest, ADepartureInEachCalendar) {
  EXPECT_EQ(ui_.cmb_rp_jb_tag->currentText(), QStringLiteral("2"));
  EXPECT_EQ(ui_.cmb_rp_jb_monat1->currentText(), QStringLiteral("Deihu"));
  EXPECT_EQ(ui_.cmb_rp_jb_monat2->currentText(), QStringLiteral("lagga"));
  EXPECT_EQ(ui_.inp_rp_jb_jahr->text(), QStringLiteral("524"));
  EXPECT_EQ(ui_.inp_rp_kr_tag->text(), QStringLiteral("17"));
  EXPECT_EQ(ui_.cmb_rp_kr_monat->currentText(), QStringLiteral("Tsempir-Dan"));
  EXPECT_EQ(ui_.inp_rp_kr_jahr->text(), QStringLiteral("11562"));
  EXPECT_EQ(ui_.inp_rp_kr_stunde->text(), QStringLiteral("15,5"));
  EXPECT_FALSE(ui_.inp_rp_kr_tag->isEnabled());

  Click(ui_.cmd_rp_ankunft);
  const QStringList fromEarth = Result();
  ui_.rdb_rp_jebeem->click();
  EXPECT_TRUE(ui_.inp_rp_jb_jahr->isEnabled());
  EXPECT_FALSE(ui_.dtp_rp_datum->isEnabled());
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(Result(), fromEarth);

  ui_.rdb_rp_kridan->click();
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(Result(), fromEarth);
  // Half an hour later by Kridan reckoning.
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("16"));
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(Cell(0, 0), QStringLiteral("15.08.2271 00:30"));
  EXPECT_EQ(Cell(0, 1), QStringLiteral("16.08.2271 11:33"));
  EXPECT_EQ(Cell(2, 0), QStringLiteral("17. Tsempir-Dan 11562   16 Uhr"));

  // Another J'ebeem year than the J'ebeem page allows.
  ui_.rdb_rp_jebeem->click();
  ui_.inp_rp_jb_jahr->setText(QStringLiteral("2000"));
  ui_.cmb_rp_jb_tag->setCurrentIndex(0);
  ui_.cmb_rp_jb_monat1->setCurrentIndex(0);
  ui_.cmb_rp_jb_monat2->setCurrentIndex(0);
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(Cell(1, 0), QStringLiteral("1. Nargo'nargo 2000 nach der stummen Zeit"));
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(PlannerPageTest, EachKindOfErrorEmptiesTheResult) {
  struct Row {
    const char* name;
    void (*set)(const PlannerControls&);
    const char* message;
  };
  const Row rows[] = {
      {"factor not a number", [](const PlannerControls& c) { c.inp_rp_faktor->setText("abc"); },
       "'abc' ist kein gültiger Gleitkommawert."},
      {"empty distance", [](const PlannerControls& c) { c.inp_rp_strecke->clear(); },
       "'' ist kein gültiger Gleitkommawert."},
      {"factor 0", [](const PlannerControls& c) { c.inp_rp_faktor->setText("0"); },
       "Der ÜL-Faktor muss größer als 0 sein."},
      {"negative distance", [](const PlannerControls& c) { c.inp_rp_strecke->setText("-1"); },
       "Die Strecke darf nicht negativ sein."},
      {"arrival after 9999",
       [](const PlannerControls& c) {
         c.inp_rp_faktor->setText("1");
         c.inp_rp_strecke->setText("8000");
       },
       "Die Ankunft liegt nach 31.12.9999 23:59."},
      {"J'ebeem year not a number",
       [](const PlannerControls& c) {
         c.rdb_rp_jebeem->click();
         c.inp_rp_jb_jahr->setText("x");
       },
       "'x' ist kein gültiger Integerwert."},
      {"J'ebeem date before 0001",
       [](const PlannerControls& c) {
         c.rdb_rp_jebeem->click();
         c.inp_rp_jb_jahr->setText("-100");
       },
       "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999."},
      {"Kridan day beyond its month",
       [](const PlannerControls& c) {
         c.rdb_rp_kridan->click();
         c.inp_rp_kr_tag->setText("2");
         c.cmb_rp_kr_monat->setCurrentIndex(9);
       },
       "Den Tag 2 gibt es im Monat Janun-Din des kridanschen Jahres 11562 nicht, nur 1 bis 1."},
      {"Kridan hour off the grid",
       [](const PlannerControls& c) {
         c.rdb_rp_kridan->click();
         c.inp_rp_kr_stunde->setText("18,5");
       },
       "'18,5' ist keine kridansche Stunde: 0 bis 18 in Schritten von 0,5."},
      {"Kridan year outside the Earth calendar",
       [](const PlannerControls& c) {
         c.rdb_rp_kridan->click();
         c.inp_rp_kr_jahr->setText("30000");
       },
       "Der Zeitpunkt liegt nicht zwischen 01.01.0001 00:00 und 31.12.9999 23:59."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PlannerPage page{RegionalSettings::German()};
    const PlannerControls c{&page};
    ErrorCapture errors;
    c.cmd_rp_ankunft->click();
    ASSERT_FALSE(page.ResultText().isEmpty());
    r.set(c);
    c.cmd_rp_ankunft->click();
    EXPECT_EQ(errors.texts, QStringList{QString::fromUtf8(r.message)});
    EXPECT_TRUE(c.mem_rp_reisezeit->toPlainText().isEmpty());
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 2; ++column) EXPECT_EQ(c.tbl_rp_ergebnis->item(row, column), nullptr);
    }
    EXPECT_TRUE(page.ResultText().isEmpty());
  }
}

TEST_F(PlannerPageTest, EnterInAnyFieldComputes) {
  QWidget* fields[] = {ui_.dtp_rp_datum, ui_.dtp_rp_zeit, ui_.inp_rp_faktor, ui_.inp_rp_strecke};
  for (QWidget* field : fields) {
    SCOPED_TRACE(field->objectName().toStdString());
    ui_.tbl_rp_ergebnis->clearContents();
    field->setFocus();
    QTest::keyClick(field, field == ui_.inp_rp_strecke ? Qt::Key_Enter : Qt::Key_Return);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("16.08.2271 11:03"));
  }
  ui_.rdb_rp_kridan->click();
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("16"));
  ui_.tbl_rp_ergebnis->clearContents();
  ui_.inp_rp_kr_jahr->setFocus();
  QTest::keyClick(ui_.inp_rp_kr_jahr, Qt::Key_Return);
  EXPECT_EQ(Cell(0, 1), QStringLiteral("16.08.2271 11:33"));
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(PlannerPageTest, TheResultCopiesAsText) {
  QApplication::clipboard()->clear();
  Click(ui_.cmd_rp_ankunft);
  Click(ui_.cmd_rp_kopieren);
  EXPECT_EQ(QApplication::clipboard()->text(), kExampleText);

  // Ctrl+C on the table copies the selected cells, a row per line.
  ui_.tbl_rp_ergebnis->setFocus();
  ui_.tbl_rp_ergebnis->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
  QTest::keyClick(ui_.tbl_rp_ergebnis, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("15.08.2271 00:00\t16.08.2271 11:03\n"
                           "2. Deihu'lagga 524 nach der stummen Zeit\t3. Deihu'lagga 524 nach der stummen Zeit\n"));
}

TEST(PlannerPageSettings, DatesAndHoursInTheUsersNotation) {
  PlannerPage page{RegionalSettings{".", ",", "/", "M/d/yyyy"}};
  const PlannerControls c{&page};
  EXPECT_EQ(c.dtp_rp_datum->text(), QStringLiteral("8/15/2271"));
  EXPECT_EQ(c.inp_rp_kr_stunde->text(), QStringLiteral("15.5"));
  c.rdb_rp_kridan->click();
  c.inp_rp_kr_stunde->setText(QStringLiteral("16.5"));
  c.cmd_rp_ankunft->click();
  EXPECT_EQ(c.tbl_rp_ergebnis->item(0, 0)->text(), QStringLiteral("8/15/2271 01:00"));
  EXPECT_EQ(c.tbl_rp_ergebnis->item(2, 0)->text(), QStringLiteral("17. Tsempir-Dan 11562   16 Uhr 30 Min."));
}

}  // namespace
}  // namespace orvik::ui
