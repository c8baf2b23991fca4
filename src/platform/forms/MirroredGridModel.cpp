/*
 * Lays typed texts, held in a hash keyed by row and column, over the values of the base model.
 * Edits made in the grid arrive through setData and go through mirror, as texts typed beside it
 * do; the readers look in the hash first and differ in what they give for a cell without an entry.
 * The keys are positions, so queryChange empties the hash before they could be taken for cells of
 * other rows.
 */
#include "platform/forms/MirroredGridModel.h"

#include <QAbstractItemDelegate>
#include <QTableView>

#include "platform/types/Currency.h"

namespace orva {

void MirroredGridModel::mirror(int row, int column, const QString& text) {
  if (row < 0 || column < 0) return;
  mirrored_.insert({row, column}, text);
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

QString MirroredGridModel::cellText(int row, int column) const {
  const auto it = mirrored_.constFind({row, column});
  // A cell the user emptied has an entry too: its empty text wins over the stored value.
  if (it != mirrored_.constEnd()) return *it;
  const QVariant stored = value(row, column);
  if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Double)
    return Currency::fromVariant(stored).toString();
  return stored.toString();
}

std::optional<QString> MirroredGridModel::typedText(int row, int column) const {
  const auto it = mirrored_.constFind({row, column});
  if (it == mirrored_.constEnd()) return std::nullopt;
  return *it;
}

QVariant MirroredGridModel::data(const QModelIndex& index, int role) const {
  if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.isValid()) {
    const auto it = mirrored_.constFind({index.row(), index.column()});
    if (it != mirrored_.constEnd()) return *it;
    // A cell is typed into from the text it shows (the decimal comma).
    if (role == Qt::EditRole) return GridModel::data(index, Qt::DisplayRole);
  }
  return GridModel::data(index, role);
}

Qt::ItemFlags MirroredGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = GridModel::flags(index);
  if (index.isValid() && editable_.contains(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

bool MirroredGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !editable_.contains(index.column())) return false;
  mirror(index.row(), index.column(), value.toString());
  return true;
}

// The connection is made to the delegate the grid has at this moment, so a delegate of the grid's
// own must be set before this call.
void editInPlace(QTableView& grid, std::function<void()> enter) {
  grid.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  // The delegate hands the text over before it closes the editor; the
  // line is recomputed once the view has let the editor go.
  QObject::connect(grid.itemDelegate(), &QAbstractItemDelegate::closeEditor, &grid,
                   [&grid, enter = std::move(enter)](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                     // With Qt's standard delegates Enter closes the editor with this hint; Tab,
                     // Escape and a loss of focus give others and so do not run `enter`.
                     if (hint == QAbstractItemDelegate::SubmitModelCache)
                       QMetaObject::invokeMethod(&grid, enter, Qt::QueuedConnection);
                   });
}

}  // namespace orva
