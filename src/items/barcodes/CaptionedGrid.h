#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "app/company/InPlaceGrid.h"

namespace orva::items {

// A table edited in place whose columns carry the headings of the old
// grids' queries ("CodiceEan" over `eanare`) rather than the field names.
class CaptionedTableModel : public app::InPlaceTableModel {
 public:
  using InPlaceTableModel::InPlaceTableModel;
  void setCaption(const QString& field, const QString& caption);
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QHash<int, QString> captions_;
};

// One column as a grid shows it: the field, its heading, its width in twips
// (0 keeps the grid's default, below 0 hides it) and whether it is locked.
struct GridColumn {
  const char* field;
  const char* caption;
  int twips;
  bool locked;
};

// Shows the model's fields in the order of `columns`, with their headings,
// widths and locks; fields not named are hidden.
void arrangeGridColumns(app::InPlaceGridView& view, CaptionedTableModel& model, const QList<GridColumn>& columns);

}  // namespace orva::items
