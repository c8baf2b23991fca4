#include "items/listlookup/ListLookupOpeners.h"

#include "items/listlookup/ListItemQuery.h"

namespace orva::items {

const QList<ListLookupOpener>& listLookupOpeners() {
  static const QList<ListLookupOpener> openers{
      {QStringLiteral("Ute04"), ListItemQuery::kSaleRows},
      // A supplier agent's commissions are set within a supplier list: the
      // items offered are that list's.
      {QStringLiteral("Ute04a"), ListItemQuery::kSupplierRows},
  };
  return openers;
}

QString listRowsTableOf(const QString& form) {
  for (const ListLookupOpener& o : listLookupOpeners())
    if (o.form == form) return o.rowsTable;
  return ListItemQuery::kSaleRows;
}

}  // namespace orva::items
