// SPDX-License-Identifier: MIT
// The window "Kalenderblatt" driven through its controls, on the offscreen
// platform, with "now" fixed: the three calendars' sheets, errors in place of
// the title, stepping, switching, "Heute" and the marked row, the copy, the
// PDF and the printout (read back with pdftotext) and a failed write of
// them, names, tab order and size.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "sheet/Sheet.h"
#include "sheet/SheetWindow.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FindControl.h"
#include "tests/support/PageControls.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TabOrder.h"
#include "tests/support/WholeCaptions.h"
#include "text/Dates.h"
#include "text/Moment.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

// The window under test and each MakeSheet call for expected rows take these same settings, so a
// mismatch between them points to content and not to a differing date format.
const RegionalSettings kGerman = RegionalSettings::German();

// Turns the civil date into a day number and adds the time of day. Left out, hour and minute give
// midnight, so At(2271, 8, 15) is 15.08.2271 00:00.
Moment At(int y, int m, int d, int hour = 0, int minute = 0) { return MomentOf(DayFromCivil(y, m, d), hour, minute); }

// A sheet chosen as a user chooses it: the calendar's radio button, then its
// lists by the texts they show and its year field by typing.
struct Choice {
  Calendar calendar;
  const char* first;   // Erde and Kridan: the month; J'ebeem: the first name
  const char* second;  // J'ebeem: the second name; "" otherwise
  // Kept as text, not as a number, so that a test can type what is no year at all, such as "abc"
  // or "", as well as years beyond the range such as "10000".
  const char* year;
};

// Selects an entry by its visible text. The ASSERT leaves only this function: after an unknown
// text the caller carries on with the entry that was selected before, so further expectations may
// fail in its wake.
void Pick(QComboBox* list, const char* text) {
  const int index = list->findText(QString::fromUtf8(text));
  ASSERT_GE(index, 0) << text;
  // A combo box reports a change only when the index really changes, so picking the entry already
  // shown triggers nothing by itself.
  list->setCurrentIndex(index);
}

void Type(QLineEdit* field, const char* text) {
  // With the old text selected, the first key replaces it; otherwise "2272" typed into a field
  // showing "2271" would be added to the old digits. No Enter follows, and the tests read the
  // title straight afterwards.
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(text));
  // An empty text sends no keys, so the selected old text would stay in the field. Clearing it
  // explicitly makes "" a real choice.
  if (*text == '\0') field->clear();
}

void Choose(const SheetControls& c, const Choice& choice) {
  switch (choice.calendar) {
    case Calendar::Earth:
      c.rdb_kb_erde->click();
      Pick(c.cmb_kb_erde_monat, choice.first);
      Type(c.inp_kb_erde_jahr, choice.year);
      break;
    case Calendar::Jebeem:
      c.rdb_kb_jebeem->click();
      Pick(c.cmb_kb_jb_monat1, choice.first);
      Pick(c.cmb_kb_jb_monat2, choice.second);
      Type(c.inp_kb_jb_jahr, choice.year);
      break;
    case Calendar::Kridan:
      c.rdb_kb_kridan->click();
      Pick(c.cmb_kb_kr_monat, choice.first);
      Type(c.inp_kb_kr_jahr, choice.year);
      break;
  }
}

// The table's rows, each its four cells after tabs.
QStringList Rows(const QTableWidget* table) {
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      // A cell without an item becomes a visible marker, so the comparison fails with a readable
      // row instead of a null pointer being followed.
      cells << (item ? item->text() : QStringLiteral("(leer)"));
    }
    rows << cells.join(QLatin1Char('\t'));
  }
  return rows;
}

// A sheet's rows as the table should show them.
QStringList Rows(const Sheet& sheet) {
  QStringList rows;
  for (const SheetRow& row : sheet.rows) {
    rows << QString::fromStdString(row.earth + "\t" + row.weekday + "\t" + row.jebeem + "\t" + row.kridan);
  }
  return rows;
}

// The rows shown bold on the marked background, 0-based.
std::vector<int> MarkedRows(const QTableWidget* table) {
  // Needs an item in each cell, since the items are used without a null check. Returns the row
  // indexes in ascending order, or an empty list when no row is marked.
  std::vector<int> marked;
  for (int r = 0; r < table->rowCount(); ++r) {
    int bold = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      // Both signs are required in the same cell: a bold font without a background brush, or the
      // reverse, does not count as marked.
      if (item->font().bold() && item->background().style() != Qt::NoBrush) ++bold;
    }
    // With four columns a count of 4 is a marked row and 0 an ordinary one. Counts of 1 to 3 fail
    // the test and leave the row out of the result, which keeps a half-marked row from passing as
    // either.
    if (bold == table->columnCount()) marked.push_back(r);
    else EXPECT_EQ(bold, 0) << "row " << r + 1 << " marked in part";
  }
  return marked;
}

