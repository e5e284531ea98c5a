// SPDX-License-Identifier: MIT
// The window with the keyboard and a screen reader: Tab walks each page in its
// order and every stop has the name of the caption beside it, as the
// accessibility interface reports it; hidden fields carry their captions too;
// Space, Return and keypad Enter press every button.
#include <gtest/gtest.h>

#include <vector>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FindControl.h"
#include "tests/support/QtPrinters.h"
#include "text/Regional.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

constexpr const char* kTabBar = "pgc_main";

struct Stop {
  const char* control;
  const char* name;  // accessible name; nullptr for the tab bar
};

const char* const kUpperHelp = "Einfach ein Datum >= 01.10.1752 einstellen und auf \"umrechnen\" klicken.";
const char* const kLowerHelp =
    "J'ebeemsches Datum einstellen und \"umrechnen\" klicken. Rückwärtsgenauigkeit unbekannt.";

struct PageWalk {
  int page;
  std::vector<Stop> stops;  // after the tab bar, back to it at the end
};

const PageWalk kWalks[] = {
    {0,
     {{"inp_re_uel", "ÜL-Fakor"},
      {"inp_re_rs", "Reisestrecke in Lichtjahre"},
      {"inp_re_tage", "Reisedauer Tage"},
      {"inp_re_stunden", "Reisedauer Stunden"},
      {"inp_re_minuten", "Reisedauer Minuten"},
      {"cmd_re_berechne", "berechne Reisedauer"},
      {"cmd_re_berechne_tage", "berechne Strecke"},
      {"mem_re_anzeige", "Reisegeschwindigkeit"},
      {"cmd_re_uelfaktor", "berechne ÜL-Faktor"}}},
    {1,
     {{"spe_jb_jahr", "J'ebeemsches Datum Jahr"},
      {"Mem_jb_2", kUpperHelp},
      {"mem_jb_22", kLowerHelp},
      {"kal_jb_kalender", kUpperHelp},
      {"inp_jb_undwiederzurueck", "entspricht dem"},
      {"inp_jb_Jbeem", "das entspricht dem j'ebeemschen Datum"},
      {"cmb_jb_tag", "J'ebeemsches Datum Tag"},
      {"cmb_jb_monat2", "J'ebeemsches Datum Monat 2"},
      {"cmb_jb_monat1", "J'ebeemsches Datum Monat 1"},
      {"cmd_jb_umrechnen2", "umrechnen"},
      {"cmd_jb_umrechnen1", "umrechnen"}}},
    {2,
     {{"cmd_kr_umrechnen", "umrechnen"},
      {"inp_kr_zieltag", "Ergibt folgendes Datum"},
      {"kal_kr_kalender", "Zieldatum 0:00 Uhr"},
      {"mem_kr_monatslaengen", "Monatslängen gerade Jahre"},
      {"mem_kr_monatslaengen_ungerade", "Monatslängen ungerade Jahre"},
      {"mem_kr_monatsnamen", "Monatsnamen"}}},
};

class KeyboardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // The page control's tab bar, or the page's control that holds the focus
  // (the calendar for its day table, the year field for its text).
  QString FocusedControl() const {
    QWidget* w = QApplication::focusWidget();
    if (w == window_.pages()->tabBar()) return QLatin1String(kTabBar);
    while (w && w->objectName().startsWith(QLatin1String("qt_"))) w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(keiner)");
  }

  // The caption a screen reader is told. On Linux Qt names a list by its
  // current item and gives the caption as a label relation or description.
  static QString AccessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface) return QStringLiteral("(keine Schnittstelle)");
    if (qobject_cast<QComboBox*>(w)) {
      const auto labels = iface->relations(QAccessible::Label);
      return labels.isEmpty() ? iface->text(QAccessible::Description) : labels.first().first->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name);
  }

  MainWindow window_{RegionalSettings::German()};
};

TEST_F(KeyboardTest, TabWalksEveryPageInOrderAndEachStopIsNamedByItsCaption) {
  for (const PageWalk& walk : kWalks) {
    SCOPED_TRACE(walk.page);
    window_.pages()->setCurrentIndex(walk.page);
    window_.pages()->tabBar()->setFocus(Qt::TabFocusReason);
    for (const Stop& stop : walk.stops) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(FocusedControl(), QLatin1String(stop.control));
      // What a screen reader is told about the widget that has the focus.
      EXPECT_EQ(AccessibleName(QApplication::focusWidget()), QString::fromUtf8(stop.name)) << stop.control;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), QLatin1String(kTabBar)) << "after the page's last control";
    // Shift+Tab goes the same way back.
    for (auto it = walk.stops.rbegin(); it != walk.stops.rend(); ++it) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      EXPECT_EQ(FocusedControl(), QLatin1String(it->control));
    }
  }
}

