// SPDX-License-Identifier: MIT
// Copying a table's cells.
#include "ui/TableCopy.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace orvik::ui {

namespace {

// Watches a view's keys for the copy key.
class CopyKeyFilter final : public QObject {
 public:
  // The view is also the filter's QObject parent, so it deletes the filter with itself and view_
  // needs no separate cleanup.
  explicit CopyKeyFilter(QAbstractItemView* view) : QObject(view), view_(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_ || event->type() != QEvent::KeyPress) return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
    const QString text = SelectedCellsText(*view_);
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
    // The key counts as handled even when there was nothing to copy. Otherwise the view's own copy
    // key handling would run and could replace the clipboard with the current cell.
    return true;
  }

 private:
  QAbstractItemView* view_;
};

}  // namespace

QString SelectedCellsText(const QAbstractItemView& view) {
  QString text;
  int row = -1;
  QModelIndexList cells = view.selectionModel()->selectedIndexes();
  // The selection model gives no fixed order. Sorting by row, then column, keeps a row's cells
  // together, which the loop needs because it starts a new line whenever the row changes.
  std::sort(cells.begin(), cells.end());
  for (const QModelIndex& cell : cells) {
    if (row >= 0) text += cell.row() == row ? QLatin1Char('\t') : QLatin1Char('\n');
    row = cell.row();
    text += cell.data().toString();
  }
  return text.isEmpty() ? text : text + QLatin1Char('\n');
}

void CopySelectedCellsOnCopyKey(QAbstractItemView* view) { view->installEventFilter(new CopyKeyFilter(view)); }

}  // namespace orvik::ui
