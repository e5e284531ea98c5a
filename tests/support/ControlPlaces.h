// SPDX-License-Identifier: MIT
// Where a page's controls stand: their designer places, checked against the
// controls found by their objectName.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "tests/support/FindControl.h"

namespace orvik::ui {

struct ControlPlace {
  const char* name;
  int left, top, width, height;
};

// The control stands directly on `page` at its left and top with its width
// and height; a label grows to its caption and is never smaller:
//   {"Label_re_2", 32, 46, 122, 13} holds for a label at (32, 46) of 125 x 13.
inline void ExpectAtItsPlace(const QWidget* page, const ControlPlace& place) {
  SCOPED_TRACE(place.name);
  const QWidget* w = FindControl<QWidget>(page, place.name);
  if (!w) return;
  EXPECT_EQ(w->parentWidget(), page);
  EXPECT_EQ(w->pos(), QPoint(place.left, place.top));
  if (qobject_cast<const QLabel*>(w)) {
    EXPECT_GE(w->width(), place.width) << "a caption is never cut";
    EXPECT_GE(w->height(), place.height) << "a caption is never cut";
  } else {
    EXPECT_EQ(w->size(), QSize(place.width, place.height));
  }
}

template <class Places>
void ExpectAtTheirPlaces(const QWidget* page, const Places& places) {
  for (const ControlPlace& place : places) ExpectAtItsPlace(page, place);
}

// The caption of a label or button, the text of an edit field; "" for any
// other control.
inline QString ControlText(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  return QString();
}

}  // namespace orvik::ui
