#include "sales/orders/OrderDeletion.h"

#include <QList>

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

bool deleteOrder(db::Database& data, const documents::DocumentKey& key) {
  db::Transaction tx(data);
  documents::DocumentStore orders(data, documents::kCustomerOrders);
  // Orders take no counter: a deletion leaves the numbering alone.
  if (!orders.deleteLines(key) || !orders.deleteHeader(key)) return false;
  return tx.commit();
}

OrderRangeDeletion deleteOrderRange(db::Database& data, int company, int year, int32_t first,
                                    int32_t last) {
  OrderRangeDeletion done;
  QList<int32_t> numbers;
  auto headers = db::Recordset::query(
      data, QStringLiteral("SELECT numero FROM testa WHERE codutente = ? AND anno = ? AND numero >= ? AND numero <= ?"),
      {company, year, first, last});
  for (; !headers.eof(); headers.moveNext()) numbers << static_cast<int32_t>(headers.number(QStringLiteral("numero")));
  const int lines = data.scalar(QStringLiteral("SELECT COUNT(*) FROM movimenti WHERE codute = ? AND bannoc = ? AND "
                                               "bnumer >= ? AND bnumer <= ?"),
                                {company, year, first, last})
                        .toInt();
  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("DELETE FROM testa WHERE codutente = ? AND anno = ? AND numero >= ? AND numero <= ?"),
                 {company, year, first, last}) ||
      !data.exec(QStringLiteral("DELETE FROM movimenti WHERE codute = ? AND bannoc = ? AND bnumer >= ? AND bnumer <= ?"),
                 {company, year, first, last}))
    return done;
  if (!tx.commit()) return done;
  done.ok = true;
  done.orders = int(numbers.size());
  done.lines = lines;
  return done;
}

}  // namespace orva::sales
