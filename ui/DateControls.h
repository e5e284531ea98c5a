// SPDX-License-Identifier: MIT
// The date controls of the pages: a month calendar and a date-time picker, and
// their values as TDateTime.
#pragma once

#include <cstdint>
#include <functional>

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>

#include "text/DateField.h"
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

// A date field in the display format of ReadDateFieldText (one- or two-digit
// days and months, four-digit years, 01.01.0001..31.12.9999) that shows what
// is typed over its selected text or pasted into it, and never holds a date
// its text does not show. Typed over the whole text, "30.04.2272" shows as
// typed and is the value once it reads as a date ("30.04.227" does not); the
// typing ends with its last section whole, or with a key that is no character
// and no Backspace, where a text that reads as no date gives way to the
// value's. A text that reads as no date ("31.02.2271", "30.04.227", "abc")
// stays as it is when Return or Enter is pressed and when the focus leaves
// or comes back, so that the page reading the field's text refuses it; the date edit's own
// fix-up ("31.02.2271" -> "28.02.2271") never replaces it. A paste (the paste
// key) replaces the text wherever the cursor stands: a date is the value, any
// other text shows as typed. It takes at most 32767 characters, a line
// edit's default. Editing one section works as in QDateEdit.
class DateField : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateField(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The day `text` shows in the display format, none where it shows none.
  DateFieldReading Reading(const QString& text) const;
  // `text` as it stands, unread by the field and unaltered by its validator.
  void ShowText(const QString& text);
  // The text typed so far: shown, and the value once it reads as a date.
  void Type(const QString& typed);
  // Ends the typing at the value's text.
  void EndTyping();
  // The date edit's handling of a key or of the focus, after which a
  // text that reads as no date stands as before, and the value as before.
  void KeepingText(const std::function<void()>& handle);

  bool typing_ = false;
  QString typed_;
};

// A date-time picker that holds a stored date and time exactly.
QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value);

TDateTime ReadCalendarDate(const QDateTimeEdit& picker);

inline QDate QDateOf(CivilDate d) { return QDate(d.year, d.month, d.day); }

inline constexpr qint64 kJulianDayZero = 2415019;  // Julian day of 30.12.1899

// Day numbers (day 0 = 30.12.1899) and Qt's dates: 135492 <-> 17.12.2270.
std::int32_t DayNumber(QDate d);
QDate QDateOfDay(std::int64_t day);

}  // namespace orvik::ui
