// SPDX-License-Identifier: MIT
// The main window: caption, size and place, pages, control names, tool tips,
// tab order and the error box's title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "planner/PlannerPage.h"
#include "tests/support/ControlPlaces.h"
#include "tests/support/FindControl.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TabOrder.h"
#include "text/Regional.h"
#include "ui/ErrorPresenter.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

// Drives the main window as a user would, finding its controls by object name, so those names must
// stay in step with the tests. The fixture sets the application's look once, then builds a fresh
// window with German settings for each test; tests that need focus or a settled layout first show
// it and wait. Pages are addressed by index, with the planner at 3, and that page exists only once
// its tab is shown or plannerPage() is called. The error box's title is tested without a window.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  // Built anew for each test and not shown, so a page change, a resize or a computed result in one
  // test can't reach the next.
  MainWindow window{RegionalSettings::German()};
};

// All of this is read without show(), so the constructor alone must have set the size and place.
TEST_F(WindowTest, OpensAtTheUpperLeftWithItsCaptionAndClientArea) {
  EXPECT_EQ(window.objectName(), QStringLiteral("frm_main"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ruzevovir Orvik-Messer ;-)"));
  EXPECT_EQ(window.size(), QSize(531, 634));
  EXPECT_EQ(window.pos(), QPoint(0, 0));
  EXPECT_EQ(QApplication::font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(QApplication::font().pixelSize(), 11);
}

TEST_F(WindowTest, HoldsTheThreeCalculatorsThenThePlannerWithTheKridanPageInFront) {
  QTabWidget* pages = FindControl<QTabWidget>(&window, "pgc_main");
  ASSERT_NE(pages, nullptr);
  // Both arrays run in page order, which the other tests rely on when they use bare indexes: 0 for
  // the travel page, 2 for the Kridan page, 3 for the planner.
  const char* names[] = {"tab_Reisegeschwindigkeit", "tab_jebeemrechner", "Tab_kridan", "tab_reiseplaner"};
  const char* captions[] = {"Reisegeschwindigkeit", "J'ebeemscher Zeitrechner", "Kridanscher Datumsrechner",
                            "Reiseplaner"};
  // Asserted, not just expected, because the loop dereferences widget(i), which is null for an
  // index past the last page.
  ASSERT_EQ(pages->count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pages->widget(i)->objectName(), QLatin1String(names[i]));
    EXPECT_EQ(pages->tabText(i), QString::fromUtf8(captions[i]));
  }
  EXPECT_EQ(pages->currentIndex(), 2);
}

// The planner page is built when its tab is first shown, in its stand-in's
// place: same caption, same name, the window no larger.
TEST_F(WindowTest, BuildsThePlannerPageWhenItsTabIsFirstShown) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QSize smallest = window.minimumSize();
  // Kept only for comparing addresses. It must not be dereferenced after the switch, which puts
  // another widget in its place.
  const QWidget* standIn = window.pages()->widget(3);
  // Searches the window directly, since asking plannerPage() for the button would build the page
  // and defeat the check.
  EXPECT_EQ(window.findChild<QWidget*>("cmd_rp_ankunft"), nullptr) << "built before it was shown";
  window.pages()->setCurrentIndex(3);
  QApplication::processEvents();
  ASSERT_EQ(window.pages()->count(), 4);
  EXPECT_EQ(window.pages()->currentIndex(), 3);
  QWidget* shown = window.pages()->currentWidget();
  EXPECT_NE(shown, standIn);
  // Called only after the switch, so it has to return the page that the showing built and not a
  // second one.
  EXPECT_EQ(shown, window.plannerPage());
  EXPECT_EQ(shown->objectName(), QStringLiteral("tab_reiseplaner"));
  EXPECT_EQ(window.pages()->tabText(3), QStringLiteral("Reiseplaner"));
  EXPECT_TRUE(FindControl<QPushButton>(shown, "cmd_rp_ankunft")->isVisible());
  EXPECT_EQ(window.findChildren<QWidget*>("tab_reiseplaner").size(), 1);
  EXPECT_EQ(window.minimumSize(), smallest);
  EXPECT_EQ(window.size(), QSize(531, 634));
}

// Ctrl+Tab from a field of the Kridan page carries the focus into the next
// page's first control, the planner's too, whether it was built before or not.
TEST_F(WindowTest, CtrlTabCarriesTheFocusIntoThePlannersFirstChoice) {
  window.show();
  // A widget gets the keyboard focus only in the active window, so without this and the wait below
  // hasFocus() would fail.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The first round reaches the planner while it is still unbuilt, the second goes back to the
  // Kridan page and finds it built.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first showing" : "built before");
    window.pages()->setCurrentIndex(2);
    QWidget* kridanField = FindControl<QWidget>(window.pages()->currentWidget(), "cmd_kr_umrechnen");
    kridanField->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(kridanField->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(window.pages()->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), FindControl<QWidget>(window.plannerPage(), "rdb_rp_abreise"));
  }
}

