/*
 * Stores one discount on all lines of an order and works out each line's amount again, in a single
 * transaction. The order's state is checked first, and the result of that check also carries the
 * outcome back.
 */
#include "sales/orders/OrderTotals.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

using documents::DocumentStore;

OrderLinesChange applyOrderDiscount(db::Database& data, const documents::DocumentKey& key, Currency discount) {
  const documents::DocumentVariants& rules = documents::kCustomerOrderVariants;
  db::Transaction tx(data);
  OrderLinesChange done = handedOnOrder(data, key);
  if (done.gone || !done.handedOn.isEmpty()) return done;
  // Every line, those without a line number too.
  for (auto lines = DocumentStore(data, documents::kCustomerOrders).lines(key); !lines.eof(); lines.moveNext()) {
    // The amount depends on both discounts and on the text-line flag, so the second discount and
    // the flag must be filled in before lineAmount is called.
    documents::DocumentLine line = documents::pricedLine(lines.money(QStringLiteral("quantita")),
                                                         lines.money(QStringLiteral("prezzo")), discount);
    line.discount2 = lines.money(QStringLiteral("sconto2"));
    line.textLine = lines.text(QStringLiteral("tipmov")).trimmed() == documents::line_kind::kText;
    const Currency total = documents::lineAmount(line, rules);
    lines.edit();
    lines.setField(QStringLiteral("sconto"), discount);
    lines.setField(QStringLiteral("totrig"), total);
    // Leaving here skips the commit, so lines already updated in this loop do not keep the new
    // discount.
    if (!lines.update()) return done;
  }
  done.written = tx.commit();
  return done;
}

}  // namespace orva::sales
