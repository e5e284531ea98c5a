// SPDX-License-Identifier: MIT
#include "sheet/SheetClock.h"

#include <QDateTime>

#include "ui/DateControls.h"

namespace orvik::ui {

// Reads the system clock once, so that day, hour and minute belong to the same instant.
Moment LocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return MomentOf(DayNumber(now.date()), now.time().hour(), now.time().minute());
}

}  // namespace orvik::ui