// Ctrl+Tab and Ctrl+Shift+Tab change the page from every control of every
// page that takes the focus, whatever it does with other keys: the planner's
// date, time and drop-down fields, the J'ebeem page's year and calendar, the
// memos and the result table alike.
TEST_F(WindowTest, CtrlTabChangesThePageFromEveryControl) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Called for its effect: the planner is built before the pages are walked, so its real controls
  // are among those tried.
  window.plannerPage();
  // The planner with a result (Kopieren enabled) and each calendar's row in turn.
  FindControl<QPushButton>(window.plannerPage(), "cmd_rp_ankunft")->click();
  QTabWidget* pages = window.pages();
  int tried = 0;
  for (const char* calendar : {"rdb_rp_erde", "rdb_rp_jebeem", "rdb_rp_kridan"}) {
    FindControl<QAbstractButton>(window.plannerPage(), calendar)->click();
    for (int page = 0; page < pages->count(); ++page) {
      // The search goes down through all levels, so the inner parts of composite controls are
      // tried too if they take the focus.
      for (QWidget* control : pages->widget(page)->findChildren<QWidget*>()) {
        // The page must be in front before the next line, as isVisible() is false for controls on
        // a page behind another.
        pages->setCurrentIndex(page);
        if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)) continue;
        struct Key {
          Qt::Key key;
          Qt::KeyboardModifiers modifiers;
          int step;
        };
        // The step back is tried with both key codes, because Shift+Tab can arrive as Backtab or
        // as Tab with the Shift modifier.
        const Key keys[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1}};
        for (const Key& k : keys) {
          // The key before has changed the page, so the control's own page is brought back for
          // each key.
          pages->setCurrentIndex(page);
          control->setFocus(Qt::OtherFocusReason);
          // A composite control may hand the focus to a part inside it; that counts, and the key
          // then goes to that part.
          ASSERT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()))
              << control->objectName().toStdString();
          QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
          // Adding the count keeps the sum from going negative: back from page 0 gives (0 - 1 + 4)
          // % 4 = 3, on from page 3 gives (3 + 1 + 4) % 4 = 0.
          EXPECT_EQ(pages->currentIndex(), (page + k.step + pages->count()) % pages->count())
              << "from " << control->objectName().toStdString() << " on page " << page << " step " << k.step;
          ++tried;
        }
      }
    }
  }
  // Guards against a walk that skips nearly everything and so passes: 3 calendars by 3 keys by 30
  // controls is 270, so on average more than 30 controls must have been tried per calendar.
  EXPECT_GT(tried, 3 * 3 * 30);
}

// Enlarged, the window gives the planner's travel time and result table the
// room it gains, the table's columns share its width; the three calculator
// pages keep every control where it is.
TEST_F(WindowTest, ThePlannersResultGrowsWithTheWindow) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.pages()->setCurrentIndex(3);
  PlannerPage* planner = window.plannerPage();
  QApplication::processEvents();
  // Takes the direct children in child order. Comparing two such lists by position works only
  // while no child is added, removed or reordered in between.
  const auto geometries = [this](int page) {
    std::vector<QRect> places;
    for (const QWidget* w : window.pages()->widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      places.push_back(w->geometry());
    }
    return places;
  };
  std::vector<std::vector<QRect>> before;
  for (int page = 0; page < 4; ++page) before.push_back(geometries(page));
  auto* memo = FindControl<QWidget>(planner, "mem_rp_reisezeit");
  auto* table = FindControl<QTableWidget>(planner, "tbl_rp_ergebnis");
  auto* copy = FindControl<QWidget>(planner, "cmd_rp_kopieren");
  auto* sheet = FindControl<QWidget>(planner, "cmd_rp_kalenderblatt");
  const QRect memoBefore = memo->geometry(), tableBefore = table->geometry(), copyBefore = copy->geometry();
  const QRect sheetBefore = sheet->geometry();

  window.resize(window.size() + QSize(300, 240));
  QApplication::processEvents();
  for (int page = 0; page < 3; ++page) EXPECT_EQ(geometries(page), before[static_cast<std::size_t>(page)]) << page;
  // Of the 240 pixels gained in height the memo takes 80. The table's top moves down by those 80
  // and its bottom by the full 240, so the table grows by 160; both gain the whole 300 in width.
  EXPECT_EQ(memo->geometry(), memoBefore.adjusted(0, 0, 300, 80));
  EXPECT_EQ(table->geometry(), tableBefore.adjusted(0, 80, 300, 240));
  EXPECT_EQ(copy->geometry(), copyBefore.translated(300, 240));
  EXPECT_EQ(sheet->geometry(), sheetBefore.translated(300, 240));
  EXPECT_TRUE(planner->rect().contains(copy->geometry()));
  // An odd width can't be halved evenly, so the columns may differ by one pixel, but together they
  // must fill the viewport exactly.
  EXPECT_LE(std::abs(table->columnWidth(0) - table->columnWidth(1)), 1);
  EXPECT_EQ(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width());
  // Every other control of the planner stays where it is.
  const std::vector<QRect> grown = geometries(3);
  int moved = 0;
  // Each comparison adds 1 for a control whose rectangle changed and 0 for one that stayed.
  for (std::size_t i = 0; i < grown.size(); ++i) moved += grown[i] != before[3][i];
  EXPECT_EQ(moved, 6);  // the memo, the table, its caption and the three buttons below it

  window.resize(window.minimumSize());
  QApplication::processEvents();
  // The result area doesn't shrink below its opening layout: at the window's minimum size both
  // rectangles are the ones taken before it grew.
  EXPECT_EQ(memo->geometry(), memoBefore);
  EXPECT_EQ(table->geometry(), tableBefore);
}

