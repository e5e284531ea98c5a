// SPDX-License-Identifier: MIT
// Tests of the "Kridanscher Datumsrechner" page on the offscreen platform.
#include <gtest/gtest.h>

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

#include "app/Controls.h"
#include "app/ErrorPresenter.h"
#include "app/Look.h"
#include "app/Settings.h"
#include "kridan/KridanPage.h"
#include "kridan/KridanReference.h"
#include "tests/kridan/KridanTestSupport.h"
#include "text/Dates.h"
#include "text/Regional.h"

namespace orvik::ui {
namespace {

class KridanPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentSettings(RegionalSettings::German());
    previousPresenter_ = SetErrorPresenter(
        [this](QWidget*, const QString&, const QString& text) { messages_.push_back(text.toStdString()); });
    page_.resize(531, 600);
    page_.show();
  }
  void TearDown() override {
    SetErrorPresenter(previousPresenter_);
    SetCurrentSettings(RegionalSettings::German());
  }

  std::string Convert(QDate day) {
    page_.kal_kr_kalender->setSelectedDate(day);
    QTest::mouseClick(page_.cmd_kr_umrechnen, Qt::LeftButton);
    return Result();
  }
  std::string Result() const { return page_.inp_kr_zieltag->text().toStdString(); }

  KridanPage page_;
  std::vector<std::string> messages_;
  ErrorPresenter previousPresenter_;
};

