// SPDX-License-Identifier: MIT
// A page built from its form (text/Form.h): the form gives each control its
// name, kind and texts in the tab order, the page only where each stands.
//
//   FormControls controls(this, TravelPageForm(), {{"Label_re_1", {32, 19, 43, 13}}, ...});
//   QLineEdit* factor = controls.Get<QLineEdit>("inp_re_uel");
//   ...                     // the page's own controls: controls.Adopt(...)
//   controls.Finish();      // names, tool tips, hidden ones, tab order
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "text/Form.h"
#include "ui/Builders.h"

namespace orvik::ui {

class FormControls {
 public:
  // Makes each caption, field, button, memo, list, check box, radio button
  // (a button group for each of their groups) and table of `form` on `page`
  // at its place in `places`, and gives a window its title. A control of
  // another kind (a date, a date and time, a year, a time) the page makes
  // itself and adopts. A control
  // without a place, or a place for no control, is a mistake of the page
  // and aborts.
  FormControls(QWidget* page, Form form, std::initializer_list<std::pair<std::string_view, Place>> places);

  // The control of that name, of the widget type the page expects.
  template <class Widget>
  Widget* Get(std::string_view name) const {
    auto* widget = qobject_cast<Widget*>(Find(name));
    if (!widget) Missing(name);
    return widget;
  }
  const Form& form() const { return form_; }
  // The place of a control the page makes itself.
  Place PlaceOf(std::string_view name) const;
  // A control the page made, named (objectName) as in the form.
  void Adopt(QWidget* control);

  // Once every control stands: their accessible names (a caption also
  // becomes its control's buddy), tool tips, read-only and hidden ones, and
  // the tab order; a caption beside a control it does not name becomes the
  // control's buddy.
  void Finish();

  // The texts of a control as `texts` gives them anew: a caption's or a
  // button's text, else its accessible name; its tool tip.
  void ShowTexts(const Control& texts);

 private:
  QWidget* Find(std::string_view name) const;
  [[noreturn]] static void Missing(std::string_view name);

  QWidget* page_;
  Form form_;
  std::vector<std::pair<std::string_view, Place>> places_;
  std::vector<QWidget*> controls_;  // in the form's order, null until made or adopted
};

}  // namespace orvik::ui
