/*
 * Takes returned goods out of the sold counters and puts them into the stock counters, on the
 * item's card and on its barcode. The commit comes only after both updates went through.
 */
#include "sales/creditnotes/CreditNoteStock.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

bool returnGoods(db::Database& data, const ReturnedGoods& goods) {
  if (goods.ean.trimmed().isEmpty() || goods.quantity.isZero()) return true;
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!barcode.seek(goods.ean.trimmed())) return true;
  db::Transaction tx(data);
  auto card = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  // The line's own item code wins; the barcode's item stands in for a blank one.
  const QString item = goods.item.trimmed().isEmpty() ? barcode.text(QStringLiteral("codare")) : goods.item;
  // An item without a card is passed over, and the barcode's counters still move.
  if (card.seek(item.trimmed())) {
    const Currency q = goods.quantity;
    card.edit();
    card.setField(QStringLiteral("qven"), card.money(QStringLiteral("qven")) - q);
    card.setField(QStringLiteral("qgia"), card.money(QStringLiteral("qgia")) + q);
    // Three pieces at a cosmp of 2.50 add 7.50.
    card.setField(QStringLiteral("valgia"), card.money(QStringLiteral("valgia")) + q * card.money(QStringLiteral("cosmp")));
    if (!card.update()) return false;
  }
  barcode.edit();
  barcode.setField(QStringLiteral("even"), barcode.money(QStringLiteral("even")) - goods.quantity);
  barcode.setField(QStringLiteral("egia"), barcode.money(QStringLiteral("egia")) + goods.quantity);
  if (!barcode.update()) return false;
  return tx.commit();
}

}  // namespace orva::sales