// Gives each test a fresh window with a clock it can set. The order of the members matters: now_
// is initialised before the window whose clock reads it, and the window is complete before ui_
// looks up its controls. Error texts are gathered in errors_, so a test can require that none
// appeared or compare them word for word.
class SheetWindowTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the font and style are in place before any of
  // its windows is built.
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    // Typed keys need an active window. A fatal failure here makes the framework skip the test
    // body, so no test runs against a window that never became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // The same label carries the sheet's title or the error text, so this one reading serves both
  // kinds of expectation.
  QString Title() const { return ui_.Label_kb_titel->text(); }

  // Lies far from the sheets of 2271 that most tests show, so no row is marked there until a test
  // moves the clock.
  Moment now_ = At(2026, 3, 10, 12, 0);
  // The lambda reads now_ at each call instead of keeping a copy, so assigning now_ in a test
  // changes the time the window gets when it next asks.
  SheetWindow window_{kGerman, [this] { return now_; }};
  SheetControls ui_{&window_};
  ErrorCapture errors_;
};

TEST_F(SheetWindowTest, OpensOnErdeAugust2271) {
  EXPECT_EQ(window_.objectName(), QStringLiteral("frm_kalenderblatt"));
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Kalenderblatt"));
  EXPECT_TRUE(window_.isWindow());
  EXPECT_TRUE(ui_.rdb_kb_erde->isChecked());
  EXPECT_EQ(ui_.cmb_kb_erde_monat->currentText(), QStringLiteral("August"));
  EXPECT_EQ(ui_.inp_kb_erde_jahr->text(), QStringLiteral("2271"));
  EXPECT_EQ(Title(), QStringLiteral("August 2271"));
  // The window is compared with a sheet built independently from kInitialSheet, so the opening
  // choice in the controls and the rows in the table must both match it.
  EXPECT_EQ(Rows(ui_.tbl_kb_blatt), Rows(MakeSheet(kInitialSheet, kGerman)));
  // Only the chosen calendar's row can be changed; the others show the
  // sheets that hold 01.08.2271.
  EXPECT_FALSE(ui_.cmb_kb_jb_monat1->isEnabled());
  EXPECT_FALSE(ui_.inp_kb_kr_jahr->isEnabled());
  // The two lists are joined without the apostrophe that the title puts between them: "Deihu" and
  // "kahleh" stand for Deihu'kahleh, whose third day is 01.08.2271.
  EXPECT_EQ(ui_.cmb_kb_jb_monat1->currentText() + ui_.cmb_kb_jb_monat2->currentText(), QStringLiteral("Deihukahleh"));
  EXPECT_EQ(ui_.cmb_kb_kr_monat->currentText(), QStringLiteral("Kartim-Nur"));
  // The table is read-only and has the four columns.
  EXPECT_EQ(ui_.tbl_kb_blatt->editTriggers(), QAbstractItemView::NoEditTriggers);
  QStringList captions;
  for (int c = 0; c < ui_.tbl_kb_blatt->columnCount(); ++c)
    captions << ui_.tbl_kb_blatt->horizontalHeaderItem(c)->text();
  EXPECT_EQ(captions, QStringList({"Erde", "Wochentag", "J'ebeem", "Kridan"}));
  // Checked besides the edit triggers: the triggers keep the user from starting an edit, while the
  // flag makes the item itself refuse one.
  EXPECT_FALSE(ui_.tbl_kb_blatt->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// The examples of each calendar, chosen through the lists and year fields;
// every row agrees with the core's sheet.
TEST_F(SheetWindowTest, EachCalendarsSheetThroughItsControls) {
  struct Case {
    Choice choice;
    SheetId sheet;
    const char* title;
    int rows;
    int row;  // 1-based, with its four texts
    const char* texts;
  };
  const Case cases[] = {
      {{Calendar::Earth, "August", "", "2271"},
       EarthSheet(8, 2271),
       "August 2271",
       31,
       31,
       "31.08.2271\tDonnerstag\t3. Deihu'haerth 524 nach der stummen Zeit\t7. Selif-Anin  11562   11 Uhr"},
      {{Calendar::Earth, "Januar", "", "1"}, EarthSheet(1, 1), "Januar 1", 31, 1, nullptr},
      {{Calendar::Earth, "Februar", "", "2272"}, EarthSheet(2, 2272), "Februar 2272", 29, 29, nullptr},
      {{Calendar::Jebeem, "Deihu", "lagga", "524"},
       JebeemSheet(1, 6, 524),
       "Deihu'lagga 524",
       15,
       1,
       "14.08.2271\tMontag\t1. Deihu'lagga 524 nach der stummen Zeit\t16. Tsempir-Dan 11562   10 Uhr"},
      {{Calendar::Jebeem, "Deihu", "lagga", "524"},
       JebeemSheet(1, 6, 524),
       "Deihu'lagga 524",
       15,
       15,
       "28.08.2271\tMontag\t15. Deihu'lagga 524 nach der stummen Zeit\t3. Selif-Anin  11562   13 Uhr"},
      {{Calendar::Kridan, "Tsempir-Dan", "", "11562"},
       KridanSheet(11, 11562),
       "Tsempir-Dan 11562",
       31,
       1,
       "02.08.2271 00:30\tMittwoch\t4. Deihu'kahleh 524 nach der stummen Zeit\t1. Tsempir-Dan 11562   0 Uhr"},
      {{Calendar::Kridan, "Tsempir-Dan", "", "11562"},
       KridanSheet(11, 11562),
       "Tsempir-Dan 11562",
       31,
       31,
       "25.08.2271 03:30\tFreitag\t12. Deihu'lagga 524 nach der stummen Zeit\t31. Tsempir-Dan 11562   0 Uhr"},
      {{Calendar::Kridan, "Selif-Anin", "", "11562"}, KridanSheet(12, 11562), "Selif-Anin 11562", -1, 0, nullptr},
      {{Calendar::Kridan, "Janun-Din", "", "11562"}, KridanSheet(10, 11562), "Janun-Din 11562", 1, 1, nullptr},
      {{Calendar::Kridan, "Janun-Din", "", "11563"}, KridanSheet(10, 11563), "Janun-Din 11563", 11, 11, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Choose(ui_, c.choice);
    EXPECT_EQ(Title(), QString::fromUtf8(c.title));
    const QStringList rows = Rows(ui_.tbl_kb_blatt);
    EXPECT_EQ(rows, Rows(MakeSheet(c.sheet, kGerman)));
    if (c.rows >= 0) {
      EXPECT_EQ(rows.size(), c.rows);
    }
    if (c.texts) {
      ASSERT_GE(rows.size(), c.row);
      EXPECT_EQ(rows[c.row - 1], QString::fromUtf8(c.texts));
    }
    ASSERT_TRUE(window_.ShownSheet().has_value());
    EXPECT_EQ(window_.ShownSheet()->id, c.sheet);
  }
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// A choice that makes no sheet in range shows why in place of the title,
// with an empty table and no message box; a good choice shows again.
TEST_F(SheetWindowTest, AChoiceOutOfRangeShowsTheErrorInPlaceOfTheTitle) {
  const QString range = QStringLiteral("Das Blatt liegt nicht ganz zwischen 01.01.0001 und 31.12.9999");
  struct Case {
    Choice choice;
    QString title;
    bool before, after;  // ◀ and ▶ enabled
  };
  const SheetId first = FirstSheetInRange(Calendar::Jebeem);
  const SheetId last = LastSheetInRange(Calendar::Kridan);
  const std::string beforeFirst = std::to_string(first.year - 1);
  const std::string afterLast = std::to_string(last.year + 1);
  const Case cases[] = {
      {{Calendar::Earth, "Januar", "", "10000"}, range, true, false},
      {{Calendar::Earth, "Dezember", "", "0"}, range, false, true},
      {{Calendar::Earth, "Mai", "", "abc"}, QStringLiteral("'abc' ist kein gültiger Integerwert"), false, false},
      {{Calendar::Earth, "Mai", "", ""}, QStringLiteral("'' ist kein gültiger Integerwert"), false, false},
      {{Calendar::Jebeem, "Nargo", "nargo", beforeFirst.c_str()}, range, false, true},
      {{Calendar::Kridan, "Sil-Diran", "", afterLast.c_str()}, range, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.toStdString() + " " + c.choice.year);
    Choose(ui_, c.choice);
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(ui_.tbl_kb_blatt->rowCount(), 0);
    EXPECT_FALSE(window_.ShownSheet().has_value());
    EXPECT_EQ(ui_.cmd_kb_zurueck->isEnabled(), c.before);
    EXPECT_EQ(ui_.cmd_kb_vor->isEnabled(), c.after);
    for (const QPushButton* output : {ui_.cmd_kb_kopieren, ui_.cmd_kb_drucken, ui_.cmd_kb_pdf})
      EXPECT_FALSE(output->isEnabled()) << output->objectName().toStdString();
  }
  EXPECT_EQ(errors_.texts, QStringList());
  Choose(ui_, {Calendar::Earth, "Mai", "", "2271"});
  EXPECT_EQ(Title(), QStringLiteral("Mai 2271"));
  EXPECT_EQ(ui_.tbl_kb_blatt->rowCount(), 31);
  EXPECT_TRUE(ui_.cmd_kb_kopieren->isEnabled());
}

// "◀" and "▶" step through the chosen calendar, across a year's end, and
// stop at the first and last sheets in range; from beyond the range they
// reach its nearest sheet.
TEST_F(SheetWindowTest, StepsThroughEachCalendarToItsEnds) {
  struct Case {
    Choice choice;
    const char* title;
    const char* next;  // after ▶; ◀ comes back
  };
  const Case cases[] = {
      {{Calendar::Earth, "Dezember", "", "2271"}, "Dezember 2271", "Januar 2272"},
      {{Calendar::Jebeem, "Noctro", "noctro", "523"}, "Noctro'noctro 523", "Nargo'nargo 524"},
      {{Calendar::Jebeem, "Nargo", "noctro", "524"}, "Nargo'noctro 524", "Deihu'nargo 524"},
      {{Calendar::Kridan, "Kar-Merin", "", "11562"}, "Kar-Merin 11562", "Sil-Diran 11563"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Choose(ui_, c.choice);
    ASSERT_EQ(Title(), QString::fromUtf8(c.title));
    QTest::mouseClick(ui_.cmd_kb_vor, Qt::LeftButton);
    EXPECT_EQ(Title(), QString::fromUtf8(c.next));
    ASSERT_TRUE(window_.ShownSheet().has_value());
    EXPECT_EQ(Rows(ui_.tbl_kb_blatt), Rows(MakeSheet(window_.ShownSheet()->id, kGerman)));
    QTest::mouseClick(ui_.cmd_kb_zurueck, Qt::LeftButton);
    EXPECT_EQ(Title(), QString::fromUtf8(c.title));
  }

  for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    SCOPED_TRACE(static_cast<int>(calendar));
    const SheetId first = FirstSheetInRange(calendar);
    const SheetId last = LastSheetInRange(calendar);
    window_.ShowSheet(first);
    EXPECT_EQ(Title(), QString::fromStdString(SheetTitle(first)));
    EXPECT_FALSE(ui_.cmd_kb_zurueck->isEnabled());
    EXPECT_TRUE(ui_.cmd_kb_vor->isEnabled());
    QTest::mouseClick(ui_.cmd_kb_vor, Qt::LeftButton);
    EXPECT_EQ(Title(), QString::fromStdString(SheetTitle(NextSheet(first))));
    EXPECT_TRUE(ui_.cmd_kb_zurueck->isEnabled());

    window_.ShowSheet(last);
    EXPECT_EQ(Title(), QString::fromStdString(SheetTitle(last)));
    EXPECT_TRUE(ui_.cmd_kb_zurueck->isEnabled());
    EXPECT_FALSE(ui_.cmd_kb_vor->isEnabled());

    // Beyond either end the step toward the range reaches its end sheet.
    window_.ShowSheet(NextSheet(NextSheet(last)));
    EXPECT_FALSE(ui_.cmd_kb_vor->isEnabled());
    QTest::mouseClick(ui_.cmd_kb_zurueck, Qt::LeftButton);
    EXPECT_EQ(Title(), QString::fromStdString(SheetTitle(last)));
    window_.ShowSheet(PreviousSheet(PreviousSheet(first)));
    EXPECT_FALSE(ui_.cmd_kb_zurueck->isEnabled());
    QTest::mouseClick(ui_.cmd_kb_vor, Qt::LeftButton);
    EXPECT_EQ(Title(), QString::fromStdString(SheetTitle(first)));
  }
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// Switching the calendar shows the new calendar's sheet that holds the first
// day of the sheet shown before; after a choice that made no sheet, the new
// calendar's row as it stands.
TEST_F(SheetWindowTest, SwitchingShowsTheSheetHoldingTheFirstDay) {
  struct Step {
    QRadioButton* radio;
    const char* title;
  };
  const Step steps[] = {
      {ui_.rdb_kb_jebeem, "Deihu'kahleh 524"},  // 01.08.2271: 3. Deihu'kahleh 524
      {ui_.rdb_kb_kridan, "Kartim-Nur 11562"},  // 30.07.2271 (1. Deihu'kahleh) 00:00: Kartim-Nur
      {ui_.rdb_kb_erde, "Juli 2271"},           // 1. Kartim-Nur 11562 0 Uhr lies in July
      {ui_.rdb_kb_kridan, "Bal-Ten 11562"},     // 01.07.2271 00:00, before Kartim-Nur
  };
  std::optional<SheetId> before = window_.ShownSheet()->id;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.title);
    s.radio->click();
    EXPECT_EQ(Title(), QString::fromUtf8(s.title));
    ASSERT_TRUE(window_.ShownSheet().has_value());
    EXPECT_EQ(window_.ShownSheet()->id, SwitchedSheet(*before, window_.ShownSheet()->id.calendar, kGerman));
    EXPECT_EQ(Rows(ui_.tbl_kb_blatt), Rows(MakeSheet(window_.ShownSheet()->id, kGerman)));
    before = window_.ShownSheet()->id;
  }

  Choose(ui_, {Calendar::Earth, "März", "", "x"});
  ui_.rdb_kb_jebeem->click();
  EXPECT_EQ(Title(), QStringLiteral("Deihu'kahleh 524")) << "the J'ebeem row as it was left";
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// "Heute" shows the sheet holding now in the chosen calendar and marks its
// row: today's date, or the Kridan day in progress. On 15.08.2271 the Kridan
// day 18 of Tsempir-Dan begins at 03:00.
TEST_F(SheetWindowTest, HeuteShowsTheSheetOfNowWithItsRowMarked) {
  struct Case {
    QRadioButton* radio;
    Moment now;
    const char* title;
    int row;  // 1-based
  };
  const Case cases[] = {
      {ui_.rdb_kb_erde, At(2271, 8, 15, 10, 0), "August 2271", 15},
      {ui_.rdb_kb_jebeem, At(2271, 8, 15, 10, 0), "Deihu'lagga 524", 2},
      {ui_.rdb_kb_kridan, At(2271, 8, 15, 10, 0), "Tsempir-Dan 11562", 18},
      {ui_.rdb_kb_kridan, At(2271, 8, 15, 2, 59), "Tsempir-Dan 11562", 17},
      {ui_.rdb_kb_kridan, At(2271, 8, 15, 3, 0), "Tsempir-Dan 11562", 18},
      {ui_.rdb_kb_erde, At(1, 1, 1, 0, 0), "Januar 1", 1},
      {ui_.rdb_kb_erde, At(9999, 12, 31, 23, 59), "Dezember 9999", 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " row " + std::to_string(c.row));
    window_.ShowSheet(EarthSheet(1, 3000));
    c.radio->click();
    now_ = c.now;
    QTest::mouseClick(ui_.cmd_kb_heute, Qt::LeftButton);
    EXPECT_EQ(Title(), QString::fromUtf8(c.title));
    EXPECT_EQ(MarkedRows(ui_.tbl_kb_blatt), std::vector<int>{c.row - 1});
    const QTableWidgetItem* marked = ui_.tbl_kb_blatt->item(c.row - 1, 0);
    EXPECT_EQ(marked->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("heute"));
  }
}

TEST_F(SheetWindowTest, OnlyTheSheetHoldingNowHasAMarkedRow) {
  now_ = At(2271, 8, 15, 10, 0);
  window_.ShowSheet(EarthSheet(7, 2271));
  EXPECT_EQ(MarkedRows(ui_.tbl_kb_blatt), std::vector<int>{});
  QTest::mouseClick(ui_.cmd_kb_vor, Qt::LeftButton);
  EXPECT_EQ(MarkedRows(ui_.tbl_kb_blatt), std::vector<int>{14});
  window_.ShowSheet(KridanSheet(12, 11562));
  EXPECT_EQ(MarkedRows(ui_.tbl_kb_blatt), std::vector<int>{});
}

TEST_F(SheetWindowTest, KopierenCopiesTheSheetAsOrvikBlattWritesIt) {
  for (const SheetId& sheet : {EarthSheet(8, 2271), JebeemSheet(1, 6, 524), KridanSheet(10, 11563)}) {
    SCOPED_TRACE(SheetTitle(sheet));
    window_.ShowSheet(sheet);
    QApplication::clipboard()->clear();
    QTest::mouseClick(ui_.cmd_kb_kopieren, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(SheetText(MakeSheet(sheet, kGerman))));
  }
  EXPECT_EQ(QApplication::clipboard()->text().split(QLatin1Char('\n')).first(), QStringLiteral("Janun-Din 11563"));
}

// ---- the PDF and the printout ---------------------------------------------------

struct PdfText {
  QString text;  // pdftotext -layout, blanks collapsed in every line
  QString info;  // pdfinfo
};

// Returns the program's standard output. A program that does not start, takes longer than 30
// seconds, crashes or exits with a code other than 0 records a failure and yields an empty string.
// The failure is not fatal, so the caller goes on and its own checks fail as well.
QString Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed (poppler-utils missing? scripts/setup.sh installs it): "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

PdfText ReadPdf(const QString& path) {
  PdfText pdf;
  QStringList lines;
  for (const QString& line : Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                 .split(QLatin1Char('\n'))) {
    // The -layout option keeps the columns apart with varying runs of blanks. Collapsing them to
    // one makes a printed row comparable with its plain text.
    lines << line.simplified();
  }
  pdf.text = lines.join(QLatin1Char('\n'));
  pdf.info = Run(QStringLiteral("pdfinfo"), {path});
  return pdf;
}

// The PDF holds one A4 portrait page: the title on a line of its own, and
// every row of the sheet on a line of its own, blanks collapsed.
void ExpectSheetOnOnePage(const QString& path, const Sheet& sheet) {
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  const PdfText pdf = ReadPdf(path);
  EXPECT_TRUE(pdf.info.contains(QRegularExpression(QStringLiteral("\nPages: +1\n")))) << pdf.info.toStdString();
  EXPECT_TRUE(pdf.info.contains(
      QRegularExpression(QStringLiteral("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
      << pdf.info.toStdString();
  const QStringList lines = pdf.text.split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QString::fromStdString(sheet.title))) << pdf.text.toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("Erde Wochentag J'ebeem Kridan"))) << pdf.text.toStdString();
  for (const SheetRow& row : sheet.rows) {
    const QString expected =
        QString::fromStdString(row.earth + " " + row.weekday + " " + row.jebeem + " " + row.kridan).simplified();
    EXPECT_TRUE(lines.contains(expected)) << "missing: " << expected.toStdString() << "\nin:\n"
                                          << pdf.text.toStdString();
  }
}

TEST_F(SheetWindowTest, AlsPdfSpeichernWritesTheSheetOnOneA4Page) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString offered;
  QString answer;
  window_.SetSaveFileChooser([&](QWidget* owner, const QString& suggested) {
    EXPECT_EQ(owner, &window_);
    offered = suggested;
    return answer;
  });
  for (const SheetId& sheet : {EarthSheet(8, 2271), JebeemSheet(1, 6, 524), KridanSheet(11, 11562)}) {
    SCOPED_TRACE(SheetTitle(sheet));
    window_.ShowSheet(sheet);
    answer = folder.filePath(QString::fromStdString(SheetTitle(sheet)) + QStringLiteral(".pdf"));
    QTest::mouseClick(ui_.cmd_kb_pdf, Qt::LeftButton);
    EXPECT_TRUE(offered.endsWith(QStringLiteral("/Kalenderblatt ") + QString::fromStdString(SheetTitle(sheet)) +
                                 QStringLiteral(".pdf")))
        << offered.toStdString();
    ExpectSheetOnOnePage(answer, MakeSheet(sheet, kGerman));
  }

  // A name without a suffix gets ".pdf"; a cancelled dialog writes nothing;
  // a file that cannot be written is an error box.
  answer = folder.filePath(QStringLiteral("blatt"));
  QTest::mouseClick(ui_.cmd_kb_pdf, Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(answer + QStringLiteral(".pdf")));
  const int files = static_cast<int>(QDir(folder.path()).entryList(QDir::Files).size());
  answer.clear();
  QTest::mouseClick(ui_.cmd_kb_pdf, Qt::LeftButton);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), files);
  EXPECT_TRUE(errors_.texts.isEmpty());

  // A name that is no file to write is an error box, and what has that name
  // stays: a missing folder, a folder, a named pipe (replaced, it would no
  // longer be one; as /dev/full would no longer be a device). The pipe has a
  // reader, so that a PDF written into it (16 KiB) would not wait for one.
  const QString pipe = folder.filePath(QStringLiteral("rohr.pdf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QFile reader;
  ASSERT_TRUE(reader.open(::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK), QIODevice::ReadOnly,
                          QFileDevice::AutoCloseHandle));
  const QString subfolder = folder.filePath(QStringLiteral("ordner.pdf"));
  ASSERT_TRUE(QDir().mkdir(subfolder));
  for (const QString& target : {folder.filePath(QStringLiteral("fehlt/blatt.pdf")), subfolder, pipe}) {
    SCOPED_TRACE(target.toStdString());
    errors_.texts.clear();
    answer = target;
    QTest::mouseClick(ui_.cmd_kb_pdf, Qt::LeftButton);
    EXPECT_EQ(errors_.texts, QStringList{QStringLiteral("Die Datei '") + answer +
                                         QStringLiteral("' kann nicht geschrieben werden.")});
  }
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("fehlt"))));
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(QDir(subfolder).isEmpty());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), files + 1) << "nothing but the pipe";
}

