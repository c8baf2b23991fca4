#include "items/pricelists/rows/RowsGridModel.h"

#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"

namespace orva::items::pricerows {

QVariant RowsGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return GridModel::data(index, role);
  const auto written = written_.constFind({index.row(), index.column()});
  if (written != written_.cend()) return *written;
  const QVariant v = GridModel::data(index, role);
  if (v.isNull() || !v.isValid()) return v;
  const int c = index.column();
  if (c == column::Datav || c == column::DataIn || c == column::DataFi) {
    const QDate date = QDate::fromString(v.toString(), Qt::ISODate);
    return date.isValid() ? QVariant(formatDate(date)) : v;
  }
  if (v.typeId() == QMetaType::Double) return formatPlain(Decimal::fromDouble(v.toDouble()));
  return v;
}

QString RowsGridModel::cellText(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  return data(index(row, column)).toString();
}

void RowsGridModel::setCellText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  written_.insert({row, column}, text);
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at);
}

void RowsGridModel::queryChange() {
  written_.clear();
  GridModel::queryChange();
}

}  // namespace orva::items::pricerows
