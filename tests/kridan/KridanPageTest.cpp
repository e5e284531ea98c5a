// SPDX-License-Identifier: MIT
// Tests of the "Kridanscher Datumsrechner" page on the offscreen platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "kridan/KridanOperations.h"
#include "kridan/KridanPage.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanTestSupport.h"
#include "tests/support/ControlPlaces.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/KridanExamples.h"
#include "tests/support/PageControls.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TabOrder.h"
#include "text/Dates.h"
#include "text/Regional.h"
#include "ui/FieldText.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

// Drives a KridanPage the way a user does: a date is selected in the calendar, the button clicked
// and the text of the result field read back. Expected texts come from the shared examples, from
// literals or from the half-hour walk. The fixture shows a page with German settings at a fixed
// size before each test, and errors_ collects error texts, so tests can check that none appeared.
// Other tests check the controls' places, the month tables, the reference picker and the tab
// order.
class KridanPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.resize(531, 600);
    page_.show();
  }

  // Selecting a day alone is not relied on to convert; the click does that, and the field is read
  // right after it.
  std::string Convert(QDate day) {
    ui_.kal_kr_kalender->setSelectedDate(day);
    QTest::mouseClick(ui_.cmd_kr_umrechnen, Qt::LeftButton);
    return Result();
  }
  std::string Result() const { return ui_.inp_kr_zieltag->text().toStdString(); }

  KridanPage page_{RegionalSettings::German()};
  // Declared after page_ because it is built from the page's address, and members are constructed
  // in order of declaration.
  KridanControls ui_{&page_};
  ErrorCapture errors_;
};

