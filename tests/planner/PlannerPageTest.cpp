// SPDX-License-Identifier: MIT
// The planner page driven through its controls, on the offscreen platform.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
#include "tests/support/PlannerExamples.h"
#include "text/Regional.h"
#include "ui/DateControls.h"

namespace orvik::ui {
namespace {

// The example the page computes with its initial inputs.
const examples::PlannerExample& InitialExample() {
  for (const examples::PlannerExample& e : examples::PlannerExamples()) {
    if (examples::IsInitial(e)) return e;
  }
  throw std::logic_error("no example with the initial inputs");
}

QString Joined(const std::vector<std::string>& lines, const char* separator) {
  QStringList texts;
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  return texts.join(QLatin1String(separator));
}

// The result area for an example: the memo's text and the six cells, row by row.
QStringList ResultOf(const examples::PlannerExample& e) {
  const CalendarTexts &from = e.departureTexts, &to = e.arrivalTexts;
  QStringList shown = {Joined(e.travelTime, "\n")};
  for (const std::string& text : {from.erde, to.erde, from.jebeem, to.jebeem, from.kridan, to.kridan}) {
    shown << QString::fromStdString(text);
  }
  return shown;
}

QString ResultTextOf(const examples::PlannerExample& e) {
  return Joined(examples::ResultLines(e), "\n") + QLatin1Char('\n');
}

// A page's result area: the memo's text and the six cells, row by row.
QStringList ResultOn(const PlannerControls& c) {
  QStringList shown = {c.mem_rp_reisezeit->toPlainText()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      const QTableWidgetItem* item = c.tbl_rp_ergebnis->item(row, column);
      shown << (item ? item->text() : QString());
    }
  }
  return shown;
}

class PlannerPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.resize(531, 600);
    page_.show();
    page_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page_));
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  QStringList Result() const { return ResultOn(ui_); }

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
  EXPECT_EQ(Result(), ResultOf(InitialExample()));
  EXPECT_TRUE(errors_.texts.isEmpty());
  EXPECT_EQ(page_.ResultText(), ResultTextOf(InitialExample()));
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
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// Sets the departure's calendar and inputs as a user picks and types them.
void EnterDeparture(const PlannerControls& c, const examples::PlannerExample& e) {
  const auto& d = e.departure;
  const auto choose = [](QComboBox* list, const char* text) {
    const int index = list->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << text;
    list->setCurrentIndex(index);
  };
  switch (e.calendar) {
    case examples::PlannerCalendar::Erde: {
      c.rdb_rp_erde->click();
      c.dtp_rp_datum->setDate(QDateOf(examples::CivilOf(d[0])));
      c.dtp_rp_zeit->setTime(QTime::fromString(QString::fromUtf8(d[1]), QStringLiteral("HH:mm")));
      break;
    }
    case examples::PlannerCalendar::Jebeem:
      c.rdb_rp_jebeem->click();
      choose(c.cmb_rp_jb_tag, d[0]);
      choose(c.cmb_rp_jb_monat1, d[1]);
      choose(c.cmb_rp_jb_monat2, d[2]);
      c.inp_rp_jb_jahr->setText(QString::fromUtf8(d[3]));
      break;
    case examples::PlannerCalendar::Kridan:
      c.rdb_rp_kridan->click();
      c.inp_rp_kr_tag->setText(QString::fromUtf8(d[0]));
      choose(c.cmb_rp_kr_monat, d[1]);
      c.inp_rp_kr_jahr->setText(QString::fromUtf8(d[2]));
      c.inp_rp_kr_stunde->setText(QString::fromUtf8(d[3]));
      break;
  }
}

// Each example on a new page under its settings, after a first journey with
// the initial inputs: its result, or its error box and an empty result.
TEST(PlannerPageExamples, BerechneAnkunftShowsTheJourneyOrTheError) {
  for (const examples::PlannerExample& e : examples::PlannerExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    PlannerPage page{examples::RegionalSettingsOf(e.settings)};
    const PlannerControls c{&page};
    ErrorCapture errors;
    c.cmd_rp_ankunft->click();
    ASSERT_FALSE(page.ResultText().isEmpty());
    EnterDeparture(c, e);
    c.inp_rp_faktor->setText(QString::fromUtf8(e.factor));
    c.inp_rp_strecke->setText(QString::fromUtf8(e.distance));
    c.cmd_rp_ankunft->click();
    if (*e.error) {
      EXPECT_EQ(errors.texts, QStringList{QString::fromUtf8(e.error)});
      EXPECT_EQ(ResultOn(c), QStringList({"", "", "", "", "", "", ""}));
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) EXPECT_EQ(c.tbl_rp_ergebnis->item(row, column), nullptr);
      }
      EXPECT_TRUE(page.ResultText().isEmpty());
    } else {
      EXPECT_EQ(errors.texts, QStringList());
      EXPECT_EQ(ResultOn(c), ResultOf(e));
      EXPECT_EQ(page.ResultText(), ResultTextOf(e));
    }
  }
}

// Enter computes what the button computes, from the Kridan row too.
TEST_F(PlannerPageTest, EnterInAnyFieldComputes) {
  QWidget* fields[] = {ui_.dtp_rp_datum, ui_.dtp_rp_zeit, ui_.inp_rp_faktor, ui_.inp_rp_strecke};
  for (QWidget* field : fields) {
    SCOPED_TRACE(field->objectName().toStdString());
    ui_.tbl_rp_ergebnis->clearContents();
    field->setFocus();
    QTest::keyClick(field, field == ui_.inp_rp_strecke ? Qt::Key_Enter : Qt::Key_Return);
    EXPECT_EQ(Result(), ResultOf(InitialExample()));
  }
  ui_.rdb_rp_kridan->click();
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("16"));
  Click(ui_.cmd_rp_ankunft);
  const QStringList clicked = Result();
  EXPECT_NE(clicked, ResultOf(InitialExample()));
  ui_.tbl_rp_ergebnis->clearContents();
  ui_.inp_rp_kr_jahr->setFocus();
  QTest::keyClick(ui_.inp_rp_kr_jahr, Qt::Key_Return);
  EXPECT_EQ(Result(), clicked);
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(PlannerPageTest, TheResultCopiesAsText) {
  QApplication::clipboard()->clear();
  Click(ui_.cmd_rp_ankunft);
  Click(ui_.cmd_rp_kopieren);
  const examples::PlannerExample& e = InitialExample();
  EXPECT_EQ(QApplication::clipboard()->text(), ResultTextOf(e));

  // Ctrl+C on the table copies the selected cells, a row per line.
  ui_.tbl_rp_ergebnis->setFocus();
  ui_.tbl_rp_ergebnis->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
  QTest::keyClick(ui_.tbl_rp_ergebnis, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Joined({e.departureTexts.erde + "\t" + e.arrivalTexts.erde,
                                                       e.departureTexts.jebeem + "\t" + e.arrivalTexts.jebeem, ""},
                                                      "\n"));
}

TEST(PlannerPageSettings, DatesAndHoursInTheUsersNotation) {
  PlannerPage page{RegionalSettings{".", ",", "/", "M/d/yyyy"}};
  const PlannerControls c{&page};
  EXPECT_EQ(c.dtp_rp_datum->text(), QStringLiteral("8/15/2271"));
  EXPECT_EQ(c.inp_rp_kr_stunde->text(), QStringLiteral("15.5"));
}

}  // namespace
}  // namespace orvik::ui
