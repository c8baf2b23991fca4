#pragma once

#include <QHash>
#include <QPair>

#include "platform/forms/QueryGrid.h"

namespace orva::sales {

// A query grid whose cells can show, until the rows are read again, the
// text an entry box beside the grid holds while the user types into it:
// the route and truck-load forms edit one cell at a time through a small
// box rather than in the grid.
class MirroredGridModel : public GridModel {
 public:
  explicit MirroredGridModel(QObject* parent = nullptr) : GridModel(parent) {}

  // The text `text` shown in the cell until the next reload.
  void mirror(int row, int column, const QString& text);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 protected:
  void queryChange() override { mirrored_.clear(); }

 private:
  QHash<QPair<int, int>, QString> mirrored_;
};

}  // namespace orva::sales
