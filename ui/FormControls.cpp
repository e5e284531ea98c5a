// SPDX-License-Identifier: MIT
#include "ui/FormControls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/AccessibleNames.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

QStringList Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(Text(line));
  return texts;
}

[[noreturn]] void Abort(const char* what, std::string_view name) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(name.size()), name.data());
  std::abort();
}

}  // namespace

FormControls::FormControls(QWidget* page, Form form, std::initializer_list<std::pair<std::string_view, Place>> places)
    : page_(page), form_(std::move(form)), places_(places), controls_(form_.controls.size(), nullptr) {
  page_->setObjectName(Text(form_.name));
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
      case ControlKind::kMemo: controls_[i] = AddMemo(page_, name, PlaceOf(c.name), Lines(c.lines)); break;
      case ControlKind::kList: controls_[i] = AddDropDownList(page_, name, PlaceOf(c.name), Lines(c.lines)); break;
      case ControlKind::kCheckBox:
        controls_[i] = AddCheckBox(page_, name, PlaceOf(c.name), Text(c.text), c.checked);
        break;
      case ControlKind::kDate:
      case ControlKind::kDateTime:
      case ControlKind::kYear: break;  // the page's own
    }
  }
}

Place FormControls::PlaceOf(std::string_view name) const {
  for (const auto& [placed, place] : places_) {
    if (placed == name) return place;
  }
  Abort("no place for the control", name);
}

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

QWidget* FormControls::Find(std::string_view name) const {
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    if (form_.controls[i].name == name) return controls_[i];
  }
  return nullptr;
}

void FormControls::Missing(std::string_view name) { Abort("no control of that name and type", name); }

void FormControls::Finish() {
  std::vector<QWidget*> tabOrder;
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    const Control& c = form_.controls[i];
    QWidget* control = controls_[i];
    if (!control) Abort("the page made no control", c.name);
    if (!c.namedBy.empty()) {
      std::vector<QLabel*> captions;
      for (const std::string& caption : c.namedBy) captions.push_back(Get<QLabel>(caption));
      SetAccessibleCaption(control, captions);
    } else if (!c.accessibleName.empty()) {
      SetAccessibleCaption(control, Text(c.accessibleName));
    }
    if (!c.toolTip.empty()) SetShownToolTip(control, Text(c.toolTip));
    if (!c.hint.empty()) SetHiddenToolTip(control, Text(c.hint));
    if (c.readOnly) {
      if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setReadOnly(true);
      if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setReadOnly(true);
    }
    if (c.hidden) control->hide();
    if (c.TakesFocus()) tabOrder.push_back(control);
  }
  SetTabOrder(tabOrder);
}

}  // namespace orvik::ui
