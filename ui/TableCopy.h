// SPDX-License-Identifier: MIT
// Copying a table's cells as text, as a spreadsheet takes them.
#pragma once

#include <QString>

class QAbstractItemView;

namespace orvik::ui {

// The selected cells of a view: the cells of a row after tabs, a line per row,
// each line ending in "\n"; "" when none is selected.
QString SelectedCellsText(const QAbstractItemView& view);

// From now on the copy key (Ctrl+C) in the view puts SelectedCellsText on the
// clipboard, and nothing when no cell is selected.
void CopySelectedCellsOnCopyKey(QAbstractItemView* view);

}  // namespace orvik::ui
