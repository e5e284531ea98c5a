// SPDX-License-Identifier: MIT
// The main window.
#include "app/MainWindow.h"

#include <initializer_list>

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "jebeem/JebeemPage.h"
#include "kridan/KridanPage.h"
#include "planner/PlannerPage.h"
#include "travel/TravelPage.h"
#include "ui/Builders.h"
#include "ui/Look.h"

namespace orvik::ui {

Tfrm_main::Tfrm_main(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Ruzevovir Orvik-Messer ;-)"));

  pgc_main_ = new QTabWidget(this);
  pgc_main_->setObjectName(QStringLiteral("pgc_main"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pgc_main_);

  // Each page is complete when built; the J'ebeem page fills its name table
  // and lists first thing, as the window always has.
  tab_Reisegeschwindigkeit_ = new TravelPage(settings_);
  tab_jebeemrechner_ = new JebeemPage(settings_, tab_Reisegeschwindigkeit_->DaysField());
  Tab_kridan_ = new KridanPage(settings_);
  tab_reiseplaner_ = new PlannerPage(settings_);
  pgc_main_->addTab(tab_Reisegeschwindigkeit_, QStringLiteral("Reisegeschwindigkeit"));
  pgc_main_->addTab(tab_jebeemrechner_, QStringLiteral("J'ebeemscher Zeitrechner"));
  pgc_main_->addTab(Tab_kridan_, QStringLiteral("Kridanscher Datumsrechner"));
  pgc_main_->addTab(tab_reiseplaner_, QStringLiteral("Reiseplaner"));
  pgc_main_->setCurrentWidget(Tab_kridan_);

  // The window shrinks no further than every page's controls and every tab
  // caption stand whole.
  pgc_main_->tabBar()->setUsesScrollButtons(false);
  pgc_main_->tabBar()->setElideMode(Qt::ElideNone);
  for (QWidget* page :
       std::initializer_list<QWidget*>{tab_Reisegeschwindigkeit_, tab_jebeemrechner_, Tab_kridan_, tab_reiseplaner_})
    page->setMinimumSize(ControlsExtent(page));

  // The client area at 96 dpi, at the screen's upper left corner; wider only
  // where a font wider than Tahoma needs more room for the page tabs.
  layout->activate();
  resize(QSize(531, 634).expandedTo(minimumSize()));
  move(0, 0);
  FormCreate();
}

void Tfrm_main::FormCreate() {
  SetToolTipHidePause(this, 10000);
}

}  // namespace orvik::ui