// While it lives, no file of this process grows beyond `bytes`: a write past
// that fails (EFBIG) as on a full disk, instead of ending the process (SIGXFSZ).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
    rlimit limit = previous_;
    limit.rlim_cur = std::min(bytes, previous_.rlim_max);
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const { return set_; }

 private:
  rlimit previous_{};
  bool set_ = false;
  void (*previousSignal_)(int);
};

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF that cannot be written whole (the disk full after 4 KiB) is an error
// box, through "Als PDF speichern…" and through "Drucken…" into a file; the
// file it was to replace keeps its old contents byte for byte, and nothing
// else is left in its folder.
TEST_F(SheetWindowTest, AFailedWriteIsAnErrorAndKeepsTheOldFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("blatt.pdf"));
  window_.SetSaveFileChooser([&](QWidget*, const QString&) { return path; });
  window_.SetPrintDialogRunner([&](QWidget*, QPrinter& printer) {
    printer.setOutputFileName(path);
    return true;
  });
  struct Route {
    const char* name;
    QPushButton* button;
  };
  for (const Route& route : {Route{"Als PDF speichern", ui_.cmd_kb_pdf}, Route{"Drucken", ui_.cmd_kb_drucken}}) {
    SCOPED_TRACE(route.name);
    window_.ShowSheet(KridanSheet(11, 11562));
    QTest::mouseClick(ui_.cmd_kb_pdf, Qt::LeftButton);
    const QByteArray old = Contents(path);
    ASSERT_GT(old.size(), 4096);
    ASSERT_TRUE(errors_.texts.isEmpty()) << errors_.texts.join(QLatin1Char('\n')).toStdString();

    window_.ShowSheet(EarthSheet(8, 2271));
    {
      const FileSizeLimit full(4096);
      ASSERT_TRUE(full.set());
      QTest::mouseClick(route.button, Qt::LeftButton);
    }
    EXPECT_EQ(errors_.texts,
              QStringList{QStringLiteral("Die Datei '") + path + QStringLiteral("' kann nicht geschrieben werden.")});
    const QByteArray now = Contents(path);
    EXPECT_TRUE(now == old) << now.size() << " bytes, " << old.size() << " before";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blatt.pdf")});
    errors_.texts.clear();
  }
}

