// SPDX-License-Identifier: MIT
// The window as a person sees it, with Tahoma and with the fallback font (as
// on a system without fonts-wine), under German, US English and C settings:
// no caption is cut, no two controls overlap, the calendars show whole
// weekday names and month names clear of the month list's arrow, and the
// window shrinks no further than all of that stays true.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/MainWindow.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WholeCaptions.h"
#include "text/Regional.h"
#include "ui/DateControls.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

struct Setting {
  const char* name;
  WindowFont font;
  const char* locale;  // "C" for QLocale::c()
};

const Setting kSettings[] = {
    {"Tahoma_de_DE", WindowFont::Tahoma, "de_DE"},
    {"Tahoma_en_US", WindowFont::Tahoma, "en_US"},
    {"Tahoma_C", WindowFont::Tahoma, "C"},
    {"Fallback_de_DE", WindowFont::Fallback, "de_DE"},
    {"Fallback_en_US", WindowFont::Fallback, "en_US"},
    {"Fallback_C", WindowFont::Fallback, "C"},
};

void PrintTo(const Setting& setting, std::ostream* os) { *os << setting.name; }

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

// The controls a page shows, Qt's inner parts left out.
std::vector<QWidget*> ShownControls(const QWidget* page) {
  std::vector<QWidget*> controls;
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) controls.push_back(w);
  return controls;
}

class LayoutTest : public ::testing::TestWithParam<Setting> {
 protected:
  void SetUp() override {
    ApplyApplicationLook(*qApp, GetParam().font);
    const QString locale = QLatin1String(GetParam().locale);
    QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
    window_ = std::make_unique<MainWindow>(RegionalSettings::German());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void TearDown() override {
    window_.reset();
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    ApplyApplicationLook(*qApp);
  }

  QWidget* Page(int index) const {
    window_->pages()->setCurrentIndex(index);
    QApplication::processEvents();
    return window_->pages()->currentWidget();
  }
  int Pages() const { return window_->pages()->count(); }

  std::unique_ptr<MainWindow> window_;
};

TEST_P(LayoutTest, RunsInTheChosenFont) {
  const QString family = QFontInfo(QApplication::font()).family();
  if (GetParam().font == WindowFont::Tahoma)
    EXPECT_EQ(family, QStringLiteral("Tahoma")) << "fonts-wine is missing: scripts/setup.sh installs it";
  else EXPECT_NE(family, QStringLiteral("Tahoma"));
}

TEST_P(LayoutTest, NoCaptionIsCut) {
  QTabBar* tabs = window_->pages()->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_LE(QFontMetricsF(tabs->font()).horizontalAdvance(tabs->tabText(i)), tabs->tabRect(i).width())
        << "tab " << i;
  for (int page = 0; page < Pages(); ++page) {
    for (QWidget* w : ShownControls(Page(page))) {
      if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << Name(w);
      } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        // The caption with the margins the style gives it.
        EXPECT_LE(w->sizeHint().width(), w->width()) << Name(w);
        EXPECT_LE(w->sizeHint().height(), w->height()) << Name(w);
      } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        ExpectItemsWhole(list);
      }
    }
  }
}

TEST_P(LayoutTest, NoTwoControlsOverlap) {
  for (int page = 0; page < Pages(); ++page) {
    const std::vector<QWidget*> controls = ShownControls(Page(page));
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << Name(controls[i]) << " and " << Name(controls[j]);
  }
}

// A header cell elides a name wider than its column less a margin on either
// side of the focus frame's width plus one.
TEST_P(LayoutTest, CalendarsShowWholeWeekdayNames) {
  for (int page = 0; page < Pages(); ++page) {
    for (MonthCalendar* calendar : Page(page)->findChildren<MonthCalendar*>()) {
      auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
      ASSERT_NE(days, nullptr);
      const QAbstractItemModel* model = days->model();
      const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
      for (int column = 0; column < 7; ++column) {
        const QModelIndex header = model->index(0, column);
        const QString name = model->data(header).toString();
        const QVariant font = model->data(header, Qt::FontRole);
        const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : days->font());
        EXPECT_FALSE(name.isEmpty()) << Name(calendar) << " column " << column;
        EXPECT_LE(metrics.horizontalAdvance(name), days->columnWidth(column) - 2 * margin)
            << Name(calendar) << " " << name.toStdString();
      }
    }
  }
}

// The month button opens its list at once; the style draws that list's arrow
// in the button's lower right corner, from its last pixel column + 5 -
// PM_MenuButtonIndicator on. The month name, centred in the button, ends a
// pixel before that.
TEST_P(LayoutTest, MonthNamesStayClearOfTheMonthListArrow) {
  for (int page = 0; page < Pages(); ++page) {
    for (MonthCalendar* calendar : Page(page)->findChildren<MonthCalendar*>()) {
      auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
      auto* year = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
      ASSERT_TRUE(month && year);
      const QDate shown(calendar->yearShown(), calendar->monthShown(), 1);
      for (int m = 1; m <= 12; ++m) {
        calendar->setCurrentPage(2272, m);
        QApplication::processEvents();
        const QString text = month->text();
        const qreal textRight = (month->width() + QFontMetricsF(month->font()).horizontalAdvance(text)) / 2;
        const int arrowLeft =
            month->rect().right() + 5 - month->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, month);
        EXPECT_LE(textRight, arrowLeft - 1) << Name(calendar) << " " << text.toStdString();
        EXPECT_LE(month->geometry().right(), year->geometry().left()) << Name(calendar) << " " << text.toStdString();
        EXPECT_TRUE(calendar->rect().contains(month->mapTo(calendar, month->rect().bottomRight())))
            << Name(calendar) << " " << text.toStdString();
      }
      calendar->setCurrentPage(shown.year(), shown.month());
    }
  }
}

TEST_P(LayoutTest, TheSmallestWindowShowsEveryControlWhole) {
  const QSize smallest = window_->minimumSize();
  EXPECT_TRUE(smallest.isValid() && !smallest.isEmpty());
  // With Tahoma the window opens at 531 x 634 and may shrink from there; a
  // wider fallback font may need more room for the four page tabs, and the
  // window then opens at that width.
  if (GetParam().font == WindowFont::Tahoma) {
    EXPECT_LE(smallest.width(), 531);
  } else {
    EXPECT_LE(smallest.width(), 600);
  }
  EXPECT_LE(smallest.height(), 634);
  EXPECT_EQ(MainWindow(RegionalSettings::German()).size(), QSize(std::max(531, smallest.width()), 634));
  window_->resize(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(window_->size(), smallest) << "the window shrinks no further";
  QTabBar* tabs = window_->pages()->tabBar();
  for (int i = 0; i < tabs->count(); ++i) EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << "tab " << i;
  for (int page = 0; page < Pages(); ++page) {
    QWidget* shown = Page(page);
    for (QWidget* w : ShownControls(shown)) EXPECT_TRUE(shown->rect().contains(w->geometry())) << Name(w);
  }
  EXPECT_EQ(window_->minimumSize(), smallest) << "the planner page, built when shown, needs no more room";
}

struct SettingName {
  std::string operator()(const ::testing::TestParamInfo<Setting>& row) const { return row.param.name; }
};

INSTANTIATE_TEST_SUITE_P(FontsAndLocales, LayoutTest, ::testing::ValuesIn(kSettings), SettingName{});

}  // namespace
}  // namespace orvik::ui
