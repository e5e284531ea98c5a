// SPDX-License-Identifier: MIT
// A page's tab order: the controls named in order follow each other in the
// focus chain, and Tab moves between those a user can reach.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include "tests/support/FindControl.h"
#include "tests/support/QtPrinters.h"

namespace orvik::ui {

// A control Tab stops at: shown, enabled, and taking the focus by Tab itself
// or through its focus proxy (a calendar's day table); of a row of radio
// buttons only the one chosen.
inline bool TakesTabFocus(const QWidget* w) {
  while (w->focusProxy()) w = w->focusProxy();
  const auto* choice = qobject_cast<const QRadioButton*>(w);
  if (choice && choice->autoExclusive() && !choice->isChecked()) return false;
  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The named control that holds the focus, or holds the focused inner widget.
inline const QWidget* FocusedOf(const std::vector<QWidget*>& controls) {
  const QWidget* focused = QApplication::focusWidget();
  for (const QWidget* w : controls) {
    if (focused && (w == focused || w->isAncestorOf(focused))) return w;
  }
  return nullptr;
}

inline QString ControlName(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(keiner)"); }

// `order` lists objectNames of controls on `page`, hidden ones included:
// - each control's next stop in the focus chain, past the controls' inner
//   children (a calendar's buttons and view, a memo's scroll bars), is the
//   next name;
// - in the active window, Tab from each control Tab stops at moves the focus
//   to the next such control of the list.
inline void ExpectTabOrder(const QWidget* page, const std::vector<const char*>& order) {
  std::vector<QWidget*> controls;
  for (const char* name : order) {
    QWidget* w = FindControl<QWidget>(page, name);
    if (!w) return;
    controls.push_back(w);
  }
  for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
    const QWidget* next = controls[i]->nextInFocusChain();
    while (next != controls[i] && next->parentWidget() != page) next = next->nextInFocusChain();
    EXPECT_EQ(ControlName(next), ControlName(controls[i + 1])) << "in the focus chain after " << order[i];
  }

  ASSERT_TRUE(page->isActiveWindow()) << "Tab moves the focus in the active window only";
  std::vector<QWidget*> stops;
  for (QWidget* w : controls) {
    if (TakesTabFocus(w)) stops.push_back(w);
  }
  ASSERT_FALSE(stops.empty());
  stops.front()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(ControlName(FocusedOf(controls)), ControlName(stops.front()));
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ControlName(FocusedOf(controls)), ControlName(stops[i]))
        << "Tab after " << ControlName(stops[i - 1]).toStdString();
  }
}

}  // namespace orvik::ui