TEST_F(SheetWindowTest, DruckenPrintsTheSameA4Page) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("druck.pdf"));
  bool accept = false;
  int asked = 0;
  window_.SetPrintDialogRunner([&](QWidget* owner, QPrinter& printer) {
    EXPECT_EQ(owner, &window_);
    ++asked;
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    printer.setOutputFileName(path);
    return accept;
  });
  window_.ShowSheet(KridanSheet(11, 11562));
  QTest::mouseClick(ui_.cmd_kb_drucken, Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QFile::exists(path)) << "the dialog was cancelled";
  accept = true;
  QTest::mouseClick(ui_.cmd_kb_drucken, Qt::LeftButton);
  ExpectSheetOnOnePage(path, MakeSheet(KridanSheet(11, 11562), kGerman));
  EXPECT_TRUE(errors_.texts.isEmpty());
}

// ---- look and access --------------------------------------------------------------

TEST_F(SheetWindowTest, ButtonsAreNamedForScreenReadersAndExplainThemselves) {
  struct Button {
    QPushButton* button;
    const char* caption;
    const char* name;
  };
  // The arrow buttons are the reason for separate names: a screen reader needs "voriges Blatt"
  // where the caption is just "◀". For the others, caption and name agree.
  const Button buttons[] = {
      {ui_.cmd_kb_zurueck, "◀", "voriges Blatt"},   {ui_.cmd_kb_vor, "▶", "nächstes Blatt"},
      {ui_.cmd_kb_heute, "Heute", "Heute"},         {ui_.cmd_kb_kopieren, "Kopieren", "Kopieren"},
      {ui_.cmd_kb_drucken, "Drucken…", "Drucken…"}, {ui_.cmd_kb_pdf, "Als PDF speichern…", "Als PDF speichern…"},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b.button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(b.name));
    EXPECT_FALSE(b.button->toolTip().isEmpty());
  }
  // The table's accessible name is the title of the sheet it shows, here the one the window opens
  // with.
  const std::pair<QWidget*, const char*> fields[] = {
      {ui_.cmb_kb_erde_monat, "Erde Monat"},    {ui_.inp_kb_erde_jahr, "Erde Jahr"},
      {ui_.cmb_kb_jb_monat1, "J'ebeem Name 1"}, {ui_.cmb_kb_jb_monat2, "J'ebeem Name 2"},
      {ui_.inp_kb_jb_jahr, "J'ebeem Jahr"},     {ui_.cmb_kb_kr_monat, "Kridan Monat"},
      {ui_.inp_kb_kr_jahr, "Kridan Jahr"},      {ui_.tbl_kb_blatt, "August 2271"},
  };
  for (const auto& [field, name] : fields) EXPECT_EQ(field->accessibleName(), QString::fromUtf8(name));
  // Only direct children are asked, since tables and combo boxes contain inner widgets of their
  // own that do not follow this naming.
  for (QWidget* w : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(w->objectName().contains(QLatin1String("_kb_"))) << w->objectName().toStdString();
  }
}

