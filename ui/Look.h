// SPDX-License-Identifier: MIT
// The application's look: the window font and the tool-tip timing.
#pragma once

class QApplication;
class QFont;
class QWidget;

namespace orvik::ui {

// The font of every control.
enum class WindowFont {
  // Tahoma 8 pt (11 pixels at 96 dpi), the free Tahoma of Debian's fonts-wine
  // where the system has none; where neither has it, the fallback.
  Tahoma,
  // The fallback even where Tahoma is there: DejaVu Sans, 11 pixels.
  Fallback,
};

// The window font for every control; tool tips appear after 500 ms.
void ApplyApplicationLook(QApplication& app, WindowFont font = WindowFont::Tahoma);

// The fixed-pitch font of the output memos: Courier, 11 pixels at 96 dpi.
QFont MemoFont();

// Every shown tool tip of the window stays this long (ms) unless the pointer
// leaves the control first.
void SetToolTipHidePause(QWidget* window, int milliseconds);

}  // namespace orvik::ui
