// SPDX-License-Identifier: MIT
// The date controls.
#include "ui/DateControls.h"

#include <cstdint>

#include <QDateTimeEdit>
#include <QTime>

namespace orvik::ui {

namespace {

constexpr qint64 kJulianDayZero = 2415019;  // Julian day of 30.12.1899

std::int32_t DayNumber(QDate d) { return static_cast<std::int32_t>(d.toJulianDay() - kJulianDayZero); }

Extended TimeOfDayOf(QTime t) { return TimeOfDay(t.hour(), t.minute(), t.second(), t.msec()); }

}  // namespace

MonthCalendar::MonthCalendar(QWidget* page, const char* name, Place place, QDate initialDay)
    : QCalendarWidget(page), timeOfDay_(TimeOfDayOf(QTime::currentTime())) {
  PlaceControl(this, name, place);
  setMinimumDate(QDate(1, 1, 1));
  setMaximumDate(QDate(9999, 12, 31));
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setSelectedDate(initialDay);
}

TDateTime MonthCalendar::Value() const { return ComposeDateTime(DayNumber(selectedDate()), timeOfDay_); }

QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value) {
  auto* picker = new QDateTimeEdit(page);
  PlaceControl(picker, name, place);
  picker->setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                           QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
  picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  picker->setDateTime(value);
  return picker;
}

TDateTime ReadCalendarDate(const MonthCalendar& calendar) { return calendar.Value(); }

TDateTime ReadCalendarDate(const QDateTimeEdit& picker) {
  const QDateTime v = picker.dateTime();
  return ComposeDateTime(DayNumber(v.date()), TimeOfDayOf(v.time()));
}

}  // namespace orvik::ui
