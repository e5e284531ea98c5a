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
#include "tests/support/TabOrder.h"
#include "text/Regional.h"
#include "ui/DateControls.h"
#include "ui/FieldText.h"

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
  for (const std::string& text : {from.earth, to.earth, from.jebeem, to.jebeem, from.kridan, to.kridan}) {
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

  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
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
    case Calendar::Earth: {
      c.rdb_rp_erde->click();
      c.dtp_rp_datum->setDate(QDateOf(examples::CivilOf(d[0])));
      c.dtp_rp_zeit->setTime(QTime::fromString(QString::fromUtf8(d[1]), QStringLiteral("HH:mm")));
      break;
    }
    case Calendar::Jebeem:
      c.rdb_rp_jebeem->click();
      choose(c.cmb_rp_jb_tag, d[0]);
      choose(c.cmb_rp_jb_monat1, d[1]);
      choose(c.cmb_rp_jb_monat2, d[2]);
      c.inp_rp_jb_jahr->setText(QString::fromUtf8(d[3]));
      break;
    case Calendar::Kridan:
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

// Return and keypad Enter compute what the button computes, from every field
// and choice of the page, the Kridan row's too.
TEST_F(PlannerPageTest, ReturnAndKeypadEnterInAnyFieldCompute) {
  // Return and keypad Enter in each field give `expected`, the result emptied before each key.
  const auto expectEachComputes = [this](std::initializer_list<QWidget*> fields, const QStringList& expected) {
    struct Key {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    for (const Key k : {Key{Qt::Key_Return, Qt::NoModifier}, Key{Qt::Key_Enter, Qt::KeypadModifier}}) {
      for (QWidget* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString() + (k.key == Qt::Key_Enter ? " keypad Enter" : " Return"));
        ui_.tbl_rp_ergebnis->clearContents();
        field->setFocus();
        QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        EXPECT_EQ(Result(), expected);
      }
    }
  };
  const QStringList initial = ResultOf(InitialExample());
  expectEachComputes({ui_.rdb_rp_abreise, ui_.rdb_rp_erde, ui_.dtp_rp_datum, ui_.dtp_rp_zeit, ui_.inp_rp_faktor,
                      ui_.inp_rp_strecke, ui_.cmd_rp_ankunft},
                     initial);
  ui_.rdb_rp_kridan->click();
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("16"));
  Click(ui_.cmd_rp_ankunft);
  const QStringList clicked = Result();
  EXPECT_NE(clicked, initial);
  expectEachComputes(
      {ui_.rdb_rp_kridan, ui_.inp_rp_kr_tag, ui_.cmb_rp_kr_monat, ui_.inp_rp_kr_jahr, ui_.inp_rp_kr_stunde}, clicked);
  ui_.rdb_rp_jebeem->click();
  ui_.rdb_rp_ankunft->click();
  Click(ui_.cmd_rp_ankunft);
  const QStringList backward = Result();
  EXPECT_NE(backward, clicked);
  expectEachComputes({ui_.rdb_rp_ankunft, ui_.rdb_rp_jebeem, ui_.cmb_rp_jb_tag, ui_.cmb_rp_jb_monat1,
                      ui_.cmb_rp_jb_monat2, ui_.inp_rp_jb_jahr},
                     backward);
  // Return on a choice computes without changing it.
  EXPECT_TRUE(ui_.rdb_rp_ankunft->isChecked());
  EXPECT_TRUE(ui_.rdb_rp_jebeem->isChecked());
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(PlannerPageTest, TheResultCopiesAsText) {
  QApplication::clipboard()->clear();
  EXPECT_FALSE(ui_.cmd_rp_kopieren->isEnabled());
  Click(ui_.cmd_rp_ankunft);
  EXPECT_TRUE(ui_.cmd_rp_kopieren->isEnabled());
  Click(ui_.cmd_rp_kopieren);
  const examples::PlannerExample& e = InitialExample();
  EXPECT_EQ(QApplication::clipboard()->text(), ResultTextOf(e));

  // Ctrl+C on the table copies the selected cells, a row per line.
  ui_.tbl_rp_ergebnis->setFocus();
  ui_.tbl_rp_ergebnis->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
  QTest::keyClick(ui_.tbl_rp_ergebnis, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Joined({e.departureTexts.earth + "\t" + e.arrivalTexts.earth,
                                                       e.departureTexts.jebeem + "\t" + e.arrivalTexts.jebeem, ""},
                                                      "\n"));
}

// "Kopieren" copies nothing while there is nothing to copy: before the
// first result and after an error it is disabled, and the clipboard keeps
// what the user put there.
TEST_F(PlannerPageTest, KopierenIsDisabledWhileTheResultIsEmpty) {
  QApplication::clipboard()->setText(QStringLiteral("des Nutzers Text"));
  EXPECT_FALSE(ui_.cmd_rp_kopieren->isEnabled());
  Click(ui_.cmd_rp_kopieren);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("des Nutzers Text"));

  Click(ui_.cmd_rp_ankunft);
  EXPECT_TRUE(ui_.cmd_rp_kopieren->isEnabled());
  ui_.inp_rp_faktor->setText(QStringLiteral("abc"));
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(errors_.texts.size(), 1);
  EXPECT_FALSE(ui_.cmd_rp_kopieren->isEnabled());
  ui_.cmd_rp_kopieren->setFocus();
  QTest::keyClick(ui_.cmd_rp_kopieren, Qt::Key_Space);
  Click(ui_.cmd_rp_kopieren);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("des Nutzers Text"));
}

