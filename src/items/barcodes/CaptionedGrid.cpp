/*
 * Gives table columns their own headings and lays out a grid from a list of columns. Headings are
 * kept by column index and replace the base model's text for the display role only. The layout
 * hides every column first, then shows the listed ones from left to right.
 */
#include "items/barcodes/CaptionedGrid.h"

#include <QHeaderView>

namespace orva::items {

void CaptionedTableModel::setCaption(const QString& field, const QString& caption) {
  const int column = fieldIndex(field);
  if (column < 0) return;
  captions_.insert(column, caption);
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant CaptionedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && captions_.contains(section))
    return captions_.value(section);
  return InPlaceTableModel::headerData(section, orientation, role);
}

void arrangeGridColumns(app::InPlaceGridView& view, CaptionedTableModel& model, const QList<GridColumn>& columns) {
  QHeaderView* header = view.horizontalHeader();
  for (int c = 0; c < model.columnCount(); ++c) view.setColumnHidden(c, true);
  int visual = 0;
  for (const GridColumn& column : columns) {
    const QString field = QString::fromLatin1(column.field);
    const int logical = model.fieldIndex(field);
    if (logical < 0) continue;
    model.setCaption(field, QString::fromLatin1(column.caption));
    model.setLocked(field, column.locked);
    // Sections left of `visual` are already settled; a field the model lacks uses up no place.
    header->moveSection(header->visualIndex(logical), visual++);
    // A column that stays hidden has its heading, lock and place set by now.
    if (column.twips < 0) continue;
    view.setColumnHidden(logical, false);
    if (column.twips > 0) view.setColumnTwips(logical, column.twips);
  }
}

}  // namespace orva::items
