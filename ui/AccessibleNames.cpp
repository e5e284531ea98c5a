// SPDX-License-Identifier: MIT
// Tab order and accessible names.
#include "ui/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace orvik::ui {

void SetTabOrder(const std::vector<QWidget*>& controls) {
  if (controls.empty()) return;
  // The chain starts right after the page itself. Qt keeps a focus chain as a
  // circle and leaves a pair alone that already follows each other around it;
  // the page is where its circle opens when the page joins the window, so
  // without this anchor Tab from the page tabs could land on a later control.
  QWidget* page = (*controls.begin())->parentWidget();
  const Qt::FocusPolicy pagePolicy = page->focusPolicy();
  page->setFocusPolicy(Qt::TabFocus);  // setTabOrder ignores a widget without focus
  QWidget* previous = page;
  for (QWidget* w : controls) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
  page->setFocusPolicy(pagePolicy);
}

void SetAccessibleCaption(QWidget* control, const QString& caption) {
  control->setAccessibleName(caption);
  // On Linux Qt tells a screen reader a list's current item as its name and
  // the caption only through a label's relation; the lists without a label
  // say theirs as description.
  if (qobject_cast<QComboBox*>(control)) control->setAccessibleDescription(caption);
  if (QWidget* proxy = control->focusProxy()) proxy->setAccessibleName(caption);
}

void SetAccessibleCaption(QWidget* control, const std::vector<QLabel*>& labels) {
  QStringList captions;
  for (QLabel* label : labels) {
    captions.append(label->text().simplified());
    // A caption shared by a row labels its first control.
    if (!label->buddy()) label->setBuddy(control);
  }
  SetAccessibleCaption(control, captions.join(QLatin1Char(' ')));
}

}  // namespace orvik::ui
