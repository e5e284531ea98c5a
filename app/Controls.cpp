// SPDX-License-Identifier: MIT
// Page-building helpers.
#include "app/Controls.h"

#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTime>

#include "text/Dates.h"

namespace orvik::ui {

namespace {

template <class W>
W* Place_(W* w, const char* name, Place p) {
  w->setObjectName(QLatin1String(name));
  w->setGeometry(p.left, p.top, p.width, p.height);
  return w;
}

constexpr qint64 kJulianDayZero = 2415019;  // Julian day of 30.12.1899

std::int32_t DayNumber(QDate d) { return static_cast<std::int32_t>(d.toJulianDay() - kJulianDayZero); }

Extended TimeOfDayOf(QTime t) { return TimeOfDay(t.hour(), t.minute(), t.second(), t.msec()); }

}  // namespace

QLabel* AddLabel(QWidget* page, const char* name, Place place, const QString& caption) {
  auto* label = Place_(new QLabel(caption, page), name, place);
  // A caption is never cut: the label grows to its text like an auto-sized one.
  const QSize hint = label->sizeHint();
  label->resize(std::max(place.width, hint.width()), std::max(place.height, hint.height()));
  return label;
}

QLineEdit* AddEdit(QWidget* page, const char* name, Place place, const QString& text) {
  auto* edit = Place_(new QLineEdit(text, page), name, place);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  return edit;
}

QPushButton* AddButton(QWidget* page, const char* name, Place place, const QString& caption) {
  return Place_(new QPushButton(caption, page), name, place);
}

QPlainTextEdit* AddMemo(QWidget* page, const char* name, Place place, const QStringList& lines) {
  auto* memo = Place_(new QPlainTextEdit(page), name, place);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setTabChangesFocus(true);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  return memo;
}

QComboBox* AddDropDownList(QWidget* page, const char* name, Place place, const QStringList& items) {
  auto* list = Place_(new QComboBox(page), name, place);
  list->setEditable(false);
  list->addItems(items);
  return list;
}

QCheckBox* AddCheckBox(QWidget* page, const char* name, Place place, const QString& caption, bool checked) {
  auto* box = Place_(new QCheckBox(caption, page), name, place);
  box->setChecked(checked);
  return box;
}

void SetShownToolTip(QWidget* control, const QString& text) { control->setToolTip(text); }

void SetHiddenToolTip(QWidget* control, const QString& text) { control->setProperty("hint", text); }

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  if (controls.size() == 0) return;
  // The chain starts right after the page itself. Qt keeps a focus chain as a
  // circle and leaves a pair alone that already follows each other around it;
  // the page is where its circle opens when the page joins the window, so
  // without this anchor Tab from the page tabs could land on a later control.
  QWidget* page = (*controls.begin())->parentWidget();
  const Qt::FocusPolicy pagePolicy = page->focusPolicy();
  page->setFocusPolicy(Qt::TabFocus);  // setTabOrder ignores a widget without focus
  QWidget* previous = page;
  for (QWidget* w : controls) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
  page->setFocusPolicy(pagePolicy);
}

void SetAccessibleCaption(QWidget* control, const QString& caption) {
  control->setAccessibleName(caption);
  // On Linux Qt tells a screen reader a list's current item as its name and
  // the caption only through a label's relation; the lists without a label
  // say theirs as description.
  if (qobject_cast<QComboBox*>(control)) control->setAccessibleDescription(caption);
  if (QWidget* proxy = control->focusProxy()) proxy->setAccessibleName(caption);
}

void SetAccessibleCaption(QWidget* control, std::initializer_list<QLabel*> labels) {
  QStringList captions;
  for (QLabel* label : labels) {
    captions.append(label->text().simplified());
    // A caption shared by a row labels its first control.
    if (!label->buddy()) label->setBuddy(control);
  }
  SetAccessibleCaption(control, captions.join(QLatin1Char(' ')));
}

void SetAccessibleCaption(QWidget* control, QLabel* label) { SetAccessibleCaption(control, {label}); }

MonthCalendar::MonthCalendar(QWidget* page, const char* name, Place place, QDate initialDay)
    : QCalendarWidget(page), timeOfDay_(TimeOfDayOf(QTime::currentTime())) {
  Place_(this, name, place);
  setMinimumDate(QDate(1, 1, 1));
  setMaximumDate(QDate(9999, 12, 31));
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setSelectedDate(initialDay);
}

TDateTime MonthCalendar::Value() const { return ComposeDateTime(DayNumber(selectedDate()), timeOfDay_); }

QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value) {
  auto* picker = Place_(new QDateTimeEdit(page), name, place);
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

std::string FieldText(const QLineEdit* edit) { return edit->text().toStdString(); }

std::string FieldText(const QComboBox* list) { return list->currentText().toStdString(); }

std::string MemoLine(const QPlainTextEdit* memo, int n) {
  if (n < 1 || n > memo->document()->blockCount()) return {};
  return memo->document()->findBlockByNumber(n - 1).text().toStdString();
}

void MemoSink::Clear() { memo_->clear(); }

void MemoSink::Append(const std::string& line) { memo_->appendPlainText(QString::fromStdString(line)); }

}  // namespace orvik::ui
