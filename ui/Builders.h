// SPDX-License-Identifier: MIT
// Building a page: controls at fixed places (pixels at 96 dpi, scaled by Qt's
// device pixel ratio), named after their role, with the window's font.
#pragma once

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
// A multi-line edit with word wrap and no scroll bars, one entry per line.
QPlainTextEdit* AddMemo(QWidget* page, const char* name, Place place, const QStringList& lines);
QComboBox* AddDropDownList(QWidget* page, const char* name, Place place, const QStringList& items);
QCheckBox* AddCheckBox(QWidget* page, const char* name, Place place, const QString& caption, bool checked);

// A tool tip shown after 500 ms and kept 10 s.
void SetShownToolTip(QWidget* control, const QString& text);
// A tool-tip text the control keeps but does not show.
void SetHiddenToolTip(QWidget* control, const QString& text);

}  // namespace orvik::ui
