// SPDX-License-Identifier: MIT
// The date controls.
#include "ui/DateControls.h"

#include <cstdint>

#include <QClipboard>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTime>

namespace orvik::ui {

namespace {

// Translates between Qt's dates and TDateTime values, and adapts Qt's calendar and date edit to
// whole-date input. Both ReadCalendarDate overloads end in ComposeDateTime with a day number and a
// time of day. In DateField, typing_ says that the line edit shows the raw text in typed_ and not
// the formatted value; key presses extend or shorten that text, and DateOfText decides whether it
// is a date yet. Other keys and a loss of focus must pass through EndTyping before the base class
// acts, so that Qt finds formatted text again.
Extended TimeOfDayOf(QTime t) { return TimeOfDay(t.hour(), t.minute(), t.second(), t.msec()); }

}  // namespace

// The Julian day of 17.12.2270 is 2550511, less 2415019 makes 135492. Days before 30.12.1899 come
// out negative; the calendar's range from year 1 to 9999 fits 32 bits.
std::int32_t DayNumber(QDate d) { return static_cast<std::int32_t>(d.toJulianDay() - kJulianDayZero); }

QDate QDateOfDay(std::int64_t day) { return QDate::fromJulianDay(day + kJulianDayZero); }

// The time of day is read once, here, so repeated calls of Value() for the same day agree. The
// range is set before the selection, which has to lie in it.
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

// Only watches: the resize still goes on to the base class, whose own filtering the calendar
// depends on.
bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && qobject_cast<QTableView*>(watched)) FitDayNames();
  return QCalendarWidget::eventFilter(watched, event);
}

// The base class goes first, so that the names are measured after the calendar has dealt with the
// new font or locale.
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
  // With a table 215 wide and a margin of 3, a column is 215 / 7 = 30 and leaves 30 - 6 = 24
  // pixels for a name.
  const qreal room = days->contentsRect().width() / 7 - 2 * margin;
  // Header cells can have a font of their own, for instance a bold one, and measuring with the
  // table's font would then give wrong widths.
  const QVariant headerFont = days->model()->data(days->model()->index(0, 0), Qt::FontRole);
  const QFontMetricsF metrics(headerFont.isValid() ? headerFont.value<QFont>() : days->font());
  bool fit = true;
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    fit = fit && metrics.horizontalAdvance(days->locale().dayName(day, QLocale::ShortFormat)) <= room;
  const HorizontalHeaderFormat format = fit ? ShortDayNames : SingleLetterDayNames;
  if (horizontalHeaderFormat() != format) setHorizontalHeaderFormat(format);
}

TDateTime MonthCalendar::Value() const { return ComposeDateTime(DayNumber(selectedDate()), timeOfDay_); }

DateField::DateField(QWidget* parent) : QDateEdit(parent) {}

// Returns an invalid date when anything fails and then leaves `whole` untouched, so callers set it
// to false beforehand.
QDate DateField::DateOfText(const QString& text, bool* whole) const {
  // The display format as a pattern: "dd.MM.yyyy" -> (\d{1,2})\.(\d{1,2})\.(\d{4}).
  const QString format = displayFormat();
  QString pattern;
  QString order;  // 'd', 'M', 'y' in the order of their groups
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (c == QLatin1Char('y')) {
      pattern += QStringLiteral("(\\d{4})");
      order += c;
    } else if (c == QLatin1Char('d') || c == QLatin1Char('M')) {
      pattern += QStringLiteral("(\\d{1,2})");
      order += c;
    } else {
      // Separators are escaped, so the dot of the format matches a dot and not just any character.
      pattern += QRegularExpression::escape(QString(run, c));
    }
    i += run;
  }
  const QRegularExpressionMatch match =
      QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(text.trimmed());
  // Day, month and year need one group apiece; a format with more or fewer number sections accepts
  // no text.
  if (!match.hasMatch() || order.size() != 3) return {};
  int year = 0, month = 0, day = 0;
  for (int group = 1; group <= 3; ++group) {
    const int value = match.captured(group).toInt();
    const QChar kind = order[group - 1];
    (kind == QLatin1Char('y') ? year : kind == QLatin1Char('M') ? month : day) = value;
  }
  // The pattern checks digits only; 30.02.2272 matches it and is turned down here.
  const QDate date(year, month, day);
  if (!date.isValid() || date < minimumDate() || date > maximumDate()) return {};
  // Tells a finished date from one that can still grow: in "yyyy-MM-dd", "2272-04-3" is already a
  // date but not whole, while "2272-04-30" is.
  if (whole) *whole = match.captured(3).size() == (order[2] == QLatin1Char('y') ? 4 : 2);
  return date;
}