TEST_F(KeyboardTest, HiddenFieldsCarryTheirCaptions) {
  const Stop hidden[] = {
      {"dtp_kr_ref", "Referenzdatum Erde"},
      {"inp_kr_std", "Tageslänge in Erdstunden"},
      {"inp_kr_tag", "Monatslänge in Tage"},
      {"inp_kr_mon", "Anzahl Monate pro Jahr"},
      {"inp_kr_reftag", "Referenzdatum Tag"},
      {"inp_kr_refmonat", "Referenzdatum Monat"},
      {"inp_kr_refjahr", "Referenzdatum Jahr"},
      {"chk_kr_monat_dynamisch", "verschiedene Längen"},
      {"Edit1_jb_", "inp_tage"},
  };
  for (const Stop& stop : hidden) {
    auto* w = FindControl<QWidget>(&window_, stop.control);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible()) << stop.control;
    EXPECT_EQ(AccessibleName(w), QString::fromUtf8(stop.name)) << stop.control;
  }
}

// Any field, list, calendar or memo, also one added later, has a name.
TEST_F(KeyboardTest, NoFieldListCalendarOrMemoIsNameless) {
  window_.plannerPage();  // the page not yet shown
  int checked = 0;
  for (QWidget* w : window_.findChildren<QWidget*>()) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) continue;  // inside a Qt control
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QCalendarWidget*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
      continue;
    ++checked;
    EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_GT(checked, 0);
}

TEST_F(KeyboardTest, SpacePressesEveryButton) {
  ErrorCapture errors;
  struct Press {
    int page;
    const char* button;
    const char* output;    // the control the button's handler writes
    const char* expected;  // its text afterwards; nullptr: any non-empty text
  };
  const Press presses[] = {
      {0, "cmd_re_uelfaktor", "mem_re_anzeige", nullptr},
      {0, "cmd_re_berechne", "mem_re_anzeige", nullptr},
      {0, "cmd_re_berechne_tage", "mem_re_anzeige", nullptr},
      {1, "cmd_jb_umrechnen1", "inp_jb_Jbeem", "6. Vriha'vriha 524 nach der stummen Zeit"},
      {1, "cmd_jb_umrechnen2", "inp_jb_undwiederzurueck", "30.04.2272"},
      {2, "cmd_kr_umrechnen", "inp_kr_zieltag", "17. Tsempir-Dan 11562   15 Uhr 30 Min."},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.button);
    window_.pages()->setCurrentIndex(p.page);
    auto* button = FindControl<QPushButton>(&window_, p.button);
    QWidget* output = FindControl<QWidget>(&window_, p.output);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(output, nullptr);
    auto text = [output] {
      if (auto* memo = qobject_cast<QPlainTextEdit*>(output)) return memo->toPlainText();
      return qobject_cast<QLineEdit*>(output)->text();
    };
    if (auto* memo = qobject_cast<QPlainTextEdit*>(output)) memo->clear();
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    if (p.expected) EXPECT_EQ(text(), QString::fromUtf8(p.expected));
    else EXPECT_FALSE(text().isEmpty());
  }
  EXPECT_EQ(errors.texts, QStringList());
}

TEST_F(KeyboardTest, ReturnAndKeypadEnterPressEveryButtonAsSpaceDoes) {
  ErrorCapture errors;
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key keys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                      {"Return", Qt::Key_Return, Qt::NoModifier},
                      {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  int buttons = 0;
  for (int page = 0; page < window_.pages()->count(); ++page) {
    window_.pages()->setCurrentIndex(page);
    for (QPushButton* button : window_.pages()->currentWidget()->findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      ++buttons;
      for (const Key& k : keys) {
        SCOPED_TRACE(button->objectName().toStdString() + " " + k.name);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        QSignalSpy clicks(button, &QPushButton::clicked);
        QTest::keyClick(button, k.key, k.modifiers);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_TRUE(button->hasFocus()) << "the button keeps the focus";
      }
    }
  }
  EXPECT_GT(buttons, 0);
  EXPECT_EQ(errors.texts, QStringList());
}

}  // namespace
}  // namespace orvik::ui
