#pragma once

#include <QString>

#include "platform/forms/QueryGrid.h"

namespace orva::test {

// Stands a document list's cursor on the row numbered `number` and opens it
// with "Gestione", as the clerk does; false when the list shows no such row.
template <class List>
bool openListedNumber(List& list, int number) {
  for (int row = 0; row < list.rows().rowCount(); ++row) {
    if (gridValue(list.rows(), row, QStringLiteral("Numero")).toInt() != number) continue;
    list.flex1->setCurrentIndex(list.rows().index(row, 0));
    list.gestione();
    return true;
  }
  return false;
}

}  // namespace orva::test
