#include "sales/orders/OrderDeletion.h"

#include <QList>
#include <algorithm>

#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

bool deleteOrder(db::Database& data, const documents::DocumentKey& key) {
  db::Transaction tx(data);
  documents::DocumentStore orders(data, documents::kCustomerOrders);
  if (!orders.deleteLines(key) || !orders.deleteHeader(key)) return false;
  if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed) return false;
  return tx.commit();
}

OrderRangeDeletion deleteOrderRange(db::Database& data, int company, int year, const QString& series, int32_t first,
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
  // From the highest down, so a range at the top of the numbers gives all of
  // them back.
  std::sort(numbers.begin(), numbers.end(), std::greater<int32_t>());
  documents::Numbering numbering(data);
  for (int32_t number : numbers)
    if (numbering.afterDelete({company, series, year}, number) == documents::CounterChange::Failed) return done;
  if (!tx.commit()) return done;
  done.ok = true;
  done.orders = int(numbers.size());
  done.lines = lines;
  return done;
}

}  // namespace orva::sales
