// SPDX-License-Identifier: MIT
// The date controls of the pages: a month calendar and a date-time picker, and
// their values as TDateTime.
#pragma once

#include <cstdint>

#include <QCalendarWidget>
#include <QDate>

#include "text/Dates.h"
#include "text/Types.h"
#include "ui/Builders.h"

class QDateTime;
class QDateTimeEdit;

namespace orvik::ui {

// A month calendar whose value is the chosen day combined with the time of day
// at which the window was created; it offers 01.01.0001 to 31.12.9999. Its
// weekday headers are the locale's short day names where all seven fit their
// columns ("Mo.", "Di."), else its one-letter names ("Wed" in a column too
// narrow -> "S M T W T F S").
class MonthCalendar : public QCalendarWidget {
  Q_OBJECT
 public:
  MonthCalendar(QWidget* page, const char* name, Place place, QDate initialDay);
  TDateTime Value() const;  // the selected day with the creation time of day

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitDayNames();

  Extended timeOfDay_;
};

// A date-time picker that holds a stored date and time exactly.
QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value);

TDateTime ReadCalendarDate(const MonthCalendar& calendar);
TDateTime ReadCalendarDate(const QDateTimeEdit& picker);

inline QDate QDateOf(CivilDate d) { return QDate(d.year, d.month, d.day); }

inline constexpr qint64 kJulianDayZero = 2415019;  // Julian day of 30.12.1899

// Day numbers (day 0 = 30.12.1899) and Qt's dates: 135492 <-> 17.12.2270.
std::int32_t DayNumber(QDate d);
QDate QDateOfDay(std::int64_t day);

}  // namespace orvik::ui
