#pragma once

#include <QDate>
#include <QString>

#include "items/supplierrows/SupplierRowCost.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// One row of a supplier list as the editor writes it.
struct SupplierRowValues {
  QString list;          // the list's code (`lisatt`)
  QString item;          // the item's code, as shown in the entry row
  SupplierRowCost cost;  // a computed cost (ok()): base, discounts, levy, final cost
  QString goods;         // the goods-discount text, up to 5 characters
  QString vat;           // the VAT code typed, up to 2 characters
  QDate valid;           // the row's validity date
};

enum class SupplierRowWrite {
  Added,    // the list did not hold the item: a row was added
  Changed,  // the list's row of the item was rewritten
  NoItem,   // no item has the code: nothing written
  UnknownVat,  // `aliquote` has no such VAT code: nothing written
  Failed,   // the archive refused: nothing written
};

// Writes the row of `values.item` in `values.list`, as one action: added
// when the list does not hold the item (code blank-padded to 15 characters)
// or changed when it does. Stored: the costs, discounts, goods-discount
// text, levy and final cost computed from the boxes, the typed VAT code (one
// of `aliquote`, else nothing is written) and
// the validity date; the item's description, supplier, supplier's code,
// unit, group, packaging, handling type and van-sales flag as the item
// card has them (Null where the item has Null); the list's description
// from its header.
SupplierRowWrite writeSupplierRow(db::Database& data, const SupplierRowValues& values);

// Deletes the row of `item` in `list`; false when the archive refuses.
bool deleteSupplierRow(db::Database& data, const QString& list, const QString& item);

// The item code as rows and working state keep it: 15 characters,
// blank-padded.
QString paddedItemCode(const QString& code);

}  // namespace orva::items