// The choice "Der Zeitpunkt ist die": the caption above the rows, the rows'
// accessible names and the button follow it.
TEST_F(PlannerPageTest, TheRowsAreTheDepartureOrTheArrival) {
  EXPECT_TRUE(ui_.rdb_rp_abreise->isChecked());
  EXPECT_FALSE(ui_.rdb_rp_ankunft->isChecked());
  EXPECT_EQ(ui_.rdb_rp_abreise->accessibleName(), QStringLiteral("Der Zeitpunkt ist die Abreise"));
  EXPECT_EQ(ui_.rdb_rp_ankunft->accessibleName(), QStringLiteral("Der Zeitpunkt ist die Ankunft"));
  QWidget* rows[] = {ui_.dtp_rp_datum,     ui_.dtp_rp_zeit,     ui_.cmb_rp_jb_tag, ui_.cmb_rp_jb_monat1,
                     ui_.cmb_rp_jb_monat2, ui_.inp_rp_jb_jahr,  ui_.inp_rp_kr_tag, ui_.cmb_rp_kr_monat,
                     ui_.inp_rp_kr_jahr,   ui_.inp_rp_kr_stunde};
  const QStringList names = {"Erde Datum",   "Erde Uhrzeit", "J'ebeem Tag",  "J'ebeem Name 1", "J'ebeem Name 2",
                             "J'ebeem Jahr", "Kridan Tag",   "Kridan Monat", "Kridan Jahr",    "Kridan Stunde"};
  struct Choice {
    QRadioButton* button;
    QString given, computed;
  };
  const Choice choices[] = {{ui_.rdb_rp_ankunft, "Ankunft", "Abreise"}, {ui_.rdb_rp_abreise, "Abreise", "Ankunft"}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.given.toStdString());
    Click(c.button);
    EXPECT_TRUE(c.button->isChecked());
    EXPECT_TRUE(ui_.rdb_rp_erde->isChecked());  // the calendar choice is a group of its own
    EXPECT_EQ(ui_.Label_rp_1->text(), c.given);
    EXPECT_EQ(ui_.cmd_rp_ankunft->text(), QStringLiteral("berechne ") + c.computed);
    for (int i = 0; i < names.size(); ++i) EXPECT_EQ(rows[i]->accessibleName(), c.given + " " + names[i]);
    EXPECT_EQ(ui_.dtp_rp_datum->focusProxy(), nullptr);
  }
}

// With "Ankunft" chosen the rows' moment is the arrival: from each example's
// arrival the page computes the example's journey again, and arriving
// earlier than the journey's length after 0001 is an error that leaves the
// focus where it was.
TEST(PlannerPageExamples, BerechneAbreiseFromTheArrivalGivesTheSameJourney) {
  int backward = 0;
  for (const examples::PlannerExample& e : examples::PlannerExamples()) {
    if (*e.error) continue;
    SCOPED_TRACE(examples::Describe(e));
    const RegionalSettings rs = examples::RegionalSettingsOf(e.settings);
    PlannerPage page{rs};
    const PlannerControls c{&page};
    ErrorCapture errors;
    c.rdb_rp_ankunft->click();
    const QString format = e.settings == examples::ExampleSettings::C ? QStringLiteral("M/d/yyyy HH:mm")
                                                                      : QStringLiteral("dd.MM.yyyy HH:mm");
    const QDateTime arrival = QDateTime::fromString(QString::fromStdString(e.arrivalTexts.earth), format);
    ASSERT_TRUE(arrival.isValid());
    c.dtp_rp_datum->setDate(arrival.date());
    c.dtp_rp_zeit->setTime(arrival.time());
    c.inp_rp_faktor->setText(QString::fromUtf8(e.factor));
    c.inp_rp_strecke->setText(QString::fromUtf8(e.distance));
    c.cmd_rp_ankunft->click();
    EXPECT_EQ(errors.texts, QStringList());
    EXPECT_EQ(ResultOn(c), ResultOf(e));
    EXPECT_EQ(page.ResultText(), ResultTextOf(e));
    ++backward;
  }
  EXPECT_GT(backward, 5);
}

