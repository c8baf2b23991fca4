/*
 * Builds the item look-up's SELECT: the search run last picks the column that both filters and
 * orders, and fills the two values bound to the placeholders.
 */
#include "items/listlookup/ListItemQuery.h"

#include "platform/forms/QueryGrid.h"

namespace orva::items {

const QString ListItemQuery::kSaleRows = QStringLiteral("listi01");
const QString ListItemQuery::kSupplierRows = QStringLiteral("listi02");

void ListItemQuery::codeFrom(const QString& text, const QString& list) {
  column_ = QStringLiteral("codart");
  // The list goes first: sql() binds by position, and setList() overwrites index 0.
  params_ = {list, searchFromText(text)};
}

void ListItemQuery::descriptionFrom(const QString& text, const QString& list) {
  column_ = QStringLiteral("desart");
  params_ = {list, searchFromText(text)};
}

void ListItemQuery::setTable(const QString& table) {
  // Only these two names can reach the FROM clause, which cannot be bound.
  if (table == kSaleRows || table == kSupplierRows) table_ = table;
}

// The table and column names come from this file only.
QString ListItemQuery::sql() const {
  return QStringLiteral("SELECT codart AS Codice, desart AS Descrizione, codlis FROM %1 "
                        "WHERE codlis = ? AND %2 >= ? ORDER BY %2")
      .arg(table_, column_);
}

}  // namespace orva::items
