// SPDX-License-Identifier: MIT
// The window at the scale the environment gives (QT_SCALE_FACTOR): no caption
// is cut, and the places and sizes of the window and of every control, in
// device pixels, go to a file; a third run compares the files of scale 1 and
// scale 2: everything twice as large, in the same relative place.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include "app/MainWindow.h"
#include "tests/support/QtPrinters.h"
#include "text/Regional.h"
#include "ui/Look.h"

namespace orvik::ui {
namespace {

QString Env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// The window's named controls (Qt's inner parts left out), in a fixed order.
QList<QWidget*> Controls(const MainWindow& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) controls.append(w);
  return controls;
}

class ScaleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
  void SetUp() override {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  MainWindow window_{RegionalSettings::German()};
};

TEST_F(ScaleTest, WindowRunsAtTheScaleOfTheEnvironment) {
  bool ok = false;
  const double scale = Env("QT_SCALE_FACTOR").toDouble(&ok);
  ASSERT_TRUE(ok) << "QT_SCALE_FACTOR is not set";
  EXPECT_EQ(window_.devicePixelRatioF(), scale);
  // The screen's own picture of the window has the window's size times the
  // scale. The offscreen platform keeps no scaled screen; there the window
  // paints its picture itself.
  const QPixmap shot = QGuiApplication::platformName() == QLatin1String("offscreen")
                           ? window_.grab()
                           : window_.screen()->grabWindow(window_.winId());
  EXPECT_EQ(shot.size(), window_.size() * scale);
  const QString file = Env("ORVIK_SCALE_SCREENSHOT");
  if (!file.isEmpty()) {
    EXPECT_TRUE(shot.save(file));
  }
}

TEST_F(ScaleTest, NoCaptionIsCut) {
  int checked = 0;
  for (int page = 0; page < window_.pages()->count(); ++page) {
    window_.pages()->setCurrentIndex(page);
    QTabBar* tabs = window_.pages()->tabBar();
    EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(page)), tabs->tabRect(page).width())
        << "tab " << page;
  }
  for (QWidget* w : Controls(window_)) {
    const std::string name = w->objectName().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QFontMetrics fm = label->fontMetrics();
      EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width()) << name;
      EXPECT_LE(fm.height(), label->contentsRect().height()) << name;
      ++checked;
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const QFontMetrics fm = button->fontMetrics();
      EXPECT_LE(fm.horizontalAdvance(button->text()), contents.width()) << name;
      EXPECT_LE(fm.height(), contents.height()) << name;
      ++checked;
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      EXPECT_LE(box->sizeHint().width(), box->width()) << name;
      EXPECT_LE(box->sizeHint().height(), box->height()) << name;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// One line per control: name, left, top, width, height in device pixels,
// relative to the window.
TEST_F(ScaleTest, RecordsPlacesInDevicePixels) {
  const QString path = Env("ORVIK_SCALE_PLACES");
  if (path.isEmpty()) GTEST_SKIP() << "ORVIK_SCALE_PLACES names no file";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
  QTextStream out(&file);
  const qreal ratio = window_.devicePixelRatioF();
  auto device = [ratio](int v) { return qRound(v * ratio); };
  out << "frm_main 0 0 " << device(window_.width()) << ' ' << device(window_.height()) << '\n';
  for (int page = 0; page < window_.pages()->count(); ++page) {
    window_.pages()->setCurrentIndex(page);
    QApplication::processEvents();
    for (QWidget* w : Controls(window_)) {
      if (!window_.pages()->currentWidget()->isAncestorOf(w)) continue;
      const QPoint at = w->mapTo(&window_, QPoint(0, 0));
      out << w->objectName() << ' ' << device(at.x()) << ' ' << device(at.y()) << ' ' << device(w->width()) << ' '
          << device(w->height()) << '\n';
    }
  }
}

std::map<std::string, QRect> ReadPlaces(const QString& path) {
  std::map<std::string, QRect> places;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return places;
  QTextStream in(&file);
  QString name;
  int x, y, w, h;
  while (!(in >> name >> x >> y >> w >> h).atEnd() || !name.isEmpty()) {
    if (name.isEmpty()) break;
    places[name.toStdString()] = QRect(x, y, w, h);
    name.clear();
  }
  return places;
}

TEST(ScaleComparison, AtTwiceTheScaleEverythingIsTwiceAsLargeInTheSamePlace) {
  const auto once = ReadPlaces(Env("ORVIK_SCALE_PLACES_1X"));
  const auto twice = ReadPlaces(Env("ORVIK_SCALE_PLACES_2X"));
  ASSERT_FALSE(once.empty()) << "no places at scale 1";
  ASSERT_EQ(once.size(), twice.size());
  for (const auto& [name, r] : once) {
    const auto it = twice.find(name);
    ASSERT_NE(it, twice.end()) << name;
    EXPECT_EQ(it->second, QRect(r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2)) << name;
  }
}

}  // namespace
}  // namespace orvik::ui
