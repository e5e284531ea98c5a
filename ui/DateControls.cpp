// SPDX-License-Identifier: MIT
// The date controls.
#include "ui/DateControls.h"

#include <cstdint>

#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>
#include <QTime>

namespace orvik::ui {

namespace {

Extended TimeOfDayOf(QTime t) { return TimeOfDay(t.hour(), t.minute(), t.second(), t.msec()); }

}  // namespace

std::int32_t DayNumber(QDate d) { return static_cast<std::int32_t>(d.toJulianDay() - kJulianDayZero); }

QDate QDateOfDay(std::int64_t day) { return QDate::fromJulianDay(day + kJulianDayZero); }

MonthCalendar::MonthCalendar(QWidget* page, const char* name, Place place, QDate initialDay)
    : QCalendarWidget(page), timeOfDay_(TimeOfDayOf(QTime::currentTime())) {
  PlaceControl(this, name, place);
  setMinimumDate(QDate(1, 1, 1));
  setMaximumDate(QDate(9999, 12, 31));
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setSelectedDate(initialDay);
  // The day table's columns get their width when the calendar is laid out.
  if (auto* days = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) days->installEventFilter(this);
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && qobject_cast<QTableView*>(watched)) FitDayNames();
  return QCalendarWidget::eventFilter(watched, event);
}

void MonthCalendar::changeEvent(QEvent* event) {
  QCalendarWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) FitDayNames();
}

void MonthCalendar::FitDayNames() {
  const auto* days = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  if (!days) return;
  // A cell elides a text wider than its column less a margin on either side
  // of the focus frame's width plus one.
  const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
  const qreal room = days->contentsRect().width() / 7 - 2 * margin;
  const QVariant headerFont = days->model()->data(days->model()->index(0, 0), Qt::FontRole);
  const QFontMetricsF metrics(headerFont.isValid() ? headerFont.value<QFont>() : days->font());
  bool fit = true;
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    fit = fit && metrics.horizontalAdvance(days->locale().dayName(day, QLocale::ShortFormat)) <= room;
  const HorizontalHeaderFormat format = fit ? ShortDayNames : SingleLetterDayNames;
  if (horizontalHeaderFormat() != format) setHorizontalHeaderFormat(format);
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