TEST_F(PlannerPageTest, ADepartureBeforeTheFirstMomentIsAnError) {
  ui_.rdb_rp_ankunft->click();
  ui_.dtp_rp_datum->setDate(QDate(1, 1, 2));
  ui_.inp_rp_faktor->setText(QStringLiteral("1"));
  ui_.inp_rp_strecke->setText(QStringLiteral("1"));
  ui_.inp_rp_strecke->setFocus();
  QTest::keyClick(ui_.inp_rp_strecke, Qt::Key_Return);
  EXPECT_EQ(errors_.texts, QStringList{QStringLiteral("Die Abreise liegt vor 01.01.0001 00:00.")});
  EXPECT_EQ(Result(), QStringList({"", "", "", "", "", "", ""}));
  EXPECT_EQ(QApplication::focusWidget(), ui_.inp_rp_strecke);
}

// After the error box the focus is on the field whose text caused the error;
// where no single field did, it stays where it was.
TEST_F(PlannerPageTest, TheErrorsFieldTakesTheFocus) {
  struct Row {
    QRadioButton* calendar;
    QLineEdit* field;  // the field typed into
    const char* text;
    QWidget* focused;  // after the box
  };
  const Row rows[] = {
      {ui_.rdb_rp_erde, ui_.inp_rp_faktor, "abc", ui_.inp_rp_faktor},
      {ui_.rdb_rp_erde, ui_.inp_rp_faktor, "0", ui_.inp_rp_faktor},
      {ui_.rdb_rp_erde, ui_.inp_rp_strecke, "-1", ui_.inp_rp_strecke},
      {ui_.rdb_rp_erde, ui_.inp_rp_strecke, "", ui_.inp_rp_strecke},
      {ui_.rdb_rp_jebeem, ui_.inp_rp_jb_jahr, "x", ui_.inp_rp_jb_jahr},
      {ui_.rdb_rp_jebeem, ui_.inp_rp_jb_jahr, "-100", ui_.inp_rp_jb_jahr},
      {ui_.rdb_rp_kridan, ui_.inp_rp_kr_tag, "x", ui_.inp_rp_kr_tag},
      {ui_.rdb_rp_kridan, ui_.inp_rp_kr_tag, "40", ui_.inp_rp_kr_tag},
      {ui_.rdb_rp_kridan, ui_.inp_rp_kr_jahr, "30000", ui_.inp_rp_kr_jahr},
      {ui_.rdb_rp_kridan, ui_.inp_rp_kr_stunde, "18,5", ui_.inp_rp_kr_stunde},
      // An arrival after 9999: no single field.
      {ui_.rdb_rp_erde, ui_.inp_rp_strecke, "8000", ui_.cmd_rp_ankunft},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field->objectName().toStdString() + " '" + r.text + "'");
    PlannerPage page{RegionalSettings::German()};
    const PlannerControls c{&page};
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    c.inp_rp_faktor->setText(r.field == ui_.inp_rp_strecke ? QStringLiteral("1") : QStringLiteral("30000"));
    FindControl<QRadioButton>(&page, r.calendar->objectName().toLatin1().constData())->click();
    FindControl<QLineEdit>(&page, r.field->objectName().toLatin1().constData())->setText(QString::fromUtf8(r.text));
    ErrorCapture errors;
    c.cmd_rp_ankunft->setFocus();
    QTest::keyClick(c.cmd_rp_ankunft, Qt::Key_Space);
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_EQ(ControlName(QApplication::focusWidget()), r.focused->objectName());
  }
}