// The planner's focus chain: the choices, each calendar's row, the journey
// and the result. "Kopieren" without a result is disabled, and Tab passes it
// by.
TEST_F(WindowTest, PlannerTabOrder) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.pages()->setCurrentIndex(3);
  // This list names the chain itself, so it includes "cmd_rp_kopieren" although that button is
  // still disabled; the walk further down leaves it out.
  ExpectFocusChain(
      window.plannerPage(),
      {"rdb_rp_abreise", "rdb_rp_ankunft",       "rdb_rp_erde",      "dtp_rp_datum",     "dtp_rp_zeit",
       "rdb_rp_jebeem",  "cmb_rp_jb_tag",        "cmb_rp_jb_monat1", "cmb_rp_jb_monat2", "inp_rp_jb_jahr",
       "rdb_rp_kridan",  "inp_rp_kr_tag",        "cmb_rp_kr_monat",  "inp_rp_kr_jahr",   "inp_rp_kr_stunde",
       "inp_rp_faktor",  "inp_rp_strecke",       "cmd_rp_ankunft",   "mem_rp_reisezeit", "tbl_rp_ergebnis",
       "cmd_rp_chronik", "cmd_rp_kalenderblatt", "cmd_rp_kopieren"});
  QWidget* copy = FindControl<QWidget>(window.plannerPage(), "cmd_rp_kopieren");
  ExpectTabOrder(window.plannerPage(), {"inp_rp_faktor", "inp_rp_strecke", "cmd_rp_ankunft", "mem_rp_reisezeit",
                                        "tbl_rp_ergebnis", "cmd_rp_chronik", "cmd_rp_kalenderblatt"});
  EXPECT_NE(QApplication::focusWidget(), copy);
  // Starts on the control just before the disabled button, so that a single Tab shows whether it
  // is passed by.
  FindControl<QWidget>(window.plannerPage(), "cmd_rp_kalenderblatt")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), copy);
  // The planner's initial entries are enough for a result, which enables the button; the same walk
  // now has to end on it.
  FindControl<QPushButton>(window.plannerPage(), "cmd_rp_ankunft")->click();
  ExpectTabOrder(window.plannerPage(),
                 {"inp_rp_faktor", "inp_rp_strecke", "cmd_rp_ankunft", "mem_rp_reisezeit", "tbl_rp_ergebnis",
                  "cmd_rp_chronik", "cmd_rp_kalenderblatt", "cmd_rp_kopieren"});
  EXPECT_EQ(QApplication::focusWidget(), copy);
}

