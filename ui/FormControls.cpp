// SPDX-License-Identifier: MIT
#include "ui/FormControls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "ui/AccessibleNames.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

// Builds a page's controls from a Form, which says what each control is, and a list of places,
// which says where it stands. The constructor makes the kinds it knows, the page hands in its date
// and time controls through Adopt, and Finish then adds names, tool tips, buddies and the tab
// order. controls_ runs parallel to form_.controls, so an index found by name in one serves the
// other. A mismatch between form, places and page ends the program with a message on stderr.
QRadioButton* AddRadio(QWidget* page, const Control& c, Place place) {
  auto* radio = new QRadioButton(Text(c.text), page);
  PlaceControl(radio, c.name.c_str(), place);
  radio->setChecked(c.checked);
  return radio;
}

// A table of `c.lines` columns, one row per row header.
QTableWidget* AddTable(QWidget* page, const Control& c, Place place) {
  auto* table = new QTableWidget(static_cast<int>(c.rowHeaders.size()), static_cast<int>(c.lines.size()), page);
  PlaceControl(table, c.name.c_str(), place);
  table->setHorizontalHeaderLabels(Texts(c.lines));
  if (!c.rowHeaders.empty()) table->setVerticalHeaderLabels(Texts(c.rowHeaders));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return table;
}

// The name is printed with an explicit length because a string_view need not end in a null
// character.
[[noreturn]] void Abort(const char* what, std::string_view name) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(name.size()), name.data());
  std::abort();
}

}  // namespace

// controls_ takes its size from the member form_, as the parameter has been moved from by then;
// form_ must therefore be declared before controls_ in the class.
FormControls::FormControls(QWidget* page, Form form, std::initializer_list<std::pair<std::string_view, Place>> places)
    : page_(page), form_(std::move(form)), places_(places), controls_(form_.controls.size(), nullptr) {
  page_->setObjectName(Text(form_.name));
  if (!form_.title.empty()) page_->setWindowTitle(Text(form_.title));
  std::map<std::string, QButtonGroup*> groups;  // each radio group its own, apart from the page's other buttons
  // Catches a misspelt name in the places before a control is made; the opposite case, a control
  // without a place, is caught by PlaceOf.
  for (const auto& [name, place] : places_) {
    if (std::none_of(form_.controls.begin(), form_.controls.end(), [&](const Control& c) { return c.name == name; }))
      Abort("a place for no control of the form", name);
  }
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    const Control& c = form_.controls[i];
    const char* name = c.name.c_str();
    switch (c.kind) {
      case ControlKind::kCaption: controls_[i] = AddLabel(page_, name, PlaceOf(c.name), Text(c.text)); break;
      case ControlKind::kField: controls_[i] = AddEdit(page_, name, PlaceOf(c.name), Text(c.text)); break;
      case ControlKind::kButton: controls_[i] = AddButton(page_, name, PlaceOf(c.name), Text(c.text)); break;
      case ControlKind::kMemo: controls_[i] = AddMemo(page_, name, PlaceOf(c.name), Texts(c.lines)); break;
      case ControlKind::kList: controls_[i] = AddDropDownList(page_, name, PlaceOf(c.name), Texts(c.lines)); break;
      case ControlKind::kCheckBox:
        controls_[i] = AddCheckBox(page_, name, PlaceOf(c.name), Text(c.text), c.checked);
        break;
      case ControlKind::kRadio: {
        QRadioButton* radio = AddRadio(page_, c, PlaceOf(c.name));
        // The reference reaches into the map, so the first radio button of a group stores the new
        // QButtonGroup there and later ones find it: groups "a", "a", "b" make two button groups.
        QButtonGroup*& group = groups[c.group];
        if (!group) group = new QButtonGroup(page_);
        group->addButton(radio);
        controls_[i] = radio;
        break;
      }
      case ControlKind::kTable: controls_[i] = AddTable(page_, c, PlaceOf(c.name)); break;
      case ControlKind::kDate:
      case ControlKind::kDateTime:
      case ControlKind::kYear:
      // These slots stay null until Adopt fills them; Finish aborts on one that is still null.
      case ControlKind::kTime: break;  // the page's own
    }
  }
}

Place FormControls::PlaceOf(std::string_view name) const {
  for (const auto& [placed, place] : places_) {
    if (placed == name) return place;
  }
  Abort("no place for the control", name);
}

// The control is matched by its objectName, which must be set before this call. Adopting a second
// control of the same name replaces the first in the slot but does not delete it.
void FormControls::Adopt(QWidget* control) {
  const std::string name = control->objectName().toStdString();
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    if (form_.controls[i].name == name) {
      controls_[i] = control;
      return;
    }
  }
  Abort("no control of the form", name);
}

// Null has two meanings here: the form has no such name, or its control has not been adopted yet.
QWidget* FormControls::Find(std::string_view name) const {
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    if (form_.controls[i].name == name) return controls_[i];
  }
  return nullptr;
}

// A label or push button takes its text even when that is empty, and its accessibleName is not
// used. For other controls an empty accessibleName changes nothing, and an empty toolTip leaves
// the present one in place for all kinds.
void FormControls::ShowTexts(const Control& texts) {
  QWidget* control = Find(texts.name);
  if (!control) Missing(texts.name);
  if (auto* caption = qobject_cast<QLabel*>(control)) {
    caption->setText(Text(texts.text));
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    button->setText(Text(texts.text));
  } else if (!texts.accessibleName.empty()) {
    SetAccessibleCaption(control, Text(texts.accessibleName));
  }
  if (!texts.toolTip.empty()) SetShownToolTip(control, Text(texts.toolTip));
}

void FormControls::Missing(std::string_view name) { Abort("no control of that name and type", name); }

// Must run after the page has adopted its own controls, as each slot has to be filled.
void FormControls::Finish() {
  std::vector<QWidget*> tabOrder;
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    const Control& c = form_.controls[i];
    QWidget* control = controls_[i];
    if (!control) Abort("the page made no control", c.name);
    // Captions named in namedBy take precedence; accessibleName counts only where there are none.
    if (!c.namedBy.empty()) {
      std::vector<QLabel*> captions;
      for (const std::string& caption : c.namedBy) captions.push_back(Get<QLabel>(caption));
      SetAccessibleCaption(control, captions);
    } else if (!c.accessibleName.empty()) {
      SetAccessibleCaption(control, Text(c.accessibleName));
    }
    if (!c.toolTip.empty()) SetShownToolTip(control, Text(c.toolTip));
    // The control that carries a buddy must itself be a label; the buddy is the control its
    // shortcut leads to.
    if (!c.buddy.empty()) Get<QLabel>(c.name)->setBuddy(Find(c.buddy));
    if (!c.hint.empty()) SetHiddenToolTip(control, Text(c.hint));
    if (c.readOnly) {
      if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setReadOnly(true);
      if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setReadOnly(true);
    }
    if (c.hidden) control->hide();
    // Focus moves in the order of the form's list, so an adopted control keeps its position there
    // although it was made later.
    if (c.TakesFocus()) tabOrder.push_back(control);
  }
  SetTabOrder(tabOrder);
}

}  // namespace orvik::ui
