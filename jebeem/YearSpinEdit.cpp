// SPDX-License-Identifier: MIT
// The year field of the J'ebeem page.
#include "jebeem/YearSpinEdit.h"

#include <string>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "text/SpinField.h"
#include "ui/FieldText.h"

namespace orvik::ui {

YearSpinEdit::YearSpinEdit(QWidget* parent, std::int32_t minimum, std::int32_t maximum, std::int32_t value,
                           const QString& decimalSeparator)
    : QAbstractSpinBox(parent),
      minimum_(minimum),
      maximum_(maximum),
      decimalSeparator_(decimalSeparator.toStdString()) {
  setFocusPolicy(Qt::StrongFocus);
  SetValue(value);
}

std::int32_t YearSpinEdit::Value() const { return SpinFieldValue(text().toStdString(), Range()); }

void YearSpinEdit::SetValue(std::int64_t value) { lineEdit()->setText(Text(SpinFieldText(value, Range()))); }

void YearSpinEdit::stepBy(int steps) {
  lineEdit()->setText(Text(SpinFieldSteppedText(text().toStdString(), steps, Range())));
}

QAbstractSpinBox::StepEnabled YearSpinEdit::stepEnabled() const {
  const std::string current = text().toStdString();
  StepEnabled enabled = StepNone;
  if (SpinFieldCanStep(current, 1, Range())) enabled |= StepUpEnabled;
  if (SpinFieldCanStep(current, -1, Range())) enabled |= StepDownEnabled;
  return enabled;
}

void YearSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // A step that is not open leaves the text as it is.
      stepBy(event->key() == Qt::Key_Up ? 1 : -1);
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
  if (!controlCombination && !IsSpinFieldTyping(event->text().toStdString(), decimalSeparator_)) {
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
  const std::string current = text().toStdString();
  const std::string left = SpinFieldTextOnLeaving(current, Range());
  if (left != current) lineEdit()->setText(Text(left));
}

void YearSpinEdit::wheelEvent(QWheelEvent* event) {
  // The wheel does not change the year.
  event->ignore();
}

}  // namespace orvik::ui