TEST_F(KridanPageTest, ClickOnTheInitialDateShowsItsKridanDate) {
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(page_.kal_kr_kalender->selectedDate(), QDate(2271, 8, 15));
  QTest::mouseClick(page_.cmd_kr_umrechnen, Qt::LeftButton);
  EXPECT_EQ(Result(), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
  QTest::mouseClick(page_.cmd_kr_umrechnen, Qt::LeftButton);
  EXPECT_EQ(Result(), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(KridanPageTest, PickedDatesShowTheirKridanDates) {
  struct Row {
    QDate day;
    const char* text;
  };
  const Row rows[] = {
      {QDate(2271, 6, 16), "24. Sampan-Dor 11562   0 Uhr"},
      {QDate(2271, 6, 17), "25. Sampan-Dor 11562   5 Uhr 30 Min."},
      {QDate(2271, 6, 15), "22. Sampan-Dor 11562   13 Uhr"},
      {QDate(2271, 7, 13), "5. Kartim-Nur 11562   0 Uhr 30 Min."},
      {QDate(2271, 8, 26), "1. Selif-Anin  11562   2 Uhr"},
      {QDate(2272, 7, 31), "11. Janun-Din 11563   3 Uhr 30 Min."},
      {QDate(2270, 8, 10), "11. Janun-Din 11561   15 Uhr 30 Min."},
  };
  for (const Row& r : rows) EXPECT_EQ(Convert(r.day), r.text) << r.day.toString().toStdString();
  EXPECT_TRUE(messages_.empty());
}

// The page's answers from its memos against the half-hour walk over the same
// tables, at both ends of the calendar's range.
TEST_F(KridanPageTest, FarthestDatesMatchTheHalfHourWalk) {
  for (const QDate day : {QDate(1, 1, 1), QDate(9999, 12, 31)}) {
    SCOPED_TRACE(day.toString().toStdString());
    const std::string shown = Convert(day);
    kridan_test::TableLookup lookup;
    const TDateTime target = ComposeDateTime(DayFromCivil(day.year(), day.month(), day.day()), 0.5);
    const KridanDate walked =
        reference::EarthDateToKridanByHalfHours(kridan_test::PageInputs(target), lookup.Lengths(7));
    EXPECT_EQ(shown, KridanDateText(walked, kridan_test::MonthName, RegionalSettings::German()));
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(KridanPageTest, UserSettingsDoNotChangeTheResult) {
  const std::string german = Convert(QDate(2271, 8, 15));
  SetCurrentSettings(RegionalSettingsForLocale(QStringLiteral("C"), QStringLiteral("C")));
  page_.inp_kr_zieltag->clear();
  EXPECT_EQ(Convert(QDate(2271, 8, 15)), german);
  EXPECT_EQ(Convert(QDate(2271, 8, 26)), "1. Selif-Anin  11562   2 Uhr");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(KridanPageTest, AnErrorKeepsThePreviousResult) {
  const std::string before = Convert(QDate(2271, 6, 17));
  // Month 8 of an even year, entered on the way to 15.08.2271.
  QStringList lengths = page_.mem_kr_monatslaengen->toPlainText().split(QLatin1Char('\n'));
  lengths[7] = QStringLiteral("23a");
  page_.mem_kr_monatslaengen->setPlainText(lengths.join(QLatin1Char('\n')));
  EXPECT_EQ(Convert(QDate(2271, 8, 15)), before);
  EXPECT_EQ(messages_, std::vector<std::string>{"'23a' ist kein gültiger Integerwert."});
}

TEST_F(KridanPageTest, ControlsSitAtTheirPlacesWithTheirTexts) {
  struct Row {
    const char* name;
    int left, top, width, height;
    const char* text;  // caption or initial text
    bool hidden;
  };
  const Row rows[] = {
      {"Label_kr_1", 150, 6, 42, 13, "0:00 Uhr", false},
      {"Label_kr_11", 67, 286, 67, 13, "Monatslängen", false},
      {"Label_kr_2", 84, 235, 112, 13, "Ergibt folgendes Datum", false},
      {"Label_kr_3", 240, 79, 124, 13, "Tageslänge in Erdstunden", true},
      {"lbl_kr_Referenzdatum", 256, 28, 99, 13, "Referenzdatum Erde", true},
      {"cmd_kr_umrechnen", 71, 200, 125, 25, "umrechnen", false},
      {"chk_kr_monat_dynamisch", 294, 130, 131, 17, "verschiedene Längen", true},
      {"inp_kr_mon", 378, 161, 47, 21, "17", true},
      {"inp_kr_refjahr", 378, 242, 47, 21, "11562", true},
      {"inp_kr_refmonat", 378, 215, 47, 21, "7", true},
      {"inp_kr_reftag", 378, 188, 47, 21, "24", true},
      {"inp_kr_std", 378, 76, 47, 21, "18,5", true},
      {"inp_kr_tag", 378, 103, 47, 21, "30", true},
      {"inp_kr_zieltag", 12, 255, 250, 21, "", false},
      {"dtp_kr_ref", 366, 25, 85, 21, nullptr, true},
      {"kal_kr_kalender", 48, 25, 191, 161, nullptr, false},
      {"mem_kr_monatsnamen", 266, 318, 159, 231, nullptr, false},
  };
  EXPECT_EQ(page_.objectName(), QStringLiteral("Tab_kridan"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto* w = page_.findChild<QWidget*>(QLatin1String(r.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &page_);
    EXPECT_EQ(w->pos(), QPoint(r.left, r.top));
    // A label grows to its caption; every other control keeps its size.
    if (!qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(w->size(), QSize(r.width, r.height));
    }
    EXPECT_EQ(w->isHidden(), r.hidden);
    if (!r.text) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    EXPECT_EQ(text.toStdString(), r.text);
  }
  EXPECT_TRUE(page_.chk_kr_monat_dynamisch->isChecked());
  EXPECT_TRUE(page_.inp_kr_zieltag->isReadOnly());
}

TEST_F(KridanPageTest, TablesHoldTheMonthsLineByLine) {
  const QPlainTextEdit* even = page_.mem_kr_monatslaengen;
  const QPlainTextEdit* odd = page_.mem_kr_monatslaengen_ungerade;
  const QPlainTextEdit* names = page_.mem_kr_monatsnamen;
  EXPECT_EQ(even->toPlainText(), QStringLiteral("29\n31\n29\n31\n17\n31\n31\n23\n29\n1\n31\n29\n31\n29\n31\n29\n31"));
  EXPECT_EQ(odd->toPlainText(), QStringLiteral("29\n31\n29\n31\n17\n31\n31\n23\n29\n11\n31\n29\n31\n29\n31\n29\n31"));
  EXPECT_EQ(names->toPlainText(), QStringLiteral("Sil-Diran\nDarkek-Lin\nWarun-Kar\nMar-Tiran\nKuran-Tir\n"
                                                 "Tunan-Rin\nSampan-Dor\nBal-Ten\nKartim-Nur\nJanun-Din\n"
                                                 "Tsempir-Dan\nSelif-Anin \nHamask-Kir\nKarun-Hel\nHeres-Sun\n"
                                                 "Lanir-Dun\nKar-Merin"));
  for (const QPlainTextEdit* memo : {even, odd, names}) {
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->document()->blockCount(), 17);
  }
  EXPECT_EQ(MemoLine(names, 12), "Selif-Anin ");
}

// Under the window's look (its font) each table shows all 17 lines, each on
// one line of the memo.
TEST(KridanPageLook, TablesShowEveryLineUnwrapped) {
  ApplyApplicationLook(*qApp);
  KridanPage page;
  page.resize(531, 600);
  page.show();
  for (const QPlainTextEdit* memo :
       {page.mem_kr_monatslaengen, page.mem_kr_monatslaengen_ungerade, page.mem_kr_monatsnamen}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    const QTextCursor last(memo->document()->lastBlock());
    EXPECT_LE(memo->cursorRect(last).bottom(), memo->viewport()->height());
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
      EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
  }
}

TEST_F(KridanPageTest, ReferencePickerHoldsItsDateAndTimeExactly) {
  EXPECT_EQ(page_.dtp_kr_ref->dateTime(), QDateTime(QDate(2271, 6, 16), QTime(14, 39, 20, 765)));
  EXPECT_EQ(ReadCalendarDate(*page_.dtp_kr_ref), ComposeDateTime(135673, TimeOfDay(14, 39, 20, 765)));
  EXPECT_NEAR(ReadCalendarDate(*page_.dtp_kr_ref), 135673.6106570023, 1e-9);
}

TEST_F(KridanPageTest, TabOrderRunsFromTheButtonToTheTables) {
  const std::vector<QWidget*> order = {page_.cmd_kr_umrechnen,
                                       page_.chk_kr_monat_dynamisch,
                                       page_.dtp_kr_ref,
                                       page_.inp_kr_mon,
                                       page_.inp_kr_refjahr,
                                       page_.inp_kr_refmonat,
                                       page_.inp_kr_reftag,
                                       page_.inp_kr_std,
                                       page_.inp_kr_tag,
                                       page_.inp_kr_zieltag,
                                       page_.kal_kr_kalender,
                                       page_.mem_kr_monatslaengen,
                                       page_.mem_kr_monatslaengen_ungerade,
                                       page_.mem_kr_monatsnamen};
  // Each control's next stop in the focus chain, skipping the controls'
  // inner children (the calendar's buttons and view, the picker's line edit).
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = order[i]->nextInFocusChain();
    while (next != order[i + 1] && order[i]->isAncestorOf(next)) next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i + 1]) << order[i]->objectName().toStdString();
  }
}

}  // namespace
}  // namespace orvik::ui
