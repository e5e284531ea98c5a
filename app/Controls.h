// SPDX-License-Identifier: MIT
// Building a page: controls at fixed places (pixels at 96 dpi, scaled by Qt's
// device pixel ratio), named after their role, with the window's font.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <QCalendarWidget>
#include <QString>
#include <QStringList>

#include "text/Dates.h"
#include "text/LineSink.h"
#include "text/Types.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvik::ui {

struct Place {
  int left, top, width, height;
};

QLabel* AddLabel(QWidget* page, const char* name, Place place, const QString& caption);
QLineEdit* AddEdit(QWidget* page, const char* name, Place place, const QString& text);
QPushButton* AddButton(QWidget* page, const char* name, Place place, const QString& caption);
// A multi-line edit with word wrap and no scroll bars, one entry per line.
QPlainTextEdit* AddMemo(QWidget* page, const char* name, Place place, const QStringList& lines);
QComboBox* AddDropDownList(QWidget* page, const char* name, Place place, const QStringList& items);
QCheckBox* AddCheckBox(QWidget* page, const char* name, Place place, const QString& caption, bool checked);

// A tool tip shown after 500 ms and kept 10 s.
void SetShownToolTip(QWidget* control, const QString& text);
// A tool-tip text the control keeps but does not show.
void SetHiddenToolTip(QWidget* control, const QString& text);

// Tab order of a page's controls, first to last; all are children of one
// page, and Tab from the window's page tabs reaches the first.
void SetTabOrder(std::initializer_list<QWidget*> controls);

// The accessible name of a field, list, calendar or memo: the caption that
// stands beside it on the page, so a screen reader says what the control is
// for. The label also becomes the control's buddy (its "labelled by") unless
// it labels an earlier control of its row already. The
// name reaches the control's focus proxy too (the calendar's day table), which
// is what takes the focus. Several captions are joined by a blank:
// {"Reisedauer", "Tage"} -> "Reisedauer Tage".
void SetAccessibleCaption(QWidget* control, QLabel* label);
void SetAccessibleCaption(QWidget* control, std::initializer_list<QLabel*> labels);
// For a control with no label beside it: the text that describes it.
void SetAccessibleCaption(QWidget* control, const QString& caption);

// A month calendar whose value is the chosen day combined with the time of day
// at which the window was created; it offers 01.01.0001 to 31.12.9999.
class MonthCalendar : public QCalendarWidget {
  Q_OBJECT
 public:
  MonthCalendar(QWidget* page, const char* name, Place place, QDate initialDay);
  TDateTime Value() const;  // the selected day with the creation time of day

 private:
  Extended timeOfDay_;
};

// A date-time picker that holds a stored date and time exactly.
QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value);

TDateTime ReadCalendarDate(const MonthCalendar& calendar);
TDateTime ReadCalendarDate(const QDateTimeEdit& picker);

inline QDate QDateOf(CivilDate d) { return QDate(d.year, d.month, d.day); }

// The text of a field or list as UTF-8, unchanged.
std::string FieldText(const QLineEdit* edit);
std::string FieldText(const QComboBox* list);
// Line n (1-based) of a memo as UTF-8; "" past the last line.
std::string MemoLine(const QPlainTextEdit* memo, int n);

// Writes an operation's lines into a memo.
class MemoSink final : public LineSink {
 public:
  explicit MemoSink(QPlainTextEdit* memo) : memo_(memo) {}
  void Clear() override;
  void Append(const std::string& line) override;

 private:
  QPlainTextEdit* memo_;
};

}  // namespace orvik::ui
