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
class QString;

namespace orvik::ui {

class TravelPage;
class JebeemPage;
class KridanPage;
class PlannerPage;
class ChronikWindow;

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

  // The window "Chronik", once opened; nullptr before: nothing of it is
  // built until then.
  ChronikWindow* chronikWindow() const { return chronikWindow_.get(); }
  // Opens the Chronik window, or raises it, in front of this window; with a
  // file, opens that file in it (asking first about unsaved changes there).
  // Opened the first time, it first offers a recovery copy left from the
  // last session.
  void OpenChronikWindow(const QString& file);

 protected:
  // Closing this window closes the sheet window and the Chronik window too,
  // without a question: the Chronik's unsaved changes go to its recovery copy.
  void closeEvent(QCloseEvent* event) override;
  // Ctrl+Tab and Ctrl+Shift+Tab change the page from every control of the
  // window, whatever the control does with other keys.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The planner's result area grows with what the window gains over its
  // initial size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  static void ShowInFront(QWidget* window);

  RegionalSettings settings_;
  Clock clock_;
  QSize initialSize_;
  QTabWidget* pages_;
  TravelPage* travelPage_;
  JebeemPage* jebeemPage_;
  KridanPage* kridanPage_;
  // Until the planner page is built, an empty page of its name holds its tab.
  QWidget* plannerStandIn_;
  PlannerPage* plannerPage_ = nullptr;
  // A window of its own, beside this one rather than in front of it.
  std::unique_ptr<SheetWindow> sheetWindow_;
  std::unique_ptr<ChronikWindow> chronikWindow_;
};

}  // namespace orvik::ui