// The newly chosen calendar of the rows shows the moment the calendar chosen
// before held, as far as its controls hold it; when that one's inputs do not
// read, the new one's keep what they had, and no box is shown.
TEST_F(PlannerPageTest, SwitchingTheCalendarCarriesTheMomentOver) {
  const RegionalSettings rs = RegionalSettings::German();
  const auto kridanShown = [this] {
    return KridanDateFields{FieldText(ui_.inp_rp_kr_tag), FieldText(ui_.cmb_rp_kr_monat),
                            FieldText(ui_.inp_rp_kr_jahr), FieldText(ui_.inp_rp_kr_stunde)};
  };
  const auto at = [](int hour, int minute) { return MomentOf(DayFromCivil(2272, 4, 30), hour, minute); };
  ui_.dtp_rp_datum->setDate(QDate(2272, 4, 30));
  ui_.dtp_rp_zeit->setTime(QTime(12, 0));
  Click(ui_.rdb_rp_jebeem);
  EXPECT_EQ(ui_.cmb_rp_jb_tag->currentText(), QStringLiteral("6"));
  EXPECT_EQ(ui_.cmb_rp_jb_monat1->currentText(), QStringLiteral("Vriha"));
  EXPECT_EQ(ui_.cmb_rp_jb_monat2->currentText(), QStringLiteral("vriha"));
  EXPECT_EQ(ui_.inp_rp_jb_jahr->text(), QStringLiteral("524"));
  // The J'ebeem row holds the day only: 30.04.2272 00:00.
  Click(ui_.rdb_rp_kridan);
  EXPECT_EQ(kridanShown(), RowsAt(at(0, 0), rs).kridan);
  // The Kridan hour of 30.04.2272 12:00 (examples: "6. Tunan-Rin 11563   9 Uhr") back to Earth.
  ui_.inp_rp_kr_tag->setText(QStringLiteral("6"));
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("9"));
  Click(ui_.rdb_rp_erde);
  EXPECT_EQ(ui_.dtp_rp_datum->date(), QDate(2272, 4, 30));
  EXPECT_EQ(ui_.dtp_rp_zeit->time(), QTime(12, 0));

  // To Kridan: the half hour 07:10 falls in.
  ui_.dtp_rp_zeit->setTime(QTime(7, 10));
  Click(ui_.rdb_rp_kridan);
  const KridanDateFields shown = kridanShown();
  EXPECT_EQ(shown, RowsAt(at(7, 0), rs).kridan);
  EXPECT_EQ(KridanMomentOfTexts(shown.day, shown.month, shown.year, shown.hour, rs), at(7, 0));
  // Kridan inputs that do not read: Earth and J'ebeem keep theirs.
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("99"));
  Click(ui_.rdb_rp_erde);
  EXPECT_EQ(ui_.dtp_rp_datum->date(), QDate(2272, 4, 30));
  EXPECT_EQ(ui_.dtp_rp_zeit->time(), QTime(7, 10));
  Click(ui_.rdb_rp_jebeem);
  ui_.inp_rp_jb_jahr->setText(QStringLiteral("600"));
  Click(ui_.rdb_rp_kridan);
  ui_.inp_rp_kr_stunde->setText(QStringLiteral("99"));
  Click(ui_.rdb_rp_jebeem);
  EXPECT_EQ(ui_.inp_rp_jb_jahr->text(), QStringLiteral("600"));
  EXPECT_TRUE(errors_.texts.isEmpty());

  // The rows as arrival switch alike, and the journey is the same from each calendar.
  Click(ui_.rdb_rp_ankunft);
  Click(ui_.rdb_rp_kridan);
  EXPECT_EQ(kridanShown(), RowsAt(JebeemMomentOfTexts("6", "Vriha", "vriha", "600", rs), rs).kridan);
  Click(ui_.cmd_rp_ankunft);
  const QStringList fromKridan = Result();
  EXPECT_NE(fromKridan[1], QString());
  Click(ui_.rdb_rp_erde);
  Click(ui_.cmd_rp_ankunft);
  EXPECT_EQ(Result(), fromKridan);
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// A whole date typed over the date field's text or pasted into it is its
// value; editing one section still works as before.
TEST_F(PlannerPageTest, AWholeDateTypedOrPastedReplacesTheDate) {
  QDateEdit* date = ui_.dtp_rp_datum;
  date->setFocus();
  QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(date, QStringLiteral("30.04.227"));
  EXPECT_EQ(date->findChild<QLineEdit*>()->text(), QStringLiteral("30.04.227"));  // as typed so far
  EXPECT_EQ(date->date(), QDate(2271, 8, 15));
  QTest::keyClicks(date, QStringLiteral("2"));
  EXPECT_EQ(date->date(), QDate(2272, 4, 30));
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(date->date(), QDate(2272, 4, 30));
  EXPECT_EQ(Result()[1], QStringLiteral("30.04.2272 00:00"));

  // One-digit day and month.
  QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(date, QStringLiteral("1.2.2300"));
  EXPECT_EQ(date->date(), QDate(2300, 2, 1));

  // Pasted where the cursor stands, with nothing selected.
  QApplication::clipboard()->setText(QStringLiteral("17.12.2270"));
  QLineEdit* text = date->findChild<QLineEdit*>();
  ASSERT_NE(text, nullptr);
  text->deselect();
  text->setCursorPosition(3);
  QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(date->date(), QDate(2270, 12, 17));

  // A section as before: the day's section stepped up.
  date->setDate(QDate(2271, 8, 15));
  date->setCurrentSection(QDateTimeEdit::DaySection);
  QTest::keyClick(date, Qt::Key_Up);
  EXPECT_EQ(date->date(), QDate(2271, 8, 16));
}

