// SPDX-License-Identifier: MIT
// The date controls of the pages: a month calendar and a date-time picker, and
// their values as TDateTime.
#pragma once

#include <cstdint>

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>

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

// A date field that also takes a whole date typed over its selected text or
// pasted into it, in its display format with one- or two-digit days and
// months and four-digit years. Typed over the whole text, "30.04.2272" shows
// as typed and is the value once it reads as a date ("30.04.227" does not);
// the typing ends with its last section whole, with another key or with the
// focus leaving, where text that reads as no date gives way to the value's.
// A date pasted (the paste key) replaces the value wherever the cursor
// stands. Editing one section works as in QDateEdit.
class DateField : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateField(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The date `text` shows in the display format; invalid where it shows none
  // or one outside the field's range. `whole`: its last section has all its
  // digits.
  QDate DateOfText(const QString& text, bool* whole = nullptr) const;
  void ShowTyped();
  void EndTyping();

  bool typing_ = false;
  QString typed_;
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
