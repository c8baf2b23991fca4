/*
 * Reads the header of one supplier order, then derives from it the stock switch of its lines and
 * whether its supplier's costs are updated; a missing order comes back with only the receipt's day
 * set.
 */
#include "purchase/orders/SupplierOrderState.h"

#include "documents/DocumentStore.h"
#include "documents/SupplierOrders.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::purchase {

SupplierOrderState readSupplierOrderState(db::Database& data, const documents::DocumentKey& key, const QDate& today) {
  SupplierOrderState s;
  s.receipt.day = today;
  std::optional<db::Recordset> header = documents::DocumentStore(data, documents::kSupplierOrders).header(key);
  if (!header) return s;
  s.exists = true;
  s.fulfilment = header->text(QStringLiteral("fl1ts"));
  s.delivery = header->text(QStringLiteral("fl2ts"));
  s.supplier = int32_t(header->number(QStringLiteral("codfor")));
  const QString type = header->text(QStringLiteral("tipodoc"));
  // The header fields needed are copied out by now; the recordset is released before the next
  // queries run on the same database.
  header.reset();
  s.stockSwitch = documents::supplierOrderStockSwitch(data, s.fulfilment, type);
  s.receipt.updatesCosts =
      data.scalar(QStringLiteral("SELECT aggcosti FROM fornitori WHERE codfornitore = ?"), {s.supplier})
          .toString()
          .trimmed() == QStringLiteral("S");
  return s;
}

}  // namespace orva::purchase
