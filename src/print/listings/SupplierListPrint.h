#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::print {

// The order a supplier price list prints in.
enum class SupplierListOrder { ByCode, ByDescription, ByGroup };

// The query of a supplier list's rows: the list `code` (all lists when it is
// blank), only the van-sale rows (`tv` 'S') when `vanOnly`, in `order`.
struct SupplierListQuery {
  QString sql;
  QVariantList params;
};
SupplierListQuery supplierListQuery(const QString& code, bool vanOnly, SupplierListOrder order);

// A cost as the list prints it: nothing for none or 0; blanks to line the
// figures up (6 less the characters of the integer part below four of them,
// else 5 less); a whole cost with thousands points and three decimals
// ("1.234,000"), a cost with decimals as a plain number, a blank for its
// sign, with every decimal it has (" 12,5").
QString supplierListCost(const QVariant& cost);

// The rows of the query with their costs as they print (`costobase`,
// `costofinito`); a date of the update that is day 0 is no date.
QList<StoredRow> supplierListRows(db::Database& data, const SupplierListQuery& query);
inline constexpr const char* kSupplierListCostFields[] = {"costobase", "costofinito"};
// The list a print is of, in its header.
inline constexpr const char* kSupplierListHeaderFields[] = {"lisatt", "dlisatt"};

}  // namespace orva::print
