#pragma once

#include <QString>
#include <QVariantList>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The three lists of what a search left in `stati01` for a clerk, each by
// date, year, number and line: their queries (the clerk's code is their one
// bound value) and their totals.
enum class ResultList {
  SalesLines,      // bol06: the item lines of the sales search
  SalesDocuments,  // bol09: the documents of the sales search
  PurchaseLines,   // bol06a: the lines of the purchase search
};

// Columns headed as the list shows them. The sales lists end with the
// document's series (`codtipdoc`), which the pick hands on.
QString resultListSql(ResultList list);

// bol06, bol06a: the quantities of the rows whose type moves stock
// (`tipodoc.maga` "SI"); bol09: the documents' totals (notes add 0). The
// rows of an annulled invoice or credit note are listed and add nothing.
Currency resultListTotal(db::Database& data, ResultList list, int clerk);

// " AND" the condition that the work row `row` (of `stati01` or `stati02`)
// counts in its list's totals: it is not one of an annulled invoice or
// credit note. Its value is added to `params`.
QString countedWorkRow(const QString& row, QVariantList& params);

}  // namespace orva::sales
