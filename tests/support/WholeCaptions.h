// SPDX-License-Identifier: MIT
// Whether a control shows its texts whole.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "tests/support/QtPrinters.h"

namespace orvik::ui {

// Every item of a drop-down list whole in its text field, which the style
// draws 1 pixel in from either side.
inline void ExpectItemsWhole(const QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  for (int item = 0; item < list->count(); ++item)
    EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(list->itemText(item)), field.width() - 2)
        << list->objectName().toStdString() << " " << list->itemText(item).toStdString();
}

}  // namespace orvik::ui