// The Earth row computes from exactly what its fields show. A date text the
// date field cannot hold, typed, partly typed or pasted, is refused with the
// date error whether Return or the button computes: the focus on the field,
// which still shows the text, and no result from the date it held before.
TEST(PlannerPageEarthRow, ADateTheFieldCannotHoldIsRefused) {
  enum class Entry { Typed, Pasted };
  enum class Compute { Return, Button };
  struct Row {
    const char* text;
    Entry entry;
    Compute compute;
  };
  const Row rows[] = {
      {"31.02.2271", Entry::Typed, Compute::Return},  {"31.02.2271", Entry::Typed, Compute::Button},
      {"31.02.2271", Entry::Pasted, Compute::Return}, {"29.02.2271", Entry::Pasted, Compute::Button},
      {"30.04.227", Entry::Typed, Compute::Return},   {"30.04.227", Entry::Typed, Compute::Button},
      {"abc", Entry::Typed, Compute::Return},         {"morgen früh", Entry::Pasted, Compute::Button},
  };
  for (const Row& r : rows) {
    const QString text = QString::fromUtf8(r.text);
    SCOPED_TRACE(std::string(r.text) + (r.entry == Entry::Typed ? " typed" : " pasted") +
                 (r.compute == Compute::Return ? ", Return" : ", button"));
    PlannerPage page{RegionalSettings::German()};
    const PlannerControls c{&page};
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ErrorCapture errors;
    c.cmd_rp_ankunft->click();
    ASSERT_FALSE(page.ResultText().isEmpty());

    QDateEdit* date = c.dtp_rp_datum;
    date->setFocus();
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    if (r.entry == Entry::Typed) {
      QTest::keyClicks(date, text);
    } else {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(date->text(), text);
    if (r.compute == Compute::Return) {
      QTest::keyClick(date, Qt::Key_Return);
    } else {
      QTest::mouseClick(c.cmd_rp_ankunft, Qt::LeftButton);
    }
    EXPECT_EQ(errors.texts, QStringList{"'" + text + "' ist kein gültiges Datum."});
    EXPECT_EQ(ResultOn(c), QStringList({"", "", "", "", "", "", ""}));
    EXPECT_TRUE(page.ResultText().isEmpty());
    EXPECT_EQ(ControlName(QApplication::focusWidget()), QStringLiteral("dtp_rp_datum"));
    EXPECT_EQ(date->text(), text);

    // A date typed over it computes from that date.
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, QStringLiteral("16.08.2271"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_EQ(ResultOn(c)[1], QStringLiteral("16.08.2271 00:00"));
  }
}

// While an hour is typed the time field shows it before it holds it
// ("2" -> "2:00", as 20 to 23 may follow); the journey departs at the time
// shown.
TEST_F(PlannerPageTest, TheTimeShownIsTheTimeComputed) {
  QTimeEdit* time = ui_.dtp_rp_zeit;
  time->setFocus();
  QTest::keyClicks(time, QStringLiteral("2"));
  ASSERT_EQ(time->text(), QStringLiteral("2:00"));
  QTest::keyClick(time, Qt::Key_Return);
  EXPECT_EQ(Result()[1], QStringLiteral("15.08.2271 02:00"));
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST(PlannerPageSettings, AWholeDateInTheUsersNotation) {
  PlannerPage page{RegionalSettings{".", ",", "/", "M/d/yyyy"}};
  const PlannerControls c{&page};
  page.show();
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  c.dtp_rp_datum->setFocus();
  QTest::keyClick(c.dtp_rp_datum, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(c.dtp_rp_datum, QStringLiteral("4/30/2272"));
  EXPECT_EQ(c.dtp_rp_datum->date(), QDate(2272, 4, 30));
}

TEST(PlannerPageSettings, DatesAndHoursInTheUsersNotation) {
  PlannerPage page{RegionalSettings{".", ",", "/", "M/d/yyyy"}};
  const PlannerControls c{&page};
  EXPECT_EQ(c.dtp_rp_datum->text(), QStringLiteral("8/15/2271"));
  EXPECT_EQ(c.inp_rp_kr_stunde->text(), QStringLiteral("15.5"));
}

}  // namespace
}  // namespace orvik::ui