TEST_F(SheetWindowTest, TabOrderRunsThroughTheChoiceThenTheSheet) {
  window_.ShowSheet(JebeemSheet(1, 6, 524));
  ExpectTabOrder(&window_, {"rdb_kb_erde", "cmb_kb_erde_monat", "inp_kb_erde_jahr", "rdb_kb_jebeem",
                            "cmb_kb_jb_monat1", "cmb_kb_jb_monat2", "inp_kb_jb_jahr", "rdb_kb_kridan",
                            "cmb_kb_kr_monat", "inp_kb_kr_jahr", "cmd_kb_zurueck", "cmd_kb_heute", "cmd_kb_vor",
                            "tbl_kb_blatt", "cmd_kb_chronik", "cmd_kb_kopieren", "cmd_kb_drucken", "cmd_kb_pdf"});
}

// The widest text of each column fits it, and no scroll bar shows.
void ExpectWholeSheet(const QTableWidget* table) {
  EXPECT_FALSE(table->verticalScrollBar()->isVisible());
  EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
  for (int c = 0; c < table->columnCount(); ++c) {
    for (int r = 0; r < table->rowCount(); ++r) {
      const QTableWidgetItem* item = table->item(r, c);
      // Measured with the item's own font, so the wider bold text of a marked row is taken into
      // account.
      const int text = QFontMetrics(item->font()).horizontalAdvance(item->text());
      EXPECT_LT(text, table->columnWidth(c)) << r + 1 << "/" << c + 1 << " " << item->text().toStdString();
    }
  }
  // Rows and columns are laid out from the top left, so if the last cell lies wholly inside the
  // viewport, the cells before it do too.
  const QRect cells = table->visualRect(table->model()->index(table->rowCount() - 1, table->columnCount() - 1));
  EXPECT_TRUE(table->viewport()->rect().contains(cells)) << "the last cell lies outside the table";
}

