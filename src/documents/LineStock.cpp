/*
 * Turns the difference between a line as stored and as written into stock quantities, and moves
 * them. A sale line goes through saleMovesForLine, which tags each change with the stock switch,
 * and applySaleMoves, which writes them in order. Goods a customer gives back take a separate
 * path, returnSoldStock, which updates the item card and the barcode record itself in one
 * transaction.
 */
#include "documents/LineStock.h"

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace line_stock {

// Codes compare as the database does: trailing blanks do not count.
bool sameCode(const QString& a, const QString& b) {
  QString x = a, y = b;
  while (x.endsWith(u' ')) x.chop(1);
  while (y.endsWith(u' ')) y.chop(1);
  // Case is ignored too, so "ab1 " and "AB1" are one code and a retyped code moves only the
  // difference.
  return x.compare(y, Qt::CaseInsensitive) == 0;
}

}  // namespace line_stock

std::vector<LineStock> lineStockChanges(const std::optional<LineStock>& before, const std::optional<LineStock>& after) {
  std::vector<LineStock> changes;
  if (before && after && line_stock::sameCode(before->item, after->item) &&
      line_stock::sameCode(before->ean, after->ean)) {
    LineStock difference = *after;
    // From 5 to 8 the change is 3, from 8 to 5 it is -3; an unchanged quantity gives no change at
    // all. The cost kept is the new line's.
    difference.quantity = after->quantity - before->quantity;
    if (!difference.quantity.isZero()) changes.push_back(difference);
    return changes;
  }
  // Item A with 5 changed to item B with 8 gives -5 for A, then 8 for B: the old goods go back
  // before the new ones are taken.
  if (before && !before->quantity.isZero())
    changes.push_back({before->item, before->ean, -before->quantity, before->cost});
  if (after && !after->quantity.isZero()) changes.push_back(*after);
  return changes;
}

std::vector<SaleStockMove> saleMovesForLine(const QString& stockSwitch, const std::optional<LineStock>& before,
                                                 const std::optional<LineStock>& after) {
  std::vector<SaleStockMove> moves;
  for (const LineStock& change : lineStockChanges(before, after))
    moves.push_back({stockSwitch, change.item, change.ean, change.quantity});
  return moves;
}

StockWrite applySaleMoves(db::Database& data, const std::vector<SaleStockMove>& moves) {
  // Stops at the first move refused and returns its result as it is; the moves already made are
  // not undone here.
  for (const SaleStockMove& m : moves)
    if (const StockWrite moved = moveSaleStock(data, m); !moved) return moved;
  return true;
}

std::optional<LineStock> storedLineStock(const db::Recordset& line) {
  if (line.text(QStringLiteral("tipmov")).trimmed() != line_kind::kItem) return std::nullopt;
  return LineStock{line.text(QStringLiteral("articoli")), line.text(QStringLiteral("eanrig")),
                   line.money(QStringLiteral("quantita"))};
}

StockWrite returnSoldStock(db::Database& data, const LineStock& goods) {
  // Nothing to move counts as success, so the caller can go on with the line.
  if (goods.ean.trimmed().isEmpty() || goods.quantity.isZero()) return true;
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!barcode.seek(goods.ean.trimmed())) return true;
  const Currency q = goods.quantity;
  CheckedMoney money;
  const Currency barcodeSold = money.difference(barcode.money(QStringLiteral("even")), q);
  const Currency barcodeOnHand = money.sum(barcode.money(QStringLiteral("egia")), q);
  // Both barcode counters are worked out and checked before anything is written.
  if (!money.inRange()) return StockWrite::refusedOutOfRange();
  // A line without an item code falls back on the item the barcode belongs to.
  const QString item = goods.item.trimmed().isEmpty() ? barcode.text(QStringLiteral("codare")) : goods.item;
  const db::ChangedRecord changed = writingItemStock(data, item);
  db::Transaction tx(data);
  auto card = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  // An item without a card does not stop the return: the barcode's counters still move.
  if (card.seek(item.trimmed())) {
    const Currency sold = money.difference(card.money(QStringLiteral("qven")), q);
    const Currency onHand = money.sum(card.money(QStringLiteral("qgia")), q);
    // 3 pieces at an average cost of 2.50 add 7.50 to the stock value; -3 take it off again.
    const Currency value =
        money.sum(card.money(QStringLiteral("valgia")), money.times(q, card.money(QStringLiteral("cosmp")), 4));
    if (!money.inRange()) return StockWrite::refusedOutOfRange();
    card.edit();
    card.setField(QStringLiteral("qven"), sold);
    card.setField(QStringLiteral("qgia"), onHand);
    card.setField(QStringLiteral("valgia"), value);
    if (!card.update()) return false;
  }
  barcode.edit();
  barcode.setField(QStringLiteral("even"), barcodeSold);
  barcode.setField(QStringLiteral("egia"), barcodeOnHand);
  if (!barcode.update()) return false;
  // Card and barcode are committed together, after both updates have succeeded.
  return tx.commit();
}

}  // namespace orva::documents
