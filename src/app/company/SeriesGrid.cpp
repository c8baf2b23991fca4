/*
 * Prepares the `numtipo` model and its grid for the forms that edit series: showSeries sets order
 * and rights before loading, then layOutSeries sizes the two columns.
 */
#include "app/company/SeriesGrid.h"

#include "platform/forms/InPlaceGrid.h"

namespace orva::app {

void showSeries(InPlaceTableModel& model) {
  model.setOrder({QStringLiteral("tipo")});
  model.setCanAdd(true);
  model.setCanDelete(true);
  model.select();
}

void layOutSeries(InPlaceGridView& grid) {
  const InPlaceTableModel* model = grid.gridModel();
  if (!model) return;
  grid.setColumnTwips(model->fieldIndex(QStringLiteral("tipo")), 600);
  grid.setColumnTwips(model->fieldIndex(QStringLiteral("descrizione")), 4500);
}

}  // namespace orva::app
