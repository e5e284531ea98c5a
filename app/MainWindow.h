// SPDX-License-Identifier: MIT
// The main window: the three calculator pages and the journey planner in a
// tab control.
#pragma once

#include <memory>

#include <QWidget>

#include "sheet/Sheet.h"
#include "sheet/SheetWindow.h"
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
  // settings: the regional settings every page reads and writes with; clock:
  // "now" for the sheet window.
  explicit MainWindow(const RegionalSettings& settings, Clock clock = LocalNow, QWidget* parent = nullptr);
  ~MainWindow() override;

  TravelPage* travelPage() const { return travelPage_; }
  JebeemPage* jebeemPage() const { return jebeemPage_; }
  KridanPage* kridanPage() const { return kridanPage_; }
  // The planner page, built here when it is not yet: the window builds it
  // when its tab is first shown.
  PlannerPage* plannerPage();
  QTabWidget* pages() const { return pages_; }

  // The window "Kalenderblatt", once opened; nullptr before.
  SheetWindow* sheetWindow() const { return sheetWindow_.get(); }
  // Opens the sheet window at `sheet`, or raises it and shows `sheet` there,
  // in front of this window.
  void OpenSheetWindow(const SheetId& sheet);

 protected:
  // Closing this window closes the sheet window too.
  void closeEvent(QCloseEvent* event) override;

 private:
  RegionalSettings settings_;
  Clock clock_;
  QTabWidget* pages_;
  TravelPage* travelPage_;
  JebeemPage* jebeemPage_;
  KridanPage* kridanPage_;
  // Until the planner page is built, an empty page of its name holds its tab.
  QWidget* plannerStandIn_;
  PlannerPage* plannerPage_ = nullptr;
  // A window of its own, beside this one rather than in front of it.
  std::unique_ptr<SheetWindow> sheetWindow_;
};

}  // namespace orvik::ui
