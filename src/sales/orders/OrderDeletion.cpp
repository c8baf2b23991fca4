/*
 * Deletes customer orders: one whole order, one line, or a range of numbers. Each function opens
 * its transaction before its first check or count, and reports success only after the commit; an
 * early return leaves the transaction uncommitted.
 */
#include "sales/orders/OrderDeletion.h"

#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

OrderLinesChange deleteOrder(db::Database& data, const documents::DocumentKey& key) {
  db::Transaction tx(data);
  OrderLinesChange done;
  done.gone = documents::documentGone(data, documents::kCustomerOrders, key);
  if (done.gone) return done;
  documents::DocumentStore orders(data, documents::kCustomerOrders);
  // Orders take no counter: a deletion leaves the numbering alone.
  done.written = orders.deleteLines(key) && orders.deleteHeader(key) && tx.commit();
  return done;
}

OrderLinesChange deleteOrderLine(db::Database& data, const documents::DocumentKey& key, int lineNo) {
  db::Transaction tx(data);
  OrderLinesChange done = handedOnOrder(data, key);
  if (done.gone || !done.handedOn.isEmpty()) return done;
  done.written = documents::DocumentStore(data, documents::kCustomerOrders).deleteLine(key, lineNo) && tx.commit();
  return done;
}

OrderRangeDeletion deleteOrderRange(db::Database& data, int company, int year, int32_t first,
                                    int32_t last) {
  OrderRangeDeletion done;
  // The two tables name these columns differently but take them in the same order, so one list
  // serves all four statements.
  const QVariantList range{company, year, first, last};
  db::Transaction tx(data);
  // Counted before the deletes, since afterwards both counts would be 0. They reach `done` only
  // after the commit, so a failure reports no rows. With `first` above `last`, as in 20 to 10, no
  // number fits and the result is ok with 0 orders and 0 lines.
  const int orders =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM testa WHERE codutente = ? AND anno = ? AND numero >= ? AND "
                                 "numero <= ?"),
                  range)
          .toInt();
  const int lines = data.scalar(QStringLiteral("SELECT COUNT(*) FROM movimenti WHERE codute = ? AND bannoc = ? AND "
                                               "bnumer >= ? AND bnumer <= ?"),
                                range)
                        .toInt();
  if (!data.exec(QStringLiteral("DELETE FROM testa WHERE codutente = ? AND anno = ? AND numero >= ? AND numero <= ?"),
                 range) ||
      !data.exec(QStringLiteral("DELETE FROM movimenti WHERE codute = ? AND bannoc = ? AND bnumer >= ? AND bnumer <= ?"),
                 range))
    return done;
  if (!tx.commit()) return done;
  done.ok = true;
  done.orders = orders;
  done.lines = lines;
  return done;
}

}  // namespace orva::sales
