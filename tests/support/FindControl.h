// SPDX-License-Identifier: MIT
// How a test finds a control: by its objectName, as a screen reader or a
// script finds it, below a window or a page.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace orvik::ui {

// The control named `name` below `root`; a test failure and nullptr when
// there is none of type W.
template <class W>
W* FindControl(const QObject* root, const char* name) {
  W* w = root->findChild<W*>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << "no control " << name;
  return w;
}

}  // namespace orvik::ui
