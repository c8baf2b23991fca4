#include "documents/CounterSales.h"

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

CounterSaleTotals counterSaleTotals(db::Database& data, const CounterSale& sale) {
  CounterSaleTotals t;
  if (sale.number == 0) return t;
  DocumentStore store(data, sale.tables());
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext()) {
    ++t.lines;
    const Currency quantity = rs.money(QStringLiteral("quantita"));
    t.net += rs.money(QStringLiteral("totrig"));
    t.quantity += quantity;
    if (!rs.isNull(QStringLiteral("prezzo")))
      t.gross += lineTotal(quantity, rs.money(QStringLiteral("prezzo")), Currency(), kCounterRepricedLine);
  }
  t.discount = (t.gross - t.net).round2();
  return t;
}

}  // namespace orva::documents
