// SPDX-License-Identifier: MIT
// Keyboard and screen-reader access to a page: its tab order and the names a
// screen reader says for its controls.
#pragma once

#include <vector>

#include <QString>

class QLabel;
class QWidget;

namespace orvik::ui {

// Tab order of a page's controls, first to last; all are children of one
// page, and Tab from the window's page tabs reaches the first.
void SetTabOrder(const std::vector<QWidget*>& controls);

// The accessible name of a field, list, calendar or memo: the caption that
// stands beside it on the page, so a screen reader says what the control is
// for. The label also becomes the control's buddy (its "labelled by") unless
// it labels an earlier control of its row already. The name reaches the
// control's focus proxy too (the calendar's day table), which is what takes
// the focus. Several captions are joined by a blank:
// {"Reisedauer", "Tage"} -> "Reisedauer Tage".
void SetAccessibleCaption(QWidget* control, const std::vector<QLabel*>& labels);
// For a control with no label beside it: the text that describes it.
void SetAccessibleCaption(QWidget* control, const QString& caption);

}  // namespace orvik::ui