TEST_F(KridanPageTest, ClickOnTheInitialDateShowsItsKridanDate) {
  const auto& rows = examples::KridanExamples();
  // The row must match in settings as well as in day, since the fixture's page writes its text in
  // German format.
  const auto initial = std::find_if(rows.begin(), rows.end(), [](const examples::KridanExample& e) {
    return e.settings == examples::ExampleSettings::German && examples::CivilOf(e.earth) == kKridanCalendarInitialDay;
  });
  // Stops the test here if no row matches, as the end iterator must not be dereferenced below.
  ASSERT_NE(initial, rows.end());
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(ui_.kal_kr_kalender->selectedDate(), QDateOf(kKridanCalendarInitialDay));
  QTest::mouseClick(ui_.cmd_kr_umrechnen, Qt::LeftButton);
  EXPECT_EQ(Result(), initial->kridan);
  // A second click on the same day must replace the text with the same one, not append to it or go
  // on from it.
  QTest::mouseClick(ui_.cmd_kr_umrechnen, Qt::LeftButton);
  EXPECT_EQ(Result(), initial->kridan);
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// Each example picked on a new page under its settings.
TEST(KridanPageExamples, PickedDatesShowTheirKridanDates) {
  for (const examples::KridanExample& e : examples::KridanExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    // The settings are given to the constructor, so each example needs a page of its own.
    KridanPage page{examples::RegionalSettingsOf(e.settings)};
    page.show();
    const KridanControls ui{&page};
    // A new capture for each example ties an error to the example named in the trace.
    ErrorCapture errors;
    ui.kal_kr_kalender->setSelectedDate(QDateOf(examples::CivilOf(e.earth)));
    QTest::mouseClick(ui.cmd_kr_umrechnen, Qt::LeftButton);
    EXPECT_EQ(ui.inp_kr_zieltag->text().toStdString(), e.kridan);
    EXPECT_EQ(errors.texts, QStringList());
  }
}

// The page's answers from its memos against the half-hour walk over the same
// tables, at both ends of the calendar's range.
TEST_F(KridanPageTest, FarthestDatesMatchTheHalfHourWalk) {
  for (const QDate day : {QDate(1, 1, 1), QDate(9999, 12, 31)}) {
    SCOPED_TRACE(day.toString().toStdString());
    const std::string shown = Convert(day);
    kridan_test::TableLookup lookup;
    // Noon will do for the walk: the examples give the same text at the first and the last
    // millisecond of a day.
    const TDateTime target = ComposeDateTime(DayFromCivil(day.year(), day.month(), day.day()), 0.5);
    const KridanDate walked =
        reference::EarthDateToKridanByHalfHours(kridan_test::PageInputs(target), lookup.Lengths(7));
    EXPECT_EQ(shown, KridanDateText(walked, kridan_test::MonthName, RegionalSettings::German()));
  }
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// The tables take no typing, and the button converts with the page's
// calendar whatever a program writes into them.
TEST_F(KridanPageTest, TablesAreReadOnlyAndTheConversionDoesNotReadThem) {
  struct Row {
    QPlainTextEdit* memo;
    int line;  // 0-based
    const char* text;
  };
  // Month 8 of an even year, entered on the way to 15.08.2271; the name of
  // the result's month 11.
  const Row rows[] = {{ui_.mem_kr_monatslaengen, 7, "23a"}, {ui_.mem_kr_monatsnamen, 10, "Tsempir"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.memo->objectName().toStdString());
    // Kept to compare after the typing and to put back at the end, so that the second row starts
    // with an unchanged first table.
    const QString before = r.memo->toPlainText();
    r.memo->setFocus();
    QTest::keyClicks(r.memo, QStringLiteral("23a"));
    QTest::keyClick(r.memo, Qt::Key_Backspace);
    EXPECT_EQ(r.memo->toPlainText(), before);
    QStringList lines = before.split(QLatin1Char('\n'));
    lines[r.line] = QString::fromUtf8(r.text);
    // Read-only stops the keyboard but not setPlainText, so this does change the memo. A
    // conversion reading it would meet \"23a\" as a length or print the name without \"-Dan\".
    r.memo->setPlainText(lines.join(QLatin1Char('\n')));
    // Midnight of 15.08.2271 is about 1425 hours past the reference instant, some 77 days of 18.5
    // hours. Counted from day 24 of month 7 that is 101; less the 31, 23, 29 and 1 days of months
    // 7 to 10 it leaves day 17 of month 11. Month 10 has its single day because 11562 is even.
    EXPECT_EQ(Convert(QDate(2271, 8, 15)), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
    r.memo->setPlainText(before);
  }
  EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(KridanPageTest, ControlsSitAtTheirPlacesWithTheirTexts) {
  struct Row {
    ControlPlace place;
    // Null skips the text check, as for the date picker, the calendar and the memo of names.
    const char* text;  // caption or initial text
    bool hidden;
  };
  const Row rows[] = {
      {{"Label_kr_1", 150, 6, 42, 13}, "0:00 Uhr", false},
      {{"Label_kr_11", 67, 286, 67, 13}, "Monatslängen", false},
      {{"Label_kr_2", 84, 235, 112, 13}, "Ergibt folgendes Datum", false},
      {{"Label_kr_3", 240, 79, 124, 13}, "Tageslänge in Erdstunden", true},
      {{"lbl_kr_Referenzdatum", 256, 28, 99, 13}, "Referenzdatum Erde", true},
      {{"cmd_kr_umrechnen", 71, 200, 125, 25}, "umrechnen", false},
      {{"chk_kr_monat_dynamisch", 294, 130, 131, 17}, "verschiedene Längen", true},
      {{"inp_kr_mon", 378, 161, 47, 21}, "17", true},
      {{"inp_kr_refjahr", 378, 242, 47, 21}, "11562", true},
      {{"inp_kr_refmonat", 378, 215, 47, 21}, "7", true},
      {{"inp_kr_reftag", 378, 188, 47, 21}, "24", true},
      {{"inp_kr_std", 378, 76, 47, 21}, "18,5", true},
      {{"inp_kr_tag", 378, 103, 47, 21}, "30", true},
      {{"inp_kr_zieltag", 12, 255, 250, 21}, "", false},
      {{"dtp_kr_ref", 366, 25, 85, 21}, nullptr, true},
      {{"kal_kr_kalender", 48, 25, 191, 161}, nullptr, false},
      {{"mem_kr_monatsnamen", 266, 318, 159, 231}, nullptr, false},
  };
  EXPECT_EQ(page_.objectName(), QStringLiteral("Tab_kridan"));
  for (const Row& r : rows) {
    ExpectAtItsPlace(&page_, r.place);
    const QWidget* w = FindControl<QWidget>(&page_, r.place.name);
    ASSERT_NE(w, nullptr);
    // isHidden tells whether the control itself was hidden, whatever the state of its parents.
    EXPECT_EQ(w->isHidden(), r.hidden) << r.place.name;
    if (r.text) {
      EXPECT_EQ(ControlText(w).toStdString(), r.text) << r.place.name;
    }
  }
  EXPECT_TRUE(ui_.chk_kr_monat_dynamisch->isChecked());
  EXPECT_TRUE(ui_.inp_kr_zieltag->isReadOnly());
}

TEST_F(KridanPageTest, TablesHoldTheMonthsLineByLine) {
  const QPlainTextEdit* even = ui_.mem_kr_monatslaengen;
  const QPlainTextEdit* odd = ui_.mem_kr_monatslaengen_ungerade;
  const QPlainTextEdit* names = ui_.mem_kr_monatsnamen;
  EXPECT_EQ(even->toPlainText(), QStringLiteral("29\n31\n29\n31\n17\n31\n31\n23\n29\n1\n31\n29\n31\n29\n31\n29\n31"));
  EXPECT_EQ(odd->toPlainText(), QStringLiteral("29\n31\n29\n31\n17\n31\n31\n23\n29\n11\n31\n29\n31\n29\n31\n29\n31"));
  EXPECT_EQ(names->toPlainText(), QStringLiteral("Sil-Diran\nDarkek-Lin\nWarun-Kar\nMar-Tiran\nKuran-Tir\n"
                                                 "Tunan-Rin\nSampan-Dor\nBal-Ten\nKartim-Nur\nJanun-Din\n"
                                                 "Tsempir-Dan\nSelif-Anin \nHamask-Kir\nKarun-Hel\nHeres-Sun\n"
                                                 "Lanir-Dun\nKar-Merin"));
  for (const QPlainTextEdit* memo : {even, odd, names}) {
    EXPECT_TRUE(memo->isReadOnly());
    // Each line is one block; a line break after the last name or number would make an 18th.
    EXPECT_EQ(memo->document()->blockCount(), 17);
  }
  // MemoLine counts from 1, and the blank at the end of this name belongs to it.
  EXPECT_EQ(MemoLine(names, 12), "Selif-Anin ");
}

// Under the window's look (its font) each table shows all 17 lines, each on
// one line of the memo.
TEST(KridanPageLook, TablesShowEveryLineUnwrapped) {
  // Applied before the page is made, so that the page is built and laid out with this font. The
  // fixture would already have made its page by now, hence the plain TEST.
  ApplyApplicationLook(*qApp);
  KridanPage page{RegionalSettings::German()};
  page.resize(531, 600);
  page.show();
  const KridanControls ui{&page};
  for (const QPlainTextEdit* memo :
       {ui.mem_kr_monatslaengen, ui.mem_kr_monatslaengen_ungerade, ui.mem_kr_monatsnamen}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    const QTextCursor last(memo->document()->lastBlock());
    // cursorRect is in viewport coordinates, so a bottom within the height means that the last
    // line is visible without scrolling.
    EXPECT_LE(memo->cursorRect(last).bottom(), memo->viewport()->height());
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
      // A block wrapped by the memo's width would have two or more layout lines.
      EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
  }
}

TEST_F(KridanPageTest, ReferencePickerHoldsItsDateAndTimeExactly) {
  // The widget has to keep the milliseconds; losing the 765 would shift the Double compared below.
  EXPECT_EQ(ui_.dtp_kr_ref->dateTime(), QDateTime(QDate(2271, 6, 16), QTime(14, 39, 20, 765)));
  EXPECT_EQ(ReadCalendarDate(*ui_.dtp_kr_ref), ComposeDateTime(135673, TimeOfDay(14, 39, 20, 765)));
  // The hexadecimal literal names one exact Double, and EXPECT_EQ allows no rounding difference.
  EXPECT_EQ(ReadCalendarDate(*ui_.dtp_kr_ref), 0x1.08fcce2a0237p+17);  // 135673.61065700231
}

TEST_F(KridanPageTest, TabOrderRunsFromTheButtonToTheTables) {
  // Keyboard focus needs an active window, so the test waits for it and stops if it does not come.
  page_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page_));
  // After the button the controls follow in alphabetical order of their names, and the list
  // includes ones the page hides.
  ExpectTabOrder(&page_,
                 {"cmd_kr_umrechnen", "chk_kr_monat_dynamisch", "dtp_kr_ref", "inp_kr_mon", "inp_kr_refjahr",
                  "inp_kr_refmonat", "inp_kr_reftag", "inp_kr_std", "inp_kr_tag", "inp_kr_zieltag", "kal_kr_kalender",
                  "mem_kr_monatslaengen", "mem_kr_monatslaengen_ungerade", "mem_kr_monatsnamen"});
}

}  // namespace
}  // namespace orvik::ui
