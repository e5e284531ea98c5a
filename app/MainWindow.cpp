// SPDX-License-Identifier: MIT
// The main window.
#include "app/MainWindow.h"

#include <initializer_list>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chronik/ChronikWindow.h"
#include "jebeem/JebeemPage.h"
#include "kridan/KridanPage.h"
#include "planner/PlannerPage.h"
#include "travel/TravelPage.h"
#include "ui/Builders.h"
#include "ui/ErrorPresenter.h"
#include "ui/Look.h"

namespace orvik::ui {

namespace {
// How long a shown tool tip stays, in ms.
constexpr int kToolTipHidePause = 10000;
}  // namespace

MainWindow::MainWindow(const RegionalSettings& settings, Clock clock, QWidget* parent)
    : QWidget(parent), settings_(settings), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Ruzevovir Orvik-Messer ;-)"));

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pgc_main"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);

  // Each page is complete when built; the J'ebeem page fills its name table
  // and lists first thing, as the window always has. The planner page, which
  // the window does not open on, is built when its tab is first shown, so
  // that the window appears as soon as with the three calculators alone.
  travelPage_ = new TravelPage(settings_);
  jebeemPage_ = new JebeemPage(settings_, travelPage_->DaysField());
  kridanPage_ = new KridanPage(settings_);
  plannerStandIn_ = new QWidget;
  plannerStandIn_->setObjectName(QStringLiteral("tab_reiseplaner"));
  pages_->addTab(travelPage_, QStringLiteral("Reisegeschwindigkeit"));
  pages_->addTab(jebeemPage_, QStringLiteral("J'ebeemscher Zeitrechner"));
  pages_->addTab(kridanPage_, QStringLiteral("Kridanscher Datumsrechner"));
  pages_->addTab(plannerStandIn_, QStringLiteral("Reiseplaner"));
  pages_->setCurrentWidget(kridanPage_);
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (plannerStandIn_ && pages_->widget(index) == plannerStandIn_) plannerPage();
  });

  // The window shrinks no further than every page's controls and every tab
  // caption stand whole.
  pages_->tabBar()->setUsesScrollButtons(false);
  pages_->tabBar()->setElideMode(Qt::ElideNone);
  for (QWidget* page : std::initializer_list<QWidget*>{travelPage_, jebeemPage_, kridanPage_})
    page->setMinimumSize(ControlsExtent(page));

  // The client area at 96 dpi, at the screen's upper left corner; wider only
  // where a font wider than Tahoma needs more room for the page tabs.
  layout->activate();
  resize(QSize(531, 634).expandedTo(minimumSize()));
  initialSize_ = size();
  move(0, 0);
  SetToolTipHidePause(this, kToolTipHidePause);
  // Ahead of every control's own handling of the keys.
  qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The page control itself takes them as its own rule says.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || watched == pages_) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const bool pageKey = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                       (key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::AltModifier);
  // Only this window's own controls: a pop-up (a list's items, a calendar)
  // is a window of its own and keeps its keys.
  if (!pageKey || static_cast<QWidget*>(watched)->window() != this) return false;
  // Its rule: the next or previous page, round the end.
  QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                      static_cast<quint16>(key->count()));
  QCoreApplication::sendEvent(pages_, &forwarded);
  return true;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (plannerPage_) plannerPage_->GrowResult(size() - initialSize_);
}

namespace {

// Gives the focus to the first control of `page` in the tab order.
void FocusFirstControl(QWidget* page) {
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

PlannerPage* MainWindow::plannerPage() {
  if (plannerPage_) return plannerPage_;
  plannerPage_ = new PlannerPage(settings_);
  plannerPage_->setMinimumSize(ControlsExtent(plannerPage_));
  plannerPage_->GrowResult(size() - initialSize_);
  // The page takes the stand-in's place in the tab row, with its caption, and
  // is shown if the stand-in was.
  const int index = pages_->indexOf(plannerStandIn_);
  const bool shown = pages_->currentIndex() == index;
  // A page change carries the focus from the page that had it into the new
  // one; the empty stand-in could not take it, so the page takes it here.
  const QWidget* focus = focusWidget();
  const bool takesFocus =
      shown && (!focus || focus == pages_ || plannerStandIn_->isAncestorOf(focus) || focus == plannerStandIn_);
  const QSignalBlocker quiet(pages_);
  pages_->insertTab(index, plannerPage_, pages_->tabText(index));
  delete std::exchange(plannerStandIn_, nullptr);
  if (shown) pages_->setCurrentIndex(index);
  if (takesFocus) FocusFirstControl(plannerPage_);
  SetToolTipHidePause(plannerPage_, kToolTipHidePause);
  connect(plannerPage_, &PlannerPage::CalendarSheetRequested, this,
          [this](Calendar calendar, std::optional<Moment> moment) {
            RunHandler(this,
                       [&] { OpenSheetWindow(moment ? SheetHolding(calendar, *moment, settings_) : kInitialSheet); });
          });
  connect(plannerPage_, &PlannerPage::ChronikRequested, this, [this] { OpenChronikWindow({}); });
  return plannerPage_;
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

void MainWindow::OpenSheetWindow(const SheetId& sheet) {
  if (!sheetWindow_) {
    sheetWindow_ = std::make_unique<SheetWindow>(settings_, clock_);
    SetToolTipHidePause(sheetWindow_.get(), kToolTipHidePause);
    connect(sheetWindow_.get(), &SheetWindow::ChronikRequested, this, [this] { OpenChronikWindow({}); });
  }
  sheetWindow_->ShowSheet(sheet);
  ShowInFront(sheetWindow_.get());
}

void MainWindow::OpenChronikWindow(const QString& file) {
  const bool made = !chronikWindow_;
  if (made) {
    chronikWindow_ = std::make_unique<ChronikWindow>(settings_, clock_);
    SetToolTipHidePause(chronikWindow_.get(), kToolTipHidePause);
  }
  // In front first: a message about the file stands over the window it concerns.
  ShowInFront(chronikWindow_.get());
  const auto open = [this, file] {
    if (!file.isEmpty()) chronikWindow_->OpenFileAsking(file);
  };
  // The recovery folder is looked at only here, never at the start.
  if (made) {
    chronikWindow_->OfferRecovery(open);
  } else {
    open();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (sheetWindow_) sheetWindow_->close();
  if (chronikWindow_) chronikWindow_->CloseForExit();
  QWidget::closeEvent(event);
}

}  // namespace orvik::ui
