// SPDX-License-Identifier: MIT
// Tests of the "J'ebeemscher Zeitrechner" page on the offscreen platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemPage.h"
#include "jebeem/YearSpinEdit.h"
#include "tests/support/ControlPlaces.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/JebeemExamples.h"
#include "tests/support/PageControls.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TabOrder.h"
#include "text/Regional.h"
#include "ui/FieldText.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

// Replaces the year field's text as typed by the user.
void TypeYear(YearSpinEdit* field, const QString& text) {
  // The field needs the focus before the keys arrive, so that a later mouse click on a button
  // takes it away again and the rules for leaving the field apply. Without clear() the typed keys
  // would join the text already there.
  field->setFocus();
  field->clear();
  QTest::keyClicks(field, text);
}

// Gives each test a new page under German settings, already shown and active, together with the
// travel page's days field it writes to and a capture of the errors shown.
class JebeemPageTest : public ::testing::Test {
 protected:
  // The places are those of the window's font.
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  // Focus and key events need an active window, so the page is shown and activated first. A failed
  // ASSERT here keeps the test body from running on an inactive page.
  void SetUp() override {
    page_.resize(531, 600);
    page_.show();
    page_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page_));
  }

  // A click with the mouse, which moves the focus to the button first.
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void ConvertDay(QDate day) {
    ui_.kal_jb_kalender->setSelectedDate(day);
    Click(ui_.cmd_jb_umrechnen1);
  }
  // Takes list indexes, not the numbers shown: dayIndex 0 is the day "1". An index of -1 leaves a
  // list without a choice.
  void Choose(int dayIndex, int firstName, int secondName) {
    ui_.cmb_jb_tag->setCurrentIndex(dayIndex);
    ui_.cmb_jb_monat1->setCurrentIndex(firstName);
    ui_.cmb_jb_monat2->setCurrentIndex(secondName);
  }
  std::string Text(const QLineEdit* edit) const { return edit->text().toStdString(); }
  // After the upper button: its texts, the lower half on the same date and
  // its Earth date emptied; the travel page's days field had "12".
  void ExpectForward(const examples::JebeemForwardExample& e) {
    EXPECT_EQ(Text(ui_.inp_jb_Jbeem), e.jebeem);
    // The dereference looks at the first character: an example with an empty travelDays expects
    // the field to be left alone. Callers must therefore put "12" into the field before the click.
    EXPECT_EQ(Text(&travelDays_), *e.travelDays ? e.travelDays : "12");
    EXPECT_EQ(ui_.cmb_jb_tag->currentText(), QString::fromUtf8(e.day));
    EXPECT_EQ(ui_.cmb_jb_monat1->currentText(), QString::fromUtf8(e.firstName));
    EXPECT_EQ(ui_.cmb_jb_monat2->currentText(), QString::fromUtf8(e.secondName));
    EXPECT_EQ(ui_.spe_jb_jahr->text(), QString::fromUtf8(e.year));
    EXPECT_EQ(Text(ui_.inp_jb_undwiederzurueck), "");
  }

  // The order of these members matters: page_ is given the address of travelDays_, and ui_ looks
  // into page_. Destruction runs in reverse, so the page is gone before the field it points to.
  QLineEdit travelDays_{QStringLiteral("12")};
  JebeemPage page_{RegionalSettings::German(), &travelDays_};
  JebeemControls ui_{&page_};
  ErrorCapture errors_;
};

TEST_F(JebeemPageTest, ControlsSitAtTheirPlaces) {
  // Each row reads name, left, top, width, height. The day list, for example, starts at 165 and is
  // 37 wide, so it ends at 202, six before the first name list at 208.
  const ControlPlace places[] = {
      {"kal_jb_kalender", 133, 8, 191, 154},    {"Mem_jb_2", 348, 8, 109, 153},
      {"cmd_jb_umrechnen1", 133, 168, 191, 25}, {"Edit1_jb_", 6, 162, 121, 21},
      {"Label_jb_14", 133, 199, 193, 13},       {"inp_jb_Jbeem", 19, 218, 429, 21},
      {"mem_jb_22", 4, 270, 147, 109},          {"cmb_jb_tag", 165, 273, 37, 21},
      {"cmb_jb_monat1", 208, 273, 89, 21},      {"cmb_jb_monat2", 303, 273, 89, 21},
      {"spe_jb_jahr", 398, 273, 46, 22},        {"cmd_jb_umrechnen2", 196, 300, 190, 25},
      {"Label_jb_13", 174, 337, 71, 13},        {"inp_jb_undwiederzurueck", 251, 334, 141, 21},
  };
  EXPECT_EQ(page_.objectName(), QStringLiteral("tab_jebeemrechner"));
  ExpectAtTheirPlaces(&page_, places);
}

