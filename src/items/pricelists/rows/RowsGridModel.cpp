/*
 * Lays freshly written cell texts over the query's results. data() looks in `written_` first and
 * falls back to the query; setCellText fills it and queryChange empties it.
 */
#include "items/pricelists/rows/RowsGridModel.h"

#include "platform/format/ItalianNumber.h"

namespace orva::items::pricerows {

RowsGridModel::RowsGridModel(QObject* parent) : GridModel(parent) {
  setNumberText(plainNumber);
  setDateColumns({QStringLiteral("Datav"), QStringLiteral("DataIn"), QStringLiteral("DataFi")});
}

QVariant RowsGridModel::data(const QModelIndex& index, int role) const {
  // Only the text roles are overlaid; alignment, colours and the like come from the base model.
  if (role != Qt::DisplayRole && role != Qt::EditRole) return GridModel::data(index, role);
  const auto written = written_.constFind({index.row(), index.column()});
  if (written != written_.cend()) return *written;
  // The editor reads its cells as they are shown.
  return GridModel::data(index, Qt::DisplayRole);
}

QString RowsGridModel::cellText(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  return data(index(row, column)).toString();
}

// Changes what is shown and nothing in the database; the signal makes the views repaint that one
// cell.
void RowsGridModel::setCellText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  written_.insert({row, column}, text);
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at);
}

void RowsGridModel::queryChange() {
  // The texts are kept by row and column, so after a new query they would appear on whatever rows
  // now stand at those positions.
  written_.clear();
  GridModel::queryChange();
}

}  // namespace orva::items::pricerows
