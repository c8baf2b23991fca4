/*
 * Adds up a note's stored lines in one pass and rounds the sums only at the end. Net comes from
 * the stored line amounts, while gross is worked out again from quantity and price.
 */
#include "sales/deliverynotes/NoteTotals.h"

#include "documents/DocumentStore.h"
#include "documents/LineTotal.h"

namespace orva::sales {

NoteTotals noteTotals(db::Database& data, const documents::DocumentKey& key) {
  NoteTotals t;
  auto lines = documents::DocumentStore(data, documents::kDeliveryNotes).lines(key);
  for (; !lines.eof(); lines.moveNext()) {
    if (lines.text(QStringLiteral("bflag1")).trimmed() == QStringLiteral("S")) continue;
    ++t.countedLines;
    const Currency quantity = lines.money(QStringLiteral("quantita"));
    const Currency promotion = lines.money(QStringLiteral("przpro"));
    // Each line is valued at its own price: a line without one adds nothing
    // to the gross amount.
    const Currency unitPrice = promotion.isZero() ? lines.money(QStringLiteral("prezzo")) : promotion;
    const Currency total = lines.money(QStringLiteral("totrig"));
    t.net += total;
    t.quantity += quantity;
    // The empty discount keeps this amount gross: 3 pieces at 2.50 add 7.50, and with a stored
    // amount of 6.75 the discount becomes 0.75.
    t.gross += documents::lineTotal(quantity, unitPrice, Currency(), documents::kRoundedLine);
  }
  t.quantity = t.quantity.round2();
  t.gross = t.gross.round2();
  t.net = t.net.round2();
  t.discount = t.gross - t.net;
  return t;
}

}  // namespace orva::sales
