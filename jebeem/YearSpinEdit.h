// SPDX-License-Identifier: MIT
// A whole-number field with up/down buttons whose text is the value, read by
// the integer rules: the J'ebeem page's year field.
#pragma once

#include <cstdint>
#include <string>

#include <QAbstractSpinBox>

#include "text/SpinField.h"

class QFocusEvent;
class QKeyEvent;
class QWheelEvent;

namespace orvik::ui {

// The rules are text/SpinField.h's. Limits [minimum, maximum] (minimum < maximum) hold when the value is set,
// stepped, or when the field loses the focus (to another control or window,
// not to a pop-up menu); a typed text may lie outside them until then.
//   text "17"   -> Value() 17
//   text "2000" -> Value() 2000; on losing the focus the text becomes "1000"
//   text "", "-", "1,5" -> Value() the minimum, the text stays
// Typed characters: digits, "+", "-", the decimal separator of the settings
// and control characters other than Enter; any other character, and
// Enter, is dropped with a beep. Up/down arrows and buttons step by 1.
class YearSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  YearSpinEdit(QWidget* parent, std::int32_t minimum, std::int32_t maximum, std::int32_t value,
               const QString& decimalSeparator);

  // The text by the integer rules ("$3E8" is 1000); a text that is no 32-bit
  // integer reads as the minimum. Not clamped.
  std::int32_t Value() const;
  // Clamps to [minimum, maximum] and writes the number: 2000 -> "1000".
  void SetValue(std::int64_t value);

  void stepBy(int steps) override;

 signals:
  // A typed character (or Enter) was dropped; the field has beeped.
  void characterRejected();

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  SpinFieldRange Range() const { return {minimum_, maximum_}; }
  void Reject(QKeyEvent* event);

  std::int32_t minimum_;
  std::int32_t maximum_;
  std::string decimalSeparator_;
};

}  // namespace orvik::ui
