// SPDX-License-Identifier: MIT
// A page's controls as the window and the site both build them: each
// control's name, kind and texts (caption, initial text, lines or items,
// tool tip, the captions or the text that name it for a screen reader), in
// the page's tab order. The window adds only the places of its controls in
// pixels, the site its style sheet; each adds the handlers of its buttons.
//
//   Form{"tab_Reisegeschwindigkeit", {
//     Caption("Label_re_1", "ÜL-Fakor"),
//     Field("inp_re_uel", "30000").NamedBy({"Label_re_1"}),
//     ...}}
// -> the window: a QLabel "Label_re_1" and a QLineEdit "inp_re_uel" holding
//    "30000", whose accessible name is "ÜL-Fakor"; the site: a <label> and an
//    <input> it labels, in the same order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

enum class ControlKind {
  kCaption,  // a text that names the controls beside it; takes no focus
  kField,    // one line of text
  kButton,
  kMemo,      // lines of text
  kList,      // a drop-down list of items
  kCheckBox,  // its caption beside it
  kDate,      // a day of the calendar (the window's month calendar)
  kDateTime,  // a day and a time of day
  kYear,      // a year field with step buttons
  kRadio,     // one choice of its group, its caption beside it
  kTable,     // a table of texts, its column (and row) headers
  kTime,      // a time of day, "HH:mm"
};

// The name a kind has in the site's form: kField -> "field".
std::string_view ControlKindName(ControlKind kind);

struct Control {
  ControlKind kind = ControlKind::kCaption;
  std::string name;                  // objectName in the window, id in the site
  std::string text;                  // a caption's, button's or check box's text; a field's initial text
  std::vector<std::string> lines;    // a memo's lines, a list's items
  std::string toolTip;               // shown on pointing at it
  std::string hint;                  // a tool tip kept but never shown
  std::vector<std::string> namedBy;  // the captions that name it, in reading order
  std::string accessibleName;        // the name of a control no caption names
  bool readOnly = false;
  bool hidden = false;
  bool checked = false;  // a check box, a radio button
  std::string group;                    // a radio button's group: one of its buttons is checked
  std::vector<std::string> rowHeaders;  // a table's rows' headers (its column headers are its lines)
  std::string buddy;                    // a caption: the control it stands beside without naming it

  // Whether Tab reaches it (when it shows).
  bool TakesFocus() const { return kind != ControlKind::kCaption; }

  Control& NamedBy(std::vector<std::string> captions);
  Control& Named(std::string value);
  Control& ToolTip(std::string value);
  Control& Hint(std::string value);
  Control& ReadOnly();
  Control& Hidden();
  Control& Buddy(std::string control);
};

Control Caption(std::string name, std::string text);
Control Field(std::string name, std::string text);
Control Button(std::string name, std::string text);
Control Memo(std::string name, std::vector<std::string> lines);
Control List(std::string name, std::vector<std::string> items);
Control CheckBox(std::string name, std::string text, bool checked);
Control DateControl(std::string name);
Control DateTimeControl(std::string name);
Control YearControl(std::string name, std::string text);
Control Radio(std::string name, std::string text, std::string group, bool checked);
Control Table(std::string name, std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders);
Control TimeControl(std::string name);

// The controls of a page, window or dialog. Those that take the focus stand
// in its tab order; a caption stands before the first control it names.
struct Form {
  std::string name;  // the page's objectName and the site's panel id
  std::vector<Control> controls;
  std::string title = "";  // a window's title; "" for a page of the window

  // The control of that name; std::out_of_range when there is none.
  const Control& At(std::string_view name) const;
  Control& At(std::string_view name);
  // The accessible name of a control: its captions' texts joined by a
  // blank, else its accessibleName: {"Reisedauer", "Tage"} -> "Reisedauer Tage".
  std::string AccessibleName(const Control& control) const;
};

// The form as one JSON object, as the site reads it: the names in order, and
// each control by its name, with the members that are not empty or false
// (the title too):
//   {"name":"tab_…","order":["Label_re_1",…],
//    "controls":{"Label_re_1":{"kind":"caption","text":"ÜL-Fakor"},…}}
std::string FormJson(const Form& form);

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
