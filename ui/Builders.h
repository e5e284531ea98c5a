// SPDX-License-Identifier: MIT
// Building a page: controls at fixed places (pixels at 96 dpi, scaled by Qt's
// device pixel ratio), named after their role, with the window's font.
#pragma once

#include <initializer_list>

#include <QSize>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvik::ui {

struct Place {
  int left, top, width, height;
};

// Gives a control its objectName and its place on the page.
void PlaceControl(QWidget* control, const char* name, Place place);

QLabel* AddLabel(QWidget* page, const char* name, Place place, const QString& caption);
QLineEdit* AddEdit(QWidget* page, const char* name, Place place, const QString& text);
// A push button that Space, Return and keypad Enter press once it has the focus.
QPushButton* AddButton(QWidget* page, const char* name, Place place, const QString& caption);
// A multi-line edit with word wrap and no scroll bars, one entry per line. It
// takes text of any length; a run of more than 256 characters without a
// blank (a long line pasted) makes it wrap anywhere while it holds one, so
// that laying the run out takes time in its length, not in its square.
QPlainTextEdit* AddMemo(QWidget* page, const char* name, Place place, const QStringList& lines);
QComboBox* AddDropDownList(QWidget* page, const char* name, Place place, const QStringList& items);
QCheckBox* AddCheckBox(QWidget* page, const char* name, Place place, const QString& caption, bool checked);

// The pages are drawn for Tahoma. A wider font (the fallback) grows labels to
// their text; these move and widen the controls beside them just as far as
// that needs, and with Tahoma change nothing.

// Moves each control of a row, left to right, so that it keeps at least 4
// pixels (the closest two stand with Tahoma) from the one before it:
// label at 32, 141 wide; field at 160 -> field at 177.
void KeepApart(std::initializer_list<QWidget*> row);
// Moves the controls of a column to the rightmost left edge among them.
void AlignLeftEdges(std::initializer_list<QWidget*> column);
// Widens a drop-down list so that its longest item shows whole in its text
// field, which the style draws 1 pixel in from either side: 37 wide, field 16,
// "15" 13.97 pixels wide -> stays 37 wide; 18 pixels wide -> 41 wide.
void WidenToItems(QComboBox* list);
// Widens buttons of one width to the widest caption with its margins:
// 123 wide, "berechne Reisedauer" needs 125 -> all 125 wide.
void WidenToCaptions(std::initializer_list<QPushButton*> buttons);

// The size at which every control the page shows stands whole, with a margin
// of 8 pixels right of and below the farthest one.
QSize ControlsExtent(const QWidget* page);

// A tool tip shown after 500 ms and kept 10 s.
void SetShownToolTip(QWidget* control, const QString& text);
// A tool-tip text the control keeps but does not show.
void SetHiddenToolTip(QWidget* control, const QString& text);

}  // namespace orvik::ui
