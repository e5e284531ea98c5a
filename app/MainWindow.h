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

class Tfrm_main : public QWidget {
  Q_OBJECT
 public:
  // settings: the regional settings every page reads and writes with.
  explicit Tfrm_main(const RegionalSettings& settings, QWidget* parent = nullptr);

  TravelPage* travelPage() const { return tab_Reisegeschwindigkeit_; }
  JebeemPage* jebeemPage() const { return tab_jebeemrechner_; }
  KridanPage* kridanPage() const { return Tab_kridan_; }
  PlannerPage* plannerPage() const { return tab_reiseplaner_; }
  QTabWidget* pageControl() const { return pgc_main_; }

 private:
  // Runs once after the window and all its controls exist.
  void FormCreate();

  RegionalSettings settings_;
  QTabWidget* pgc_main_;
  TravelPage* tab_Reisegeschwindigkeit_;
  JebeemPage* tab_jebeemrechner_;
  KridanPage* Tab_kridan_;
  PlannerPage* tab_reiseplaner_;
};

}  // namespace orvik::ui
