// SPDX-License-Identifier: MIT
// The list of the window "Chronik": a row per occurrence.
#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "commands/ChronikRows.h"

namespace orvik::ui {

// The list's rows as a table model: a row per occurrence, the texts of
// ChronikRow's cells.
class ChronikRowModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetRows(std::vector<commands::ChronikRow> rows);
  const commands::ChronikRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<commands::ChronikRow> rows_;
};

}  // namespace orvik::ui