// At its opening size the window shows a sheet of 31 rows of each calendar
// whole, and fits a 1280 x 1024 screen with room for its frame; larger, the
// table grows with it.
TEST_F(SheetWindowTest, OpensLargeEnoughForEvery31RowSheetAndGrows) {
  const QSize opening = window_.size();
  EXPECT_LE(opening.width(), 1280 - 40);
  EXPECT_LE(opening.height(), 1024 - 100);
  QStringList longest;
  for (const SheetId& sheet : {EarthSheet(8, 2271), KridanSheet(11, 11562), JebeemSheet(1, 6, 524)}) {
    SCOPED_TRACE(SheetTitle(sheet));
    now_ = MakeSheet(sheet, kGerman).rows.back().values.earth;  // the last row marked, in bold
    window_.ShowSheet(sheet);
    QApplication::processEvents();
    ExpectWholeSheet(ui_.tbl_kb_blatt);
  }
  const QSize table = ui_.tbl_kb_blatt->size();
  window_.resize(opening + QSize(200, 100));
  QApplication::processEvents();
  EXPECT_EQ(ui_.tbl_kb_blatt->size(), table + QSize(200, 100));
  int columns = 0;
  for (int c = 0; c < 4; ++c) columns += ui_.tbl_kb_blatt->columnWidth(c);
  EXPECT_EQ(columns, ui_.tbl_kb_blatt->viewport()->width()) << "the columns share the width";
  EXPECT_EQ(ui_.cmd_kb_pdf->geometry().right(), window_.width() - 17);
  EXPECT_EQ(ui_.cmd_kb_pdf->geometry().bottom(), window_.height() - 9);
}

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

