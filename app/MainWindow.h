// SPDX-License-Identifier: MIT
// The main window: the three calculator pages and the journey planner in a
// tab control.
#pragma once

#include <QWidget>

#include "text/Regional.h"

class QTabWidget;

namespace orvik::ui {

class TravelPage;
class JebeemPage;
class KridanPage;
class PlannerPage;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // settings: the regional settings every page reads and writes with.
  explicit MainWindow(const RegionalSettings& settings, QWidget* parent = nullptr);

  TravelPage* travelPage() const { return travelPage_; }
  JebeemPage* jebeemPage() const { return jebeemPage_; }
  KridanPage* kridanPage() const { return kridanPage_; }
  // The planner page, built here when it is not yet: the window builds it
  // when its tab is first shown.
  PlannerPage* plannerPage();
  QTabWidget* pages() const { return pages_; }

 protected:
  // Ctrl+Tab and Ctrl+Shift+Tab change the page from every control of the
  // window, whatever the control does with other keys.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The planner's result area grows with what the window gains over its
  // initial size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  RegionalSettings settings_;
  QSize initialSize_;
  QTabWidget* pages_;
  TravelPage* travelPage_;
  JebeemPage* jebeemPage_;
  KridanPage* kridanPage_;
  // Until the planner page is built, an empty page of its name holds its tab.
  QWidget* plannerStandIn_;
  PlannerPage* plannerPage_ = nullptr;
};

}  // namespace orvik::ui
