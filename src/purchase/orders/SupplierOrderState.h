#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/DocumentStates.h"
#include "documents/DocumentTables.h"
#include "documents/LineStock.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// What the writes of a supplier order's lines take from its own header,
// never from what another form left in the working state.
struct SupplierOrderState {
  bool exists = false;
  QString fulfilment;   // `fl1ts`
  QString delivery;     // `fl2ts`
  int32_t supplier = 0;
  // The switch its lines move stock by: its type's once fulfilled, none
  // before (documents::supplierOrderStockSwitch).
  QString stockSwitch;
  // Its receipts value goods at the line's cost when its supplier updates
  // costs (`aggcosti` "S"); dated `today`.
  documents::ReceiptTerms receipt;

  bool fulfilled() const { return documents::isFulfilledOrder(fulfilment); }
  // Its delivery note is in a counter-invoice: its lines stay as they are.
  bool locked() const { return documents::isLockedOrder(delivery); }
};

SupplierOrderState readSupplierOrderState(db::Database& data, const documents::DocumentKey& key, const QDate& today);

}  // namespace orva::purchase
