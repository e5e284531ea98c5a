// SPDX-License-Identifier: MIT
// The year field of the J'ebeem page.
#include "jebeem/YearSpinEdit.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "text/Display.h"
#include "text/Reading.h"
#include "ui/FieldText.h"

namespace orvik::ui {

YearSpinEdit::YearSpinEdit(QWidget* parent, std::int32_t minimum, std::int32_t maximum, std::int32_t value,
                           const QString& decimalSeparator)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), decimalSeparator_(decimalSeparator) {
  setFocusPolicy(Qt::StrongFocus);
  SetValue(value);
}

std::int32_t YearSpinEdit::Value() const { return ReadSpinEditText(text().toStdString(), minimum_); }

void YearSpinEdit::SetValue(std::int64_t value) {
  const std::int64_t clamped = std::clamp<std::int64_t>(value, minimum_, maximum_);
  lineEdit()->setText(Text(IntegerText(clamped)));
}

void YearSpinEdit::stepBy(int steps) { SetValue(static_cast<std::int64_t>(Value()) + steps); }

QAbstractSpinBox::StepEnabled YearSpinEdit::stepEnabled() const {
  const std::int32_t value = Value();
  StepEnabled enabled = StepNone;
  if (value < maximum_) enabled |= StepUpEnabled;
  if (value > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

bool YearSpinEdit::IsAcceptedCharacter(QChar c) const {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
  if (c == QLatin1Char('+') || c == QLatin1Char('-')) return true;
  if (QString(c) == decimalSeparator_) return true;
  return c.unicode() < 32 && c != QLatin1Char('\r');
}

void YearSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int step = event->key() == Qt::Key_Up ? 1 : -1;
      if (stepEnabled() & (step > 0 ? StepUpEnabled : StepDownEnabled)) stepBy(step);
      event->accept();
      return;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // Only the arrows step.
      QWidget::keyPressEvent(event);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Reject(event); return;
    case Qt::Key_Delete:
      // An editing key, not a typed character, whatever text the platform attaches.
      QAbstractSpinBox::keyPressEvent(event);
      return;
    default: break;
  }
  // Control combinations (copy, paste, undo) are control keys, not characters.
  const bool controlCombination =
      (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
  const QString typed = event->text();
  if (!controlCombination && !typed.isEmpty() &&
      !std::all_of(typed.begin(), typed.end(), [this](QChar c) { return IsAcceptedCharacter(c); })) {
    Reject(event);
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void YearSpinEdit::Reject(QKeyEvent* event) {
  event->accept();
  QApplication::beep();
  emit characterRejected();
}

void YearSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // A pop-up (the field's own context menu) hands the focus back; the user is
  // still editing.
  if (event->reason() == Qt::PopupFocusReason) return;
  std::int32_t value = 0;
  if (TryReadIntegerField(text().toStdString(), value) && (value < minimum_ || value > maximum_)) SetValue(value);
}

void YearSpinEdit::wheelEvent(QWheelEvent* event) {
  // The wheel does not change the year.
  event->ignore();
}

}  // namespace orvik::ui
