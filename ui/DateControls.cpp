// SPDX-License-Identifier: MIT
// The date controls.
#include "ui/DateControls.h"

#include <algorithm>
#include <cstdint>

#include <QClipboard>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTime>

namespace orvik::ui {

namespace {

// Links Qt's date controls with TDateTime values, in which a day number counted from 30.12.1899 is
// combined with a time of day. MonthCalendar reads the clock once, when it is made, and refits its
// weekday headers when its day table, font or locale changes. DateField sends pasted text and
// characters typed over a full selection through Type, which collects them in typed_ while typing_
// is set. Other keys reach QDateEdit after EndTyping, while Return, Enter and focus changes pass
// through KeepingText, which undoes a fix-up of text that reads as no date.
Extended TimeOfDayOf(QTime t) { return TimeOfDay(t.hour(), t.minute(), t.second(), t.msec()); }

}  // namespace

std::int32_t DayNumber(QDate d) { return static_cast<std::int32_t>(d.toJulianDay() - kJulianDayZero); }

QDate QDateOfDay(std::int64_t day) { return QDate::fromJulianDay(day + kJulianDayZero); }

MonthCalendar::MonthCalendar(QWidget* page, const char* name, Place place, QDate initialDay)
    : QCalendarWidget(page), timeOfDay_(TimeOfDayOf(QTime::currentTime())) {
  PlaceControl(this, name, place);
  // The range is set before the day is chosen, because the calendar moves a selected date outside
  // its range to the nearest end.
  setMinimumDate(QDate(1, 1, 1));
  setMaximumDate(QDate(9999, 12, 31));
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setSelectedDate(initialDay);
  // The day table's columns get their width when the calendar is laid out.
  if (auto* days = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) days->installEventFilter(this);
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && qobject_cast<QTableView*>(watched)) FitDayNames();
  // The resize is only watched, not consumed, so that QCalendarWidget's own filtering still runs.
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
  // Whole pixels per column: a table 200 wide gives 200 / 7 = 28, and a margin of 3 on either side
  // leaves 22 for a name.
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

DateField::DateField(QWidget* parent) : QDateEdit(parent) { setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31)); }

DateFieldReading DateField::Reading(const QString& text) const {
  return ReadDateFieldText(text.toStdString(), displayFormat().toStdString());
}

void DateField::ShowText(const QString& text) {
  QLineEdit* edit = lineEdit();
  // With the line edit's signals blocked the date edit does not parse the new text; the validator
  // returns only once the text stands.
  const QSignalBlocker quiet(edit);
  const QValidator* validator = edit->validator();
  edit->setValidator(nullptr);
  edit->setText(text);
  edit->setValidator(validator);
}

void DateField::Type(const QString& typed) {
  typing_ = true;
  const DateFieldReading read = Reading(typed);
  // setDate rewrites the field's text, so it has to come before ShowText puts back what was typed.
  // Without a day the value stays as it was.
  if (read.day) setDate(QDateOfDay(*read.day));
  if (read.whole) {
    typed_ = typed;
    EndTyping();
  } else {
    ShowText(typed);
    typed_ = lineEdit()->text();  // as far as the field's length takes it
  }
}

void DateField::EndTyping() {
  if (!typing_) return;
  typing_ = false;
  ShowText(textFromDateTime(QDateTime(date(), QTime(0, 0))));
}

void DateField::KeepingText(const std::function<void()>& handle) {
  // Typing ends here without EndTyping, which would replace the text by the value's before it
  // could be kept.
  typing_ = false;
  const QString shown = lineEdit()->text();
  const QDate held = date();
  handle();
  if (Reading(shown).day) return;
  if (date() != held) {
    // The value goes back before the text, since setDate rewrites the text; blocking signals keeps
    // this step from being reported as a change.
    const QSignalBlocker quiet(this);
    setDate(held);
  }
  ShowText(shown);
}

void DateField::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (event->matches(QKeySequence::Paste)) {
    Type(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  const QString text = event->text();
  const bool character = text.size() == 1 && !control && text[0].isPrint();
  const QLineEdit* edit = lineEdit();
  const bool allSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
  if (character && (typing_ || allSelected)) {
    // The first character replaces the selected text and later ones append: "3" over a full
    // selection, then "0", makes "30".
    Type(typing_ ? typed_ + text : text);
    event->accept();
    return;
  }
  if (typing_ && event->key() == Qt::Key_Backspace && !control) {
    // With typed_ already empty nothing is chopped, and typing_ stays set, so the next character
    // still goes through Type.
    Type(typed_.chopped(std::min<qsizetype>(1, typed_.size())));
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    KeepingText([this, event] { QDateEdit::keyPressEvent(event); });
    return;
  }
  EndTyping();
  QDateEdit::keyPressEvent(event);
}

void DateField::focusInEvent(QFocusEvent* event) {
  KeepingText([this, event] { QDateEdit::focusInEvent(event); });
}

void DateField::focusOutEvent(QFocusEvent* event) {
  KeepingText([this, event] { QDateEdit::focusOutEvent(event); });
}

QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value) {
  auto* picker = new QDateTimeEdit(page);
  PlaceControl(picker, name, place);
  picker->setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                           QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
  // The format shows the day alone; the time of day stays in the picker's value, where
  // ReadCalendarDate finds it.
  picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  picker->setDateTime(value);
  return picker;
}

TDateTime ReadCalendarDate(const QDateTimeEdit& picker) {
  const QDateTime v = picker.dateTime();
  return ComposeDateTime(DayNumber(v.date()), TimeOfDayOf(v.time()));
}

}  // namespace orvik::ui