void DateField::ShowTyped() {
  // As typed, unread by the field until it is a date.
  const QSignalBlocker quiet(lineEdit());
  lineEdit()->setText(typed_);
}

// Does nothing outside typing, so the handlers can call it without asking first.
void DateField::EndTyping() {
  if (!typing_) return;
  typing_ = false;
  const QDate date = DateOfText(typed_);
  const QSignalBlocker quiet(lineEdit());
  // The text is written explicitly because the value may already equal the date: "30.4.2272" has
  // to become "30.04.2272" even then. Text that is no date gives way to the current value, which
  // may be one set earlier during the same typing.
  lineEdit()->setText(textFromDateTime(QDateTime(date.isValid() ? date : this->date(), QTime(0, 0))));
  if (date.isValid()) setDate(date);
}

void DateField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    const QDate pasted = DateOfText(QGuiApplication::clipboard()->text());
    if (pasted.isValid()) {
      // The unfinished text is dropped without EndTyping, since the pasted date replaces it. A
      // clipboard without a date falls through to the base class's paste.
      typing_ = false;
      setDate(pasted);
      lineEdit()->setText(textFromDateTime(QDateTime(pasted, QTime(0, 0))));
      event->accept();
      return;
    }
  }
  const QString text = event->text();
  const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Letters are excluded because the format itself contains d, M and y, which would otherwise
  // count as separators.
  const bool dateCharacter =
      text.size() == 1 && !control &&
      (text[0].isDigit() || (!text[0].isLetter() && text[0].isPrint() && displayFormat().contains(text[0])));
  const QLineEdit* edit = lineEdit();
  // Typing starts only over a full selection; with a single section selected, the key goes to
  // QDateEdit's own editing.
  const bool allSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
  if (dateCharacter && (typing_ || allSelected)) {
    if (!typing_) typed_.clear();
    typing_ = true;
    typed_ += text;
    bool whole = false;
    const QDate date = DateOfText(typed_, &whole);
    if (date.isValid()) setDate(date);
    if (whole) {
      EndTyping();
    } else {
      // Restores the raw text, as setDate may just have reformatted it: "2272-04-3" would show as
      // "2272-04-03" and the next digit would no longer fit what is seen.
      ShowTyped();
    }
    event->accept();
    return;
  }
  if (typing_ && event->key() == Qt::Key_Backspace && !control) {
    // The value keeps the last date that was read while the shorter text is none. Chopping an
    // empty text changes nothing, and typing goes on.
    typed_.chop(1);
    const QDate date = DateOfText(typed_);
    if (date.isValid()) setDate(date);
    ShowTyped();
    event->accept();
    return;
  }
  EndTyping();
  QDateEdit::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event) {
  // Before the base class, so that it doesn't meet half-typed text when the focus leaves.
  EndTyping();
  QDateEdit::focusOutEvent(event);
}

QDateTimeEdit* AddDateTimePicker(QWidget* page, const char* name, Place place, const QDateTime& value) {
  auto* picker = new QDateTimeEdit(page);
  PlaceControl(picker, name, place);
  // Set before the value, which Qt would otherwise fit into its default range. The end includes
  // the last millisecond, so the last day is available with any time.
  picker->setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                           QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
  // Only the date is displayed; the time of day stays in the value, and ReadCalendarDate returns
  // it.
  picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  picker->setDateTime(value);
  return picker;
}

TDateTime ReadCalendarDate(const MonthCalendar& calendar) { return calendar.Value(); }

// Takes the time from the picker's value, milliseconds included, whereas the calendar overload
// uses the time of its creation.
TDateTime ReadCalendarDate(const QDateTimeEdit& picker) {
  const QDateTime v = picker.dateTime();
  return ComposeDateTime(DayNumber(v.date()), TimeOfDayOf(v.time()));
}

}  // namespace orvik::ui
