#include "sales/routes/MirroredGridModel.h"

namespace orva::sales {

void MirroredGridModel::mirror(int row, int column, const QString& text) {
  if (row < 0 || column < 0) return;
  mirrored_.insert({row, column}, text);
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at, {Qt::DisplayRole});
}

QVariant MirroredGridModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole && index.isValid()) {
    const auto it = mirrored_.constFind({index.row(), index.column()});
    if (it != mirrored_.constEnd()) return *it;
  }
  return GridModel::data(index, role);
}

}  // namespace orva::sales