TEST_F(WindowTest, TravelPageControlsStandAtTheirPlaces) {
  struct Control {
    ControlPlace place;
    const char* text;
  };
  // The texts are the opening state: 30000, 120, a duration of 1 day, 0 hours and 0 minutes, and
  // an empty memo. A changed default fails here just as a moved control does.
  const Control controls[] = {
      {{"inp_re_uel", 160, 16, 121, 21}, "30000"},
      {{"inp_re_rs", 160, 43, 121, 21}, "120"},
      {{"inp_re_tage", 140, 70, 47, 21}, "1"},
      {{"inp_re_stunden", 224, 70, 27, 21}, "0"},
      {{"inp_re_minuten", 306, 70, 27, 21}, "0"},
      {{"cmd_re_uelfaktor", 383, 14, 123, 25}, "berechne ÜL-Faktor"},
      {{"cmd_re_berechne", 383, 41, 123, 25}, "berechne Reisedauer"},
      {{"cmd_re_berechne_tage", 383, 68, 123, 25}, "berechne Strecke"},
      {{"mem_re_anzeige", 32, 109, 443, 185}, ""},
      {{"Label_re_1", 32, 19, 43, 13}, "ÜL-Fakor"},
      {{"Label_re_2", 32, 46, 122, 13}, "Reisestrecke in Lichtjahre"},
      {{"Label_re_3", 32, 73, 54, 13}, "Reisedauer"},
      {{"Label_re_4", 193, 73, 24, 13}, "Tage"},
      {{"Label_re_5", 257, 73, 40, 13}, "Stunden"},
      {{"Label_re_6", 339, 73, 38, 13}, "Minuten"},
  };
  QWidget* page = FindControl<QWidget>(&window, "tab_Reisegeschwindigkeit");
  ASSERT_NE(page, nullptr);
  for (const Control& c : controls) {
    ExpectAtItsPlace(page, c.place);
    const QWidget* w = FindControl<QWidget>(page, c.place.name);
    ASSERT_NE(w, nullptr);
    // Read as UTF-8 because some captions contain "Ü", which takes two bytes and would come out as
    // two characters if read as Latin-1.
    EXPECT_EQ(ControlText(w), QString::fromUtf8(c.text)) << c.place.name;
  }
  // Checks that the font asks for a fixed pitch, not which font the system finally picks.
  EXPECT_TRUE(FindControl<QPlainTextEdit>(page, "mem_re_anzeige")->font().fixedPitch());
}

TEST_F(WindowTest, OnlyTheNamedButtonsShowToolTipsAndKeepThemTenSeconds) {
  const QStringList withTips = {"cmd_re_uelfaktor", "cmd_re_berechne", "cmd_re_berechne_tage", "cmd_jb_umrechnen1",
                                "cmd_rp_ankunft",   "cmd_rp_kopieren", "cmd_rp_kalenderblatt", "cmd_rp_chronik"};
  window.plannerPage();  // the page not yet shown
  QStringList found;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->toolTip().isEmpty()) continue;
    found.append(w->objectName());
    // In milliseconds. Left unset, the duration would be -1, and Qt would derive it from the
    // length of the tip's text.
    EXPECT_EQ(w->toolTipDuration(), 10000) << w->objectName().toStdString();
  }
  // The children come in tree order, so both lists are sorted; the comparison then fails on a
  // missing tip as well as on an extra one.
  found.sort();
  QStringList expected = withTips;
  expected.sort();
  EXPECT_EQ(found, expected);
  EXPECT_EQ(FindControl<QWidget>(&window, "cmd_re_berechne")->toolTip(),
            QStringLiteral("Aus dem ÜL-Faktor und der Reisestrecke wird die benötigte Reisedauer errechnet"));
  // The delay before a tip, in milliseconds, belongs to the application's style and not to a
  // single widget.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

TEST_F(WindowTest, TravelPageTabOrderFollowsTheFieldsThenTheButtons) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The window opens on the Kridan page, and controls on a hidden page can't take the focus.
  window.pages()->setCurrentIndex(0);
  // The order is not the one on the screen: "cmd_re_uelfaktor" stands topmost of the three buttons
  // but comes last, after the memo.
  ExpectTabOrder(FindControl<QWidget>(&window, "tab_Reisegeschwindigkeit"),
                 {"inp_re_uel", "inp_re_rs", "inp_re_tage", "inp_re_stunden", "inp_re_minuten", "cmd_re_berechne",
                  "cmd_re_berechne_tage", "mem_re_anzeige", "cmd_re_uelfaktor"});
}

// The directory goes first, then everything from the first dot on, and the rest is lowered except
// for its first letter, which stays as it is. "ORVIK.tar.gz" thus becomes "Orvik", not
// "Orvik.tar", while "orvik-messer" gets no capital.
TEST(ErrorBoxTitle, IsTheProgramFileNameCutAtItsFirstDotAndLowered) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/orvik-messer", "orvik-messer"},
      {"/opt/x/Orvik-Messer.exe", "Orvik-messer"},
      {"ORVIK.tar.gz", "Orvik"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(TitleOfProgramFile(QLatin1String(path)), QLatin1String(title));
}

}  // namespace
}  // namespace orvik::ui
