#pragma once

#include <QSet>
#include <QString>

#include "master/lookup/GridQuery.h"

namespace orva {

// A query-bound grid that shows its values as Italian users read them,
// whatever the machine's locale: decimal numbers with a comma and no
// trailing zeros, and the named date columns (stored as ISO text) as
// dd/mm/yyyy. The values behind the display stay as stored (gridValue).
class FormattedGridModel : public GridModel {
 public:
  using GridModel::GridModel;
  void setDateColumns(const QSet<QString>& columns) { dateColumns_ = columns; }
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QSet<QString> dateColumns_;
};

}  // namespace orva
