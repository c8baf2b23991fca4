/*
 * Sums a counter sale's stored lines through one CheckedMoney, whose verdict on all the sums is
 * read once, after the last of them.
 */
#include "documents/CounterSales.h"

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

CounterSaleTotals counterSaleTotals(db::Database& data, const CounterSale& sale) {
  CounterSaleTotals t;
  if (sale.number == 0) return t;
  DocumentStore store(data, sale.tables());
  CheckedMoney money;
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext()) {
    ++t.lines;
    const Currency quantity = rs.money(QStringLiteral("quantita"));
    money.add(t.net, rs.money(QStringLiteral("totrig")));
    money.add(t.quantity, quantity);
    // A line without a price still counts in net and quantity but adds nothing to gross, so a
    // `totrig` of 10.00 on it lowers the discount by 10.00.
    if (!rs.isNull(QStringLiteral("prezzo")))
      money.add(t.gross, money.checked(lineTotal(quantity, rs.money(QStringLiteral("prezzo")), Currency(),
                                                 kCounterRepricedLine)));
  }
  t.discount = money.difference(t.gross, t.net).round2();
  t.inRange = money.inRange();
  return t;
}

}  // namespace orva::documents
