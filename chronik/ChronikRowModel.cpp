// SPDX-License-Identifier: MIT
// The list of the window "Chronik" as a table model.
#include "chronik/ChronikRowModel.h"

#include <utility>

#include "chronik/ChronikWindowForm.h"
#include "chronik/ChronikWindowParts.h"

namespace orvik::ui {

// Feeds the table view from a vector of rows held here. A new vector replaces the old one between
// the two reset calls, and the view then asks again for counts, captions and cell texts by row and
// column.
void ChronikRowModel::SetRows(std::vector<commands::ChronikRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ChronikRowModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children: 0 there.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChronikRowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kChronikColumnCaptions.size());
}

QVariant ChronikRowModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Qs(Row(index.row()).cells.at(static_cast<std::size_t>(index.column())));
}

QVariant ChronikRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return Qs(kChronikColumnCaptions.at(static_cast<std::size_t>(section)));
}

}  // namespace orvik::ui
