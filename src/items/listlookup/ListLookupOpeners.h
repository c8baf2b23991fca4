#pragma once

#include <QList>
#include <QString>

namespace orva::items {

// The forms that open the item look-up inside one price list, each with the
// list-row table its list lives in: the per-item commission forms of the
// sales agents (a sale list) and of the supplier agents (a supplier list).
// Each receives the chosen item in its boxes `codarw` and `desarw`, then the
// focus in `premiw`.
struct ListLookupOpener {
  QString form;
  QString rowsTable;
};

const QList<ListLookupOpener>& listLookupOpeners();

// The list-row table of the opener `form`; the sale rows for a form not in
// the table.
QString listRowsTableOf(const QString& form);

}  // namespace orva::items