TEST_F(JebeemPageTest, StartsWithItsInitialContents) {
  EXPECT_EQ(ui_.cmd_jb_umrechnen1->text(), QStringLiteral("umrechnen"));
  EXPECT_EQ(ui_.cmd_jb_umrechnen2->text(), QStringLiteral("umrechnen"));
  EXPECT_EQ(ui_.Label_jb_14->text(), QStringLiteral("das entspricht dem j'ebeemschen Datum"));
  EXPECT_EQ(ui_.Label_jb_13->text(), QStringLiteral("entspricht dem"));
  EXPECT_EQ(Text(ui_.inp_jb_Jbeem), "");
  EXPECT_EQ(Text(ui_.inp_jb_undwiederzurueck), "");
  EXPECT_EQ(Text(ui_.Edit1_jb_), "inp_tage");
  // SetUp has shown the page, so a false result means that the field itself is hidden, not that
  // its parent is still closed.
  EXPECT_FALSE(ui_.Edit1_jb_->isVisible());
  EXPECT_EQ(ui_.kal_jb_kalender->selectedDate(), QDate(2272, 4, 30));
  EXPECT_EQ(ui_.spe_jb_jahr->text(), QStringLiteral("524"));

  // The blanks at the line ends are part of the expected text.
  const std::vector<std::string> memo1 = {"Einfach ein Datum ", ">= 01.10.1752 ", "einstellen und auf ",
                                          "\"umrechnen\" ", "klicken."};
  const std::vector<std::string> memo2 = {"J'ebeemsches Datum ", "einstellen und \"umrechnen\" ", "klicken. ",
                                          "Rückwärtsgenauigkeit ", "unbekannt."};
  EXPECT_EQ(ui_.Mem_jb_2->document()->blockCount(), 5);
  EXPECT_EQ(ui_.mem_jb_22->document()->blockCount(), 5);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(MemoLine(ui_.Mem_jb_2, n), memo1[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(MemoLine(ui_.mem_jb_22, n), memo2[static_cast<std::size_t>(n - 1)]);
  }

  ASSERT_EQ(ui_.cmb_jb_tag->count(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(ui_.cmb_jb_tag->itemText(i), QString::number(i + 1));
  EXPECT_EQ(ui_.cmb_jb_tag->currentText(), QStringLiteral("1"));

  const char* names[] = {"Nargo",  "Deihu", "Menkha", "Vriha",  "Auethn",
                         "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"};
  const char* lowered[] = {"nargo",  "deihu", "menkha", "vriha",  "auethn",
                           "kahleh", "lagga", "haerth", "thalar", "noctro"};
  ASSERT_EQ(ui_.cmb_jb_monat1->count(), 10);
  ASSERT_EQ(ui_.cmb_jb_monat2->count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(page_.Names()[static_cast<std::size_t>(i)], names[i]);
    EXPECT_EQ(ui_.cmb_jb_monat1->itemText(i), QString::fromUtf8(names[i]));
    EXPECT_EQ(ui_.cmb_jb_monat2->itemText(i), QString::fromUtf8(lowered[i]));
  }
  // Unlike the day list, which starts on "1", both name lists start without a choice. A click on
  // the lower button before picking names therefore ends in the message tested further down.
  EXPECT_EQ(ui_.cmb_jb_monat1->currentIndex(), -1);
  EXPECT_EQ(ui_.cmb_jb_monat2->currentIndex(), -1);
}

TEST_F(JebeemPageTest, OnlyTheUpperButtonShowsItsToolTip) {
  EXPECT_EQ(ui_.cmd_jb_umrechnen1->toolTip(),
            QStringLiteral("Errechnet aus dem angegebenen Erddatum das J'ebeemdatum"));
  EXPECT_TRUE(ui_.cmd_jb_umrechnen2->toolTip().isEmpty());
  // The second text is kept as a dynamic property. A missing property would read as an empty
  // string and fail this comparison.
  EXPECT_EQ(ui_.cmd_jb_umrechnen2->property("hint").toString(),
            QStringLiteral("Errechnet aus dem angegeben J'ebeemdatum das äquivalente Erddatum"));
}

// The hidden field keeps its place in the order; Tab passes it by and comes
// round to the year field again.
TEST_F(JebeemPageTest, TabVisitsTheControlsInTheirOrder) {
  // The second name list comes before the first one here, against their order from left to right
  // on the page.
  ExpectTabOrder(&page_, {"spe_jb_jahr", "Mem_jb_2", "mem_jb_22", "kal_jb_kalender", "inp_jb_undwiederzurueck",
                          "Edit1_jb_", "inp_jb_Jbeem", "cmb_jb_tag", "cmb_jb_monat2", "cmb_jb_monat1",
                          "cmd_jb_umrechnen2", "cmd_jb_umrechnen1"});
  // The step round to the start is tested from the last control, so the focus must have arrived
  // there before the next Tab.
  ASSERT_TRUE(ui_.cmd_jb_umrechnen1->hasFocus());
  QTest::keyClick(ui_.cmd_jb_umrechnen1, Qt::Key_Tab);
  // isAncestorOf is false for the widget itself, so both cases are asked: the focus on an inner
  // part of the year field, or on the field as a whole.
  EXPECT_TRUE(ui_.spe_jb_jahr->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == ui_.spe_jb_jahr);
}

TEST_F(JebeemPageTest, CalendarDayIsChosenWithTheKeyboard) {
  ui_.kal_jb_kalender->setFocus(Qt::TabFocusReason);
  // The keys go to whichever widget holds the focus, since that may be a child of the calendar.
  // Right moves one day, here across the end of April, and Down moves one week.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(ui_.kal_jb_kalender->selectedDate(), QDate(2272, 5, 1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(ui_.kal_jb_kalender->selectedDate(), QDate(2272, 5, 8));
  Click(ui_.cmd_jb_umrechnen1);
  // 08.05.2272 lies 508 days after the epoch 17.12.2270. 508 = 3 x 150 + 3 x 15 + 13, which gives
  // index 3 (Vriha) for both names and day 13 + 1 = 14, still in year 524.
  EXPECT_EQ(Text(ui_.inp_jb_Jbeem), "14. Vriha'vriha 524 nach der stummen Zeit");
}

TEST_F(JebeemPageTest, UpperButtonShowsTheExamples) {
  for (const examples::JebeemForwardExample& e : examples::JebeemForwardExamples()) {
    SCOPED_TRACE(e.earth);
    // Both fields are set anew in each round. Otherwise a value left by the previous example could
    // hide a missing write to the days field or an Earth date that was not emptied.
    travelDays_.setText(QStringLiteral("12"));
    ui_.inp_jb_undwiederzurueck->setText(QStringLiteral("alt"));
    ConvertDay(QDateOf(examples::CivilOf(e.earth)));
    ExpectForward(e);
  }
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(JebeemPageTest, StartUpClickConvertsTheCalendarsDay) {
  const auto& rows = examples::JebeemForwardExamples();
  // Looks up the example for the calendar's initial day, so that the click can be checked without
  // first selecting a date. The days field still holds the "12" it was built with, as
  // ExpectForward requires.
  const auto initial = std::find_if(rows.begin(), rows.end(), [](const examples::JebeemForwardExample& e) {
    return examples::CivilOf(e.earth) == kJebeemCalendarInitialDay;
  });
  // Must stop the test if no example has that day, because the iterator is dereferenced below.
  ASSERT_NE(initial, rows.end());
  Click(ui_.cmd_jb_umrechnen1);
  ExpectForward(*initial);
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(JebeemPageTest, ReverseConversionGivesTheCalendarsDayBack) {
  // The outer days are the limits of the year field, 0 to 1000: 19.12.0118 is the first day of
  // year 0, 786000 days (524 x 1500) before the epoch, and 06.12.4229 is the last day of year
  // 1000. 16.12.2270 and 17.12.2270 lie on either side of the epoch.
  for (QDate day : {QDate(118, 12, 19), QDate(1752, 10, 1), QDate(2000, 1, 1), QDate(2270, 12, 16),
                    QDate(2270, 12, 17), QDate(2272, 4, 30), QDate(4229, 12, 6)}) {
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    ConvertDay(day);
    // The lower button may write its own Earth date only; the upper text and the calendar's day
    // must stay as they were.
    const std::string before = Text(ui_.inp_jb_Jbeem);
    Click(ui_.cmd_jb_umrechnen2);
    EXPECT_EQ(ui_.inp_jb_undwiederzurueck->text(), day.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(Text(ui_.inp_jb_Jbeem), before);
    EXPECT_EQ(ui_.kal_jb_kalender->selectedDate(), day);
  }
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(JebeemPageTest, YearsAbove1000ComeBackAsYear1000) {
  // This is the day after the last one that comes back unchanged: 1. Nargo'nargo 1001. The year
  // field holds at most 1000, so the way back gives the same day and names one J'ebeem year, or
  // 1500 days, earlier: 29.10.4225.
  ConvertDay(QDate(4229, 12, 7));
  Click(ui_.cmd_jb_umrechnen2);
  EXPECT_EQ(Text(ui_.inp_jb_undwiederzurueck), "29.10.4225");
}

// Each example picked and typed on a new page under its settings.
TEST(JebeemPageBackExamples, LowerButtonShowsTheEarthDate) {
  for (const examples::JebeemBackExample& e : examples::JebeemBackExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    QLineEdit travelDays;
    JebeemPage page{examples::RegionalSettingsOf(e.settings), &travelDays};
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    const JebeemControls ui{&page};
    ErrorCapture errors;
    const std::pair<QComboBox*, const char*> picks[] = {
        {ui.cmb_jb_tag, e.day}, {ui.cmb_jb_monat1, e.firstName}, {ui.cmb_jb_monat2, e.secondName}};
    for (const auto& [list, item] : picks) {
      // findText gives -1 for an unknown item, which empties the selection. The ASSERT below then
      // stops the test before a wrong pick can reach the conversion.
      list->setCurrentIndex(list->findText(QString::fromUtf8(item)));
      ASSERT_EQ(list->currentText(), QString::fromUtf8(item));
    }
    // Typed last, so that the year field still has the focus when the button is clicked.
    TypeYear(ui.spe_jb_jahr, QString::fromUtf8(e.year));
    ASSERT_EQ(ui.spe_jb_jahr->text(), QString::fromUtf8(e.year));
    QTest::mouseClick(ui.cmd_jb_umrechnen2, Qt::LeftButton);
    EXPECT_EQ(ui.inp_jb_undwiederzurueck->text(), QString::fromUtf8(e.earth));
    // The click takes the focus from the year field, which may change its text, so the year is
    // compared with a value of its own and not with the one typed.
    EXPECT_EQ(ui.spe_jb_jahr->text(), QString::fromUtf8(e.yearAfterClick));
    for (const auto& [list, item] : picks) EXPECT_EQ(list->currentText(), QString::fromUtf8(item));
    EXPECT_EQ(errors.texts, QStringList());
  }
}

TEST_F(JebeemPageTest, ReverseConversionWithoutChosenNamesWritesNothing) {
  const char* message = "Bitte beide j'ebeemschen Monatsnamen auswählen.";
  ui_.inp_jb_undwiederzurueck->setText(QStringLiteral("alt"));
  struct Case {
    int firstName, secondName;
  };
  // Covers both names missing and each one missing alone. The old "alt" must survive every case,
  // which shows that the error comes before anything is written.
  for (const Case& c : {Case{-1, -1}, Case{3, -1}, Case{-1, 3}}) {
    SCOPED_TRACE(testing::Message() << c.firstName << " " << c.secondName);
    // Emptied for each case, so that the comparison below demands exactly one message per click.
    errors_.texts.clear();
    Choose(0, c.firstName, c.secondName);
    Click(ui_.cmd_jb_umrechnen2);
    EXPECT_EQ(errors_.texts, QStringList{QString::fromUtf8(message)});
    EXPECT_EQ(Text(ui_.inp_jb_undwiederzurueck), "alt");
  }
  // The page goes on working.
  errors_.texts.clear();
  // The first entry of each list with year 524 is the epoch itself, hence 17.12.2270.
  Choose(0, 0, 0);
  ui_.spe_jb_jahr->SetValue(524);
  Click(ui_.cmd_jb_umrechnen2);
  EXPECT_TRUE(errors_.texts.isEmpty());
  EXPECT_EQ(Text(ui_.inp_jb_undwiederzurueck), "17.12.2270");
}

TEST_F(JebeemPageTest, ConvertsUnderOtherRegionalSettings) {
  QLineEdit days;
  // Built after the days field it points to, and not shown. The buttons are therefore triggered
  // with click() and not with the mouse.
  JebeemPage page{RegionalSettings{".", ",", "/", "M/d/yyyy"}, &days};
  const JebeemControls ui{&page};
  // One day before the epoch: a single step back leads to the last day of year 523, with the last
  // name in both places and "1" as the travel days.
  ui.kal_jb_kalender->setSelectedDate(QDate(2270, 12, 16));
  ui.cmd_jb_umrechnen1->click();
  EXPECT_EQ(Text(ui.inp_jb_Jbeem), "15. Noctro'noctro 523 nach der stummen Zeit");
  EXPECT_EQ(Text(&days), "1");
  ui.cmd_jb_umrechnen2->click();
  EXPECT_EQ(Text(ui.inp_jb_undwiederzurueck), "12/16/2270");
  EXPECT_TRUE(errors_.texts.isEmpty());
}

}  // namespace
}  // namespace orvik::ui
