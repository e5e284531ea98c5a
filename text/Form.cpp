// SPDX-License-Identifier: MIT
#include "text/Form.h"

#include <stdexcept>
#include <utility>

#include "text/Json.h"

namespace orvik {
// The definitions must stand in the same inline namespace as their declarations in text/Form.h;
// placed directly in orvik, the free functions would be new ones that make calls ambiguous.
inline namespace ORVIK_ARITHMETIC {

std::string_view ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kCaption: return "caption";
    case ControlKind::kField: return "field";
    case ControlKind::kButton: return "button";
    case ControlKind::kMemo: return "memo";
    case ControlKind::kList: return "list";
    case ControlKind::kCheckBox: return "checkBox";
    case ControlKind::kDate: return "date";
    case ControlKind::kDateTime: return "dateTime";
    case ControlKind::kYear: return "year";
    case ControlKind::kRadio: return "radio";
    case ControlKind::kTable: return "table";
    case ControlKind::kTime: return "time";
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, so a
  // compiler that checks enum switches can report a kind added without a name.
  return "";
}

// Replaces the whole list rather than adding to it. Like the other setters it returns *this for
// chaining; on a temporary, as in Field(...).NamedBy(...), that reference dies with the full
// expression, so the result must be copied within it.
Control& Control::NamedBy(std::vector<std::string> captions) {
  namedBy = std::move(captions);
  return *this;
}

Control& Control::Named(std::string value) {
  accessibleName = std::move(value);
  return *this;
}

Control& Control::ToolTip(std::string value) {
  toolTip = std::move(value);
  return *this;
}

Control& Control::Hint(std::string value) {
  hint = std::move(value);
  return *this;
}

Control& Control::ReadOnly() {
  readOnly = true;
  return *this;
}

Control& Control::Hidden() {
  hidden = true;
  return *this;
}

Control& Control::Buddy(std::string control) {
  buddy = std::move(control);
  return *this;
}

namespace {

// Members not passed here keep the defaults of Control; text comes before lines, so a kind that
// has only lines passes {} for the text.
Control Make(ControlKind kind, std::string name, std::string text = {}, std::vector<std::string> lines = {}) {
  Control control;
  control.kind = kind;
  control.name = std::move(name);
  control.text = std::move(text);
  control.lines = std::move(lines);
  return control;
}

}  // namespace

Control Caption(std::string name, std::string text) {
  return Make(ControlKind::kCaption, std::move(name), std::move(text));
}
Control Field(std::string name, std::string text) {
  return Make(ControlKind::kField, std::move(name), std::move(text));
}
Control Button(std::string name, std::string text) {
  return Make(ControlKind::kButton, std::move(name), std::move(text));
}
Control Memo(std::string name, std::vector<std::string> lines) {
  return Make(ControlKind::kMemo, std::move(name), {}, std::move(lines));
}
Control List(std::string name, std::vector<std::string> items) {
  return Make(ControlKind::kList, std::move(name), {}, std::move(items));
}
Control CheckBox(std::string name, std::string text, bool checked) {
  Control control = Make(ControlKind::kCheckBox, std::move(name), std::move(text));
  control.checked = checked;
  return control;
}
Control DateControl(std::string name) { return Make(ControlKind::kDate, std::move(name)); }
Control DateTimeControl(std::string name) { return Make(ControlKind::kDateTime, std::move(name)); }
Control YearControl(std::string name, std::string text) {
  return Make(ControlKind::kYear, std::move(name), std::move(text));
}

Control Radio(std::string name, std::string text, std::string group, bool checked) {
  Control control = Make(ControlKind::kRadio, std::move(name), std::move(text));
  control.group = std::move(group);
  control.checked = checked;
  return control;
}
// The column headers go into lines, so FormJson writes them as "lines", apart from "rowHeaders".
Control Table(std::string name, std::vector<std::string> columnHeaders, std::vector<std::string> rowHeaders) {
  Control control = Make(ControlKind::kTable, std::move(name), {}, std::move(columnHeaders));
  control.rowHeaders = std::move(rowHeaders);
  return control;
}
Control TimeControl(std::string name) { return Make(ControlKind::kTime, std::move(name)); }

// Searches in order, so the first of two equal names wins. The reference points into controls and
// is invalid once that vector reallocates.
const Control& Form::At(std::string_view wanted) const {
  for (const Control& control : controls) {
    if (control.name == wanted) return control;
  }
  throw std::out_of_range("no control " + std::string(wanted) + " in " + name);
}

// as_const selects the const overload; without it this would call itself forever. Casting const
// away is sound because this Form is not const here.
Control& Form::At(std::string_view wanted) { return const_cast<Control&>(std::as_const(*this).At(wanted)); }

// Captions win over the control's own accessibleName. Each is looked up with At, so a name missing
// from this form throws std::out_of_range.
std::string Form::AccessibleName(const Control& control) const {
  if (control.namedBy.empty()) return control.accessibleName;
  std::string joined;
  for (const std::string& caption : control.namedBy) {
    // Tests the text so far, not the position: an empty first caption leaves no leading blank, but
    // "A", "", "B" gives two blanks between A and B.
    if (!joined.empty()) joined += ' ';
    joined += At(caption).text;
  }
  return joined;
}

std::string FormJson(const Form& form) {
  std::string out;
  {
    // The writer keeps spare room at the end of out and its destructor trims it, so the block must
    // end before out is returned.
    JsonWriter json(out);
    // JSON object members carry no dependable order, so the tab order goes into an array of its
    // own.
    std::vector<std::string> order;
    for (const Control& control : form.controls) order.push_back(control.name);
    json.Text("name", form.name);
    if (!form.title.empty()) json.Text("title", form.title);
    json.Texts("order", order).Begin("controls");
    for (const Control& c : form.controls) {
      // The name becomes a key, which JsonWriter copies unescaped: it must hold no quote,
      // backslash or control character, and be unique in the form.
      json.Begin(c.name).Text("kind", ControlKindName(c.kind));
      if (!c.text.empty()) json.Text("text", c.text);
      if (!c.lines.empty()) json.Texts("lines", c.lines);
      if (!c.toolTip.empty()) json.Text("toolTip", c.toolTip);
      if (!c.hint.empty()) json.Text("hint", c.hint);
      if (!c.namedBy.empty()) json.Texts("namedBy", c.namedBy);
      if (!c.accessibleName.empty()) json.Text("accessibleName", c.accessibleName);
      if (c.readOnly) json.Boolean("readOnly", true);
      if (c.hidden) json.Boolean("hidden", true);
      if (c.checked) json.Boolean("checked", true);
      if (!c.group.empty()) json.Text("group", c.group);
      if (!c.rowHeaders.empty()) json.Texts("rowHeaders", c.rowHeaders);
      if (!c.buddy.empty()) json.Text("buddy", c.buddy);
      json.End();
    }
    // The first End closes "controls", the second the outer object that the writer's constructor
    // opened.
    json.End().End();
  }
  return out;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