// With the fallback font too, no caption is cut and no two controls overlap.
TEST(SheetWindowLook, NoCaptionIsCutAndNoControlsOverlapInEitherFont) {
  for (const WindowFont font : {WindowFont::Tahoma, WindowFont::Fallback}) {
    SCOPED_TRACE(font == WindowFont::Tahoma ? "Tahoma" : "Fallback");
    // Applied before the window is built, so its controls are created and measured with the font
    // under test.
    ApplyApplicationLook(*qApp, font);
    // Builds its own window instead of using the fixture, whose look is set once for the whole
    // suite before any window exists.
    SheetWindow window(kGerman, [] { return At(2271, 8, 15); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) {
      EXPECT_TRUE(window.rect().contains(w->geometry())) << w->objectName().toStdString();
      if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The caption with the style's margins on either side (the small
        // step buttons are narrower than the style's smallest text button).
        const qreal caption = QFontMetricsF(button->font()).horizontalAdvance(button->text()) +
                              2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(caption, button->width()) << Name(w);
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Compared with the contents rectangle and not the full width, because a label's frame and
        // margins take away space from the text.
        EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << Name(w);
      } else if (qobject_cast<QRadioButton*>(w)) {
        EXPECT_LE(w->sizeHint().width(), w->width()) << Name(w);
      } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        ExpectItemsWhole(list);
      }
      for (QWidget* other : controls) {
        if (other == w) continue;
        // Rectangles that merely touch do not intersect, so controls may stand edge to edge.
        EXPECT_FALSE(w->geometry().intersects(other->geometry())) << Name(w) << " " << Name(other);
      }
    }
    // At the smallest size the user can reach, the controls must still lie inside the window.
    window.resize(window.minimumSize());
    QApplication::processEvents();
    for (QWidget* w : controls) EXPECT_TRUE(window.rect().contains(w->geometry())) << w->objectName().toStdString();
  }
  // The look belongs to the whole application, so the default is restored for tests that run later
  // in the same process.
  ApplyApplicationLook(*qApp);
}

}  // namespace
}  // namespace orvik::ui
